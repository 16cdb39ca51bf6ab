// The game window's control state, mirrored onto the window as it changes.
#include "game/GameHud.h"

namespace corridane {

GameHud::GameHud(GameControls& controls) : controls_(controls)
{
    // Sets only the record; nothing reaches controls until a later call such as
    // ResetToWindowStart.
    SetInitialState();
}

void GameHud::SetInitialState()
{
    visible_.fill(false);
    visible_[Index(GameControl::picSplash)] = true;
    visible_[Index(GameControl::StatusBar1)] = true;
    counterText_ = InitialCounterText;
    caption_ = InitialCaption;
    restartEnabled_ = false;
    bombTimerOn_ = false;
    // Stays false until picSplash is first hidden; only SetInitialState clears it again.
    keysReachGame_ = false;
}

void GameHud::ResetToWindowStart()
{
    SetInitialState();
    // Every control's visibility is sent in enum order, so the window matches the record whatever
    // it showed before.
    for (int i = 0; i < ControlCount; ++i) controls_.SetVisible(static_cast<GameControl>(i), visible_[i]);
    controls_.SetCounterText(counterText_);
    controls_.SetCaption(caption_);
    controls_.SetRestartEnabled(restartEnabled_);
    controls_.SetBombTimer(false, BombTimerIntervalMs);
}

void GameHud::SetVisible(GameControl control, bool visible)
{
    visible_[Index(control)] = visible;
    // Showing picSplash again later does not clear the flag.
    if (control == GameControl::picSplash && !visible) keysReachGame_ = true;
    controls_.SetVisible(control, visible);
}

void GameHud::SetCounterText(const std::string& text)
{
    counterText_ = text;
    controls_.SetCounterText(text);
}

void GameHud::SetCaption(const std::string& caption)
{
    caption_ = caption;
    controls_.SetCaption(caption);
}

void GameHud::SetRestartEnabled(bool enabled)
{
    restartEnabled_ = enabled;
    controls_.SetRestartEnabled(enabled);
}

void GameHud::SetBombTimer(bool on)
{
    bombTimerOn_ = on;
    // The interval is always BombTimerIntervalMs, also when switching off.
    controls_.SetBombTimer(on, BombTimerIntervalMs);
}

}  // namespace corridane
