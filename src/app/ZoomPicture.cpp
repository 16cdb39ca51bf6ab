// Rendering a widget at one device pixel per pixel and drawing it scaled by whole blocks.
#include "app/ZoomPicture.h"

#include <QImage>
#include <QPainter>

namespace corridane {

ZoomPicture::ZoomPicture(QWidget& source, QWidget* parent) : QWidget(parent), source_(source)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ZoomPicture::Place(int factor, QPoint origin)
{
    factor_ = factor;
    origin_ = origin;
    update();
}

void ZoomPicture::paintEvent(QPaintEvent*)
{
    // Rendered afresh at a device pixel ratio of 1, so that text and borders are the very pixels shown at
    // zoom 1 whatever the screen's own ratio, then scaled without smoothing into exact blocks.
    QImage picture(source_.size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    source_.render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect target(origin_, source_.size() * factor_);
    for (const QRect& band : QRegion(rect()).subtracted(target)) painter.fillRect(band, Qt::black);
    painter.drawImage(target, picture);
}

}  // namespace corridane
