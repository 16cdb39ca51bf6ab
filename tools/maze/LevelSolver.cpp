// A* search over the rules of play for a shortest winning key string.
#include "LevelSolver.h"

#include "maze/Maze.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

namespace corridane {
namespace {

constexpr int Size = CellGrid::Size;
constexpr int LayBombCost = 1 + LevelSolver::FuseTicks;   // Space, then the ticks until the blast
constexpr char SpaceKey = 'B';
constexpr std::uint32_t Unreachable = std::numeric_limits<std::uint32_t>::max();
constexpr char TickKey = 'T';

struct Direction {
    char key;
    int dx, dy;
};
constexpr std::array<Direction, 4> Directions{{{'U', 0, -1}, {'D', 0, 1}, {'L', -1, 0}, {'R', 1, 0}}};

int IndexOf(int x, int y) { return x * Size + y; }

// What is carried and which cells differ from the level as loaded. A changed cell holds floor or a box:
// that is all play can write. changes are sorted by cell index, each entry index * 2 + (1 for a box).
struct World {
    std::uint8_t keys = 0;
    std::uint16_t bombs = 0;
    std::vector<std::uint32_t> changes;

    std::string Signature() const
    {
        std::string signature(3 + changes.size() * sizeof(std::uint32_t), '\0');
        signature[0] = static_cast<char>(keys);
        signature[1] = static_cast<char>(bombs & 0xff);
        signature[2] = static_cast<char>(bombs >> 8);
        if (!changes.empty()) std::memcpy(signature.data() + 3, changes.data(), changes.size() * sizeof(std::uint32_t));
        return signature;
    }
};

struct Node {
    std::uint32_t world;
    std::uint32_t parent;
    std::uint32_t cost;
    std::uint16_t cell;
    char move;
};

// The index of the key colour a door or key code belongs to, or -1.
int KeyColourOf(std::int16_t code)
{
    if (code < CellCode::BlueDoor || code > CellCode::YellowKey || code % 1000 != 0) return -1;
    return (code / 1000 - 1) / 2;
}
bool IsDoor(std::int16_t code) { return KeyColourOf(code) >= 0 && (code / 1000) % 2 == 1; }
bool IsKey(std::int16_t code) { return KeyColourOf(code) >= 0 && (code / 1000) % 2 == 0; }

class Search {
public:
    Search(const LevelData& level, std::size_t maxStates) : maxStates_(maxStates)
    {
        // Every negative code is floor to every rule, so the search sees one floor code.
        for (std::size_t i = 0; i < base_.size(); ++i) {
            const std::int16_t code = level.Cells.Cells()[i];
            base_[i] = code < 0 ? CellCode::Floor : code;
        }
        exitOnBoard_ = CellGrid::OnBoard(level.ExitX, level.ExitY);
        exit_ = exitOnBoard_ ? IndexOf(level.ExitX, level.ExitY) : -1;
        startOnBoard_ = CellGrid::OnBoard(level.EntranceX, level.EntranceY);
        start_ = startOnBoard_ ? IndexOf(level.EntranceX, level.EntranceY) : -1;
    }

    SolveResult Run()
    {
        SolveResult result;
        if (!startOnBoard_ || !exitOnBoard_) return result;
        // Standing on the exit from the start, the first key press that reaches the exit test wins; Space
        // with no bombs does nothing else.
        if (start_ == exit_) {
            result.Solved = true;
            result.Keys.assign(1, SpaceKey);
            return result;
        }
        MeasureDistancesToExit();
        if (distances_[static_cast<std::size_t>(start_)] == Unreachable) return result;
        Offer(Intern(World{}), start_, 0, 0, '\0');
        std::size_t pending = 1;
        for (std::uint32_t estimate = DistanceToExit(start_); pending > 0; ++estimate) {
            auto& bucket = buckets_[estimate % buckets_.size()];
            while (!bucket.empty()) {
                const std::uint32_t id = bucket.back();
                bucket.pop_back();
                --pending;
                if (IsStale(id)) continue;
                if (nodes_[id].cell == exit_) {
                    result.Solved = true;
                    result.Keys = PathTo(id);
                    return result;
                }
                if (result.States >= maxStates_) {
                    result.HitLimit = true;
                    return result;
                }
                ++result.States;
                const std::size_t before = offered_;
                Expand(id);
                pending += offered_ - before;
            }
        }
        return result;
    }

private:
    std::int16_t CodeAt(const World& world, int cell) const
    {
        const auto it = FindChange(world, cell);
        if (it != world.changes.end() && static_cast<int>(*it >> 1) == cell)
            return (*it & 1) ? CellCode::MoveableBox : CellCode::Floor;
        return base_[static_cast<std::size_t>(cell)];
    }

    static std::vector<std::uint32_t>::const_iterator FindChange(const World& world, int cell)
    {
        return std::lower_bound(world.changes.begin(), world.changes.end(), static_cast<std::uint32_t>(cell) << 1);
    }

    // Writes floor or a box into cell, keeping only the cells that differ from the level as loaded.
    void SetCode(World& world, int cell, std::int16_t code) const
    {
        auto it = world.changes.begin() + (FindChange(world, cell) - world.changes.cbegin());
        const bool listed = it != world.changes.end() && static_cast<int>(*it >> 1) == cell;
        const std::uint32_t entry = (static_cast<std::uint32_t>(cell) << 1) | (code == CellCode::MoveableBox ? 1u : 0u);
        if (code == base_[static_cast<std::size_t>(cell)]) {
            if (listed) world.changes.erase(it);
        } else if (listed) {
            *it = entry;
        } else {
            world.changes.insert(it, entry);
        }
    }

    std::uint32_t Intern(World world)
    {
        const auto [it, added] = worldIds_.try_emplace(world.Signature(), static_cast<std::uint32_t>(worlds_.size()));
        if (added) worlds_.push_back(std::move(world));
        return it->second;
    }

    static std::uint64_t StateKey(std::uint32_t world, int cell)
    {
        return (static_cast<std::uint64_t>(world) << 16) | static_cast<std::uint64_t>(cell);
    }

    bool IsStale(std::uint32_t id) const { return best_.at(StateKey(nodes_[id].world, nodes_[id].cell)) != id; }

    // Records a state reached at cost, unless it is already known at that cost or less.
    std::uint32_t Offer(std::uint32_t world, int cell, std::uint32_t cost, std::uint32_t parent, char move)
    {
        const auto id = static_cast<std::uint32_t>(nodes_.size());
        const auto [it, added] = best_.try_emplace(StateKey(world, cell), id);
        if (!added) {
            if (nodes_[it->second].cost <= cost) return it->second;
            it->second = id;
        }
        nodes_.push_back({world, parent, cost, static_cast<std::uint16_t>(cell), move});
        buckets_[(cost + DistanceToExit(cell)) % buckets_.size()].push_back(id);
        ++offered_;
        return id;
    }

    // A cell that play can never turn into floor: a wall tile or any other code without an item rule.
    bool IsPermanentBlock(int cell) const
    {
        const std::int16_t code = base_[static_cast<std::size_t>(cell)];
        return code >= 0 && KeyColourOf(code) < 0 && code != CellCode::MoveableBox && code != CellCode::Explosive;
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
            for (const Direction& direction : Directions) {
                const int x = cell / Size + direction.dx, y = cell % Size + direction.dy;
                if (!CellGrid::OnBoard(x, y)) continue;
                const int neighbour = IndexOf(x, y);
                auto& distance = distances_[static_cast<std::size_t>(neighbour)];
                if (distance != Unreachable || IsPermanentBlock(neighbour)) continue;
                distance = distances_[static_cast<std::size_t>(cell)] + 1;
                frontier.push_back(neighbour);
            }
        }
    }

    std::uint32_t DistanceToExit(int cell) const { return distances_[static_cast<std::size_t>(cell)]; }

    // Offers every state one key away from state id.
    void Expand(std::uint32_t id)
    {
        const Node node = nodes_[id];
        const int x = node.cell / Size, y = node.cell % Size;
        for (const Direction& direction : Directions) {
            const int tx = x + direction.dx, ty = y + direction.dy;
            if (!CellGrid::OnBoard(tx, ty)) continue;
            const int target = IndexOf(tx, ty);
            const World& world = worlds_[node.world];
            const std::int16_t code = CodeAt(world, target);
            if (code < 0) {
                Offer(node.world, target, node.cost + 1, id, direction.key);
                continue;
            }
            if (auto next = Step(world, code, target, tx + direction.dx, ty + direction.dy))
                Offer(Intern(std::move(*next)), node.cell, node.cost + 1, id, direction.key);
        }
        if (auto blasted = LayBomb(worlds_[node.world], x, y))
            Offer(Intern(std::move(*blasted)), node.cell, node.cost + LayBombCost, id, SpaceKey);
    }

    // The world after pressing towards a target that holds code, when that changes anything: a key or an
    // Explosive taken, a door opened, a box pushed onto floor at (bx, by).
    std::optional<World> Step(const World& world, std::int16_t code, int target, int bx, int by) const
    {
        World next = world;
        if (IsKey(code)) {
            next.keys |= static_cast<std::uint8_t>(1 << KeyColourOf(code));
        } else if (IsDoor(code)) {
            const auto bit = static_cast<std::uint8_t>(1 << KeyColourOf(code));
            if (!(world.keys & bit)) return std::nullopt;
            next.keys &= static_cast<std::uint8_t>(~bit);
        } else if (code == CellCode::Explosive) {
            if (world.bombs == std::numeric_limits<std::int16_t>::max()) return std::nullopt;
            ++next.bombs;
        } else if (code == CellCode::MoveableBox) {
            if (!CellGrid::OnBoard(bx, by) || CodeAt(world, IndexOf(bx, by)) >= 0) return std::nullopt;
            SetCode(next, IndexOf(bx, by), CellCode::MoveableBox);
        } else {
            return std::nullopt;
        }
        SetCode(next, target, CellCode::Floor);
        return next;
    }

    // The world after laying a bomb at (x, y) and letting it go off, when it would clear a box.
    std::optional<World> LayBomb(const World& world, int x, int y) const
    {
        if (world.bombs == 0) return std::nullopt;
        World next = world;
        bool cleared = false;
        for (int i = x - 1; i <= x + 1; ++i) {
            for (int j = y - 1; j <= y + 1; ++j) {
                if (!CellGrid::OnBoard(i, j) || CodeAt(world, IndexOf(i, j)) != CellCode::MoveableBox) continue;
                SetCode(next, IndexOf(i, j), CellCode::Floor);
                cleared = true;
            }
        }
        if (!cleared) return std::nullopt;
        --next.bombs;
        return next;
    }

    std::string PathTo(std::uint32_t id) const
    {
        std::string reversed;
        for (; nodes_[id].move != '\0'; id = nodes_[id].parent) {
            if (nodes_[id].move == SpaceKey) reversed.append(LevelSolver::FuseTicks, TickKey);
            reversed.push_back(nodes_[id].move);
        }
        return {reversed.rbegin(), reversed.rend()};
    }

    std::size_t maxStates_;
    std::array<std::int16_t, CellGrid::CellCount> base_{};
    bool exitOnBoard_ = false, startOnBoard_ = false;
    int exit_ = -1, start_ = -1;
    std::vector<std::uint32_t> distances_;
    std::vector<World> worlds_;
    std::unordered_map<std::string, std::uint32_t> worldIds_;
    std::vector<Node> nodes_;
    std::unordered_map<std::uint64_t, std::uint32_t> best_;
    std::array<std::vector<std::uint32_t>, LayBombCost + 1> buckets_;
    std::size_t offered_ = 0;
};

}  // namespace

SolveResult LevelSolver::Solve(const LevelData& level, std::size_t maxStates)
{
    return Search(level, maxStates).Run();
}

}  // namespace corridane
