// Work that may block, waited for at most a bounded time.
#include "audio/CallWithin.h"

#include <future>
#include <thread>
#include <utility>

namespace corridane {

bool CallWithin(std::function<void()> work, std::chrono::milliseconds limit)
{
    std::packaged_task<void()> task(std::move(work));
    std::future<void> ended = task.get_future();
    std::thread worker(std::move(task));
    if (ended.wait_for(limit) == std::future_status::ready) {
        worker.join();
        return true;
    }
    worker.detach();
    return false;
}

}  // namespace corridane
