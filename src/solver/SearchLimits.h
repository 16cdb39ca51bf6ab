// The bounds every search of the level tool stops at: states settled and memory taken.
#pragma once

#include <atomic>
#include <cstddef>

namespace corridane {

// Where a search stops. A search that reaches either bound says so and gives no verdict it has not proved.
struct SearchLimits {
    std::size_t MaxStates = 20'000'000;
    std::size_t MaxBytes = DefaultMaxBytes();  // bytes of the search's own tables
    // When set, the search looks at it now and then and stops as soon as it reads true: a person who
    // asked for an answer went on instead. The flag must outlive the search.
    const std::atomic<bool>* Cancel = nullptr;

    bool Cancelled() const { return Cancel && Cancel->load(std::memory_order_relaxed); }

    // 1 GiB, or a quarter of the machine's memory when that is less.
    static std::size_t DefaultMaxBytes();
};

// Why a search stopped short of an answer.
enum class SearchStop { None, States, Memory, Cancelled };

}  // namespace corridane
