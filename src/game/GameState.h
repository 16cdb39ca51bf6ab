// The state of the level in play: the members of the game window that describe it.
#pragma once

#include "maze/CellGrid.h"
#include "maze/modMap.h"
#include "rules/PlayPosition.h"

#include <array>
#include <cstdint>

namespace corridane {

// The game state record with the values it has when the program starts. It lives as long as the game
// window's logic, also while the window itself is closed for the editor.
struct GameState {
    // The game header works on the shared grid and program folder of game.
    explicit GameState(modGame& game) : header(game) {}

    std::int16_t numBombs = 0;   // bombs carried
    modMap header;               // entrance, exit, floor colour and view origin of the level in play
    std::int16_t PlayerX = -25;  // player's column; -25: no player on the board
    std::int16_t PlayerY = 0;    // player's row
    std::int16_t intFacing = Facing::Up;
    CellGrid Seen{0};                      // fog: 0 not yet revealed, -1 revealed
    std::int16_t intLevel = 0;             // level in play; 999 marks a custom level for the set-up
    std::array<std::int16_t, 4> HasKey{};  // -1 when the key of that KeyColour is held
    std::int16_t bombX = 0;                // cell of the lit bomb; kept after the blast
    std::int16_t bombY = 0;
    std::int16_t bombFuse = 0;          // frames left before the blast; below 1: no bomb lit
    std::int16_t blnPlaying = False16;  // a level is in play
    std::int16_t bombBlink = 0;         // 1 in the frames that show the lit bomb
};

}  // namespace corridane
