// The player's part of the state of play: where the player stands and faces, what is carried, the lit bomb.
#pragma once

#include <array>
#include <cstdint>

namespace corridane {

// Booleans of the state of play are 16-bit: true is -1, false is 0.
inline constexpr std::int16_t True16 = -1;
inline constexpr std::int16_t False16 = 0;

// Indices of HasKey, one per key colour.
namespace KeyColour {
inline constexpr int Blue = 0;
inline constexpr int Red = 1;
inline constexpr int Green = 2;
inline constexpr int Yellow = 3;
}  // namespace KeyColour

// Facing values of intFacing.
namespace Facing {
inline constexpr std::int16_t Up = 0;
inline constexpr std::int16_t Right = 1;
inline constexpr std::int16_t Down = 2;
inline constexpr std::int16_t Left = 3;
}  // namespace Facing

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

    // The position held in state, whose bomb timer ticks when timerOn. State is any record with the fields
    // above under the same names, as the game's GameState has them: the engine knows no game.
    template <class State>
    static PlayPosition Of(const State& state, bool timerOn)
    {
        return {state.PlayerX, state.PlayerY, state.intFacing, state.HasKey,    state.numBombs,
                state.bombX,   state.bombY,   state.bombFuse,  state.bombBlink, timerOn};
    }

    // Writes every field but timerOn into state, a record as for Of; the timer is the HUD's.
    template <class State>
    void ApplyTo(State& state) const
    {
        state.PlayerX = PlayerX;
        state.PlayerY = PlayerY;
        state.intFacing = intFacing;
        state.HasKey = HasKey;
        state.numBombs = numBombs;
        state.bombX = bombX;
        state.bombY = bombY;
        state.bombFuse = bombFuse;
        state.bombBlink = bombBlink;
    }

    bool operator==(const PlayPosition&) const = default;
};

}  // namespace corridane
