// The editor's map area: a sunken frame showing the map surface and passing mouse presses and moves on.
#include "app/EditorMapView.h"

#include "app/SurfaceWidget.h"
#include "editor/fEditMaze.h"

#include <QMouseEvent>

namespace corridane {

EditorMapView::EditorMapView(Surface& surface, MouseHandler onPress, MouseHandler onMove, QWidget* parent)
    : QFrame(parent), onPress_(std::move(onPress)), onMove_(std::move(onMove))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(fEditMaze::Border);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    auto* picture = new SurfaceWidget(surface, this);
    picture->move(fEditMaze::Border, fEditMaze::Border);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
}

int EditorMapView::ButtonValue(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? LeftButton : 0) | (buttons & Qt::RightButton ? RightButton : 0) |
           (buttons & Qt::MiddleButton ? MiddleButton : 0);
}

int EditorMapView::ShiftValue(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

void EditorMapView::mousePressEvent(QMouseEvent* event)
{
    // A press on the sunken border would paint a cell hidden behind it.
    const QPoint at = event->position().toPoint();
    if (!contentsRect().contains(at)) return;
    onPress_(ButtonValue(event->button()), ShiftValue(event->modifiers()), at.x() - fEditMaze::Border,
             at.y() - fEditMaze::Border);
}

void EditorMapView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    onMove_(ButtonValue(event->buttons()), ShiftValue(event->modifiers()), at.x() - fEditMaze::Border,
            at.y() - fEditMaze::Border);
}

}  // namespace corridane
