// One level check of the editor run on a thread of its own, its answer handed back on the window's thread.
#include "app/editor/LevelCheckRun.h"

#include <QMetaObject>

namespace corridane {

LevelCheckRun::LevelCheckRun(std::unique_ptr<MapCheck> check, QObject* parent) : QObject(parent)
{
    search_.Start([check = std::shared_ptr<const MapCheck>(std::move(check))](
                      std::stop_token stop) { return check->Run(std::move(stop)); },
                  [this](const PlainLevelCheck& answer) { End(answer); });
}

void LevelCheckRun::Cancel()
{
    cancelled_ = true;
    search_.Cancel();
    // The check's own answer is dropped from now on; its end is told from the event loop, as the answer would be.
    QMetaObject::invokeMethod(
        this, [this] { End(PlainLevelCheck{}); }, Qt::QueuedConnection);
}

void LevelCheckRun::End(const PlainLevelCheck& answer)
{
    if (ended_) return;
    ended_ = true;
    emit finished(answer);
}

}  // namespace corridane
