// Work that may block, waited for at most a bounded time.
#pragma once

#include <chrono>
#include <functional>

namespace corridane {

// Runs work on a thread of its own and waits for it at most limit. Returns true when the work has ended
// within the limit; otherwise returns false at the limit and leaves the work to go on by itself, so work
// that can outlive the call must hold (by value) everything it uses.
bool CallWithin(std::function<void()> work, std::chrono::milliseconds limit);

}  // namespace corridane
