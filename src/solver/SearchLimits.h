// The bounds every search of the level tool stops at: states settled and memory taken.
#pragma once

#include <cstddef>

namespace corridane {

// Where a search stops. A search that reaches either bound says so and gives no verdict it has not proved.
struct SearchLimits {
    std::size_t MaxStates = 20'000'000;
    std::size_t MaxBytes = DefaultMaxBytes();   // bytes of the search's own tables

    // 1 GiB, or a quarter of the machine's memory when that is less.
    static std::size_t DefaultMaxBytes();
};

// Why a search stopped short of an answer.
enum class SearchStop { None, States, Memory };

}  // namespace corridane
