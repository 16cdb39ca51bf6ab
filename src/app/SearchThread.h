// A search run off the window's thread: one job at a time on a thread of its own, its result handed back.
#pragma once

#include <QObject>

#include <functional>
#include <stop_token>
#include <thread>
#include <utility>

namespace corridane {

// Runs one job at a time on a std::jthread, so the window that asked goes on handling events, and hands
// the job's result to the thread that made this object, from its event loop. The job reads its stop token
// (a search through SearchLimits::Stop) and must end soon once a stop is requested; a run whose stop was
// requested (by Cancel, by the next Start or by the destructor) never has its result handed over, even one
// already on its way.
class SearchThread final : public QObject {
    Q_OBJECT
public:
    explicit SearchThread(QObject* parent = nullptr);
    // Stops the job still running and waits for its thread.
    ~SearchThread() override;

    // Stops the job still running and waits for its thread, then runs job(stop_token) on a new thread.
    // take(result) is called later on the thread that made this object, unless a stop of this run was
    // requested first. job, take and the result must be copyable, and what take refers to must outlive this
    // object. Start and Cancel are called on the thread that made this object.
    template <class Job, class Take>
    void Start(Job job, Take take)
    {
        Launch([job = std::move(job), take = std::move(take)](std::stop_token stop) -> std::function<void()> {
            return [take, result = job(std::move(stop))] { take(result); };
        });
    }

    // Requests the stop of the run started last, whose result is then dropped; nothing when none runs.
    void Cancel() { thread_.request_stop(); }

private:
    // job runs on the new thread and returns what to do with its result on this object's thread.
    void Launch(std::function<std::function<void()>(std::stop_token)> job);
    void StopAndJoin();

    std::jthread thread_;
};

}  // namespace corridane
