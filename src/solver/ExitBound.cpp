// The solver's lower bound on the keys left: walking distances to the exit with every obstacle that play can
// remove removed.
#include "solver/ExitBound.h"

namespace corridane {

ExitBound::ExitBound(const LevelRules& rules) : distances_(CellGrid::CellCount, Unreachable)
{
    const int exit = rules.Exit();
    if (exit < 0) return;
    std::vector<int> frontier{exit};
    distances_[static_cast<std::size_t>(exit)] = 0;
    for (std::size_t next = 0; next < frontier.size(); ++next) {
        const int cell = frontier[next];
        for (const auto& direction : LevelRules::Directions) {
            const int neighbour = LevelRules::Neighbour(cell, direction);
            if (neighbour < 0) continue;
            auto& distance = distances_[static_cast<std::size_t>(neighbour)];
            if (distance != Unreachable || rules.IsPermanentBlock(neighbour)) continue;
            distance = distances_[static_cast<std::size_t>(cell)] + 1;
            frontier.push_back(neighbour);
        }
    }
}

}  // namespace corridane
