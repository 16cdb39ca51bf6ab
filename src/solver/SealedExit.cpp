// Proving a state lost by flooding the board with everything that may still change taken as open.
#include "solver/SealedExit.h"

#include "maze/Maze.h"

#include <algorithm>

namespace corridane {
namespace {

// How many boxes deep a frozen box is traced through the boxes that hold it.
constexpr int FrozenDepth = 4;

}  // namespace

SealedExit::SealedExit(const LevelRules& rules) : rules_(rules), seen_(CellGrid::CellCount, 0)
{
    const LevelWorld loaded;
    for (int cell = 0; cell < CellGrid::CellCount; ++cell) {
        const PlayRules::Item item = PlayRules::ItemOf(rules_.CodeAt(loaded, cell));
        if (item.kind == PlayRules::ItemKind::Key) keyCells_[static_cast<std::size_t>(item.colour)].push_back(cell);
        if (item.kind == PlayRules::ItemKind::Explosive) explosiveCells_.push_back(cell);
    }
}

bool SealedExit::IsSealed(const PlayState& state)
{
    const int exit = rules_.Exit();
    if (exit < 0) return true;
    const WorldView world = rules_.WorldAt(state.World);
    world_ = world;
    const auto stillLying = [&](int cell, std::int16_t code) { return rules_.CodeAt(world, cell) == code; };
    for (std::size_t colour = 0; colour < keyLeft_.size(); ++colour) {
        const auto keyCode = static_cast<std::int16_t>(CellCode::BlueKey + 2000 * static_cast<int>(colour));
        keyLeft_[colour] =
            ((world.Keys >> colour) & 1) != 0 || std::any_of(keyCells_[colour].begin(), keyCells_[colour].end(),
                                                             [&](int cell) { return stillLying(cell, keyCode); });
    }
    bombLeft_ = world.Bombs > 0 || state.Fuse > 0 ||
                std::any_of(explosiveCells_.begin(), explosiveCells_.end(),
                            [&](int cell) { return stillLying(cell, CellCode::Explosive); });

    ++stamp_;
    frontier_.assign(1, state.Cell);
    seen_[state.Cell] = stamp_;
    for (std::size_t next = 0; next < frontier_.size(); ++next) {
        ++cellsLookedAt_;
        for (const auto& direction : LevelRules::Directions) {
            const int neighbour = LevelRules::Neighbour(frontier_[next], direction);
            if (neighbour < 0 || seen_[static_cast<std::size_t>(neighbour)] == stamp_) continue;
            seen_[static_cast<std::size_t>(neighbour)] = stamp_;
            if (!Passable(neighbour)) continue;
            if (neighbour == exit) return false;
            frontier_.push_back(neighbour);
        }
    }
    return true;
}

bool SealedExit::Passable(int cell)
{
    const std::int16_t code = rules_.CodeAt(world_, cell);
    if (code < 0) return true;
    const PlayRules::Item item = PlayRules::ItemOf(code);
    switch (item.kind) {
    case PlayRules::ItemKind::Key:
    case PlayRules::ItemKind::Explosive: return true;
    case PlayRules::ItemKind::Door: return keyLeft_[static_cast<std::size_t>(item.colour)];
    case PlayRules::ItemKind::Box: return bombLeft_ || !FrozenBox(cell, 0);
    case PlayRules::ItemKind::None: break;
    }
    return false;
}

// A box no push can move: on each axis, a block that never moves stands on one side at least, since a box
// is pushed from one side onto the other. A box beside it counts as such a block when it is frozen itself
// with this one taken as fixed: then neither can ever move first. Traced a few boxes deep; deeper, a box
// counts as movable, which only makes the proof weaker.
bool SealedExit::FrozenBox(int cell, int depth)
{
    if (depth > FrozenDepth) return false;
    held_.push_back(cell);
    const auto barred = [&](const LevelRules::Direction& one, const LevelRules::Direction& other) {
        return Fixed(LevelRules::Neighbour(cell, one), depth) || Fixed(LevelRules::Neighbour(cell, other), depth);
    };
    const auto& d = LevelRules::Directions;  // U D L R
    const bool frozen = barred(d[0], d[1]) && barred(d[2], d[3]);
    held_.pop_back();
    return frozen;
}

// Off the board, a block play never removes, a door whose colour has no key left, a box taken as fixed
// while its neighbour is judged, or a frozen box.
bool SealedExit::Fixed(int cell, int depth)
{
    if (cell < 0) return true;
    const std::int16_t code = rules_.CodeAt(world_, cell);
    if (code < 0) return false;
    const PlayRules::Item item = PlayRules::ItemOf(code);
    switch (item.kind) {
    case PlayRules::ItemKind::None: return true;
    case PlayRules::ItemKind::Door: return !keyLeft_[static_cast<std::size_t>(item.colour)];
    case PlayRules::ItemKind::Box:
        return std::find(held_.begin(), held_.end(), cell) != held_.end() || FrozenBox(cell, depth + 1);
    default: return false;
    }
}

}  // namespace corridane
