// Finding a shortest key string that wins a level, by searching over the game's own rules.
#pragma once

#include "LevelData.h"

#include "game/fGame.h"

#include <cstddef>
#include <string>

namespace corridane {

struct SolveResult {
    bool Solved = false;
    std::string Keys;          // the winning key string when Solved
    std::size_t States = 0;    // states settled by the search
    bool HitLimit = false;     // the search stopped at its bound, so a solution may still exist
};

// The search models the rules of play exactly: one key press per arrow (turn, take a key or an
// Explosive, open a door with its key, push a box onto floor, or walk, after which stepping onto the exit
// wins), and Space to lay a bomb, which is always followed by the FuseTicks ticks of the bomb timer that
// let it go off and clear the boxes around it. A state is the player's cell, the keys held, the bombs
// carried and the set of cells that differ from the level as loaded. The search is an A* search on the
// length of the key string, guided by the walking distance to the exit with every door, item and box
// gone, so the first solution found is a shortest one within that model.
class LevelSolver {
public:
    // Ticks of the bomb timer from laying a bomb to its blast: the fuse goes off in the frame that takes
    // it from 2 to 1, the 49th frame after laying.
    static constexpr int FuseTicks = fGame::BombFuseFrames - 1;

    // Solves level, settling at most maxStates states.
    static SolveResult Solve(const LevelData& level, std::size_t maxStates);
};

}  // namespace corridane
