// Looking for a way to make a level unwinnable under the game's real rules.
#pragma once

#include "maze/LevelData.h"
#include "solver/SearchLimits.h"

#include <cstddef>
#include <optional>
#include <string>

namespace corridane {

struct DeadEndResult {
    bool Complete = false;            // every reachable state was met, so the answer is proved
    std::optional<std::string> Keys;  // when complete: keys that reach a state with no win left
                                      // (a real string, walks included, not always the shortest)
    std::size_t States = 0;           // states met
    SearchStop Stop = SearchStop::None;
    std::size_t PeakBytes = 0;
};

// Meets the states of LevelRules reachable from the start, breadth first, keeping how each was reached. While
// no bomb burns, the cells the player walks to are one state; while one burns, a state is its bomb's laying,
// the world and the cell, met first with the most fuse left. Every key of play is a choice, wasteful ones too:
// a key taken while one of its colour is held, a door opened for nothing, a bomb laid where it clears nothing.
// It stops at the first state it proves lost, by SealedExit or, for a state a push or a blast left, by the
// solver finding no win from there (a few such proofs, each bounded); when none is found it meets every state
// and marks, backwards from every key that wins, the states that can still win: the first state met that
// cannot is the dead end reported, and none means the level cannot be made unwinnable.
class DeadEndSearch {
public:
    static DeadEndResult Find(const LevelData& level, const SearchLimits& limits);
};

}  // namespace corridane
