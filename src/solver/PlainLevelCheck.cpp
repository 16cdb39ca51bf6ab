// The level check in plain words, made from the same analysis the level tool prints.
#include "solver/PlainLevelCheck.h"

#include "solver/LevelReport.h"
#include "solver/LevelRules.h"
#include "solver/LosingMove.h"
#include "solver/SealedExit.h"

#include <vector>

namespace corridane {

namespace {

// One wording for every verdict a search bound left open, so each sentence says the same thing
// about it.
constexpr const char* Stopped = "the search stopped at its limit";

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& words)
{
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The separator before word i is " and " only when i is the last, so {"keys", "boxes",
        // "bombs"} gives "keys, boxes and bombs". An empty list gives "".
        if (i > 0) text += i + 1 == words.size() ? " and " : ", ";
        text += words[i];
    }
    return text;
}

// What every win does when it needs mechanic.
const char* EveryWin(Mechanic mechanic)
{
    switch (mechanic) {
    case Mechanic::Keys: return "opens a door";
    case Mechanic::Boxes: return "pushes a box";
    case Mechanic::Bombs: return "lays a bomb";
    }
    // Reached only for a value outside the listed mechanics.
    return "";
}

// Why a level proved to have no solution cannot be won.
std::string WhyNoWin(const LevelData& level)
{
    LevelRules rules(level);
    // The entrance is tested before the exit, so a board missing both is reported as a missing
    // entrance.
    if (rules.Entrance() < 0) return "the entrance is off the board.";
    if (rules.Exit() < 0) return "the exit is off the board.";
    SealedExit sealed(rules);
    // The flood starts from the level's start state. Only when it does reach the exit does the
    // reason fall back to the exhaustive search.
    if (sealed.IsSealed(rules.Start()))
        return "walls, doors without a key and boxes that can never move shut the exit off from the entrance.";
    return "every way of playing it was tried, and none reaches the exit.";
}

std::string WonLine(const LevelData& level, const LevelAnalysis& analysis)
{
    const std::string question = "Can it be won? ";
    // Solved is tested before HitLimit, and "No" is said only when the search neither won nor
    // stopped at a bound.
    if (analysis.Shortest.Solved)
        return question + "Yes, in " + std::to_string(analysis.Shortest.Keys.size()) + " keys at best.";
    if (analysis.Shortest.HitLimit) return question + "Not known: " + Stopped + " before it found a win.";
    return question + "No: " + WhyNoWin(level);
}

std::string NeedsLine(const LevelAnalysis& analysis)
{
    std::vector<std::string> needed, actions, open;
    for (const MechanicAnalysis& verdict : analysis.ByMechanic) {
        if (verdict.Needed == Verdict::Yes) {
            // needed and actions are filled together, so the two listed phrases name the mechanics
            // in the same order.
            needed.emplace_back(Mechanics::NameOf(verdict.Which));
            actions.emplace_back(EveryWin(verdict.Which));
        } else if (verdict.Needed == Verdict::Unknown) {
            open.emplace_back(Mechanics::NameOf(verdict.Which));
        }
    }
    std::string line;
    // If a mechanic is needed and another is open, both sentences appear, joined by a blank. If no
    // mechanic is either, the walking line stands alone.
    if (!needed.empty()) line = "It needs " + Listed(needed) + ": every win " + Listed(actions) + ".";
    else if (open.empty()) line = "It needs nothing but walking.";
    if (!open.empty()) {
        if (!line.empty()) line += " ";
        line += "Whether it needs " + Listed(open) + " is not known: " + Stopped + ".";
    }
    return line;
}

std::string LostLine(const LevelAnalysis& analysis, const std::optional<LosingMove>& move)
{
    switch (analysis.Unwinnable) {
    // move is empty when LosingMove::Of found no losing move within its limits. The plain sentence
    // is still given then.
    case Verdict::Yes: return move ? "It can be lost: " + move->Words + "." : std::string("It can be lost.");
    case Verdict::No: return "It cannot be lost: a win stays open from everywhere play can reach.";
    case Verdict::Unknown: break;
    }
    return std::string("Whether it can be lost is not known: ") + Stopped + ".";
}

}  // namespace

PlainLevelCheck PlainLevelCheck::Of(const std::string& name, const LevelData& level, const LevelAnalysis& analysis,
                                    const SearchLimits& limits)
{
    PlainLevelCheck check;
    const std::string findings = LevelReport::CheckText(name, level);
    check.Text = findings + WonLine(level, analysis) + "\n";
    // A level proved unwinnable gets only its "Can it be won?" line; the needs and losing lines
    // follow only a win or a search cut short.
    if (analysis.Shortest.Solved || analysis.Shortest.HitLimit) {
        check.ShortestKeys = analysis.Shortest.Keys;
        // Needs are stated only for a proved win, since an unknown result leaves nothing to say
        // what every win does.
        if (analysis.Shortest.Solved) check.Text += NeedsLine(analysis) + "\n";
        std::optional<LosingMove> move;
        // The losing move is looked for only when the analysis proved the level can be lost.
        if (analysis.Unwinnable == Verdict::Yes) move = LosingMove::Of(level, analysis.UnwinnableKeys, limits);
        if (move) check.LosingCell = move->Cell;
        check.Text += LostLine(analysis, move) + "\n";
    }
    // Copied repeats Text and a blank line, then the shortest keys when known, then the tool's
    // findings and its analysis.
    check.Copied = check.Text + "\n";
    if (!check.ShortestKeys.empty()) check.Copied += "Shortest win: " + check.ShortestKeys + "\n\n";
    check.Copied += findings + LevelReport::AnalysisText(analysis);
    return check;
}

PlainLevelCheck PlainLevelCheck::Run(const std::string& name, const LevelData& level, const SearchLimits& limits)
{
    // The limits are started once here and handed to both the analysis and Of. The losing-move
    // search therefore shares the analysis's deadline.
    const SearchLimits started = limits.Started();
    return Of(name, level, LevelAnalyzer::Analyze(level, started), started);
}

}  // namespace corridane
