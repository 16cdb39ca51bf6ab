// A* search over the rules of play for a shortest winning key string.
#include "solver/LevelSolver.h"

#include "solver/ExitBound.h"
#include "solver/FlatTable.h"

#include "maze/Maze.h"

#include <algorithm>
#include <array>
#include <deque>
#include <limits>
#include <vector>

namespace corridane {
namespace {

constexpr std::uint32_t None = std::numeric_limits<std::uint32_t>::max();
// The most states the first search, which lays no bomb, may take before the search with bombs begins; at
// most a quarter of the bound too, so that a bounded search keeps most of its states for the bombs.
constexpr std::size_t FirstSearchStates = 200'000;

// A state with no bomb burning, a state just after Space laid a bomb, or a win, reached at cost from the
// node parent. A move through a burning bomb (the keys while it burns, the ticks up to its blast) is one
// edge from the laying: litEntry names the state of that bomb's burn the last key was pressed in, as the
// burn from parent meets them again.
struct Node {
    PlayState state;
    std::uint32_t parent;
    std::uint32_t cost;
    std::uint32_t litEntry;
    char key;
    std::uint8_t presses;
    bool goal;
    std::uint8_t uses;  // bits of the mechanics the edge's own key uses
};

// A state met while a bomb burns: every key then burns one frame, so such states are met breadth first,
// each with the most fuse it can have.
struct LitEntry {
    PlayState state;
    std::uint32_t from;  // the entry it was reached from; None for the first
    char key;
    std::uint8_t uses;
    std::uint8_t frames;  // frames drawn since the burn began
};

std::uint8_t BitOf(const std::optional<Mechanic>& mechanic)
{
    return mechanic ? static_cast<std::uint8_t>(1u << static_cast<int>(*mechanic)) : 0;
}

class Search {
public:
    // What the search looks for: a shortest win, or any win at all.
    enum class Goal { Shortest, Any };

    Search(const LevelData& level, const SearchLimits& limits, Mechanics forbidden, Goal goal = Goal::Shortest)
        : level_(level), limits_(limits.Started()), forbidden_(forbidden), goal_(goal),
          rules_(level, forbidden, LevelRules::Bombs::Useful), exit_(rules_.Exit()), bound_(rules_)
    {
    }

    // A search on the same level as outer, for the same goal, sharing the distances its bound measures.
    Search(const Search& outer, const SearchLimits& limits, Mechanics forbidden)
        : level_(outer.level_), limits_(limits.Started()), forbidden_(forbidden), goal_(outer.goal_),
          rules_(level_, forbidden, LevelRules::Bombs::Useful), exit_(rules_.Exit()), bound_(rules_, outer.bound_)
    {
    }

    SolveResult Run(std::string_view pressed)
    {
        SolveResult result;
        if (rules_.Entrance() < 0 || exit_ < 0) return result;
        // Standing on the exit from the start, the first key press that reaches the exit test wins; Space
        // with no bombs does nothing else.
        if (rules_.Entrance() == exit_) {
            result.Solved = pressed.empty();
            if (result.Solved) result.Keys.assign(1, LevelRules::SpaceKey);
            return result;
        }
        const auto first = rules_.After(pressed);
        if (!first) return result;
        if (bound_.Of(*first) == ExitBound::Unreachable) return Finished(result);
        start_ = *first;
        // A win that lays no bomb, found first, bounds every burn the search then walks: often no bomb is
        // worth laying at all, and then no burn is walked further than that win.
        SolveResult withoutBombs;
        if (goal_ == Goal::Shortest && !forbidden_.Has(Mechanic::Bombs) && CanLayBombs()) {
            withoutBombs = FirstSearchWithoutBombs(pressed);
            met_ = withoutBombs.States;
            peakBytes_ = withoutBombs.PeakBytes;
            // The allocator may keep the first search's memory for the program: it counts against the bound.
            limits_.MaxBytes -= std::min(withoutBombs.PeakBytes, limits_.MaxBytes / 4);
            if (withoutBombs.Solved) upper_ = static_cast<std::uint32_t>(withoutBombs.Keys.size());
        }
        if (start_.Fuse > 0) Burn(start_, 0, None, true);
        else OfferCalm(start_, 0, None, None, '\0', 0, 0);
        for (; current_ < buckets_.size() && current_ < upper_; ++current_) {
            while (!buckets_[current_].empty()) {
                const std::uint32_t id = buckets_[current_].back();
                buckets_[current_].pop_back();
                if (stop_ != SearchStop::None) return Stopped(result);
                if (nodes_[id].goal) {
                    FollowPathTo(id, result);
                    return Finished(result);
                }
                if (*best_.Find(*LevelRules::KeyOf(nodes_[id].state)) != id) continue;
                if (nodes_[id].state.Fuse > 0) Burn(nodes_[id].state, nodes_[id].cost, id, false);
                else ExpandCalm(id);
            }
        }
        if (stop_ != SearchStop::None) return Stopped(result);
        if (withoutBombs.Solved) {
            result = std::move(withoutBombs);
            result.HitLimit = false;
        }
        return Finished(result);
    }

private:
    // Whether the player can ever lay a bomb: one is lit or carried, or an Explosive lies on the board.
    bool CanLayBombs() const
    {
        if (start_.Fuse > 0 || rules_.WorldAt(start_.World).Bombs > 0) return true;
        const auto& cells = level_.Cells.Cells();
        return std::find(cells.begin(), cells.end(), CellCode::Explosive) != cells.end();
    }

    // The shortest win that lays no bomb, searched within a small share of the bounds on states and memory.
    SolveResult FirstSearchWithoutBombs(std::string_view pressed) const
    {
        Mechanics noBombs = forbidden_;
        noBombs.Add(Mechanic::Bombs);
        SearchLimits first = limits_;
        first.MaxStates = std::min(limits_.MaxStates / 4, FirstSearchStates);
        first.MaxBytes = limits_.MaxBytes / 4;
        return Search(*this, first, noBombs).Run(pressed);
    }

    SolveResult& Finished(SolveResult& result)
    {
        result.States = met_;
        result.PeakBytes = std::max(peakBytes_, MemoryUsed());
        return result;
    }

    SolveResult& Stopped(SolveResult& result)
    {
        result.HitLimit = true;
        result.Stop = stop_;
        return Finished(result);
    }

    // Counts one state generated and looks at the bounds now and then; false once a bound is reached.
    bool Generate()
    {
        if (stop_ != SearchStop::None) return false;
        if (met_ >= limits_.MaxStates) {
            stop_ = SearchStop::States;
            return false;
        }
        ++met_;
        if (met_ % SearchLimits::CheckEvery == 1) {
            const std::size_t used = MemoryUsed();
            peakBytes_ = std::max(peakBytes_, used);
            // The tables double when they grow: stop before a growth would pass the bound.
            if (used + best_.GrowthBytes(SearchLimits::CheckEvery) + rules_.GrowthBytes() > limits_.MaxBytes)
                stop_ = SearchStop::Memory;
            else stop_ = limits_.TimeOrCancel();
        }
        return stop_ == SearchStop::None;
    }

    // Bytes allocated by the search's tables, the rules' table of worlds included.
    std::size_t MemoryUsed() const
    {
        // A deque allocates its elements in blocks of 512 bytes, with a pointer to each in its map.
        constexpr std::size_t Block = 512;
        const std::size_t nodeBytes = (nodes_.size() * sizeof(Node) / Block + 1) * (Block + sizeof(void*));
        std::size_t pending = buckets_.capacity() * sizeof(buckets_[0]);
        for (const auto& bucket : buckets_) pending += bucket.capacity() * sizeof(std::uint32_t);
        return nodeBytes + pending + best_.MemoryUsed() + litSeen_.MemoryUsed() + lit_.capacity() * sizeof(LitEntry) +
               (calmMoves_.capacity() + litMoves_.capacity()) * sizeof(PlayMove) + rules_.MemoryUsed() +
               bound_.MemoryUsed();
    }

    // Records a state with no bomb burning, or just after Space, reached at cost, unless it is already known
    // at that cost or less, can never reach the exit, or cannot win in fewer keys than a win already found.
    void OfferCalm(const PlayState& state, std::uint32_t cost, std::uint32_t parent, std::uint32_t litEntry, char key,
                   std::uint8_t presses, std::uint8_t uses)
    {
        const std::uint32_t left = bound_.Of(state);
        if (left == ExitBound::Unreachable || cost + left >= upper_ || !Generate()) return;
        const auto stateKey = LevelRules::KeyOf(state);
        if (!stateKey) {
            stop_ = SearchStop::Memory;
            return;
        }
        const auto id = static_cast<std::uint32_t>(nodes_.size());
        const FlatTable::Found found = best_.Insert(*stateKey, id);
        if (!found.added) {
            // Any win will do: a state met once is never met again.
            if (goal_ == Goal::Any || nodes_[found.value].cost <= cost) return;
            found.value = id;
        }
        nodes_.push_back({state, parent, cost, litEntry, key, presses, false, uses});
        Queue(goal_ == Goal::Any ? left : cost + left, id);
    }

    void OfferGoal(std::uint32_t cost, std::uint32_t parent, std::uint32_t litEntry, char key, std::uint8_t uses)
    {
        if (cost >= upper_) return;
        const auto id = static_cast<std::uint32_t>(nodes_.size());
        nodes_.push_back({PlayState{}, parent, cost, litEntry, key, 1, true, uses});
        Queue(goal_ == Goal::Any ? 0 : cost, id);
    }

    // Queues node id by its estimate, or in the bucket now being taken when that is lower: the exit bound
    // may drop by more than a key's cost (taking a key ends a detour), and a node never goes back to a
    // bucket already emptied. No win shorter than that bucket is lost by it.
    void Queue(std::uint32_t estimate, std::uint32_t id)
    {
        estimate = std::max(estimate, current_);
        if (estimate >= buckets_.size()) buckets_.resize(estimate + 1);
        buckets_[estimate].push_back(id);
    }

    // Every key from the calm state id: a walk, a key or an Explosive taken, a door opened and a box
    // pushed lead to calm states; Space leads to the laying of a bomb, whose burn is met when it comes up.
    void ExpandCalm(std::uint32_t id)
    {
        const Node node = nodes_[id];
        rules_.Moves(node.state, calmMoves_);
        // The state the node was reached from is known at a lower cost already: a step back is never offered.
        const std::optional<std::uint64_t> back =
            node.parent == None ? std::nullopt : LevelRules::KeyOf(nodes_[node.parent].state);
        for (const PlayMove& move : calmMoves_) {
            if (back && !move.Wins && LevelRules::KeyOf(move.To) == back) continue;
            const std::uint32_t cost = node.cost + 1;
            if (move.Wins) OfferGoal(cost, id, None, move.Key, BitOf(move.Uses));
            else OfferCalm(move.To, cost, id, None, move.Key, 1, BitOf(move.Uses));
        }
    }

    // Meets, breadth first, every state the player reaches while the bomb of lit burns, lit at cost by the
    // node parent (None: the start). As every key burns one frame, all of them end in the blast at the same
    // cost once ticks fill the frames left, and the first meeting of a world and cell has the most fuse.
    // Each blast, and each win on the way, is offered as one edge from parent.
    void Burn(const PlayState& lit, std::uint32_t cost, std::uint32_t parent, bool spareLitBomb)
    {
        MeetBurn(lit, cost, spareLitBomb, true, [&](std::uint32_t entry, const PlayMove& move) {
            const std::uint32_t reached = cost + lit_[entry].frames + static_cast<std::uint32_t>(move.Presses);
            if (move.Wins) OfferGoal(reached, parent, entry, move.Key, BitOf(move.Uses));
            else
                OfferCalm(move.To, reached, parent, entry, move.Key, static_cast<std::uint8_t>(move.Presses),
                          BitOf(move.Uses));
        });
    }

    // The breadth-first walk of a burn lit at cost into lit_, calling leave for each move that ends it (a
    // blast or a win) with the entry it leaves from. A state that cannot win in fewer keys than a win
    // already found is passed over. Counted, its states count towards the bounds; a walk made again to
    // rebuild a path is not counted, and so is never cut short.
    template <class Leave>
    void MeetBurn(const PlayState& lit, std::uint32_t cost, bool spareLitBomb, bool counted, Leave&& leave)
    {
        lit_.clear();
        litSeen_.Clear();
        lit_.push_back({lit, None, '\0', 0, 0});
        litSeen_.Insert(LitKey(lit), 0);
        for (std::uint32_t entry = 0; entry < lit_.size() && (!counted || stop_ == SearchStop::None); ++entry) {
            rules_.Moves(lit_[entry].state, litMoves_, spareLitBomb);
            for (const PlayMove& move : litMoves_) {
                if (move.Wins || move.To.Fuse == 0) {
                    leave(entry, move);
                    continue;
                }
                const std::uint32_t frames = lit_[entry].frames + 1u;
                if (std::uint64_t{cost} + frames + bound_.Of(move.To) >= upper_) continue;
                if (!litSeen_.Insert(LitKey(move.To), static_cast<std::uint32_t>(lit_.size())).added) continue;
                if (counted && !Generate()) continue;
                lit_.push_back({move.To, entry, move.Key, BitOf(move.Uses), static_cast<std::uint8_t>(frames)});
            }
        }
    }

    static std::uint64_t LitKey(const PlayState& state)
    {
        return (static_cast<std::uint64_t>(state.World) << 16) | state.Cell;
    }

    // The key string that reaches node id and the mechanics it uses.
    void FollowPathTo(std::uint32_t id, SolveResult& result)
    {
        result.Solved = true;
        std::string reversed;
        std::uint8_t uses = 0;
        for (; id != None; id = nodes_[id].parent) {
            const Node& node = nodes_[id];
            if (node.key == '\0') break;
            reversed.append(node.presses, node.key);
            uses |= node.uses;
            if (node.litEntry == None) continue;
            // Meet the burn again to find the keys pressed while the bomb burnt; the laying is the parent.
            const bool fromStart = node.parent == None;
            const PlayState lit = fromStart ? start_ : nodes_[node.parent].state;
            const std::uint32_t litCost = fromStart ? 0 : nodes_[node.parent].cost;
            MeetBurn(lit, litCost, fromStart, false, [](std::uint32_t, const PlayMove&) {});
            for (std::uint32_t entry = node.litEntry; lit_[entry].from != None; entry = lit_[entry].from) {
                reversed.push_back(lit_[entry].key);
                uses |= lit_[entry].uses;
            }
        }
        for (const Mechanic mechanic : Mechanics::All)
            if (uses & BitOf(mechanic)) result.Used.Add(mechanic);
        result.Keys.assign(reversed.rbegin(), reversed.rend());
    }

    const LevelData& level_;
    SearchLimits limits_;
    Mechanics forbidden_;
    Goal goal_;
    LevelRules rules_;
    int exit_;
    ExitBound bound_;
    PlayState start_;
    std::uint32_t upper_ = None;  // the keys of a win already found: only shorter ones are looked for
    std::uint32_t current_ = 0;   // the bucket of estimates being taken
    std::deque<Node> nodes_;
    FlatTable best_;                                   // the node of each calm state at the least cost met
    std::vector<std::vector<std::uint32_t>> buckets_;  // nodes waiting, by cost plus distance to the exit
    std::vector<LitEntry> lit_;                        // the burn being met
    FlatTable litSeen_;
    std::vector<PlayMove> calmMoves_;
    std::vector<PlayMove> litMoves_;
    std::size_t met_ = 0;
    std::size_t peakBytes_ = 0;
    SearchStop stop_ = SearchStop::None;
};

}  // namespace

SolveResult LevelSolver::Solve(const LevelData& level, const SearchLimits& limits, Mechanics forbidden)
{
    return Search(level, limits, forbidden).Run({});
}

SolveResult LevelSolver::SolveAfter(const LevelData& level, std::string_view keys, const SearchLimits& limits)
{
    return Search(level, limits, {}).Run(keys);
}

SolveResult LevelSolver::AnyWinAfter(const LevelData& level, std::string_view keys, const SearchLimits& limits)
{
    return Search(level, limits, {}, Search::Goal::Any).Run(keys);
}

SolveResult LevelSolver::Solve(const LevelData& level, std::size_t maxStates)
{
    SearchLimits limits;
    limits.MaxStates = maxStates;
    return Solve(level, limits);
}

}  // namespace corridane
