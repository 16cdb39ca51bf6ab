// One level check of the editor run on a thread of its own, its text handed back on the window's thread.
#pragma once

#include "editor/MapCheck.h"

#include <QObject>
#include <QString>

#include <memory>
#include <thread>

namespace corridane {

// Starts the check at once on a thread of its own, so the window that asked for it goes on handling events.
class LevelCheckRun final : public QObject {
    Q_OBJECT
public:
    // Runs check on a new thread.
    explicit LevelCheckRun(std::unique_ptr<MapCheck> check, QObject* parent = nullptr);
    // Cancels a check still under way and waits for its thread, which then stops soon.
    ~LevelCheckRun() override;

    // Asks the check to stop soon; finished still follows, with a text that does not count.
    void Cancel() { check_->Cancel(); }
    // True once Cancel has been called, also when the check had already ended.
    bool Cancelled() const { return check_->Cancelled(); }

signals:
    // The check has ended, with its text: emitted once, on the thread that made this object.
    void finished(const QString& text);

private:
    std::unique_ptr<MapCheck> check_;
    std::thread thread_;
};

}  // namespace corridane
