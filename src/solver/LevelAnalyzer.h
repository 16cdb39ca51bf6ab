// Analysing a level: its par, the mechanics it needs, and whether play can make it unwinnable.
#pragma once

#include "maze/LevelData.h"
#include "solver/LevelSolver.h"
#include "solver/Mechanics.h"

#include <array>
#include <cstddef>
#include <string>

namespace corridane {

// The answer to a yes-or-no question that a bounded search may leave open.
enum class Verdict { No, Yes, Unknown };

// Whether a level needs one mechanic.
struct MechanicAnalysis {
    Mechanic Which = Mechanic::Keys;
    Verdict Needed = Verdict::Unknown;
    bool UsedByShortest = false;  // the shortest solution uses it, so a search without it was made
    std::size_t States = 0;       // states settled by that search
    bool HitLimit = false;
    SearchStop Stop = SearchStop::None;
    std::size_t PeakBytes = 0;
};

struct LevelAnalysis {
    SolveResult Shortest;                        // a shortest solution; its length is the par
    std::array<MechanicAnalysis, 3> ByMechanic;  // in the order of Mechanics::All
    Verdict Unwinnable = Verdict::Unknown;       // some reachable state has no solution
    std::string UnwinnableKeys;                  // when Unwinnable is Yes: keys that reach such a state
    std::size_t UnwinnableStates = 0;            // states settled by the search for such a state
    bool UnwinnableHitLimit = false;
    SearchStop UnwinnableStop = SearchStop::None;
    std::size_t UnwinnablePeakBytes = 0;

    // The mechanics proved needed.
    Mechanics Needed() const;
    // States settled by every search together.
    std::size_t States() const;
    // The most memory any one search took.
    std::size_t PeakBytes() const;
    // True when any search stopped at its bound, so some answer is Unknown or the par missing.
    bool HitLimit() const;

    // The analysis for people, a line per answer.
    std::string ToText() const;
    // The same as one line of JSON:
    // {"solved":b,"par":n|null,"needs":["keys",...],
    //  "mechanics":{"keys":{"needed":"yes"|"no"|"unknown","searched":b,"states":n,"bound":b},...},
    //  "unwinnable":"yes"|"no"|"unknown","unwinnable_keys":"..."|null,"unwinnable_states":n,
    //  "solve_states":n,"states":n,"bound":b}
    std::string ToJson() const;
};

// All of it under the game's real rules (LevelRules), each search complete unless it reaches a bound. A
// mechanic is needed when a complete search that never uses it (no door opened for keys, no box pushed
// for boxes, no bomb laid for bombs) finds no solution; a search stopped at a bound leaves it unknown. A
// level can be made unwinnable when play can reach a state from which no solution exists, every key a
// player may press counted, wasteful ones too; the answer is proved by meeting every reachable state.
class LevelAnalyzer {
public:
    // Analyses level; each search stops at limits.
    static LevelAnalysis Analyze(const LevelData& level, const SearchLimits& limits);
    // Whether level needs mechanic, given a shortest solution of it.
    static MechanicAnalysis Need(const LevelData& level, Mechanic mechanic, const SolveResult& shortest,
                                 const SearchLimits& limits);
    // Analyses level; each search settles at most maxStates states, within the default memory bound.
    static LevelAnalysis Analyze(const LevelData& level, std::size_t maxStates);
};

}  // namespace corridane
