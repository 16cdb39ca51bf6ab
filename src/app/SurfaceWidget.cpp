// Painting a surface's 0x00RRGGBB words straight from its memory, without converting them.
#include "app/SurfaceWidget.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

namespace corridane {

SurfaceWidget::SurfaceWidget(Surface& surface, QWidget* parent) : QWidget(parent), surface_(surface)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(surface.Width(), surface.Height());
    surface_.SetPresentHook([this](const Surface&) {
        repaint();
        emit presented();
    });
}

SurfaceWidget::~SurfaceWidget()
{
    surface_.SetPresentHook({});
}

void SurfaceWidget::paintEvent(QPaintEvent* event)
{
    // RGB32 ignores the top byte, so the surface's words are shown as they are.
    const QImage picture(reinterpret_cast<const uchar*>(surface_.Bits()), surface_.Width(), surface_.Height(),
                         surface_.Width() * static_cast<int>(sizeof(std::uint32_t)), QImage::Format_RGB32);
    QPainter painter(this);
    painter.drawImage(event->rect(), picture, event->rect());
}

}  // namespace corridane
