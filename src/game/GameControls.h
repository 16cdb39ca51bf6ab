// The game window's own controls as the game logic drives them: HUD pictures, counter, caption, menu, timer.
#pragma once

#include <string>

namespace corridane {

// The controls of the game window that the logic shows and hides.
enum class GameControl {
    picSplash,   // the title picture over the whole play area
    Frame1,      // the teal top bar
    StatusBar1,  // the status bar along the bottom edge
    picBlue,     // key indicators
    picRed,
    picGreen,
    picYellow,
    picBomb,     // the bomb icon
    picDisplay,  // the bomb counter panel holding Label1
};

// The window side of the game: each call changes one control. The logic keeps its own record of what it
// set (GameHud), so an implementation only mirrors these calls onto widgets.
class GameControls {
public:
    virtual ~GameControls() = default;

    virtual void SetVisible(GameControl control, bool visible) = 0;

    // The text of the bomb counter Label1, e.g. "3x".
    virtual void SetCounterText(const std::string& text) = 0;

    // The window's title bar text.
    virtual void SetCaption(const std::string& caption) = 0;

    // Enables or disables the Restart Level menu item mnuRestart.
    virtual void SetRestartEnabled(bool enabled) = 0;

    // Switches the bomb timer tmrBomb on with intervalMs between ticks, or off. While it is on the window
    // calls fGame::tmrBomb_Timer on every tick.
    virtual void SetBombTimer(bool on, int intervalMs) = 0;
};

}  // namespace corridane
