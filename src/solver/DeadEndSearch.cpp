// A breadth-first walk through every reachable state of play, then a backward pass from the wins.
#include "solver/DeadEndSearch.h"

#include "solver/FlatTable.h"
#include "solver/LevelRules.h"
#include "solver/LevelSolver.h"
#include "solver/SealedExit.h"

#include <algorithm>
#include <deque>
#include <numeric>
#include <utility>
#include <vector>

namespace corridane {
namespace {

// The solver's tries at proving a suspect state lost: the states each may settle, and all of them together.
constexpr std::size_t ProofStates = 200'000;
constexpr std::size_t AllProofStates = 4'000'000;
// Above this many cells the table of regions met is emptied and filled again as regions are met anew.
constexpr std::size_t RegionCacheCells = std::size_t{1} << 18;
// A state with a bomb burning is known by its laying, world and cell, packed in 64 bits.
constexpr int LitCellBits = 16;
constexpr int LitWorldBits = 22;
constexpr std::uint64_t LitLayingLimit = std::uint64_t{1} << (64 - LitCellBits - LitWorldBits);

// The cells the player walks to from one cell while no bomb burns, and whether one step more wins.
struct Region {
    std::vector<int> Cells;  // the first is the cell walked from
    bool Wins = false;
};

class DeadEndWalk {
public:
    DeadEndWalk(const LevelData& level, const SearchLimits& limits)
        : level_(level), limits_(limits), rules_(level), sealed_(rules_), seen_(CellGrid::CellCount, 0),
          cameFrom_(CellGrid::CellCount, -1)
    {
    }

    DeadEndResult Run()
    {
        DeadEndResult result;
        if (rules_.Entrance() < 0) {
            result.Complete = true;
            result.Keys.emplace();
            return result;
        }
        // Standing on the exit, the first key press wins whatever it is.
        if (rules_.Entrance() == rules_.Exit()) {
            result.Complete = true;
            return result;
        }
        const PlayState start = rules_.Start();
        Meet(start, 0, '\0', start.Cell);
        firstEdge_.push_back(0);
        for (std::uint32_t id = 0; id < states_.size() && !lostAt_; ++id) {
            if (id % SearchLimits::CheckEvery == 0) {
                result.PeakBytes = std::max(result.PeakBytes, MemoryUsed());
                if (result.PeakBytes > limits_.MaxBytes) stop_ = SearchStop::Memory;
                if (const SearchStop stop = limits_.TimeOrCancel(); stop != SearchStop::None) stop_ = stop;
            }
            if (stop_ != SearchStop::None) return Stopped(result);
            if (states_[id].Fuse == 0) FollowCalm(id);
            else FollowLit(id);
            firstEdge_.push_back(static_cast<std::uint32_t>(edges_.size()));
            TryToProveASuspectLost();
            if (Work() > limits_.MaxStates) stop_ = SearchStop::States;
            if (stop_ != SearchStop::None) return Stopped(result);
        }
        result.States = states_.size();
        result.Complete = true;
        if (lostAt_) {
            result.Keys = KeysTo(*lostAt_);
            result.PeakBytes = std::max(result.PeakBytes, MemoryUsed());
            return result;
        }
        const std::vector<bool> alive = CanStillWin();
        result.PeakBytes = std::max(result.PeakBytes, MemoryUsed());
        const auto dead = std::find(alive.begin(), alive.end(), false);
        if (dead != alive.end()) result.Keys = KeysTo(static_cast<std::uint32_t>(dead - alive.begin()));
        return result;
    }

private:
    DeadEndResult& Stopped(DeadEndResult& result) const
    {
        result.PeakBytes = std::max(result.PeakBytes, MemoryUsed());
        result.States = std::min(states_.size(), limits_.MaxStates);
        result.Stop = stop_;
        return result;
    }

    // What the bound on states counts: the states met and every cell a walk or a proof looked at.
    std::size_t Work() const { return states_.size() + cellsFlooded_ + sealed_.CellsLookedAt() + proofWork_; }

    // A push or a blast can leave a state that only a search of all that follows proves lost: a box where
    // no push brings it back, a bomb spent on nothing that a later box needed. The oldest suspect met is
    // handed to the solver, which settles every state reachable from it unless it finds a win; a few
    // such proofs, each bounded, usually find a short way to get stuck long before the whole space is met.
    void TryToProveASuspectLost()
    {
        if (lostAt_ || suspects_.empty() || proofWork_ >= AllProofStates) return;
        const std::uint32_t suspect = suspects_.front();
        suspects_.pop_front();
        if (Work() >= limits_.MaxStates) return;
        SearchLimits bounded = limits_;
        bounded.MaxStates = std::min(limits_.MaxStates - Work(), ProofStates);
        const SolveResult rest = LevelSolver::AnyWinAfter(level_, KeysTo(suspect), bounded);
        proofWork_ += rest.States;
        if (!rest.Solved && !rest.HitLimit) lostAt_ = suspect;
    }

    std::size_t MemoryUsed() const
    {
        return states_.capacity() * sizeof(PlayState) + parents_.capacity() * sizeof(std::uint32_t) +
               moves_.capacity() + wins_.capacity() / 8 + edges_.capacity() * sizeof(std::uint32_t) +
               (firstEdge_.capacity() + pressedAt_.capacity() + entries_.capacity() + layings_.capacity()) *
                   sizeof(std::uint32_t) +
               ids_.MemoryUsed() + litIds_.MemoryUsed() + regionOf_.MemoryUsed() + rules_.MemoryUsed();
    }

    // A state with no bomb burning: the whole region the player walks in. Every press there that changes
    // the world, from any cell of the region, leads on; walking leads nowhere new.
    void FollowCalm(std::uint32_t id)
    {
        const PlayState state = states_[id];
        const Region region = RegionOf(state.World, state.Cell);
        wins_[id] = region.Wins;
        for (const int cell : region.Cells) {
            PlayState at = state;
            at.Cell = static_cast<std::uint16_t>(cell);
            for (const PlayMove& move : rules_.Moves(at)) {
                const bool walks = move.To.World == state.World && move.To.Fuse == 0;
                if (move.Wins || walks) continue;
                if (!Follow(id, move, cell)) return;
            }
        }
    }

    // A state with a bomb burning, where every step burns the fuse and so the player's cell counts. Such a
    // state keeps the fuse it was first met with, the most it can have after its bomb was laid: with more
    // fuse the player does all it could with less, by ticking first. A tick changes nothing but the fuse,
    // so the ticks are one run up to the blast.
    void FollowLit(std::uint32_t id)
    {
        const PlayState state = states_[id];
        for (const PlayMove& move : rules_.Moves(state)) {
            if (move.Key == LevelRules::TickKey) continue;
            if (move.Wins) {
                wins_[id] = true;
                continue;
            }
            if (!Follow(id, move, state.Cell)) return;
        }
        PlayState lastFrame = state;
        lastFrame.Fuse = PlayRules::BlastFuse + 1;
        for (const PlayMove& move : rules_.Moves(lastFrame))
            if (move.Key == LevelRules::TickKey && !Follow(id, move, state.Cell)) return;
    }

    bool Follow(std::uint32_t id, const PlayMove& move, int pressedAt)
    {
        if (lostAt_ || stop_ != SearchStop::None) return false;
        if (Work() > limits_.MaxStates) {
            stop_ = SearchStop::States;
            return false;
        }
        const std::size_t before = states_.size();
        const auto to = Meet(move.To, id, move.Key, pressedAt);
        if (to) edges_.push_back(*to);
        const bool suspect = move.Key == LevelRules::TickKey || move.Uses == Mechanic::Boxes;
        if (to && states_.size() > before && move.To.Fuse == 0 && suspect) suspects_.push_back(*to);
        return to.has_value();
    }

    // The number of state, adding it when it is new; nothing when a table is full. A state with no bomb
    // burning is known by its region's smallest cell; one with a bomb burning by the bomb's laying, the
    // world and the cell, whatever the fuse. A new state with no bomb burning that SealedExit proves lost
    // ends the search.
    std::optional<std::uint32_t> Meet(PlayState state, std::uint32_t parent, char move, int pressedAt)
    {
        const int entry = state.Cell;
        const auto id = static_cast<std::uint32_t>(states_.size());
        bool added = false;
        std::uint32_t found = id;
        if (state.Fuse == 0 || move == LevelRules::SpaceKey) {
            if (state.Fuse == 0) state.Cell = static_cast<std::uint16_t>(SmallestCellOf(state.World, entry));
            const auto key = LevelRules::KeyOf(state);
            if (!key) return Full();
            const FlatTable::Found it = ids_.Insert(*key, id);
            added = it.added;
            found = it.value;
        }
        const std::uint32_t laying = move == LevelRules::SpaceKey ? found : state.Fuse > 0 ? layings_[parent] : 0;
        if (state.Fuse > 0) {
            if (laying >= LitLayingLimit || state.World >= (1u << LitWorldBits)) return Full();
            const FlatTable::Found it = litIds_.Insert(LitKey(laying, state), id);
            added = it.added;
            found = it.value;
        }
        if (added) {
            states_.push_back(state);
            parents_.push_back(parent);
            moves_.push_back(move);
            pressedAt_.push_back(static_cast<std::uint32_t>(pressedAt));
            entries_.push_back(static_cast<std::uint32_t>(entry));
            layings_.push_back(laying);
            wins_.push_back(false);
            if (state.Fuse == 0 && sealed_.IsSealed(state)) lostAt_ = id;
        }
        return found;
    }

    std::optional<std::uint32_t> Full()
    {
        stop_ = SearchStop::Memory;
        return std::nullopt;
    }

    // The key of a state with a bomb burning: the state where the bomb was laid, the world and the cell.
    static std::uint64_t LitKey(std::uint32_t laying, const PlayState& state)
    {
        return (static_cast<std::uint64_t>(laying) << (LitWorldBits + LitCellBits)) |
               (static_cast<std::uint64_t>(state.World) << LitCellBits) | state.Cell;
    }

    int SmallestCellOf(std::uint32_t world, int cell)
    {
        if (const std::uint32_t* known = regionOf_.Find(CellKey(world, cell))) return static_cast<int>(*known);
        const Region region = RegionOf(world, cell);
        const int smallest = *std::min_element(region.Cells.begin(), region.Cells.end());
        if (regionOf_.Size() + region.Cells.size() > RegionCacheCells) regionOf_.Clear();
        for (const int member : region.Cells)
            regionOf_.Insert(CellKey(world, member), static_cast<std::uint32_t>(smallest));
        return smallest;
    }

    static std::uint64_t CellKey(std::uint32_t world, int cell)
    {
        return (static_cast<std::uint64_t>(world) << 32) | static_cast<std::uint32_t>(cell);
    }

    // The cells walked to from cell in world, breadth first, each remembering the cell it was reached from.
    Region RegionOf(std::uint32_t world, int cell)
    {
        const WorldView cells = rules_.WorldAt(world);
        ++stamp_;
        Region region;
        region.Cells.push_back(cell);
        seen_[static_cast<std::size_t>(cell)] = stamp_;
        cameFrom_[static_cast<std::size_t>(cell)] = -1;
        for (std::size_t i = 0; i < region.Cells.size(); ++i) {
            for (const auto& direction : LevelRules::Directions) {
                const int next = LevelRules::Neighbour(region.Cells[i], direction);
                if (next < 0 || seen_[static_cast<std::size_t>(next)] == stamp_ || rules_.CodeAt(cells, next) >= 0)
                    continue;
                if (next == rules_.Exit()) {
                    region.Wins = true;
                    continue;
                }
                seen_[static_cast<std::size_t>(next)] = stamp_;
                cameFrom_[static_cast<std::size_t>(next)] = region.Cells[i];
                region.Cells.push_back(next);
            }
        }
        cellsFlooded_ += region.Cells.size();
        return region;
    }

    // The arrows of a shortest walk from one cell to another of the same region.
    std::string Walk(std::uint32_t world, int from, int to)
    {
        RegionOf(world, from);
        std::string reversed;
        for (int cell = to; cell != from; cell = cameFrom_[static_cast<std::size_t>(cell)]) {
            const int back = cameFrom_[static_cast<std::size_t>(cell)];
            const auto step =
                std::find_if(LevelRules::Directions.begin(), LevelRules::Directions.end(),
                             [&](const LevelRules::Direction& d) { return LevelRules::Neighbour(back, d) == cell; });
            reversed.push_back(step->key);
        }
        return {reversed.rbegin(), reversed.rend()};
    }

    // Which states can still reach a win: those with a winning key, and backwards along every edge.
    std::vector<bool> CanStillWin() const
    {
        const std::size_t count = states_.size();
        std::vector<std::uint32_t> firstIn(count + 1, 0);
        for (const std::uint32_t to : edges_) ++firstIn[to + 1];
        std::partial_sum(firstIn.begin(), firstIn.end(), firstIn.begin());
        std::vector<std::uint32_t> from(edges_.size());
        std::vector<std::uint32_t> fill(firstIn.begin(), firstIn.end() - 1);
        for (std::uint32_t id = 0; id < count; ++id)
            for (std::uint32_t e = firstEdge_[id]; e < firstEdge_[id + 1]; ++e) from[fill[edges_[e]]++] = id;
        std::vector<bool> alive(wins_);
        std::vector<std::uint32_t> frontier;
        for (std::uint32_t id = 0; id < count; ++id)
            if (alive[id]) frontier.push_back(id);
        while (!frontier.empty()) {
            const std::uint32_t id = frontier.back();
            frontier.pop_back();
            for (std::uint32_t e = firstIn[id]; e < firstIn[id + 1]; ++e) {
                if (alive[from[e]]) continue;
                alive[from[e]] = true;
                frontier.push_back(from[e]);
            }
        }
        return alive;
    }

    // The keys that reach state id: in a region, the walk from where the player came in to where the next
    // key was pressed, then that key.
    std::string KeysTo(std::uint32_t id)
    {
        std::vector<std::uint32_t> chain;
        for (; id != 0; id = parents_[id]) chain.push_back(id);
        std::string keys;
        std::uint32_t parent = 0;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            const auto pressedAt = static_cast<int>(pressedAt_[*it]);
            if (states_[parent].Fuse == 0)
                keys += Walk(states_[parent].World, static_cast<int>(entries_[parent]), pressedAt);
            // A tick leads to a state with no bomb burning only as the run of ticks up to the blast.
            const bool ticksToBlast = moves_[*it] == LevelRules::TickKey;
            keys.append(ticksToBlast ? states_[parent].Fuse - PlayRules::BlastFuse : 1, moves_[*it]);
            parent = *it;
        }
        return keys;
    }

    const LevelData& level_;
    SearchLimits limits_;
    LevelRules rules_;
    std::vector<PlayState> states_;
    std::vector<std::uint32_t> parents_;
    std::vector<char> moves_;
    std::vector<std::uint32_t> pressedAt_;  // the cell the key leading to each state was pressed on
    std::vector<std::uint32_t> entries_;    // the cell the player stood on when each state was met
    std::vector<bool> wins_;
    std::vector<std::uint32_t> edges_;      // the states each state leads to, state after state
    std::vector<std::uint32_t> firstEdge_;  // where each state's edges begin in edges_
    FlatTable ids_;
    std::vector<std::uint32_t> layings_;  // for a state with a bomb burning, the state where it was laid
    FlatTable litIds_;
    FlatTable regionOf_;  // a region's smallest cell by world and cell
    SealedExit sealed_;
    std::optional<std::uint32_t> lostAt_;  // a state met that was proved lost
    std::deque<std::uint32_t> suspects_;   // states to try to prove lost with a solver, oldest first
    std::size_t proofWork_ = 0;
    std::size_t cellsFlooded_ = 0;
    SearchStop stop_ = SearchStop::None;
    std::vector<std::uint32_t> seen_;  // the stamp of the last walk that reached each cell
    std::vector<int> cameFrom_;
    std::uint32_t stamp_ = 0;
};

}  // namespace

DeadEndResult DeadEndSearch::Find(const LevelData& level, const SearchLimits& limits)
{
    return DeadEndWalk(level, limits.Started()).Run();
}

}  // namespace corridane
