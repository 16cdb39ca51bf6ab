// The bounds every search of the level tool stops at: states settled, memory taken and CPU time spent.
#pragma once

#include <cstddef>
#include <limits>
#include <stop_token>

namespace corridane {

// Why a search stopped short of an answer.
enum class SearchStop { None, States, Memory, Cancelled, Time };

// Where a search stops. A search that reaches a bound says so and gives no verdict it has not proved.
struct SearchLimits {
    std::size_t MaxStates = 20'000'000;
    std::size_t MaxBytes = DefaultMaxBytes();  // bytes of the search's own tables, as allocated
    // CPU seconds of the searching thread for one whole question: a hint or an analysis asks several
    // searches, and they share this time. Infinite: no bound.
    double MaxSeconds = std::numeric_limits<double>::infinity();
    // The search looks at it now and then and stops as soon as a stop has been requested: a person who asked
    // for an answer went on instead. A token with no stop source never stops the search.
    std::stop_token Stop;

    // The time bound of a question a person waits on in a window, a hint (F1) or a level check (F6), who is
    // promised an answer within 1.5 s of CPU time: the rest is kept for setting the searches up and for the
    // work between two looks at the clock.
    static constexpr double InPlaySeconds = 1.4;
    // States a search takes between two looks at its memory, the clock and the stop request.
    static constexpr std::size_t CheckEvery = 1024;

    // Whether a stop has been requested through Stop.
    bool Cancelled() const { return Stop.stop_requested(); }

    // These limits with MaxSeconds counted from now on the calling thread; limits already started keep
    // their deadline, so the searches of one question share it.
    SearchLimits Started() const;
    // Whether the calling thread has spent the time of limits started with Started.
    bool OutOfTime() const;
    // The bound of time or the stop request that tells the search to stop now, or None.
    SearchStop TimeOrCancel() const;

    // 1 GiB, or a quarter of the machine's memory when that is less.
    static std::size_t DefaultMaxBytes();
    // The CPU time the calling thread has used, in seconds.
    static double ThreadSeconds();

private:
    double deadline_ = std::numeric_limits<double>::infinity();  // in ThreadSeconds
};

}  // namespace corridane
