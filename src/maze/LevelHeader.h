// The header fields that a level file stores after its cells: entrance, exit and floor colour.
#pragma once

#include <cstdint>

namespace corridane {

// Exactly the five values that a level file holds after its 201 * 201 cells, in file order. A new one has
// every field 0: entrance and exit at cell (0, 0), black floor. Nothing ties the entrance or the exit to
// the board or to floor cells. Run-time fields such as the view origin are not part of it.
struct LevelHeader {
    std::int16_t EntranceX = 0;    // column of the cell where the player starts
    std::int16_t EntranceY = 0;    // row of that cell
    std::int16_t ExitX = 0;        // column of the cell that wins the level
    std::int16_t ExitY = 0;        // row of that cell
    std::int32_t lgMazeColor = 0;  // floor colour, blue * 65536 + green * 256 + red

    friend bool operator==(const LevelHeader&, const LevelHeader&) = default;
};

}  // namespace corridane
