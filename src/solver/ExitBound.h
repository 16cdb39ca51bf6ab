// A lower bound on the keys a state of play still needs to reach the exit, for the solver's A* search.
#pragma once

#include "solver/LevelRules.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace corridane {

// The walking distance from the player's cell to the exit on the level with every door opened and every
// item and box gone: no key moves the player more than one cell, so no win from a state is shorter.
class ExitBound {
public:
    static constexpr std::uint32_t Unreachable = std::numeric_limits<std::uint32_t>::max();

    // Measures the distances of the level of rules, whose exit must be on the board.
    explicit ExitBound(const LevelRules& rules);

    // The keys state needs at least before it wins; Unreachable when it can never reach the exit.
    std::uint32_t Of(const PlayState& state) const { return distances_[state.Cell]; }

    std::size_t MemoryUsed() const { return distances_.capacity() * sizeof(std::uint32_t); }

private:
    std::vector<std::uint32_t> distances_;
};

}  // namespace corridane
