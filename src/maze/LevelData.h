// A level as the game stores it in a level file: the grid and the header's five stored fields.
#pragma once

#include "maze/CellGrid.h"

#include <cstdint>

namespace corridane {

// A level as the game stores it: the grid of cell codes and the five header fields of a level file.
struct LevelData {
    CellGrid Cells{-1};
    std::int16_t EntranceX = 0;
    std::int16_t EntranceY = 0;
    std::int16_t ExitX = 0;
    std::int16_t ExitY = 0;
    std::int32_t lgMazeColor = 0;   // blue * 65536 + green * 256 + red
};

}  // namespace corridane
