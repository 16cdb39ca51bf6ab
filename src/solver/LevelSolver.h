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

// An A* search on the length of the key string over the states of LevelRules, so every tick of the bomb timer
// and every key pressed while a bomb burns counts as the game counts it. While no bomb burns, a state is a cell
// and a world. Space leads to a state of its own, the laying, whose burn is met only when the search comes to
// it: a bomb's burn is one edge, as every key while it burns costs one and burns a frame, so the states
// reached before the blast are met breadth first and all end in the blast at one cost. Only bombs that can
// still clear a box are laid, which leaves out no shortest solution. Where a bomb could be laid, a search that
// lays none goes first, within a quarter of the bounds: a win it finds bounds every burn walked after it. The
// search is guided by ExitBound, which no key string from a state undercuts, so the first solution found is a
// shortest one. Without a solution it meets every reachable state.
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
    // Some key string, not always the shortest, that wins level after keys were pressed from its start, as
    // for SolveAfter; not solved when none does. The search goes for the exit first and meets each state
    // once, so a win is found long before the shortest one would be, and a level lost is proved as fast.
    static SolveResult AnyWinAfter(const LevelData& level, std::string_view keys, const SearchLimits& limits);
    // Solves level settling at most maxStates states, with the default memory bound.
    static SolveResult Solve(const LevelData& level, std::size_t maxStates);
};

}  // namespace corridane
