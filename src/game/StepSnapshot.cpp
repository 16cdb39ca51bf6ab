// Taking and restoring the scalar state and HUD of one moment of play.
#include "game/StepSnapshot.h"

namespace corridane {

StepSnapshot StepSnapshot::Take(const GameState& state, const GameHud& hud)
{
    StepSnapshot snapshot;
    // The snapshot's timerOn comes from the HUD's bomb timer, not from the state.
    snapshot.position = PlayPosition::Of(state, hud.BombTimerOn());
    snapshot.MapX = state.header.MapX;
    snapshot.MapY = state.header.MapY;
    // Visibility is kept per control index, from 0 to ControlCount - 1, cast to GameControl.
    for (int i = 0; i < GameHud::ControlCount; ++i) snapshot.visible[i] = hud.IsVisible(static_cast<GameControl>(i));
    snapshot.counterText = hud.CounterText();
    return snapshot;
}

void StepSnapshot::Restore(GameState& state, GameHud& hud) const
{
    // The position goes back first, then the view origin. HUD elements are touched only where they
    // differ from the snapshot.
    position.ApplyTo(state);
    state.header.MapX = MapX;
    state.header.MapY = MapY;
    if (hud.BombTimerOn() != position.timerOn) hud.SetBombTimer(position.timerOn);
    for (int i = 0; i < GameHud::ControlCount; ++i) {
        const auto control = static_cast<GameControl>(i);
        if (hud.IsVisible(control) != visible[i]) hud.SetVisible(control, visible[i]);
    }
    if (hud.CounterText() != counterText) hud.SetCounterText(counterText);
}

}  // namespace corridane
