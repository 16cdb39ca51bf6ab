// A* search over the rules of play for a shortest winning key string.
#include "solver/LevelSolver.h"

#include <algorithm>
#include <array>
#include <deque>
#include <limits>
#include <unordered_map>
#include <vector>

namespace corridane {
namespace {

constexpr std::uint32_t Unreachable = std::numeric_limits<std::uint32_t>::max();
// Settled states between two looks at the memory taken.
constexpr std::size_t MemoryCheckEvery = 4096;
// Bytes a hash table entry takes beside its key and value: the node's link and the allocator's header.
constexpr std::size_t EntryOverhead = 2 * sizeof(void*);

struct Node {
    PlayState state;
    std::uint32_t parent;
    std::uint32_t cost;
    char move;
    std::uint8_t presses;
    bool usesMechanic;
    Mechanic mechanic;
};

class Search {
public:
    Search(const LevelData& level, const SearchLimits& limits, Mechanics forbidden, LevelRules::Bombs bombs)
        : limits_(limits), rules_(level, forbidden, bombs), exit_(rules_.Exit())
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
        const int start = first->Cell;
        MeasureDistancesToExit();
        if (DistanceToExit(start) == Unreachable) return result;
        Offer(*first, 0, 0, '\0', 0, std::nullopt);
        std::size_t pending = 1;
        for (std::uint32_t estimate = DistanceToExit(start); pending > 0; ++estimate) {
            auto& bucket = buckets_[estimate % buckets_.size()];
            while (!bucket.empty()) {
                const std::uint32_t id = bucket.back();
                bucket.pop_back();
                --pending;
                if (IsStale(id) || IsDominated(nodes_[id])) continue;
                if (result.States % MemoryCheckEvery == 0) result.PeakBytes = std::max(result.PeakBytes, MemoryUsed());
                if (result.States >= limits_.MaxStates) return Stopped(result, SearchStop::States);
                if (result.PeakBytes > limits_.MaxBytes) return Stopped(result, SearchStop::Memory);
                if (result.States % MemoryCheckEvery == 0 && limits_.Cancelled()) return Stopped(result, SearchStop::Cancelled);
                ++result.States;
                const std::size_t before = offered_;
                if (const auto won = Expand(id)) {
                    FollowPathTo(*won, result);
                    result.PeakBytes = std::max(result.PeakBytes, MemoryUsed());
                    return result;
                }
                if (overflow_) return Stopped(result, SearchStop::Memory);
                pending += offered_ - before;
            }
        }
        result.PeakBytes = std::max(result.PeakBytes, MemoryUsed());
        return result;
    }

private:
    SolveResult& Stopped(SolveResult& result, SearchStop why) const
    {
        result.PeakBytes = std::max(result.PeakBytes, MemoryUsed());
        result.HitLimit = true;
        result.Stop = why;
        return result;
    }

    bool IsStale(std::uint32_t id) const { return best_.at(*LevelRules::KeyOf(nodes_[id].state)) != id; }

    // While a bomb burns, every key costs one and burns one frame, and ticks can be pressed at any time, so
    // a state is as good as another of the same world, cell and bomb that has at least as much fuse left
    // and whose blast comes no later counted from the start: ticks turn the one into the other at no more
    // cost. The first state settled of each world, cell and bomb is kept to measure the later ones against,
    // since it has the least cost; a state it is as good as is never expanded.
    bool IsDominated(const Node& node)
    {
        if (node.state.Fuse == 0) return false;
        const std::uint64_t key = (static_cast<std::uint64_t>(node.state.World) << 32) |
                                  (static_cast<std::uint64_t>(node.state.BombCell) << 16) | node.state.Cell;
        const std::uint32_t blast = node.cost + node.state.Fuse;
        const auto [it, added] = firstLit_.try_emplace(key, Lit{node.state.Fuse, blast});
        return !added && it->second.fuse >= node.state.Fuse && it->second.blast <= blast;
    }

    std::size_t MemoryUsed() const
    {
        std::size_t pending = 0;
        for (const auto& bucket : buckets_) pending += bucket.capacity() * sizeof(std::uint32_t);
        return nodes_.size() * sizeof(Node) + best_.size() * (sizeof(std::pair<const std::uint64_t, std::uint32_t>) + EntryOverhead) +
               best_.bucket_count() * sizeof(void*) + pending + rules_.MemoryUsed() +
               firstLit_.size() * (sizeof(std::pair<const std::uint64_t, Lit>) + EntryOverhead) +
               firstLit_.bucket_count() * sizeof(void*) +
               distances_.capacity() * sizeof(std::uint32_t);
    }

    // Records a state reached at cost, unless it is already known at that cost or less, or can never
    // reach the exit.
    void Offer(const PlayState& state, std::uint32_t cost, std::uint32_t parent, char move, std::uint8_t presses,
               std::optional<Mechanic> uses)
    {
        if (DistanceToExit(state.Cell) == Unreachable) return;
        const auto key = LevelRules::KeyOf(state);
        if (!key) {
            overflow_ = true;
            return;
        }
        const auto id = static_cast<std::uint32_t>(nodes_.size());
        const auto [it, added] = best_.try_emplace(*key, id);
        if (!added) {
            if (nodes_[it->second].cost <= cost) return;
            it->second = id;
        }
        nodes_.push_back({state, parent, cost, move, presses, uses.has_value(), uses.value_or(Mechanic::Keys)});
        buckets_[(cost + DistanceToExit(state.Cell)) % buckets_.size()].push_back(id);
        ++offered_;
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

    // Offers every state one key away from state id. A key that wins ends the search: every state still
    // waiting is estimated at no less than the cost of that win. Gives the winning node then.
    std::optional<std::uint32_t> Expand(std::uint32_t id)
    {
        const Node node = nodes_[id];
        for (const PlayMove& move : rules_.Moves(node.state)) {
            if (move.Wins) {
                nodes_.push_back({move.To, id, node.cost + 1, move.Key, 1, false, Mechanic::Keys});
                return static_cast<std::uint32_t>(nodes_.size() - 1);
            }
            Offer(move.To, node.cost + static_cast<std::uint32_t>(move.Presses), id, move.Key,
                  static_cast<std::uint8_t>(move.Presses), move.Uses);
        }
        return std::nullopt;
    }

    // The key string that reaches node id and the mechanics it uses.
    void FollowPathTo(std::uint32_t id, SolveResult& result) const
    {
        result.Solved = true;
        std::string reversed;
        for (; nodes_[id].move != '\0'; id = nodes_[id].parent) {
            if (nodes_[id].usesMechanic) result.Used.Add(nodes_[id].mechanic);
            reversed.append(nodes_[id].presses, nodes_[id].move);
        }
        result.Keys.assign(reversed.rbegin(), reversed.rend());
    }

    SearchLimits limits_;
    LevelRules rules_;
    int exit_;
    std::vector<std::uint32_t> distances_;
    std::deque<Node> nodes_;
    std::unordered_map<std::uint64_t, std::uint32_t> best_;
    struct Lit {
        std::uint8_t fuse;
        std::uint32_t blast;
    };
    std::unordered_map<std::uint64_t, Lit> firstLit_;
    // Estimates of waiting states lie within a run of ticks and one cell of the one being settled.
    std::array<std::vector<std::uint32_t>, PlayRules::FramesToBlast + 2> buckets_;
    std::size_t offered_ = 0;
    bool overflow_ = false;
};

}  // namespace

SolveResult LevelSolver::Solve(const LevelData& level, const SearchLimits& limits, Mechanics forbidden)
{
    return Search(level, limits, forbidden, LevelRules::Bombs::Useful).Run({});
}

SolveResult LevelSolver::SolveAfter(const LevelData& level, std::string_view keys, const SearchLimits& limits)
{
    // The keys pressed may lay bombs that clear nothing, so every bomb is played.
    return Search(level, limits, {}, LevelRules::Bombs::Any).Run(keys);
}

SolveResult LevelSolver::Solve(const LevelData& level, std::size_t maxStates)
{
    SearchLimits limits;
    limits.MaxStates = maxStates;
    return Solve(level, limits);
}

}  // namespace corridane
