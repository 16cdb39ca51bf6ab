// Looking for a way to make a level unwinnable under the game's real rules.
#pragma once

#include "LevelData.h"
#include "SearchLimits.h"

#include <cstddef>
#include <optional>
#include <string>

namespace corridane {

struct DeadEndResult {
    bool Complete = false;                  // every reachable state was met, so the answer is proved
    std::optional<std::string> Keys;        // when complete: the shortest keys to a state with no win left
    std::size_t States = 0;                 // states met
    SearchStop Stop = SearchStop::None;
    std::size_t PeakBytes = 0;
};

// Meets every state of LevelRules reachable from the start, breadth first, keeping each state's keys; then
// marks, backwards from every key that wins, the states that can still win. The first state met that
// cannot is the dead end nearest the start. Every key of play is a choice, wasteful ones too: a key taken
// while one of its colour is held, a door opened for nothing, a bomb laid where it clears nothing.
class DeadEndSearch {
public:
    static DeadEndResult Find(const LevelData& level, const SearchLimits& limits);
};

}  // namespace corridane
