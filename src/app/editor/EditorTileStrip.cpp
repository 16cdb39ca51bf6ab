// The editor's tile chooser window: a slice of the tile strip with the yellow tile cursor on it.
#include "app/editor/EditorTileStrip.h"

#include "editor/fEditMaze.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace corridane {

EditorTileStrip::EditorTileStrip(const Surface& strip, std::function<void(int x)> onPress, QWidget* parent)
    : QFrame(parent), strip_(strip), onPress_(std::move(onPress))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(fEditMaze::Border);
    setCursor(Qt::CrossCursor);
}

void EditorTileStrip::ShowState(int scroll, int cursorX)
{
    if (scroll == scroll_ && cursorX == cursorX_) return;
    scroll_ = scroll;
    cursorX_ = cursorX;
    update();
}

void EditorTileStrip::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    const QImage image(reinterpret_cast<const uchar*>(strip_.Bits()), strip_.Width(), strip_.Height(),
                       strip_.Width() * static_cast<int>(sizeof(std::uint32_t)), QImage::Format_RGB32);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.fillRect(contentsRect(), Qt::white);
    const QPoint origin = contentsRect().topLeft() - QPoint(scroll_, 0);
    painter.drawImage(origin, image);
    painter.setPen(Qt::yellow);
    painter.drawRect(origin.x() + cursorX_, origin.y(), fEditMaze::CellSize - 1, fEditMaze::CellSize - 1);
}

void EditorTileStrip::mousePressEvent(QMouseEvent* event)
{
    // The sunken border is the window's, not the strip's: a press there would pick a tile off the strip.
    const QPoint at = event->position().toPoint();
    if (!contentsRect().contains(at)) return;
    onPress_(at.x() - contentsRect().left() + scroll_);
}

}  // namespace corridane
