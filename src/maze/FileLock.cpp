// Taking a file's exclusive advisory lock within a bounded wait.
#include "maze/FileLock.h"

#include <sys/file.h>
#include <algorithm>
#include <cerrno>
#include <thread>

namespace corridane {
namespace {

// How often the wait looks again: soon at first, for a holder that is about to let go, then every 50 ms.
constexpr std::chrono::milliseconds FirstPause{1};
constexpr std::chrono::milliseconds LongestPause{50};

}  // namespace

bool FileLock::Exclusive(int fd)
{
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    auto pause = FirstPause;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return false;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return false;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, LongestPause);
    }
}

}  // namespace corridane
