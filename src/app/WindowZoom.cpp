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
    // Everything around the view keeps its size at any factor: the frame, the title and the menu bar. They are
    // measured apart, as the window's own size lags behind the view's until its layout runs.
    QSize extra = window_.frameGeometry().size() - window_.geometry().size();
    if (const QWidget* menu = window_.menuWidget()) extra.rheight() += menu->sizeHint().height();
    return ZoomSetting::Largest(screen->availableGeometry().size(), extra, view_.Area().size());
}

void WindowZoom::ApplyStored()
{
    if (view_.Filling()) return;
    view_.SetFactor(std::min(setting_.Stored(), LargestFitting()));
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
    if (factor != view_.FixedFactor()) {
        const QRect before = window_.frameGeometry();
        const QSize growth = view_.Area().size() * factor - view_.size();
        view_.SetFactor(factor);
        KeepOnScreen(before, growth);
    }
    setting_.Store(factor);
}

void WindowZoom::KeepOnScreen(const QRect& before, QSize growth)
{
    // The window grows or shrinks about its centre and is then pushed back onto the available area.
    QRect after(before.topLeft(), before.size() + growth);
    after.moveCenter(before.center());
    if (const QScreen* screen = window_.screen()) {
        const QRect room = screen->availableGeometry();
        after.moveLeft(std::clamp(after.left(), room.left(), std::max(room.left(), room.right() + 1 - after.width())));
        after.moveTop(std::clamp(after.top(), room.top(), std::max(room.top(), room.bottom() + 1 - after.height())));
    }
    window_.move(after.topLeft());
}

void WindowZoom::ToggleFullScreen()
{
    if (window_.isFullScreen()) {
        window_.showNormal();
    } else {
        // The fixed size is let go first, or the window system would keep the window at it.
        LetGoOfFixedSize();
        window_.showFullScreen();
    }
}

void WindowZoom::LetGoOfFixedSize()
{
    // The fixed size constraint leaves the window's minimum and maximum behind, which the window manager reads
    // as size hints: they go too.
    if (!view_.Filling()) placeBefore_ = window_.geometry();
    window_.layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    window_.setMinimumSize(0, 0);
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    view_.SetFilling(true);
}

void WindowZoom::FollowWindowState()
{
    const bool filling = window_.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized);
    if (filling == view_.Filling()) return;
    if (filling) {
        LetGoOfFixedSize();
    } else {
        view_.SetFilling(false);
        window_.layout()->setSizeConstraint(QLayout::SetFixedSize);
        // The window inside its frame, where and as large as it was: the frame's own size may not be known yet.
        window_.setGeometry(placeBefore_);
    }
}

}  // namespace corridane
