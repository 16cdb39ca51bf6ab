// Finding a shortest key string that wins a level, by searching over the game's own rules.
#pragma once

#include "LevelData.h"
#include "LevelRules.h"
#include "Mechanics.h"

#include <cstddef>
#include <string>

namespace corridane {

struct SolveResult {
    bool Solved = false;
    std::string Keys;          // the winning key string when Solved
    Mechanics Used;            // what Keys does: opens a door, pushes a box, lays a bomb
    std::size_t States = 0;    // states settled by the search
    bool HitLimit = false;     // the search stopped at its bound, so a solution may still exist
};

// The search models the rules of play as LevelRules states them, one key press per arrow and Space
// followed by the FuseTicks ticks that let its bomb go off; a bomb that would clear no box is never laid.
// A state is the player's cell and the world. The search is an A* search on the length of the key string,
// guided by the walking distance to the exit with every door, item and box gone, so the first solution
// found is a shortest one within that model.
class LevelSolver {
public:
    static constexpr int FuseTicks = LevelRules::FuseTicks;

    // Solves level, settling at most maxStates states.
    static SolveResult Solve(const LevelData& level, std::size_t maxStates);
};

}  // namespace corridane
