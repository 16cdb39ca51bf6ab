// Taking a file's exclusive advisory lock within a bounded wait, so that no file of the game freezes it.
#pragma once

#include <chrono>

namespace corridane {

class FileLock {
public:
    // The longest wait for another process to let go of a lock.
    static constexpr std::chrono::milliseconds Patience{2000};

    // Takes the exclusive advisory lock (flock) of the open file fd, waiting at most Patience for a holder (a
    // writer, or a reader holding a shared lock) to let go. Returns whether the lock is held; it goes with the
    // last close of fd's open file.
    static bool Exclusive(int fd);
};

}  // namespace corridane
