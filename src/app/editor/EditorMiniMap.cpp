// The editor's mini-map: a sunken frame showing the mini-map with its viewport outline, passing mouse
// presses and drags on.
#include "app/editor/EditorMiniMap.h"

#include "app/editor/EditorMapView.h"
#include "editor/fEditMaze.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace corridane {

EditorMiniMap::EditorMiniMap(std::function<Surface()> picture, MouseHandler onPress, MouseHandler onMove,
                             QWidget* parent)
    : QFrame(parent), picture_(std::move(picture)), onPress_(std::move(onPress)), onMove_(std::move(onMove))
{
    // This is the same sunken border as the map view. Mouse tracking is not turned on, so moves
    // reach onMove only while a button is held.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(fEditMaze::Border);
}

void EditorMiniMap::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    // The picture is fetched anew on every paint. It is kept in a local so that its pixels outlive
    // the QImage, which wraps them without copying.
    const Surface shown = picture_();
    // Each row is Width 32-bit pixels, so the stride is Width * 4 bytes.
    const QImage image(reinterpret_cast<const uchar*>(shown.Bits()), shown.Width(), shown.Height(),
                       shown.Width() * static_cast<int>(sizeof(std::uint32_t)), QImage::Format_RGB32);
    QPainter painter(this);
    // Clipping to the contents keeps a picture larger than the inside from painting over the
    // border.
    painter.setClipRect(contentsRect());
    painter.drawImage(contentsRect().topLeft(), image);
}

void EditorMiniMap::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // A press on the border passes a position below 0 or past the picture, since nothing here
    // limits it to the contents.
    onPress_(EditorMapView::ButtonValue(event->button()), at.x() - fEditMaze::Border, at.y() - fEditMaze::Border);
}

void EditorMiniMap::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    onMove_(EditorMapView::ButtonValue(event->buttons()), at.x() - fEditMaze::Border, at.y() - fEditMaze::Border);
}

}  // namespace corridane
