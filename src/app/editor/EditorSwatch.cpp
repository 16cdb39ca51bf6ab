// The floor colour swatch: a filled rectangle that opens the colour dialog when clicked.
#include "app/editor/EditorSwatch.h"

#include <QMouseEvent>
#include <QPainter>

namespace corridane {

EditorSwatch::EditorSwatch(std::function<void()> onClick, QWidget* parent)
    : QWidget(parent), onClick_(std::move(onClick))
{
    setCursor(Qt::CrossCursor);
}

void EditorSwatch::SetColor(std::int32_t colour)
{
    const auto value = static_cast<std::uint32_t>(colour);
    const QColor shown(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                       static_cast<int>((value >> 16) & 0xFFu));
    // A default QColor is invalid, so the first call always repaints. Later calls repaint only
    // when the colour really changes.
    if (shown == colour_) return;
    colour_ = shown;
    update();
}

void EditorSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
    painter.setPen(Qt::black);
    // The rectangle is shrunk by one pixel because a one-pixel pen outlines a rectangle one pixel
    // wider and taller than rect().
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void EditorSwatch::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a release inside the swatch counts, so a press dragged off before its release does
    // nothing.
    if (rect().contains(event->position().toPoint())) onClick_();
}

}  // namespace corridane
