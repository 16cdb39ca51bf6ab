// The searches behind a level's analysis: a shortest solution, solutions without a mechanic, and states
// from which no solution is left.
#include "LevelAnalyzer.h"

#include "LevelRules.h"

#include "maze/Maze.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace corridane {
namespace {

constexpr std::uint32_t None = std::numeric_limits<std::uint32_t>::max();

// A door, a key, a box or an Explosive: a cell that a press may change.
bool IsItem(std::int16_t code)
{
    return code >= CellCode::BlueDoor && code <= CellCode::Explosive && code % 1000 == 0;
}

// What a search over regions found.
struct Exploration {
    bool Won = false;                         // a state from which the exit can be walked onto was reached
    std::size_t States = 0;                   // states settled
    bool HitLimit = false;
    std::optional<std::string> DeadEndKeys;   // keys that reach a state with no solution
};

// A depth-first search over the states of play in which a state is a world and the region of cells the
// player can walk to in it without stepping onto the exit: walking changes nothing else. Each press or
// blast made from the region leads to another state. Looking for a dead end, it finds the strongly
// connected components of the states as it goes (Tarjan's algorithm); a finished component that neither
// wins nor leads to one that wins is a set of dead ends, since everything reachable from it has been seen.
class RegionSearch {
public:
    enum class Goal {
        Win,       // stop at the first winning state; bombs are laid only where they clear a box
        DeadEnd,   // stop at the first dead end, wasting bombs too
    };

    RegionSearch(const LevelData& level, Mechanics forbidden, Goal goal, std::size_t maxStates)
        : rules_(level, forbidden), goal_(goal), maxStates_(maxStates), loaded_(CellGrid::CellCount),
          stamps_(CellGrid::CellCount, 0)
    {
        for (int cell = 0; cell < CellGrid::CellCount; ++cell) {
            loaded_[static_cast<std::size_t>(cell)] = rules_.CodeAt(LevelWorld{}, cell);
            if (loaded_[static_cast<std::size_t>(cell)] == CellCode::MoveableBox) loadedBoxes_.push_back(cell);
        }
        codes_ = loaded_;
    }

    Exploration Run()
    {
        Exploration result;
        const int start = rules_.Entrance();
        if (start < 0) return result;
        // Standing on the exit, the first key press wins whatever it is.
        if (start == rules_.Exit()) {
            result.Won = true;
            return result;
        }
        const std::uint32_t root = StateOf(rules_.Intern(LevelWorld{}), start);
        std::vector<std::uint32_t> path{root};
        Visit(root);
        result.States = 1;
        result.Won = states_[root].alive;
        while (!path.empty()) {
            if (result.Won && goal_ == Goal::Win) return result;
            const std::uint32_t id = path.back();
            State& state = states_[id];
            if (state.next < state.moves.size()) {
                const std::uint32_t to = state.moves[state.next++].to;
                State& successor = states_[to];
                if (successor.index == None) {
                    if (result.States >= maxStates_) {
                        result.HitLimit = true;
                        return result;
                    }
                    ++result.States;
                    Visit(to);
                    result.Won = result.Won || states_[to].alive;
                    path.push_back(to);
                } else if (successor.onStack) {
                    states_[id].low = std::min(states_[id].low, successor.index);
                } else {
                    states_[id].alive = states_[id].alive || successor.alive;
                }
                continue;
            }
            path.pop_back();
            if (state.low == state.index && !FinishComponent(id)) {
                result.DeadEndKeys = KeysTo(id);
                return result;
            }
            if (path.empty()) break;
            State& parent = states_[path.back()];
            parent.low = std::min(parent.low, state.low);
            if (!state.onStack) parent.alive = parent.alive || state.alive;
        }
        return result;
    }

private:
    // A press or blast made on cell from a state's region, and the state it leads to.
    struct Move {
        std::uint32_t to;
        int cell;
        char key;
    };

    struct State {
        std::uint32_t world = 0;
        int cell = 0;                     // a cell of the region
        std::uint32_t index = None;       // order of the visit, None until visited
        std::uint32_t low = None;
        bool onStack = false;
        bool alive = false;               // wins, or leads to a state that wins
        std::vector<Move> moves;
        std::size_t next = 0;             // the next move to follow
    };

    static std::uint64_t StateKey(std::uint32_t world, int cell)
    {
        return (static_cast<std::uint64_t>(world) << 16) | static_cast<std::uint64_t>(cell);
    }

    // The state of the player standing on cell in world, added when new. A state is known by its world and
    // the smallest cell of its region; the cells it was met on are remembered too, to spare floods.
    std::uint32_t StateOf(std::uint32_t world, int cell)
    {
        const auto [place, met] = placeIds_.try_emplace(StateKey(world, cell), None);
        if (!met) return place->second;
        Flood(rules_.WorldAt(world), cell);
        const int first = *std::min_element(region_.begin(), region_.end());
        const auto [it, added] = stateIds_.try_emplace(StateKey(world, first), static_cast<std::uint32_t>(states_.size()));
        if (added) {
            states_.emplace_back();
            states_.back().world = world;
            states_.back().cell = cell;
        }
        place->second = it->second;
        return it->second;
    }

    // Fills region_ with the cells the player can walk to from cell in world, and notes in winning_ whether
    // the exit can be stepped onto from one of them. Leaves codes_ showing world.
    void Flood(const LevelWorld& world, int cell)
    {
        Show(world);
        ++stamp_;
        region_.assign(1, cell);
        stamps_[static_cast<std::size_t>(cell)] = stamp_;
        winning_ = false;
        for (std::size_t next = 0; next < region_.size(); ++next) {
            for (const auto& direction : LevelRules::Directions) {
                const int neighbour = LevelRules::Neighbour(region_[next], direction);
                if (neighbour < 0 || InRegion(neighbour) || codes_[static_cast<std::size_t>(neighbour)] >= 0) continue;
                if (neighbour == rules_.Exit()) {
                    winning_ = true;
                    continue;
                }
                stamps_[static_cast<std::size_t>(neighbour)] = stamp_;
                region_.push_back(neighbour);
            }
        }
    }

    // Makes codes_ show world: puts back the cells the world shown before changed, then writes world's.
    void Show(const LevelWorld& world)
    {
        for (const std::uint32_t change : shown_)
            codes_[change >> 1] = loaded_[change >> 1];
        for (const std::uint32_t change : world.Changes)
            codes_[change >> 1] = (change & 1) ? CellCode::MoveableBox : CellCode::Floor;
        shown_ = world.Changes;
    }

    bool InRegion(int cell) const { return stamps_[static_cast<std::size_t>(cell)] == stamp_; }

    // Starts the visit of state id: numbers it, puts it on the component stack, and lists its moves.
    void Visit(std::uint32_t id)
    {
        states_[id].index = states_[id].low = visits_++;
        states_[id].onStack = true;
        component_.push_back(id);
        const LevelWorld world = rules_.WorldAt(states_[id].world);
        Flood(world, states_[id].cell);
        states_[id].alive = winning_;
        std::vector<std::pair<LevelWorld, Move>> made;
        for (const int cell : region_) {
            for (const auto& direction : LevelRules::Directions) {
                const int target = LevelRules::Neighbour(cell, direction);
                if (target < 0 || !IsItem(codes_[static_cast<std::size_t>(target)])) continue;
                if (auto next = rules_.Press(world, cell, direction)) made.push_back({std::move(*next), {0, cell, direction.key}});
            }
        }
        if (world.Bombs > 0) Blasts(world, made);
        std::unordered_set<std::uint32_t> worlds;
        std::vector<Move> moves;
        for (auto& [next, move] : made) {
            // Two moves that give the same world give the same state: each only turns cells into floor
            // but a push, and a push's world is its own.
            const std::uint32_t worldId = rules_.Intern(std::move(next));
            if (!worlds.insert(worldId).second) continue;
            move.to = StateOf(worldId, move.cell);
            moves.push_back(move);
        }
        states_[id].moves = std::move(moves);
    }

    // The bombs that can be laid from region_: next to each box, and one that clears nothing.
    void Blasts(const LevelWorld& world, std::vector<std::pair<LevelWorld, Move>>& made) const
    {
        for (const int box : BoxesOf(world)) {
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    const int x = box / LevelRules::Size + dx, y = box % LevelRules::Size + dy;
                    if (!CellGrid::OnBoard(x, y) || !InRegion(LevelRules::IndexOf(x, y))) continue;
                    if (auto blasted = rules_.LayBomb(world, LevelRules::IndexOf(x, y), false))
                        made.push_back({std::move(*blasted), {0, LevelRules::IndexOf(x, y), LevelRules::SpaceKey}});
                }
            }
        }
        if (goal_ != Goal::DeadEnd) return;
        for (const int cell : region_) {
            auto wasted = rules_.LayBomb(world, cell, true);
            if (!wasted || wasted->Changes != world.Changes) continue;
            made.push_back({std::move(*wasted), {0, cell, LevelRules::SpaceKey}});
            return;
        }
    }

    std::vector<int> BoxesOf(const LevelWorld& world) const
    {
        std::vector<int> boxes;
        for (const int cell : loadedBoxes_)
            if (rules_.CodeAt(world, cell) == CellCode::MoveableBox) boxes.push_back(cell);
        for (const std::uint32_t change : world.Changes)
            if (change & 1) boxes.push_back(static_cast<int>(change >> 1));
        return boxes;
    }

    // Takes the component whose first visited state is root off the stack, every state of it alive when
    // one is. Returns whether it is alive.
    bool FinishComponent(std::uint32_t root)
    {
        const auto first = std::find(component_.begin(), component_.end(), root);
        const bool alive = std::any_of(first, component_.end(), [this](std::uint32_t id) { return states_[id].alive; });
        for (auto it = first; it != component_.end(); ++it) {
            states_[*it].alive = alive;
            states_[*it].onStack = false;
        }
        component_.erase(first, component_.end());
        return alive;
    }

    // The key string of a shortest chain of moves from the start to state target, each move preceded by
    // the walk to the cell it is made on.
    std::string KeysTo(std::uint32_t target) const
    {
        std::unordered_map<std::uint32_t, std::pair<std::uint32_t, const Move*>> cameFrom{{0, {0, nullptr}}};
        std::vector<std::uint32_t> frontier{0};
        for (std::size_t next = 0; next < frontier.size() && !cameFrom.contains(target); ++next) {
            for (const Move& move : states_[frontier[next]].moves)
                if (cameFrom.try_emplace(move.to, frontier[next], &move).second) frontier.push_back(move.to);
        }
        std::vector<std::pair<std::uint32_t, const Move*>> chain;
        for (std::uint32_t id = target; id != 0; id = cameFrom.at(id).first) chain.push_back(cameFrom.at(id));
        std::string keys;
        int at = rules_.Entrance();
        for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
            const Move& move = *link->second;
            keys += Walk(rules_.WorldAt(states_[link->first].world), at, move.cell);
            keys += move.key == LevelRules::SpaceKey ? LevelRules::BombKeys() : std::string(1, move.key);
            at = move.cell;
        }
        return keys;
    }

    // The arrows of a shortest walk from one cell to another over floor in world, never onto the exit.
    std::string Walk(const LevelWorld& world, int from, int to) const
    {
        std::unordered_map<int, std::pair<int, char>> cameFrom{{from, {from, '\0'}}};
        std::vector<int> frontier{from};
        for (std::size_t next = 0; next < frontier.size() && !cameFrom.contains(to); ++next) {
            for (const auto& direction : LevelRules::Directions) {
                const int neighbour = LevelRules::Neighbour(frontier[next], direction);
                if (neighbour < 0 || neighbour == rules_.Exit() || !rules_.IsWalkable(world, neighbour)) continue;
                if (cameFrom.try_emplace(neighbour, frontier[next], direction.key).second) frontier.push_back(neighbour);
            }
        }
        std::string reversed;
        for (int cell = to; cell != from; cell = cameFrom.at(cell).first) reversed.push_back(cameFrom.at(cell).second);
        return {reversed.rbegin(), reversed.rend()};
    }

    LevelRules rules_;
    Goal goal_;
    std::size_t maxStates_;
    std::vector<std::int16_t> loaded_;      // the level's codes as loaded
    std::vector<std::int16_t> codes_;       // the codes of the world last flooded
    std::vector<std::uint32_t> shown_;      // that world's changes
    std::vector<int> loadedBoxes_;
    std::vector<State> states_;
    std::unordered_map<std::uint64_t, std::uint32_t> stateIds_;
    std::unordered_map<std::uint64_t, std::uint32_t> placeIds_;
    std::vector<std::uint32_t> component_;
    std::uint32_t visits_ = 0;
    std::vector<int> region_;
    bool winning_ = false;
    std::vector<std::uint32_t> stamps_;
    std::uint32_t stamp_ = 0;
};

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

const char* JsonBool(bool value) { return value ? "true" : "false"; }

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

}  // namespace

LevelAnalysis LevelAnalyzer::Analyze(const LevelData& level, std::size_t maxStates)
{
    LevelAnalysis analysis;
    analysis.Shortest = LevelSolver::Solve(level, maxStates);
    for (std::size_t i = 0; i < Mechanics::All.size(); ++i) {
        MechanicAnalysis& verdict = analysis.ByMechanic[i];
        verdict.Which = Mechanics::All[i];
        if (!analysis.Shortest.Solved) continue;
        verdict.UsedByShortest = analysis.Shortest.Used.Has(verdict.Which);
        if (!verdict.UsedByShortest) {
            verdict.Needed = Verdict::No;
            continue;
        }
        const Exploration without = RegionSearch(level, Only(verdict.Which), RegionSearch::Goal::Win, maxStates).Run();
        verdict.States = without.States;
        verdict.HitLimit = without.HitLimit;
        verdict.Needed = without.Won ? Verdict::No : without.HitLimit ? Verdict::Unknown : Verdict::Yes;
    }
    const Exploration play = RegionSearch(level, {}, RegionSearch::Goal::DeadEnd, maxStates).Run();
    analysis.UnwinnableStates = play.States;
    analysis.UnwinnableHitLimit = play.HitLimit;
    if (play.DeadEndKeys) {
        analysis.Unwinnable = Verdict::Yes;
        analysis.UnwinnableKeys = *play.DeadEndKeys;
    } else {
        analysis.Unwinnable = play.HitLimit ? Verdict::Unknown : Verdict::No;
    }
    return analysis;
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
    std::size_t states = Shortest.States + UnwinnableStates;
    for (const MechanicAnalysis& verdict : ByMechanic) states += verdict.States;
    return states;
}

bool LevelAnalysis::HitLimit() const
{
    return Shortest.HitLimit || UnwinnableHitLimit ||
           std::any_of(ByMechanic.begin(), ByMechanic.end(), [](const MechanicAnalysis& v) { return v.HitLimit; });
}

std::string LevelAnalysis::ToText() const
{
    std::ostringstream text;
    if (Shortest.Solved) text << "par: " << Shortest.Keys.size() << " keys (" << Shortest.States << " states)\n";
    else if (Shortest.HitLimit) text << "par: unknown, no solution within " << Shortest.States << " states\n";
    else text << "par: none, the level has no solution (" << Shortest.States << " states)\n";
    text << "needs:" << (Needed().Empty() ? " nothing more than walking" : " " + Needed().Names()) << "\n";
    for (const MechanicAnalysis& verdict : ByMechanic) {
        text << "  " << Mechanics::NameOf(verdict.Which) << ": ";
        if (!Shortest.Solved) text << "not examined without a solution";
        else if (!verdict.UsedByShortest) text << "not needed, the shortest solution never " << ActionOf(verdict.Which);
        else if (verdict.Needed == Verdict::Yes) text << "needed, every solution " << ActionOf(verdict.Which);
        else if (verdict.Needed == Verdict::No) text << "not needed, some solution never " << ActionOf(verdict.Which);
        else text << "unknown, the bound was reached";
        if (verdict.UsedByShortest) text << " (" << verdict.States << " states)";
        text << "\n";
    }
    text << "unwinnable: ";
    if (Unwinnable == Verdict::Yes) text << "yes, after " << (UnwinnableKeys.empty() ? "no key at all" : UnwinnableKeys);
    else if (Unwinnable == Verdict::No) text << "no, every reachable state still has a solution";
    else text << "unknown, the bound was reached";
    text << " (" << UnwinnableStates << " states)\n";
    text << "states: " << States() << (HitLimit() ? ", a search stopped at its bound" : "") << "\n";
    return text.str();
}

std::string LevelAnalysis::ToJson() const
{
    std::ostringstream json;
    json << "{\"solved\":" << JsonBool(Shortest.Solved) << ",\"par\":";
    if (Shortest.Solved) json << Shortest.Keys.size();
    else json << "null";
    json << ",\"needs\":[";
    const char* separator = "";
    for (const MechanicAnalysis& verdict : ByMechanic) {
        if (verdict.Needed != Verdict::Yes) continue;
        json << separator << "\"" << Mechanics::NameOf(verdict.Which) << "\"";
        separator = ",";
    }
    json << "],\"mechanics\":{";
    separator = "";
    for (const MechanicAnalysis& verdict : ByMechanic) {
        json << separator << "\"" << Mechanics::NameOf(verdict.Which) << "\":{\"needed\":\"" << VerdictName(verdict.Needed)
             << "\",\"searched\":" << JsonBool(verdict.UsedByShortest) << ",\"states\":" << verdict.States
             << ",\"bound\":" << JsonBool(verdict.HitLimit) << "}";
        separator = ",";
    }
    json << "},\"unwinnable\":\"" << VerdictName(Unwinnable) << "\",\"unwinnable_keys\":";
    if (Unwinnable == Verdict::Yes) json << "\"" << UnwinnableKeys << "\"";
    else json << "null";
    json << ",\"unwinnable_states\":" << UnwinnableStates << ",\"solve_states\":" << Shortest.States
         << ",\"states\":" << States() << ",\"bound\":" << JsonBool(HitLimit()) << "}";
    return json.str();
}

}  // namespace corridane
