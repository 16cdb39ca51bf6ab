// The clock through Qt's timers, pauses through QThread, the pointer as an override cursor.
#include "app/QtWindowSystem.h"

#include <QApplication>
#include <QCursor>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace corridane {

QtWindowSystem::~QtWindowSystem()
{
    SetPointer(PointerShape::Default);
}

void QtWindowSystem::Schedule(int milliseconds, std::function<void()> next)
{
    QTimer::singleShot(std::max(milliseconds, 0), Qt::PreciseTimer, QCoreApplication::instance(), std::move(next));
}

void QtWindowSystem::Pause(int milliseconds)
{
    if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void QtWindowSystem::SetPointer(PointerShape shape)
{
    if (shape == PointerShape::Default) {
        if (overriding_) QApplication::restoreOverrideCursor();
        overriding_ = false;
        return;
    }
    // One override at a time: a new shape replaces the one set before instead of stacking on it.
    const QCursor cursor(shape == PointerShape::Hourglass ? Qt::WaitCursor : Qt::ArrowCursor);
    if (overriding_) {
        QApplication::changeOverrideCursor(cursor);
    } else {
        QApplication::setOverrideCursor(cursor);
        overriding_ = true;
    }
}

}  // namespace corridane
