// The player's part of the state of play: where the player stands and faces, what is carried, the lit bomb.
#pragma once

#include "game/GameState.h"

#include <array>
#include <cstdint>

namespace corridane {

// The part of the game state that the rules read and write, beside the grid.
struct PlayPosition {
    std::int16_t PlayerX = 0;
    std::int16_t PlayerY = 0;
    std::int16_t intFacing = 0;
    std::array<std::int16_t, 4> HasKey{};  // True16 when the key of that colour is held
    std::int16_t numBombs = 0;
    std::int16_t bombX = 0;
    std::int16_t bombY = 0;
    std::int16_t bombFuse = 0;
    std::int16_t bombBlink = 0;
    bool timerOn = false;  // the bomb timer ticks

    // The position of the level in play, whose bomb timer ticks when timerOn.
    static PlayPosition Of(const GameState& state, bool timerOn);
    // Writes every field but timerOn into state; the timer is the HUD's.
    void ApplyTo(GameState& state) const;

    bool operator==(const PlayPosition&) const = default;
};

}  // namespace corridane
