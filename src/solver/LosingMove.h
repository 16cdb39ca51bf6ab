// The move that loses a level, told in words: the first key of a losing key string after which no win is left.
#pragma once

#include "maze/LevelData.h"
#include "rules/PlayStep.h"
#include "solver/SearchLimits.h"

#include <optional>
#include <string>
#include <string_view>

namespace corridane {

// One key that leaves a level with no win, as a designer reads it: "pushing the box at (12, 8) to the right
// seals the way to the exit".
struct LosingMove {
    std::string Words;  // the move and what it does, with no capital and no full stop
    CellAt Cell{};      // the board cell the words name: the box, door, key, Explosive, bomb or the player

    // The key of keys (letters U D L R B T that reach a state with no win left, as the analysis finds them,
    // from the start of level, which can be won) after which no win is left, told in words. The solver,
    // within limits, finds that key among the prefixes of keys; where a search stops at its bound, the last
    // key known to leave no win is told. The words say "seals the way to the exit" when walls, doors without a
    // key left and boxes that can no longer move shut the exit off, and "leaves no way to win" otherwise.
    // Nothing when keys are empty, hold another letter, or win before their end.
    static std::optional<LosingMove> Of(const LevelData& level, std::string_view keys, const SearchLimits& limits);
};

}  // namespace corridane
