// One level check of the editor run on a thread of its own, its text handed back on the window's thread.
#include "app/editor/LevelCheckRun.h"

#include <QMetaObject>

namespace corridane {

LevelCheckRun::LevelCheckRun(std::unique_ptr<MapCheck> check, QObject* parent)
    : QObject(parent), check_(std::move(check))
{
    thread_ = std::thread([this] {
        const QString text = QString::fromStdString(check_->Run());
        // Queued to this object's thread; the destructor waits for this thread first, so the object is alive
        // here, and an answer still waiting when it is destroyed is dropped with it.
        QMetaObject::invokeMethod(
            this, [this, text] { emit finished(text); }, Qt::QueuedConnection);
    });
}

LevelCheckRun::~LevelCheckRun()
{
    check_->Cancel();
    thread_.join();
}

}  // namespace corridane
