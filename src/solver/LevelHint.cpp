// A hint in play: the solver's shortest way on, or a binary search of the history for the last winnable point.
#include "solver/LevelHint.h"

#include "solver/LevelRules.h"
#include "solver/LevelSolver.h"

namespace corridane {

namespace {

// Whether keys (all of them U D L R B T) win the level on the way.
bool Wins(const LevelData& level, const std::string& keys)
{
    // LevelRules::After gives no state when a key wins or is no key at all.
    return keys.find_first_not_of("UDLRBT") == std::string::npos && !LevelRules(level).After(keys);
}

}  // namespace

HintAnswer LevelHint::Ask(const LevelData& level, std::size_t points,
                          const std::function<std::string(std::size_t)>& keysTo, const SearchLimits& given,
                          SolutionPath* stored)
{
    const SearchLimits limits = given.Started();
    HintAnswer answer;
    if (points == 0) return answer;
    const std::string now = keysTo(points - 1);
    if (Wins(level, now)) {
        answer.verdict = HintAnswer::Verdict::Winnable;
        return answer;
    }
    const Probe current = Winnable(level, now, limits, stored, answer);
    if (current != Probe::Lost) return answer;

    // Points below `winnable` are known winnable (none yet), `lost` and those after it lost.
    std::size_t winnable = 0, lost = points - 1;
    while (winnable < lost) {
        const std::size_t middle = winnable + (lost - winnable) / 2;
        HintAnswer probe;
        switch (Winnable(level, keysTo(middle), limits, stored, probe)) {
        case Probe::Winnable: winnable = middle + 1; break;
        case Probe::Lost: lost = middle; break;
        case Probe::Stopped: return probe;
        }
    }
    answer.verdict = HintAnswer::Verdict::Lost;
    answer.way.clear();
    answer.lastWinnable = winnable == 0 ? std::nullopt : std::optional<std::size_t>(winnable - 1);
    return answer;
}

HintAnswer LevelHint::AskAfterSteps(const LevelData& level, const std::vector<std::string>& steps,
                                    const SearchLimits& limits, SolutionPath* stored)
{
    // Point k is reached by the first k steps; growing the keys as the points rise costs one pass.
    std::vector<std::size_t> ends{0};
    std::string run;
    for (const std::string& step : steps) {
        run += step;
        ends.push_back(run.size());
    }
    return Ask(
        level, ends.size(), [&](std::size_t point) { return run.substr(0, ends[point]); }, limits, stored);
}

LevelHint::Probe LevelHint::Winnable(const LevelData& level, const std::string& keys, const SearchLimits& limits,
                                     SolutionPath* stored, HintAnswer& answer)
{
    if (stored) {
        if (std::optional<std::string> way = stored->WayOn(keys)) {
            answer.verdict = HintAnswer::Verdict::Winnable;
            answer.way = std::move(*way);
            return Probe::Winnable;
        }
    }
    SolveResult result = LevelSolver::SolveAfter(level, keys, limits);
    if (result.Solved) {
        answer.verdict = HintAnswer::Verdict::Winnable;
        answer.way = std::move(result.Keys);
        return Probe::Winnable;
    }
    if (result.HitLimit || limits.Cancelled()) {
        answer.verdict = HintAnswer::Verdict::Stopped;
        answer.stop = limits.Cancelled() ? SearchStop::Cancelled : result.Stop;
        return Probe::Stopped;
    }
    return Probe::Lost;
}

}  // namespace corridane
