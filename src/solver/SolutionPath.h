// A stored solution as the row of states it passes through, so that a hint from any of them needs no search.
#pragma once

#include "maze/LevelData.h"
#include "solver/LevelRules.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace corridane {

// The states a winning key string passes through on a level, each known by LevelRules::KeyOf in the one
// rules instance that also plays the runs asked about, so that world numbers compare. When the keys are a
// shortest solution (the shipped levels' stored ones are), the keys left from any state on the way are a
// shortest way on from it: a shorter one would shorten the whole solution.
class SolutionPath {
public:
    // The path of keys (U D L R B T) on level, or nothing when they do not win it exactly with their last
    // key, as the game plays them from the start: a stored solution that does not win is not used.
    static std::optional<SolutionPath> Of(const LevelData& level, std::string keys);

    // The path of the stored solution that the level index beside levelFile, a numbered level file, holds
    // for level, the level read from it (LevelIndex::StoredSolution); nothing when the index holds none for
    // this very level or its keys do not win it.
    static std::optional<SolutionPath> StoredBeside(const std::filesystem::path& levelFile, const LevelData& level);

    // When run (played from the start as the game plays it, U D L R B T) reaches a state the path passes
    // through, the path's keys from that state on; nothing when it reaches another state, wins on the way
    // or holds another letter. Plays run through the path's own rules, so a path serves one thread at a time.
    std::optional<std::string> WayOn(std::string_view run);

    // The whole winning key string.
    const std::string& Keys() const { return keys_; }

private:
    SolutionPath(const LevelData& level, std::string keys);

    LevelRules rules_;
    std::string keys_;
    std::unordered_map<std::uint64_t, std::size_t> keysBefore_;  // a state's key: how many keys of the path reach it
};

}  // namespace corridane
