// The program-wide pointer: one override at a time, replaced by each new shape and removed by Default.
#include "app/QtWindowSystem.h"

#include <QApplication>
#include <QCursor>

#include <gtest/gtest.h>

#include <optional>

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

}  // namespace
}  // namespace corridane
