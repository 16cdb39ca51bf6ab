// A search run off the window's thread: its jthread, and its result queued back to this object's thread.
#include "app/SearchThread.h"

#include <QMetaObject>

namespace corridane {

SearchThread::SearchThread(QObject* parent) : QObject(parent) {}

SearchThread::~SearchThread()
{
    // Before this object goes: the thread posts its result to it.
    StopAndJoin();
}

void SearchThread::Launch(std::function<std::function<void()>(std::stop_token)> job)
{
    StopAndJoin();
    thread_ = std::jthread([this, job = std::move(job)](std::stop_token stop) {
        std::function<void()> take = job(stop);
        // The destructor joins this thread first, so this object is alive here; a result still queued when
        // it is destroyed goes with it. The stop is read when the result is taken, so that a run stopped
        // after it had ended, its result already on its way, is dropped as well.
        QMetaObject::invokeMethod(
            this,
            [stop = std::move(stop), take = std::move(take)] {
                if (!stop.stop_requested()) take();
            },
            Qt::QueuedConnection);
    });
}

void SearchThread::StopAndJoin()
{
    thread_.request_stop();
    if (thread_.joinable()) thread_.join();
}

}  // namespace corridane
