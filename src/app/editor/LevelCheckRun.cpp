// One level check of the editor run on a thread of its own, its text handed back on the window's thread.
#include "app/editor/LevelCheckRun.h"

#include <QMetaObject>

namespace corridane {

LevelCheckRun::LevelCheckRun(std::unique_ptr<MapCheck> check, QObject* parent) : QObject(parent)
{
    search_.Start([check = std::shared_ptr<const MapCheck>(std::move(check))](
                      std::stop_token stop) { return QString::fromStdString(check->Run(std::move(stop))); },
                  [this](const QString& text) { End(text); });
}

void LevelCheckRun::Cancel()
{
    cancelled_ = true;
    search_.Cancel();
    // The check's own text is dropped from now on; its end is told from the event loop, as the text would be.
    QMetaObject::invokeMethod(
        this, [this] { End(QString()); }, Qt::QueuedConnection);
}

void LevelCheckRun::End(const QString& text)
{
    if (ended_) return;
    ended_ = true;
    emit finished(text);
}

}  // namespace corridane
