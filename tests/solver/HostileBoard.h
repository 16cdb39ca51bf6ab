// An open board of boxes and Explosives that no search bound lets a search finish, for tests and benchmarks.
#pragma once

#include "maze/LevelData.h"

#include "maze/Maze.h"

#include <utility>

namespace corridane {

// An open 201 by 201 board with a box on every 4th cell in both directions, an Explosive on every 10th where
// no box stands, and the exit walled in by boxes: a move offers thousands of pushes and blasts.
inline LevelData HostileBoard()
{
    LevelData level;
    for (int x = 0; x < CellGrid::Size; ++x) {
        for (int y = 0; y < CellGrid::Size; ++y) {
            if (x % 4 == 0 && y % 4 == 0) level.Cells.Set(x, y, CellCode::MoveableBox);
            else if (x % 10 == 0 && y % 10 == 0) level.Cells.Set(x, y, CellCode::Explosive);
        }
    }
    level.Header.EntranceX = level.Header.EntranceY = 1;
    level.Header.ExitX = level.Header.ExitY = 102;
    for (const auto& [dx, dy] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}})
        level.Cells.Set(102 + dx, 102 + dy, CellCode::MoveableBox);
    return level;
}

}  // namespace corridane
