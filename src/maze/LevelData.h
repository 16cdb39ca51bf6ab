// A level as the game stores it in a level file: the grid and the header's five stored fields.
#pragma once

#include "maze/CellGrid.h"
#include "maze/LevelHeader.h"

namespace corridane {

// A level as the game stores it: the grid of cell codes and the five header fields of a level file.
struct LevelData {
    CellGrid Cells{-1};
    LevelHeader Header;
};

}  // namespace corridane
