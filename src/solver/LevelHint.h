// A hint in play: a shortest way on from the state reached, or how far back the level could still be won.
#pragma once

#include "maze/LevelData.h"
#include "solver/SearchLimits.h"
#include "solver/SolutionPath.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corridane {

struct HintAnswer {
    enum class Verdict { Winnable, Lost, Stopped };
    Verdict verdict = Verdict::Stopped;
    // Winnable: a shortest key string (U D L R B T, counted as the par is) that wins from the state reached;
    // empty when the level is already won.
    std::string way;
    // Lost: the last point of the history from which the level could still be won; nothing when it could
    // not be won even from its start.
    std::optional<std::size_t> lastWinnable;
    // Stopped: the bound that stopped a search.
    SearchStop stop = SearchStop::None;
};

// Asks the solver about a level in play. The history is a row of points, the first the level's start and
// the last the state reached, each given by the keys that reach it from the start. Once a point can no
// longer be won no later one can, so the last winnable point is found by a binary search over them. Every
// answer rests on LevelSolver's complete searches under the game's own rules, so it is proved, unless a
// bound or the cancel flag of the limits stopped one of them. Given a level's stored shortest solution
// (stored), a point on its way is answered from it at once, with no search.
class LevelHint {
public:
    // keysTo(i) gives the keys (U D L R B T) that reach point i from the start of level, for i below points.
    // stored, when given, is a shortest solution of level; it serves this thread alone while the hint runs.
    static HintAnswer Ask(const LevelData& level, std::size_t points,
                          const std::function<std::string(std::size_t)>& keysTo, const SearchLimits& limits,
                          SolutionPath* stored = nullptr);

    // The history of the game's kept steps (fGame::KeptSteps): point k is the state after the first k steps,
    // so a Lost answer's lastWinnable k means undoing steps.size() - k steps.
    static HintAnswer AskAfterSteps(const LevelData& level, const std::vector<std::string>& steps,
                                    const SearchLimits& limits, SolutionPath* stored = nullptr);

private:
    enum class Probe { Winnable, Lost, Stopped };
    static Probe Winnable(const LevelData& level, const std::string& keys, const SearchLimits& limits,
                          SolutionPath* stored, HintAnswer& answer);
};

}  // namespace corridane
