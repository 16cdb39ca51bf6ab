// The default memory bound of the level tool's searches, from the machine's memory.
#include "solver/SearchLimits.h"

#include <unistd.h>
#include <algorithm>

namespace corridane {

std::size_t SearchLimits::DefaultMaxBytes()
{
    constexpr std::size_t OneGiB = std::size_t{1} << 30;
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return OneGiB;
    return std::min(OneGiB, static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageSize) / 4);
}

}  // namespace corridane
