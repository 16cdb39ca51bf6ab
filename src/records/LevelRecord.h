// What the game remembers of one numbered level: the best winning run, the wins (and how many a hint helped),
// the level file won.
#pragma once

#include <string>

namespace corridane {

struct LevelRecord {
    std::string bestKeys;  // the shortest winning run kept, in RunLetters; empty when none is kept
    int wins = 0;          // wins of the level, from 1 on
    std::string level;     // LevelChecksum of the level file won
    int helpedWins = 0;    // those of the wins in which a hint helped, from 0 to wins

    // The length of bestKeys: keys and ticks, the measure of the level's par.
    int BestSteps() const { return static_cast<int>(bestKeys.size()); }

    bool operator==(const LevelRecord&) const = default;
};

}  // namespace corridane
