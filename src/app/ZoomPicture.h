// The zoomed picture of a widget: each of its pixels drawn as an exact square block, on black.
#pragma once

#include <QWidget>

namespace corridane {

// Lies over source and shows it, rendered at one device pixel per pixel, scaled by a whole factor without
// smoothing and placed at an offset; the rest of its own area is black. It takes no input of its own.
class ZoomPicture final : public QWidget {
    Q_OBJECT
public:
    // source must outlive the picture.
    ZoomPicture(QWidget& source, QWidget* parent);

    // Shows the source factor times larger with its top left corner at origin.
    void Place(int factor, QPoint origin);
    int Factor() const { return factor_; }
    QPoint Origin() const { return origin_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget& source_;
    int factor_ = 1;
    QPoint origin_;
};

}  // namespace corridane
