// Taking and restoring the scalar state and HUD of one moment of play.
#include "game/StepSnapshot.h"

namespace corridane {

StepSnapshot StepSnapshot::Take(const GameState& state, const GameHud& hud)
{
    StepSnapshot snapshot;
    snapshot.numBombs = state.numBombs;
    snapshot.PlayerX = state.PlayerX;
    snapshot.PlayerY = state.PlayerY;
    snapshot.intFacing = state.intFacing;
    snapshot.HasKey = state.HasKey;
    snapshot.bombX = state.bombX;
    snapshot.bombY = state.bombY;
    snapshot.bombFuse = state.bombFuse;
    snapshot.bombBlink = state.bombBlink;
    snapshot.MapX = state.header.MapX;
    snapshot.MapY = state.header.MapY;
    snapshot.bombTimerOn = hud.BombTimerOn();
    for (int i = 0; i < GameHud::ControlCount; ++i) snapshot.visible[i] = hud.IsVisible(static_cast<GameControl>(i));
    snapshot.counterText = hud.CounterText();
    return snapshot;
}

void StepSnapshot::Restore(GameState& state, GameHud& hud) const
{
    state.numBombs = numBombs;
    state.PlayerX = PlayerX;
    state.PlayerY = PlayerY;
    state.intFacing = intFacing;
    state.HasKey = HasKey;
    state.bombX = bombX;
    state.bombY = bombY;
    state.bombFuse = bombFuse;
    state.bombBlink = bombBlink;
    state.header.MapX = MapX;
    state.header.MapY = MapY;
    if (hud.BombTimerOn() != bombTimerOn) hud.SetBombTimer(bombTimerOn);
    for (int i = 0; i < GameHud::ControlCount; ++i) {
        const auto control = static_cast<GameControl>(i);
        if (hud.IsVisible(control) != visible[i]) hud.SetVisible(control, visible[i]);
    }
    if (hud.CounterText() != counterText) hud.SetCounterText(counterText);
}

}  // namespace corridane
