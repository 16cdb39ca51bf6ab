// The play area's host: its size for each factor, and the zoomed picture's placement and refresh.
#include "app/ZoomView.h"

#include "app/ZoomPicture.h"

#include <QEvent>

#include <algorithm>

namespace corridane {

ZoomView::ZoomView(QSize areaSize, QWidget* parent)
    : QWidget(parent), area_(new QWidget(this)), picture_(new ZoomPicture(*area_, this))
{
    area_->setFixedSize(areaSize);
    picture_->hide();
    // Black around the picture. The play area's widgets keep the desktop's colours: its window colour is set
    // on the area itself, as it would otherwise inherit the black.
    const QPalette desktop = palette();
    QPalette letterbox = desktop;
    letterbox.setColor(QPalette::Window, Qt::black);
    setPalette(letterbox);
    setAutoFillBackground(true);
    QPalette area = desktop;
    area.setColor(QPalette::Window, desktop.color(QPalette::Window));
    area_->setPalette(area);
    SetFactor(1);
}

void ZoomView::SetFactor(int factor)
{
    fixedFactor_ = std::max(1, factor);
    filling_ = false;
    setFixedSize(area_->size() * fixedFactor_);
    Arrange();
}

void ZoomView::SetFilling(bool filling)
{
    if (!filling) {
        SetFactor(fixedFactor_);
        return;
    }
    filling_ = true;
    setMinimumSize(area_->size());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    Arrange();
}

int ZoomView::ShownFactor() const
{
    if (!filling_) return fixedFactor_;
    const QSize area = area_->size();
    return std::max(1, std::min(width() / area.width(), height() / area.height()));
}

bool ZoomView::Zoomed() const
{
    return filling_ || fixedFactor_ != 1 || devicePixelRatio() != 1.0;
}

void ZoomView::Arrange()
{
    const int factor = ShownFactor();
    const QSize shown = area_->size() * factor;
    picture_->setGeometry(rect());
    picture_->Place(factor, QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2));
    picture_->setVisible(Zoomed());
    picture_->raise();
}

void ZoomView::RefreshNow()
{
    if (picture_->isVisible()) picture_->repaint();
}

void ZoomView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Arrange();
}

void ZoomView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window's update requests tell when any of its widgets changed; the screen's ratio is known now.
    if (watchedWindow_ != window()) {
        if (watchedWindow_) watchedWindow_->removeEventFilter(this);
        watchedWindow_ = window();
        watchedWindow_->installEventFilter(this);
    }
    Arrange();
}

bool ZoomView::eventFilter(QObject* watched, QEvent* event)
{
    // Marked before the window paints what changed, so the picture is painted in the same pass.
    if (watched == watchedWindow_ && event->type() == QEvent::UpdateRequest && picture_->isVisible())
        picture_->update();
    return QWidget::eventFilter(watched, event);
}

}  // namespace corridane
