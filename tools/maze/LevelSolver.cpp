// A* search over the rules of play for a shortest winning key string.
#include "LevelSolver.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>
#include <vector>

namespace corridane {
namespace {

// Keeping a bomb's cost equal to the keys FollowPathTo writes for it (Space plus FuseTicks ticks)
// makes a node's cost the length of its key string.
constexpr int LayBombCost = 1 + LevelRules::FuseTicks;   // Space, then the ticks until the blast
constexpr std::uint32_t Unreachable = std::numeric_limits<std::uint32_t>::max();

// One offered state: world is an id from rules_.Intern, parent an index into nodes_, cost the keys
// pressed so far, and move the key that led here, or '\0' for the start node.
struct Node {
    std::uint32_t world;
    std::uint32_t parent;
    std::uint32_t cost;
    std::uint16_t cell;
    char move;
};

class Search {
public:
    Search(const LevelData& level, std::size_t maxStates)
        : maxStates_(maxStates), rules_(level), start_(rules_.Entrance()), exit_(rules_.Exit())
    {
    }

    // Bucketed A*: nodes are filed by f = cost + distance modulo the ring size, and estimate
    // sweeps f upward from the start's distance, emptying each bucket before moving on.
    SolveResult Run()
    {
        SolveResult result;
        // A negative cell means no entrance or no exit; the result stays unsolved with no states.
        if (start_ < 0 || exit_ < 0) return result;
        // Standing on the exit from the start, the first key press that reaches the exit test wins; Space
        // with no bombs does nothing else.
        if (start_ == exit_) {
            result.Solved = true;
            result.Keys.assign(1, LevelRules::SpaceKey);
            return result;
        }
        MeasureDistancesToExit();
        // With no path even on the cleared board, no key string can win, so the search is skipped.
        if (distances_[static_cast<std::size_t>(start_)] == Unreachable) return result;
        // The start node takes id 0 at cost 0; its '\0' move is what ends the walk back in
        // FollowPathTo.
        Offer(rules_.Intern(LevelWorld{}), start_, 0, 0, '\0');
        // Counts entries in all buckets, stale ones included; when it reaches zero every state is
        // spent and the result is unsolved without HitLimit.
        std::size_t pending = 1;
        for (std::uint32_t estimate = DistanceToExit(start_); pending > 0; ++estimate) {
            auto& bucket = buckets_[estimate % buckets_.size()];
            while (!bucket.empty()) {
                const std::uint32_t id = bucket.back();
                bucket.pop_back();
                --pending;
                // Once a cheaper node for the same world and cell took over its key in best_, this
                // one is dropped uncounted.
                if (IsStale(id)) continue;
                // Testing the goal when a node is taken rather than offered means the first exit
                // found has the least f, and at the exit f is the cost, since its distance is 0.
                if (nodes_[id].cell == exit_) {
                    result.Solved = true;
                    FollowPathTo(id, result);
                    return result;
                }
                // Checked before expanding, so States counts expanded states and never passes
                // maxStates.
                if (result.States >= maxStates_) {
                    result.HitLimit = true;
                    return result;
                }
                ++result.States;
                // Expand may offer any number of nodes; the growth of offered_ says how many
                // joined the buckets.
                const std::size_t before = offered_;
                Expand(id);
                pending += offered_ - before;
            }
        }
        return result;
    }

private:
    // World id above, cell in the low 16 bits as in Node.cell: world 3, cell 5 gives (3 << 16) | 5
    // = 196613.
    static std::uint64_t StateKey(std::uint32_t world, int cell)
    {
        return (static_cast<std::uint64_t>(world) << 16) | static_cast<std::uint64_t>(cell);
    }

    bool IsStale(std::uint32_t id) const { return best_.at(StateKey(nodes_[id].world, nodes_[id].cell)) != id; }

    // Records a state reached at cost, unless it is already known at that cost or less.
    void Offer(std::uint32_t world, int cell, std::uint32_t cost, std::uint32_t parent, char move)
    {
        const auto id = static_cast<std::uint32_t>(nodes_.size());
        // try_emplace registers id only for a state seen for the first time.
        const auto [it, added] = best_.try_emplace(StateKey(world, cell), id);
        if (!added) {
            // An equal or lower known cost wins; a strictly lower new cost takes over the key,
            // leaving the older node stale in nodes_ and in its bucket.
            if (nodes_[it->second].cost <= cost) return;
            it->second = id;
        }
        nodes_.push_back({world, parent, cost, static_cast<std::uint16_t>(cell), move});
        buckets_[(cost + DistanceToExit(cell)) % buckets_.size()].push_back(id);
        ++offered_;
    }

    // Walking distances to the exit on the board with every door opened and every item and box gone: a
    // lower bound of the keys still needed from a cell, since a key moves the player one cell at most.
    void MeasureDistancesToExit()
    {
        distances_.assign(CellGrid::CellCount, Unreachable);
        std::vector<int> frontier{exit_};
        distances_[static_cast<std::size_t>(exit_)] = 0;
        // frontier doubles as the queue, read by index, so cells come out in order of distance and
        // the first distance set is the shortest.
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

    // Offers every state one key away from state id.
    void Expand(std::uint32_t id)
    {
        // Copied, not referenced: Offer appends to nodes_, which may reallocate.
        const Node node = nodes_[id];
        for (const auto& direction : LevelRules::Directions) {
            const int target = LevelRules::Neighbour(node.cell, direction);
            if (target < 0) continue;
            // A walkable neighbour moves the player within the same world; otherwise Press may
            // give a changed world in which the player keeps this cell.
            if (rules_.IsWalkable(rules_.WorldAt(node.world), target)) {
                Offer(node.world, target, node.cost + 1, id, direction.key);
            } else if (auto next = rules_.Press(rules_.WorldAt(node.world), node.cell, direction)) {
                Offer(rules_.Intern(std::move(*next)), node.cell, node.cost + 1, id, direction.key);
            }
        }
        // A bomb keeps the cell and costs LayBombCost; it is offered only when LayBomb gives a
        // world.
        if (auto blasted = rules_.LayBomb(rules_.WorldAt(node.world), node.cell, false))
            Offer(rules_.Intern(std::move(*blasted)), node.cell, node.cost + LayBombCost, id, LevelRules::SpaceKey);
    }

    // The key string that reaches state id and the mechanics it uses.
    void FollowPathTo(std::uint32_t id, SolveResult& result) const
    {
        // Parents point toward the start, so keys are gathered from the goal backwards and
        // reversed at the end.
        std::string reversed;
        for (; nodes_[id].move != '\0'; id = nodes_[id].parent) {
            const Node& node = nodes_[id];
            if (node.move == LevelRules::SpaceKey) {
                // Ticks go in before the Space, so after reversing the Space comes first, then
                // FuseTicks tick keys.
                reversed.append(LevelRules::FuseTicks, LevelRules::TickKey);
                result.Used.Add(Mechanic::Bombs);
            } else if (node.world != nodes_[node.parent].world) {
                const auto& direction = DirectionOf(node.move);
                const LevelWorld& before = rules_.WorldAt(nodes_[node.parent].world);
                if (const auto used = LevelRules::MechanicOf(rules_.CodeAt(before, LevelRules::Neighbour(node.cell, direction))))
                    result.Used.Add(*used);
            }
            reversed.push_back(node.move);
        }
        result.Keys.assign(reversed.rbegin(), reversed.rend());
    }

    // Precondition: key belongs to a direction; FollowPathTo only passes world-changing moves
    // other than Space.
    static const LevelRules::Direction& DirectionOf(char key)
    {
        return *std::find_if(LevelRules::Directions.begin(), LevelRules::Directions.end(),
                             [key](const LevelRules::Direction& direction) { return direction.key == key; });
    }

    std::size_t maxStates_;
    LevelRules rules_;
    int start_, exit_;
    std::vector<std::uint32_t> distances_;
    std::vector<Node> nodes_;
    std::unordered_map<std::uint64_t, std::uint32_t> best_;
    // Ring of node ids filed by f modulo its size.
    std::array<std::vector<std::uint32_t>, LayBombCost + 1> buckets_;
    std::size_t offered_ = 0;
};

}  // namespace

// A fresh Search each call, so nothing carries over between levels.
SolveResult LevelSolver::Solve(const LevelData& level, std::size_t maxStates)
{
    return Search(level, maxStates).Run();
}

}  // namespace corridane
