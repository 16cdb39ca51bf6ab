// Finding what is wrong with a level: the faults that make a level unplayable or mean nothing to the game.
#pragma once

#include "maze/LevelData.h"

#include <string>
#include <vector>

namespace corridane {

class LevelCheck {
public:
    // One line per fault, empty for a clean level: the entrance or the exit off the board, the entrance
    // on a blocking cell, a door colour with no key of that colour, and each cell code that no rule of the
    // game knows (with the number of cells and the first cell holding it).
    static std::vector<std::string> Findings(const LevelData& level);
};

}  // namespace corridane
