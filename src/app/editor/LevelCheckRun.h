// One level check of the editor run on a thread of its own, its answer handed back on the window's thread.
#pragma once

#include "app/SearchThread.h"
#include "editor/MapCheck.h"

#include <QObject>

#include <memory>

namespace corridane {

// Starts the check at once on a thread of its own, so the window that asked for it goes on handling events.
class LevelCheckRun final : public QObject {
    Q_OBJECT
public:
    // Runs check on a new thread. Destroying the run cancels a check still under way and waits for its
    // thread, which then stops soon.
    explicit LevelCheckRun(std::unique_ptr<MapCheck> check, QObject* parent = nullptr);

    // Asks the check to stop soon; finished still follows, with an answer that does not count.
    void Cancel();
    // True once Cancel has been called, also when the check had already ended.
    bool Cancelled() const { return cancelled_; }

signals:
    // The check has ended, with its answer: emitted once, on the thread that made this object.
    void finished(const PlainLevelCheck& answer);

private:
    void End(const PlainLevelCheck& answer);

    bool cancelled_ = false;
    bool ended_ = false;   // finished has been emitted
    SearchThread search_;  // last, so that its thread is stopped and joined first
};

}  // namespace corridane
