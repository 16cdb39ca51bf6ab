// The searches behind a level's analysis: a shortest solution, solutions without a mechanic, and states
// from which no solution is left, all under the game's real rules.
#include "solver/LevelAnalyzer.h"

#include "solver/DeadEndSearch.h"

#include <algorithm>
#include <sstream>
#include <string_view>

namespace corridane {
namespace {

// The one-mechanic set that Need hands to LevelSolver::Solve as the mechanic its search must do
// without.
Mechanics Only(Mechanic mechanic)
{
    Mechanics set;
    set.Add(mechanic);
    return set;
}

const char* VerdictName(Verdict verdict)
{
    switch (verdict) {
    case Verdict::No: return "no";
    case Verdict::Yes: return "yes";
    case Verdict::Unknown: return "unknown";
    }
    return "";
}

// Which bound stopped a search, for the text.
const char* BoundReached(SearchStop stop)
{
    // SearchStop::States and None both fall through to the state-bound text, so a stop left unset
    // reads as the state bound.
    switch (stop) {
    case SearchStop::Memory: return "the memory bound was reached";
    case SearchStop::Cancelled: return "the search was cancelled";
    case SearchStop::Time: return "the time bound was reached";
    case SearchStop::States:
    case SearchStop::None: break;
    }
    return "the state bound was reached";
}

const char* JsonBool(bool value)
{
    return value ? "true" : "false";
}

// What a press or blast that uses the mechanic is called in the text.
const char* ActionOf(Mechanic mechanic)
{
    switch (mechanic) {
    case Mechanic::Keys: return "opens a door";
    case Mechanic::Boxes: return "pushes a box";
    case Mechanic::Bombs: return "lays a bomb";
    }
    return "";
}

// What the level needs, for the text: only what a complete search proved, and where a search stopped at its
// bound, that the answer is not known. A level without a solution needs nothing that could win it.
std::string NeedsLine(const LevelAnalysis& analysis)
{
    constexpr std::string_view Stopped = " (the search stopped at its limit)";
    // Without a solution every ByMechanic verdict is still Unknown, since Need never searched, so
    // this early return keeps them from being listed as not known.
    if (!analysis.Shortest.Solved)
        return analysis.Shortest.HitLimit ? "not known" + std::string(Stopped) : "none, the level has no solution";
    // open gathers the mechanics whose search stopped at a bound; with keys Yes, boxes Unknown and
    // bombs No the line is the needed names, then "; not known for" the boxes name and the stopped
    // note.
    Mechanics open;
    for (const MechanicAnalysis& verdict : analysis.ByMechanic)
        if (verdict.Needed == Verdict::Unknown) open.Add(verdict.Which);
    const Mechanics needed = analysis.Needed();
    if (open.Empty()) return needed.Empty() ? "nothing more than walking" : needed.Names();
    const std::string unknown = "not known for " + open.Names() + std::string(Stopped);
    return needed.Empty() ? unknown : needed.Names() + "; " + unknown;
}

}  // namespace

LevelAnalysis LevelAnalyzer::Analyze(const LevelData& level, const SearchLimits& given)
{
    // Started is taken once here, and the same limits go to every search below: the shortest
    // solve, the one per mechanic and the dead-end search.
    const SearchLimits limits = given.Started();
    LevelAnalysis analysis;
    analysis.Shortest = LevelSolver::Solve(level, limits);
    for (std::size_t i = 0; i < Mechanics::All.size(); ++i)
        analysis.ByMechanic[i] = Need(level, Mechanics::All[i], analysis.Shortest, limits);
    // A complete search with no solution proves the start itself is stuck, so the dead-end search
    // is skipped and UnwinnableKeys stays empty, which ToText prints as "no key at all".
    if (!analysis.Shortest.Solved && !analysis.Shortest.HitLimit) {
        // Proved to have no solution: stuck before any key.
        analysis.Unwinnable = Verdict::Yes;
        return analysis;
    }
    const DeadEndResult stuck = DeadEndSearch::Find(level, limits);
    analysis.UnwinnableStates = stuck.States;
    analysis.UnwinnableHitLimit = !stuck.Complete;
    analysis.UnwinnableStop = stuck.Stop;
    analysis.UnwinnablePeakBytes = stuck.PeakBytes;
    // Completeness is tested first: a search that stopped at a bound gives Unknown whatever Keys
    // holds.
    if (!stuck.Complete) {
        analysis.Unwinnable = Verdict::Unknown;
    } else if (stuck.Keys) {
        analysis.Unwinnable = Verdict::Yes;
        analysis.UnwinnableKeys = *stuck.Keys;
    } else {
        analysis.Unwinnable = Verdict::No;
    }
    return analysis;
}

MechanicAnalysis LevelAnalyzer::Need(const LevelData& level, Mechanic mechanic, const SolveResult& shortest,
                                     const SearchLimits& limits)
{
    MechanicAnalysis verdict;
    verdict.Which = mechanic;
    // Without a shortest solution the verdict stays Unknown, with no search made and 0 states.
    if (!shortest.Solved) return verdict;
    verdict.UsedByShortest = shortest.Used.Has(mechanic);
    // A shortest solution that never uses the mechanic is itself a solution without it, so No
    // needs no further search.
    if (!verdict.UsedByShortest) {
        verdict.Needed = Verdict::No;
        return verdict;
    }
    const SolveResult without = LevelSolver::Solve(level, limits, Only(mechanic));
    verdict.States = without.States;
    verdict.HitLimit = without.HitLimit;
    verdict.Stop = without.Stop;
    verdict.PeakBytes = without.PeakBytes;
    // Solved without it gives No; a search stopped at a bound gives Unknown; only a complete
    // search with no solution proves Yes.
    verdict.Needed = without.Solved ? Verdict::No : without.HitLimit ? Verdict::Unknown : Verdict::Yes;
    return verdict;
}

LevelAnalysis LevelAnalyzer::Analyze(const LevelData& level, std::size_t maxStates)
{
    // Only the state bound is set; every other field keeps the value a default SearchLimits gives
    // it.
    SearchLimits limits;
    limits.MaxStates = maxStates;
    return Analyze(level, limits);
}

Mechanics LevelAnalysis::Needed() const
{
    Mechanics needed;
    for (const MechanicAnalysis& verdict : ByMechanic)
        if (verdict.Needed == Verdict::Yes) needed.Add(verdict.Which);
    return needed;
}

std::size_t LevelAnalysis::States() const
{
    // Mechanics never searched add their 0 states.
    std::size_t states = Shortest.States + UnwinnableStates;
    for (const MechanicAnalysis& verdict : ByMechanic) states += verdict.States;
    return states;
}

std::size_t LevelAnalysis::PeakBytes() const
{
    // The searches run one after another in Analyze, so the peak is the largest single search, not
    // a sum.
    std::size_t peak = std::max(Shortest.PeakBytes, UnwinnablePeakBytes);
    for (const MechanicAnalysis& verdict : ByMechanic) peak = std::max(peak, verdict.PeakBytes);
    return peak;
}

bool LevelAnalysis::HitLimit() const
{
    return Shortest.HitLimit || UnwinnableHitLimit ||
           std::any_of(ByMechanic.begin(), ByMechanic.end(), [](const MechanicAnalysis& v) { return v.HitLimit; });
}

std::string LevelAnalysis::ToText() const
{
    std::ostringstream text;
    // The par is the number of keys in the shortest solution, e.g. "par: 14 keys (2301 states)".
    if (Shortest.Solved) text << "par: " << Shortest.Keys.size() << " keys (" << Shortest.States << " states)\n";
    else if (Shortest.HitLimit)
        text << "par: unknown, no solution within " << Shortest.States << " states, " << BoundReached(Shortest.Stop)
             << "\n";
    else text << "par: none, the level has no solution (" << Shortest.States << " states)\n";
    text << "needs: " << NeedsLine(*this) << "\n";
    for (const MechanicAnalysis& verdict : ByMechanic) {
        text << "  " << Mechanics::NameOf(verdict.Which) << ": ";
        // The branches follow Need's cases: no solution, unused by the shortest, then the three
        // verdicts of the search without it.
        if (!Shortest.Solved) text << "not examined without a solution";
        else if (!verdict.UsedByShortest) text << "not needed, the shortest solution never " << ActionOf(verdict.Which);
        else if (verdict.Needed == Verdict::Yes) text << "needed, every solution " << ActionOf(verdict.Which);
        else if (verdict.Needed == Verdict::No) text << "not needed, some solution never " << ActionOf(verdict.Which);
        else text << "unknown, " << BoundReached(verdict.Stop);
        // States are shown only when a search without the mechanic was made.
        if (verdict.UsedByShortest) text << " (" << verdict.States << " states)";
        text << "\n";
    }
    text << "unwinnable: ";
    if (Unwinnable == Verdict::Yes)
        text << "yes, after " << (UnwinnableKeys.empty() ? "no key at all" : UnwinnableKeys);
    else if (Unwinnable == Verdict::No) text << "no, every reachable state still has a solution";
    else text << "unknown, " << BoundReached(UnwinnableStop);
    // UnwinnableStates is 0 when Analyze skipped the dead-end search for a level proved to have no
    // solution.
    text << " (" << UnwinnableStates << " states)\n";
    // The total sums every search, and the bound note appears when any one of them stopped.
    text << "states: " << States() << (HitLimit() ? ", a search stopped at its bound" : "") << "\n";
    return text.str();
}

std::string LevelAnalysis::ToJson() const
{
    std::ostringstream json;
    json << "{\"solved\":" << JsonBool(Shortest.Solved) << ",\"par\":";
    // par is null when there is no solution; bound then tells a stopped search from a proved
    // absence, as no other search runs in that case.
    if (Shortest.Solved) json << Shortest.Keys.size();
    else json << "null";
    json << ",\"needs\":[";
    const char* separator = "";
    for (const MechanicAnalysis& verdict : ByMechanic) {
        // needs lists only mechanics proved needed; Unknown ones show up only under mechanics.
        if (verdict.Needed != Verdict::Yes) continue;
        json << separator << "\"" << Mechanics::NameOf(verdict.Which) << "\"";
        separator = ",";
    }
    json << "],\"mechanics\":{";
    separator = "";
    for (const MechanicAnalysis& verdict : ByMechanic) {
        json << separator << "\"" << Mechanics::NameOf(verdict.Which) << "\":{\"needed\":\""
             << VerdictName(verdict.Needed) << "\",\"searched\":" << JsonBool(verdict.UsedByShortest)
             << ",\"states\":" << verdict.States << ",\"bound\":" << JsonBool(verdict.HitLimit) << "}";
        separator = ",";
    }
    json << "},\"unwinnable\":\"" << VerdictName(Unwinnable) << "\",\"unwinnable_keys\":";
    // The keys are written between quotes as they stand, and only for a Yes verdict.
    if (Unwinnable == Verdict::Yes) json << "\"" << UnwinnableKeys << "\"";
    else json << "null";
    json << ",\"unwinnable_states\":" << UnwinnableStates << ",\"solve_states\":" << Shortest.States
         << ",\"states\":" << States() << ",\"bound\":" << JsonBool(HitLimit()) << "}";
    return json.str();
}

}  // namespace corridane
