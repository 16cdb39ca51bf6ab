// The program-wide pointer: one override at a time, replaced by each new shape and removed by Default; the
// clock: a call back that comes only from the event loop, after the events already waiting.
#include "app/QtWindowSystem.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace corridane {
namespace {

std::optional<Qt::CursorShape> OverrideShape()
{
    const QCursor* cursor = QApplication::overrideCursor();
    if (!cursor) return std::nullopt;
    return cursor->shape();
}

TEST(QtWindowSystemTest, PointerShapesReplaceOneAnotherWithoutStacking)
{
    {
        QtWindowSystem windowSystem;
        windowSystem.SetPointer(PointerShape::Hourglass);
        EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
        windowSystem.SetPointer(PointerShape::Arrow);
        EXPECT_EQ(OverrideShape(), Qt::ArrowCursor);
        windowSystem.SetPointer(PointerShape::Default);
        EXPECT_EQ(OverrideShape(), std::nullopt) << "one Default must undo any number of shapes";
        windowSystem.SetPointer(PointerShape::Default);
        EXPECT_EQ(OverrideShape(), std::nullopt);
        windowSystem.SetPointer(PointerShape::Hourglass);
    }
    EXPECT_EQ(OverrideShape(), std::nullopt) << "an override outliving its service";
}

TEST(QtWindowSystemTest, TheClockCallsBackFromTheEventLoopAfterTheEventsWaitingAndOnTime)
{
    QtWindowSystem windowSystem;
    std::string order;
    QTimer::singleShot(0, [&] { order += "event "; });
    QElapsedTimer clock;
    clock.start();
    qint64 calledAfterMs = -1;
    windowSystem.Schedule(40, [&] {
        order += "next";
        calledAfterMs = clock.elapsed();
    });
    EXPECT_EQ(order, "") << "called back from inside Schedule";

    QElapsedTimer limit;
    limit.start();
    while (calledAfterMs < 0 && limit.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(order, "event next");
    EXPECT_GE(calledAfterMs, 40);
}

}  // namespace
}  // namespace corridane
