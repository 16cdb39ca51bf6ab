// What one step of play may change besides grid and fog cells: the player, keys, bombs, view origin and HUD.
#pragma once

#include "game/GameHud.h"
#include "game/GameState.h"
#include "rules/PlayPosition.h"

#include <array>
#include <cstdint>
#include <string>

namespace corridane {

// A copy of the scalar part of the level in play and of the HUD that play changes, small enough to keep two
// for every step of a long game. The grid and the fog are never copied here: a step keeps only the cells
// it changed (StepHistory).
struct StepSnapshot {
    PlayPosition position;  // its timerOn is the bomb timer's
    std::int16_t MapX = 0;
    std::int16_t MapY = 0;
    std::array<bool, GameHud::ControlCount> visible{};
    std::string counterText;

    // The state and HUD as they are now.
    static StepSnapshot Take(const GameState& state, const GameHud& hud);

    // Puts state and hud back as they were when this snapshot was taken. Only the HUD elements that differ
    // are set, so the window sees no change for the others.
    void Restore(GameState& state, GameHud& hud) const;

    bool operator==(const StepSnapshot&) const = default;
};

}  // namespace corridane
