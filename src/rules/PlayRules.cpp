// The pure decisions of play: item rules by cell code, pushes, laying a bomb, the fuse and the blast.
#include "rules/PlayRules.h"

#include "maze/Maze.h"

#include <limits>

namespace corridane {

PlayRules::Item PlayRules::ItemOf(std::int16_t code)
{
    if (code == CellCode::MoveableBox) return {ItemKind::Box};
    if (code == CellCode::Explosive) return {ItemKind::Explosive};
    if (code < CellCode::BlueDoor || code > CellCode::YellowKey || code % 1000 != 0) return {};
    const int step = code / 1000 - 1;  // door, key, door, key, ... from the blue door on
    return {step % 2 == 0 ? ItemKind::Door : ItemKind::Key, step / 2};
}

bool PlayRules::CanTakeExplosive(std::int16_t bombs)
{
    return bombs < std::numeric_limits<std::int16_t>::max();
}

PlayRules::Burn PlayRules::BurnFuse(std::int16_t fuse)
{
    if (fuse <= 0) return {fuse, false};
    const auto burnt = static_cast<std::int16_t>(fuse - 1);
    return {burnt, burnt == BlastFuse};
}

bool PlayRules::BlastClears(std::int16_t code)
{
    return code == CellCode::MoveableBox;
}

}  // namespace corridane
