// The zoom commands of a window with a ZoomView: whole factors that fit the screen, full screen, remembered.
#pragma once

#include "app/ZoomSetting.h"

#include <QRect>

class QMainWindow;

namespace corridane {

class ZoomView;

// Carries out the zoom keys on window, whose central widget is view, and keeps the factor in the store. The
// window's layout fixes its size to the view's, except while it is maximised or full screen, when the view
// fills it.
class WindowZoom {
public:
    // window, view and store must outlive this object.
    WindowZoom(QMainWindow& window, ZoomView& view, SettingsStore& store);

    // The stored factor, or the largest that fits when it no longer does; for the window's opening. The frame
    // of a window never shown is not known yet and counts as none.
    void ApplyStored();
    // One factor larger, up to the largest that fits; one smaller, down to 1; back to 1. Each is remembered.
    void ZoomIn();
    void ZoomOut();
    void Reset();
    // Full screen, or back to the window as it was.
    void ToggleFullScreen();
    // Follows the window's state: maximised or full screen, the view fills the window; otherwise it shows
    // its own factor at a fixed size again.
    void FollowWindowState();

    // The largest factor whose window fits the available area of the window's screen.
    int LargestFitting() const;

private:
    void ZoomTo(int factor);
    // Lets the window take any size, the view filling it.
    void LetGoOfFixedSize();
    // Moves the window, whose frame was before and has grown by growth, so that it keeps its centre where the
    // screen allows and lies wholly on the screen's available area.
    void KeepOnScreen(const QRect& before, QSize growth);

    QMainWindow& window_;
    ZoomView& view_;
    ZoomSetting setting_;
    QRect placeBefore_;  // the window inside its frame before it filled the screen
};

}  // namespace corridane
