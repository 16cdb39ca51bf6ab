// What the game window shows besides the view: HUD visibility, counter text, caption, menu state, timer.
#pragma once

#include "game/GameControls.h"

#include <array>
#include <string>

namespace corridane {

// Keeps the state of the game window's controls and passes every change on to the window. Reading it tells
// a test or a command-line tool what the player would see.
class GameHud {
public:
    static constexpr int ControlCount = static_cast<int>(GameControl::picDisplay) + 1;
    static constexpr const char* InitialCaption = "Corridane";
    static constexpr const char* InitialCounterText = "1x";
    static constexpr int BombTimerIntervalMs = 15;

    // Starts in the state of a freshly opened window; sends nothing to controls.
    explicit GameHud(GameControls& controls);

    // Puts every control back in the state of a freshly opened window and tells the window so: the title
    // picture shown and holding the keyboard focus, the status bar shown, every other HUD element hidden,
    // counter "1x", caption "Corridane", Restart Level disabled, bomb timer off.
    void ResetToWindowStart();

    void Show(GameControl control) { SetVisible(control, true); }
    void Hide(GameControl control) { SetVisible(control, false); }
    void SetVisible(GameControl control, bool visible);
    bool IsVisible(GameControl control) const { return visible_[Index(control)]; }

    void SetCounterText(const std::string& text);
    const std::string& CounterText() const { return counterText_; }

    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }

    void SetRestartEnabled(bool enabled);
    bool RestartEnabled() const { return restartEnabled_; }

    // Switches the bomb timer on or off; it always ticks every BombTimerIntervalMs.
    void SetBombTimer(bool on);
    bool BombTimerOn() const { return bombTimerOn_; }

    // False from a window start until the title picture is first hidden: until then it holds the keyboard
    // focus and key presses never reach the game.
    bool KeysReachGame() const { return keysReachGame_; }

private:
    static constexpr int Index(GameControl control) { return static_cast<int>(control); }
    void SetInitialState();

    GameControls& controls_;
    std::array<bool, ControlCount> visible_{};
    std::string counterText_;
    std::string caption_;
    bool restartEnabled_ = false;
    bool bombTimerOn_ = false;
    bool keysReachGame_ = false;
};

}  // namespace corridane
