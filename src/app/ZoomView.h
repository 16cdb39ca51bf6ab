// The game window's central widget: the fixed-size play area, shown as it is or zoomed by whole factors.
#pragma once

#include <QSize>
#include <QWidget>

namespace corridane {

class ZoomPicture;

// Holds the area the window's controls are laid out in, at its own fixed size. At factor 1 on a screen of
// device pixel ratio 1 the area shows as it is; otherwise a ZoomPicture over it shows it in exact blocks.
// Fixed, the view is the area's size times the factor; filling (a maximised or full-screen window), it
// takes any size and shows the largest whole factor that fits, centred on black.
class ZoomView final : public QWidget {
    Q_OBJECT
public:
    ZoomView(QSize areaSize, QWidget* parent);

    // Where the window lays its controls out.
    QWidget& Area() { return *area_; }

    // Fixes the view at factor (at least 1) times the area's size and leaves any filling.
    void SetFactor(int factor);
    // The factor chosen by SetFactor, which a fixed view shows and a filling one goes back to.
    int FixedFactor() const { return fixedFactor_; }
    // Lets the view take any size and show the largest factor that fits it, or fixes it again.
    void SetFilling(bool filling);
    bool Filling() const { return filling_; }
    // The factor shown at this moment.
    int ShownFactor() const;

    // Repaints the zoomed picture at once, for a change the window's own updates do not carry (a frame
    // presented while events wait).
    void RefreshNow();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Follows every update of the window's widgets while zoomed.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Places the area and the picture for the mode, the factor and the size.
    void Arrange();
    bool Zoomed() const;

    QWidget* area_;
    ZoomPicture* picture_;
    int fixedFactor_ = 1;
    bool filling_ = false;
    QObject* watchedWindow_ = nullptr;
};

}  // namespace corridane
