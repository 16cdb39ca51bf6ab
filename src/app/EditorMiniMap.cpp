// The editor's mini-map: a sunken frame showing the mini-map with its viewport outline.
#include "app/EditorMiniMap.h"

#include "editor/fEditMaze.h"

#include <QImage>
#include <QPainter>

namespace corridane {

EditorMiniMap::EditorMiniMap(std::function<Surface()> picture, QWidget* parent)
    : QFrame(parent), picture_(std::move(picture))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(fEditMaze::Border);
}

void EditorMiniMap::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    const Surface shown = picture_();
    // The QImage wraps shown's pixels without copying them, so shown must stay alive until drawing
    // ends; each row is Width times 4 bytes, for example 400 bytes for width 100.
    const QImage image(reinterpret_cast<const uchar*>(shown.Bits()), shown.Width(), shown.Height(),
                       shown.Width() * static_cast<int>(sizeof(std::uint32_t)), QImage::Format_RGB32);
    QPainter painter(this);
    // Clipping to the contents keeps a picture larger than the area from painting over the sunken
    // border.
    painter.setClipRect(contentsRect());
    painter.drawImage(contentsRect().topLeft(), image);
}

}  // namespace corridane
