// The editor's map area: a sunken frame showing the map surface and passing mouse presses, moves,
// releases and wheel turns on.
#include "app/editor/EditorMapView.h"

#include "app/SurfaceWidget.h"
#include "editor/fEditMaze.h"

#include <QMouseEvent>
#include <QWheelEvent>

namespace corridane {

// Each handler is called without a check, so all four must hold a target.
EditorMapView::EditorMapView(Surface& surface, MouseHandler onPress, MouseHandler onMove,
                             std::function<void()> onRelease, WheelHandler onWheel, QWidget* parent)
    : QFrame(parent), onPress_(std::move(onPress)), onMove_(std::move(onMove)), onRelease_(std::move(onRelease)),
      onWheel_(std::move(onWheel))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(fEditMaze::Border);
    // With tracking on, moves reach onMove even when no button is held, and then pass a button
    // value of 0.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    // The picture sits inside the border, so its pixel (0, 0) lies at (Border, Border) in the
    // frame. It ignores the mouse, so every press and move lands on the frame itself.
    auto* picture = new SurfaceWidget(surface, this);
    picture->move(fEditMaze::Border, fEditMaze::Border);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
}

int EditorMapView::ButtonValue(Qt::MouseButtons buttons)
{
    // Each held button adds its own value, so left and right held together give LeftButton |
    // RightButton.
    return (buttons & Qt::LeftButton ? LeftButton : 0) | (buttons & Qt::RightButton ? RightButton : 0) |
           (buttons & Qt::MiddleButton ? MiddleButton : 0);
}

int EditorMapView::ShiftValue(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? ShiftMask : 0) | (modifiers & Qt::ControlModifier ? CtrlMask : 0) |
           (modifiers & Qt::AltModifier ? AltMask : 0);
}

void EditorMapView::mousePressEvent(QMouseEvent* event)
{
    // A press on the sunken border would paint a cell hidden behind it.
    const QPoint at = event->position().toPoint();
    if (!contentsRect().contains(at)) return;
    // The position is shifted by Border so that it counts from the picture's corner: a press at
    // frame point (Border, Border) passes (0, 0). button() is the single button that caused this
    // press.
    onPress_(ButtonValue(event->button()), ShiftValue(event->modifiers()), at.x() - fEditMaze::Border,
             at.y() - fEditMaze::Border);
}

void EditorMapView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // A move is not limited to the contents. It passes buttons(), every button held, and a
    // position over the border, or outside the frame while a button pressed here is held, comes
    // through below 0 or past the picture.
    onMove_(ButtonValue(event->buttons()), ShiftValue(event->modifiers()), at.x() - fEditMaze::Border,
            at.y() - fEditMaze::Border);
}

void EditorMapView::mouseReleaseEvent(QMouseEvent*)
{
    // Every release calls onRelease with no details, whatever the button and wherever the pointer
    // is.
    onRelease_();
}

void EditorMapView::wheelEvent(QWheelEvent* event)
{
    const QPoint turn = event->angleDelta();
    // angleDelta is in eighths of a degree, so one common wheel notch gives 120 on y.
    onWheel_(turn.x(), turn.y(), ShiftValue(event->modifiers()));
    // Accepting keeps the turn from passing up to the parent widgets.
    event->accept();
}

}  // namespace corridane
