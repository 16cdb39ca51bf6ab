// The searches' model of play: item rules, pushes and blasts on a level, and the table of worlds.
#include "LevelRules.h"

#include "maze/Maze.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace corridane {
namespace {

// The index of the key colour a door or key code belongs to, or -1.
int KeyColourOf(std::int16_t code)
{
    // Only multiples of 1000 from BlueDoor to YellowKey qualify. An odd thousand is a door and an
    // even thousand is a key, and the two share a colour. For example, 3000 gives (3 - 1) / 2 = 1,
    // and 4000 gives (4 - 1) / 2 = 1.
    if (code < CellCode::BlueDoor || code > CellCode::YellowKey || code % 1000 != 0) return -1;
    return (code / 1000 - 1) / 2;
}
bool IsDoor(std::int16_t code) { return KeyColourOf(code) >= 0 && (code / 1000) % 2 == 1; }
bool IsKey(std::int16_t code) { return KeyColourOf(code) >= 0 && (code / 1000) % 2 == 0; }

std::vector<std::uint32_t>::const_iterator FindChange(const LevelWorld& world, int cell)
{
    // An entry for cell is either cell * 2 (floor) or cell * 2 + 1 (box). Searching from cell << 1
    // therefore lands on that cell's entry whichever kind it is.
    return std::lower_bound(world.Changes.begin(), world.Changes.end(), static_cast<std::uint32_t>(cell) << 1);
}

std::string Signature(const LevelWorld& world)
{
    // The signature is the key bits, then the bomb count low byte first, then the raw bytes of
    // Changes. Changes are kept sorted with one entry per cell, so equal worlds give equal
    // strings.
    std::string signature(3 + world.Changes.size() * sizeof(std::uint32_t), '\0');
    signature[0] = static_cast<char>(world.Keys);
    signature[1] = static_cast<char>(world.Bombs & 0xff);
    signature[2] = static_cast<char>(world.Bombs >> 8);
    if (!world.Changes.empty())
        std::memcpy(signature.data() + 3, world.Changes.data(), world.Changes.size() * sizeof(std::uint32_t));
    return signature;
}

// Off-board coordinates give -1 rather than an index.
int CellIf(int x, int y) { return CellGrid::OnBoard(x, y) ? LevelRules::IndexOf(x, y) : -1; }

}  // namespace

// For example, this gives "B" followed by FuseTicks copies of 'T'.
std::string LevelRules::BombKeys() { return SpaceKey + std::string(FuseTicks, TickKey); }

std::optional<Mechanic> LevelRules::MechanicOf(std::int16_t code)
{
    if (IsDoor(code)) return Mechanic::Keys;
    if (code == CellCode::MoveableBox) return Mechanic::Boxes;
    return std::nullopt;
}

LevelRules::LevelRules(const LevelData& level, Mechanics forbidden)
    : forbidden_(forbidden), base_(CellGrid::CellCount)
{
    // Every negative code is floor to every rule, so the searches see one floor code.
    for (std::size_t i = 0; i < base_.size(); ++i) {
        const std::int16_t code = level.Cells.Cells()[i];
        base_[i] = code < 0 ? CellCode::Floor : code;
    }
    // An off-board entrance or exit becomes -1.
    entrance_ = CellIf(level.EntranceX, level.EntranceY);
    exit_ = CellIf(level.ExitX, level.ExitY);
}

std::int16_t LevelRules::CodeAt(const LevelWorld& world, int cell) const
{
    const auto it = FindChange(world, cell);
    // The entry's high bits hold the cell, and the low bit tells a box from floor.
    if (it != world.Changes.end() && static_cast<int>(*it >> 1) == cell)
        return (*it & 1) ? CellCode::MoveableBox : CellCode::Floor;
    return base_[static_cast<std::size_t>(cell)];
}

bool LevelRules::IsPermanentBlock(int cell) const
{
    const std::int16_t code = base_[static_cast<std::size_t>(cell)];
    // This reads only the loaded level. Changes only ever hold floor or a box, so a wall can never
    // be changed away.
    return code >= 0 && KeyColourOf(code) < 0 && code != CellCode::MoveableBox && code != CellCode::Explosive;
}

// Writes floor or a box into cell, keeping only the cells that differ from the level as loaded.
void LevelRules::SetCode(LevelWorld& world, int cell, std::int16_t code) const
{
    // The const_iterator from FindChange is turned into a mutable iterator through its offset.
    auto it = world.Changes.begin() + (FindChange(world, cell) - world.Changes.cbegin());
    const bool listed = it != world.Changes.end() && static_cast<int>(*it >> 1) == cell;
    const std::uint32_t entry = (static_cast<std::uint32_t>(cell) << 1) | (code == CellCode::MoveableBox ? 1u : 0u);
    // Writing back the loaded code removes the entry, so a restored cell leaves the world equal,
    // signature and all, to one that never changed it.
    if (code == base_[static_cast<std::size_t>(cell)]) {
        if (listed) world.Changes.erase(it);
    } else if (listed) {
        *it = entry;
    } else {
        world.Changes.insert(it, entry);
    }
}

std::optional<LevelWorld> LevelRules::Press(const LevelWorld& world, int cell, const Direction& direction) const
{
    const int target = Neighbour(cell, direction);
    if (target < 0) return std::nullopt;
    const std::int16_t code = CodeAt(world, target);
    const int colour = KeyColourOf(code);
    // Floor, walls and any code without an item rule give nothing. Walking onto floor is not a
    // change of world.
    if (colour < 0 && code != CellCode::Explosive && code != CellCode::MoveableBox) return std::nullopt;
    if (const auto mechanic = MechanicOf(code); mechanic && forbidden_.Has(*mechanic)) return std::nullopt;
    // The bit is 1 << colour for a key or a door, and 0 for anything else.
    const auto bit = static_cast<std::uint8_t>(colour >= 0 ? 1 << colour : 0);
    const int behind = code == CellCode::MoveableBox ? Neighbour(target, direction) : -1;
    if (IsDoor(code) && !(world.Keys & bit)) return std::nullopt;
    // The bomb count is capped at the int16_t maximum; at the cap an Explosive is left where it
    // lies.
    if (code == CellCode::Explosive && world.Bombs == std::numeric_limits<std::int16_t>::max()) return std::nullopt;
    // A box moves only onto an on-board cell behind it that holds floor, meaning a negative code.
    if (code == CellCode::MoveableBox && (behind < 0 || CodeAt(world, behind) >= 0)) return std::nullopt;
    LevelWorld next = world;
    if (IsKey(code)) next.Keys |= bit;
    else if (IsDoor(code)) next.Keys &= static_cast<std::uint8_t>(~bit);
    else if (code == CellCode::Explosive) ++next.Bombs;
    else SetCode(next, behind, CellCode::MoveableBox);
    SetCode(next, target, CellCode::Floor);
    return next;
}

std::optional<LevelWorld> LevelRules::LayBomb(const LevelWorld& world, int cell, bool wasteAllowed) const
{
    if (world.Bombs == 0 || forbidden_.Has(Mechanic::Bombs)) return std::nullopt;
    LevelWorld next = world;
    bool cleared = false;
    // This reverses IndexOf, since cell = x * Size + y.
    const int x = cell / Size, y = cell % Size;
    for (int i = x - 1; i <= x + 1; ++i) {
        for (int j = y - 1; j <= y + 1; ++j) {
            const int blasted = CellIf(i, j);
            // Only boxes are cleared; walls, doors, keys and Explosives in the blast survive.
            if (blasted < 0 || CodeAt(world, blasted) != CellCode::MoveableBox) continue;
            SetCode(next, blasted, CellCode::Floor);
            cleared = true;
        }
    }
    // A blast that clears nothing still uses up the bomb when waste is allowed.
    if (!cleared && !wasteAllowed) return std::nullopt;
    --next.Bombs;
    return next;
}

std::uint32_t LevelRules::Intern(LevelWorld world)
{
    // A new signature takes the next number, worlds_.size(). A repeated one returns its old number
    // and the copy passed in is discarded.
    const auto [it, added] = worldIds_.try_emplace(Signature(world), static_cast<std::uint32_t>(worlds_.size()));
    if (added) worlds_.push_back(std::move(world));
    return it->second;
}

}  // namespace corridane
