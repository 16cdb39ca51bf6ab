// The window's size for each factor, full screen, and the factor remembered.
#include "app/WindowZoom.h"

#include "app/ZoomView.h"

#include <QLayout>
#include <QMainWindow>
#include <QScreen>

#include <algorithm>

namespace corridane {

WindowZoom::WindowZoom(QMainWindow& window, ZoomView& view, SettingsStore& store)
    : window_(window), view_(view), setting_(store)
{
}

int WindowZoom::LargestFitting() const
{
    const QScreen* screen = window_.screen();
    if (!screen) return 1;
    // Everything around the view keeps its size at any factor: the frame, the title and the menu bar.
    const QSize extra = window_.frameGeometry().size() - view_.size();
    return ZoomSetting::Largest(screen->availableGeometry().size(), extra, view_.Area().size());
}

void WindowZoom::ApplyStored()
{
    if (!view_.Filling()) view_.SetFactor(std::min(setting_.Stored(), LargestFitting()));
}

void WindowZoom::ZoomIn()
{
    ZoomTo(std::min(view_.FixedFactor() + 1, LargestFitting()));
}

void WindowZoom::ZoomOut()
{
    ZoomTo(view_.FixedFactor() - 1);
}

void WindowZoom::Reset()
{
    ZoomTo(1);
}

void WindowZoom::ZoomTo(int factor)
{
    // Maximised or full screen, the picture already takes the largest factor: the keys change nothing.
    if (view_.Filling()) return;
    factor = std::max(1, factor);
    if (factor != view_.FixedFactor()) view_.SetFactor(factor);
    setting_.Store(factor);
}

void WindowZoom::ToggleFullScreen()
{
    if (window_.isFullScreen()) {
        window_.showNormal();
    } else {
        // The fixed size is let go first, or the window system would keep the window at it.
        window_.layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        view_.SetFilling(true);
        window_.showFullScreen();
    }
}

void WindowZoom::FollowWindowState()
{
    const bool filling = window_.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized);
    if (filling == view_.Filling()) return;
    if (filling) {
        window_.layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        view_.SetFilling(true);
    } else {
        view_.SetFilling(false);
        window_.layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
}

}  // namespace corridane
