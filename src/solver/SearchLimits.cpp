// The default memory bound of the level tool's searches, from the machine's memory, and their CPU clock.
#include "solver/SearchLimits.h"

#include <time.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>

namespace corridane {

std::size_t SearchLimits::DefaultMaxBytes()
{
    constexpr std::size_t OneGiB = std::size_t{1} << 30;
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    // sysconf gives -1 when it cannot tell, and then the bound falls back to 1 GiB.
    if (pages <= 0 || pageSize <= 0) return OneGiB;
    // For example, 8 GiB of memory gives a quarter of 2 GiB, capped to 1 GiB. 2 GiB of memory
    // gives 512 MiB.
    return std::min(OneGiB, static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageSize) / 4);
}

double SearchLimits::ThreadSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

SearchLimits SearchLimits::Started() const
{
    SearchLimits started = *this;
    // Only limits not yet started, with a finite MaxSeconds, get a deadline. Infinite MaxSeconds
    // keeps the deadline infinite, so OutOfTime stays false.
    if (std::isinf(deadline_) && std::isfinite(MaxSeconds)) started.deadline_ = ThreadSeconds() + MaxSeconds;
    return started;
}

bool SearchLimits::OutOfTime() const
{
    return std::isfinite(deadline_) && ThreadSeconds() >= deadline_;
}

SearchStop SearchLimits::TimeOrCancel() const
{
    // Cancellation is checked first, so a search both cancelled and out of time reports Cancelled.
    if (Cancelled()) return SearchStop::Cancelled;
    return OutOfTime() ? SearchStop::Time : SearchStop::None;
}

}  // namespace corridane
