// Finding a shortest key string that wins a level, by searching over the game's own rules.
#pragma once

#include "maze/LevelData.h"
#include "solver/LevelRules.h"
#include "solver/Mechanics.h"
#include "solver/SearchLimits.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace corridane {

struct SolveResult {
    bool Solved = false;
    std::string Keys;        // the winning key string when Solved
    Mechanics Used;          // what Keys does: opens a door, pushes a box, lays a bomb
    std::size_t States = 0;  // states of play met by the search
    bool HitLimit = false;   // the search stopped at a bound, so a solution may still exist
    SearchStop Stop = SearchStop::None;
    std::size_t PeakBytes = 0;  // the most memory the search's tables took, as allocated
};

// An A* search on the length of the key string over the changes of the world, so every tick of the bomb timer
// and every key pressed while a bomb burns counts as the game counts it. While no bomb burns, the cells the
// player walks to without changing anything are one state: an edge walks a shortest way to a cell and
// presses the key there that changes the world (a key or an Explosive taken, a door opened, a box pushed, a
// bomb laid, the exit reached), at the cost of the walk and the key. While a bomb burns, every key burns a
// frame and counts, and a run of ticks up to the blast is one edge; a burning state gives way to one with the
// same world, cell and bomb that has as much fuse and blasts no later. Only bombs that can still clear a box
// are laid, which leaves out no shortest solution. The search is guided by ExitBound, which no key string from a state
// undercuts, so the first solution found is a shortest one. Without a solution it meets every reachable state.
class LevelSolver {
public:
    // Ticks of the bomb timer from laying a bomb to its blast, when nothing else draws a frame.
    static constexpr int FuseTicks = PlayRules::FramesToBlast;

    // Solves level within limits, never using the forbidden mechanics.
    static SolveResult Solve(const LevelData& level, const SearchLimits& limits, Mechanics forbidden = {});
    // A shortest key string that wins level after keys were pressed from its start (its Keys go on from
    // there; a bomb the keys left burning is played out even when it clears nothing); not solved when keys
    // already win or hold a letter other than U D L R B T.
    static SolveResult SolveAfter(const LevelData& level, std::string_view keys, const SearchLimits& limits);
    // Solves level settling at most maxStates states, with the default memory bound.
    static SolveResult Solve(const LevelData& level, std::size_t maxStates);
};

}  // namespace corridane
