// One row of the level list: a numbered level's title and par, and the player's best and wins on it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace corridane {

struct LevelRow {
    std::int16_t level = 0;            // the level's number, or its number in its pack from 1
    std::string pack;                  // the pack the level belongs to; empty for a numbered level
    std::optional<std::string> title;  // from the level index
    std::optional<int> par;            // from the level index
    std::string bestKeys;              // the best run of a record on this level file; empty when none
    int wins = 0;                      // wins of the record on this level file
    int helpedWins = 0;                // those of the wins in which a hint helped

    // The length of the best run (the measure of the par), or nothing when none is kept.
    std::optional<int> Best() const;
    // The best run is as short as the par.
    bool Optimal() const { return par && Best() == par; }

    // The texts of the columns Level, Title, Par, Best, Wins: "-" for what is not known, the best followed
    // by " ★" when it is optimal, and "with hints" for the best of a level won only with a hint's help.
    std::array<std::string, 5> Texts() const;

    bool operator==(const LevelRow&) const = default;
};

}  // namespace corridane
