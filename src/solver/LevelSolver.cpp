// A* search over the rules of play for a shortest winning key string.
#include "solver/LevelSolver.h"

#include "solver/FlatTable.h"

#include <algorithm>
#include <array>
#include <deque>
#include <limits>
#include <vector>

namespace corridane {
namespace {

constexpr std::uint32_t Unreachable = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t None = std::numeric_limits<std::uint32_t>::max();
// States generated between two looks at the memory taken and at the cancel flag.
constexpr std::size_t CheckEvery = 4096;

// A state with no bomb burning, or a win, reached at cost from the calm state parent. A move through a
// burning bomb (Space, the keys while it burns, the ticks up to its blast) is one edge: litEntry names the
// state of that bomb's burn the last key was pressed in, as the burn from parent meets them again.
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
    Search(const LevelData& level, const SearchLimits& limits, Mechanics forbidden)
        : limits_(limits), rules_(level, forbidden, LevelRules::Bombs::Useful), exit_(rules_.Exit())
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
        MeasureDistancesToExit();
        if (DistanceToExit(first->Cell) == Unreachable) return Finished(result);
        start_ = *first;
        if (start_.Fuse > 0) Burn(start_, 0, None, true);
        else OfferCalm(start_, 0, None, None, '\0', 0, 0);
        for (std::uint32_t estimate = 0; estimate < buckets_.size(); ++estimate) {
            while (!buckets_[estimate].empty()) {
                const std::uint32_t id = buckets_[estimate].back();
                buckets_[estimate].pop_back();
                if (stop_ != SearchStop::None) return Stopped(result);
                if (nodes_[id].goal) {
                    FollowPathTo(id, result);
                    return Finished(result);
                }
                if (*best_.Find(*LevelRules::KeyOf(nodes_[id].state)) != id) continue;
                ExpandCalm(id);
            }
        }
        return stop_ != SearchStop::None ? Stopped(result) : Finished(result);
    }

private:
    SolveResult& Finished(SolveResult& result)
    {
        result.States = generated_;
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
        if (generated_ >= limits_.MaxStates) {
            stop_ = SearchStop::States;
            return false;
        }
        ++generated_;
        if (generated_ % CheckEvery == 1) {
            peakBytes_ = std::max(peakBytes_, MemoryUsed());
            if (peakBytes_ > limits_.MaxBytes) stop_ = SearchStop::Memory;
            if (limits_.Cancelled()) stop_ = SearchStop::Cancelled;
        }
        return stop_ == SearchStop::None;
    }

    std::size_t MemoryUsed() const
    {
        std::size_t pending = 0;
        for (const auto& bucket : buckets_) pending += bucket.capacity() * sizeof(std::uint32_t);
        return nodes_.size() * sizeof(Node) + best_.MemoryUsed() + litSeen_.MemoryUsed() +
               lit_.capacity() * sizeof(LitEntry) + buckets_.capacity() * sizeof(buckets_[0]) + pending +
               rules_.MemoryUsed() + distances_.capacity() * sizeof(std::uint32_t);
    }

    // Records a state with no bomb burning reached at cost, unless it is already known at that cost or
    // less, or can never reach the exit.
    void OfferCalm(const PlayState& state, std::uint32_t cost, std::uint32_t parent, std::uint32_t litEntry, char key,
                   std::uint8_t presses, std::uint8_t uses)
    {
        if (DistanceToExit(state.Cell) == Unreachable || !Generate()) return;
        const auto stateKey = LevelRules::KeyOf(state);
        if (!stateKey) {
            stop_ = SearchStop::Memory;
            return;
        }
        const auto id = static_cast<std::uint32_t>(nodes_.size());
        const FlatTable::Found found = best_.Insert(*stateKey, id);
        if (!found.added) {
            if (nodes_[found.value].cost <= cost) return;
            found.value = id;
        }
        nodes_.push_back({state, parent, cost, litEntry, key, presses, false, uses});
        Queue(cost + DistanceToExit(state.Cell), id);
    }

    void OfferGoal(std::uint32_t cost, std::uint32_t parent, std::uint32_t litEntry, char key, std::uint8_t uses)
    {
        const auto id = static_cast<std::uint32_t>(nodes_.size());
        nodes_.push_back({PlayState{}, parent, cost, litEntry, key, 1, true, uses});
        Queue(cost, id);
    }

    void Queue(std::uint32_t estimate, std::uint32_t id)
    {
        if (estimate >= buckets_.size()) buckets_.resize(estimate + 1);
        buckets_[estimate].push_back(id);
    }

    // Every key from the calm state id: a walk, a key or an Explosive taken, a door opened and a box
    // pushed lead to calm states; Space leads into the burn of the bomb it lays.
    void ExpandCalm(std::uint32_t id)
    {
        const Node node = nodes_[id];
        rules_.Moves(node.state, calmMoves_);
        for (const PlayMove& move : calmMoves_) {
            const std::uint32_t cost = node.cost + 1;
            if (move.Wins) OfferGoal(cost, id, None, move.Key, BitOf(move.Uses));
            else if (move.To.Fuse > 0) Burn(move.To, cost, id, false);
            else OfferCalm(move.To, cost, id, None, move.Key, 1, BitOf(move.Uses));
        }
    }

    // Meets, breadth first, every state the player reaches while the bomb of lit burns, reached at cost
    // from the calm state parent (None: the start). As every key burns one frame, all of them end in the
    // blast at the same cost once ticks fill the frames left, and the first meeting of a world and cell
    // has the most fuse. Each blast, and each win on the way, is offered as one edge from parent.
    void Burn(const PlayState& lit, std::uint32_t cost, std::uint32_t parent, bool spareLitBomb)
    {
        MeetBurn(lit, spareLitBomb, true, [&](std::uint32_t entry, const PlayMove& move) {
            const std::uint32_t reached = cost + lit_[entry].frames + static_cast<std::uint32_t>(move.Presses);
            if (move.Wins) OfferGoal(reached, parent, entry, move.Key, BitOf(move.Uses));
            else
                OfferCalm(move.To, reached, parent, entry, move.Key, static_cast<std::uint8_t>(move.Presses),
                          BitOf(move.Uses));
        });
    }

    // The breadth-first walk of a burn into lit_, calling leave for each move that ends it (a blast or a
    // win) with the entry it leaves from. Counted, its states count towards the bounds; a walk made again
    // to rebuild a path is not counted, and so is never cut short.
    template <class Leave>
    void MeetBurn(const PlayState& lit, bool spareLitBomb, bool counted, Leave&& leave)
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
                if (!litSeen_.Insert(LitKey(move.To), static_cast<std::uint32_t>(lit_.size())).added) continue;
                if (counted && !Generate()) continue;
                lit_.push_back(
                    {move.To, entry, move.Key, BitOf(move.Uses), static_cast<std::uint8_t>(lit_[entry].frames + 1)});
            }
        }
    }

    static std::uint64_t LitKey(const PlayState& state)
    {
        return (static_cast<std::uint64_t>(state.World) << 16) | state.Cell;
    }

    // Walking distances to the exit on the board with every door opened and every item and box gone: a
    // lower bound of the keys still needed from a cell, since a key moves the player one cell at most.
    void MeasureDistancesToExit()
    {
        distances_.assign(CellGrid::CellCount, Unreachable);
        std::vector<int> frontier{exit_};
        distances_[static_cast<std::size_t>(exit_)] = 0;
        for (std::size_t next = 0; next < frontier.size(); ++next) {
            const int cell = frontier[next];
            for (const auto& direction : LevelRules::Directions) {
                const int neighbour = LevelRules::Neighbour(cell, direction);
                if (neighbour < 0) continue;
                auto& distance = distances_[static_cast<std::size_t>(neighbour)];
                if (distance != Unreachable || rules_.IsPermanentBlock(neighbour)) continue;
                distance = distances_[static_cast<std::size_t>(cell)] + 1;
                frontier.push_back(neighbour);
            }
        }
    }

    std::uint32_t DistanceToExit(int cell) const { return distances_[static_cast<std::size_t>(cell)]; }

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
            // Meet the burn again to find the keys pressed while the bomb burnt, and the Space that laid it.
            const bool fromStart = node.parent == None;
            const PlayState lit = fromStart ? start_ : LaidFrom(nodes_[node.parent].state);
            MeetBurn(lit, fromStart, false, [](std::uint32_t, const PlayMove&) {});
            for (std::uint32_t entry = node.litEntry; lit_[entry].from != None; entry = lit_[entry].from) {
                reversed.push_back(lit_[entry].key);
                uses |= lit_[entry].uses;
            }
            if (!fromStart) {
                reversed.push_back(LevelRules::SpaceKey);
                uses |= BitOf(Mechanic::Bombs);
            }
        }
        for (const Mechanic mechanic : Mechanics::All)
            if (uses & BitOf(mechanic)) result.Used.Add(mechanic);
        result.Keys.assign(reversed.rbegin(), reversed.rend());
    }

    // The state just after Space in calm.
    PlayState LaidFrom(const PlayState& calm)
    {
        rules_.Moves(calm, calmMoves_);
        for (const PlayMove& move : calmMoves_)
            if (move.Key == LevelRules::SpaceKey) return move.To;
        return calm;
    }

    SearchLimits limits_;
    LevelRules rules_;
    int exit_;
    PlayState start_;
    std::vector<std::uint32_t> distances_;
    std::deque<Node> nodes_;
    FlatTable best_;                                   // the node of each calm state at the least cost met
    std::vector<std::vector<std::uint32_t>> buckets_;  // nodes waiting, by cost plus distance to the exit
    std::vector<LitEntry> lit_;                        // the burn being met
    FlatTable litSeen_;
    std::vector<PlayMove> calmMoves_;
    std::vector<PlayMove> litMoves_;
    std::size_t generated_ = 0;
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

SolveResult LevelSolver::Solve(const LevelData& level, std::size_t maxStates)
{
    SearchLimits limits;
    limits.MaxStates = maxStates;
    return Solve(level, limits);
}

}  // namespace corridane
