// The searches' model of play: every key on a level under the game's own decisions, and the table of worlds.
#include "solver/LevelRules.h"

#include "maze/Maze.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace corridane {
namespace {

// World numbers fit in the bits of a state's key left over by the cell and the bomb.
constexpr int CellBits = 16;
constexpr int BombBits = 21;
constexpr std::uint64_t WorldLimit = std::uint64_t{1} << (64 - CellBits - BombBits);
static_assert(PlayRules::FuseAtLaying * CellGrid::CellCount <= (1 << BombBits));

std::vector<std::uint32_t>::const_iterator FindChange(const LevelWorld& world, int cell)
{
    return std::lower_bound(world.Changes.begin(), world.Changes.end(), static_cast<std::uint32_t>(cell) << 1);
}

std::string Signature(const LevelWorld& world)
{
    std::string signature(3 + world.Changes.size() * sizeof(std::uint32_t), '\0');
    signature[0] = static_cast<char>(world.Keys);
    signature[1] = static_cast<char>(world.Bombs & 0xff);
    signature[2] = static_cast<char>(world.Bombs >> 8);
    if (!world.Changes.empty())
        std::memcpy(signature.data() + 3, world.Changes.data(), world.Changes.size() * sizeof(std::uint32_t));
    return signature;
}

int CellIf(int x, int y) { return CellGrid::OnBoard(x, y) ? LevelRules::IndexOf(x, y) : -1; }

// Above this many boxes in a level, bombs are offered by a table made once instead of a look at each box.
constexpr std::size_t ManyBoxes = 64;

// Bytes a hash table entry takes beside its key and value: the node's link and the allocator's header.
constexpr std::size_t EntryOverhead = 2 * sizeof(void*);

}  // namespace

LevelRules::LevelRules(const LevelData& level, Mechanics forbidden, Bombs bombs)
    : forbidden_(forbidden), bombs_(bombs), base_(CellGrid::CellCount)
{
    // Every negative code is floor to every rule, so the searches see one floor code.
    for (std::size_t i = 0; i < base_.size(); ++i) {
        const std::int16_t code = level.Cells.Cells()[i];
        base_[i] = code < 0 ? CellCode::Floor : code;
        if (code == CellCode::MoveableBox) loadedBoxes_.push_back(static_cast<int>(i));
    }
    entrance_ = CellIf(level.EntranceX, level.EntranceY);
    exit_ = CellIf(level.ExitX, level.ExitY);
    if (bombs_ == Bombs::Useful && loadedBoxes_.size() > ManyBoxes) MarkCellsNearLoadedBoxes();
}

PlayState LevelRules::Start()
{
    PlayState start;
    start.World = Intern(LevelWorld{});
    start.Cell = static_cast<std::uint16_t>(entrance_);
    return start;
}

std::int16_t LevelRules::CodeAt(const LevelWorld& world, int cell) const
{
    const auto it = FindChange(world, cell);
    if (it != world.Changes.end() && static_cast<int>(*it >> 1) == cell)
        return (*it & 1) ? CellCode::MoveableBox : CellCode::Floor;
    return base_[static_cast<std::size_t>(cell)];
}

bool LevelRules::IsPermanentBlock(int cell) const
{
    const std::int16_t code = base_[static_cast<std::size_t>(cell)];
    return code >= 0 && PlayRules::ItemOf(code).kind == PlayRules::ItemKind::None;
}

// Writes floor or a box into cell, keeping only the cells that differ from the level as loaded.
void LevelRules::SetCode(LevelWorld& world, int cell, std::int16_t code) const
{
    auto it = world.Changes.begin() + (FindChange(world, cell) - world.Changes.cbegin());
    const bool listed = it != world.Changes.end() && static_cast<int>(*it >> 1) == cell;
    const std::uint32_t entry = (static_cast<std::uint32_t>(cell) << 1) | (code == CellCode::MoveableBox ? 1u : 0u);
    if (code == base_[static_cast<std::size_t>(cell)]) {
        if (listed) world.Changes.erase(it);
    } else if (listed) {
        *it = entry;
    } else {
        world.Changes.insert(it, entry);
    }
}

std::vector<PlayMove> LevelRules::Moves(const PlayState& state)
{
    std::vector<PlayMove> moves;
    for (const auto& direction : Directions)
        if (auto move = Arrow(state, direction)) moves.push_back(*move);
    const LevelWorld& world = worlds_[state.World];
    if (!forbidden_.Has(Mechanic::Bombs) && PlayRules::CanLayBomb(static_cast<std::int16_t>(world.Bombs), state.Fuse) &&
        (bombs_ == Bombs::Any || BombCanClear(world, state.Cell, state.Cell, PlayRules::FramesToBlast))) {
        LevelWorld next = world;
        --next.Bombs;
        PlayState laid = state;
        laid.World = Intern(std::move(next));
        laid.BombCell = state.Cell;
        laid.Fuse = PlayRules::FuseAtLaying;
        moves.push_back({laid, SpaceKey, Mechanic::Bombs, false});
    }
    if (state.Fuse > 0 && bombs_ == Bombs::Any) {
        if (const auto ticked = DrawFrame(state)) moves.push_back({*ticked, TickKey, std::nullopt, false});
    } else if (state.Fuse > 0) {
        const int ticks = state.Fuse - PlayRules::BlastFuse;
        PlayState burnt = state;
        burnt.Fuse = PlayRules::BlastFuse + 1;
        if (const auto blasted = DrawFrame(burnt)) moves.push_back({*blasted, TickKey, std::nullopt, false, ticks});
    }
    return moves;
}

std::optional<PlayMove> LevelRules::Arrow(const PlayState& state, const Direction& direction)
{
    const int target = Neighbour(state.Cell, direction);
    if (target < 0) return std::nullopt;
    const LevelWorld& world = worlds_[state.World];
    const std::int16_t code = CodeAt(world, target);
    PlayState next = state;
    if (code < 0) {
        next.Cell = static_cast<std::uint16_t>(target);
        const auto drawn = DrawFrame(next);
        if (!drawn) return std::nullopt;
        return PlayMove{*drawn, direction.key, std::nullopt, target == exit_};
    }
    const PlayRules::Item item = PlayRules::ItemOf(code);
    const auto bit = static_cast<std::uint8_t>(item.colour >= 0 ? 1 << item.colour : 0);
    std::optional<Mechanic> uses;
    LevelWorld changed = world;
    switch (item.kind) {
    case PlayRules::ItemKind::None:
        return std::nullopt;
    case PlayRules::ItemKind::Door:
        if (forbidden_.Has(Mechanic::Keys) || !(world.Keys & bit)) return std::nullopt;
        changed.Keys &= static_cast<std::uint8_t>(~bit);
        uses = Mechanic::Keys;
        break;
    case PlayRules::ItemKind::Key:
        changed.Keys |= bit;
        break;
    case PlayRules::ItemKind::Explosive:
        if (!PlayRules::CanTakeExplosive(static_cast<std::int16_t>(world.Bombs))) return std::nullopt;
        ++changed.Bombs;
        break;
    case PlayRules::ItemKind::Box: {
        const int behind = Neighbour(target, direction);
        const auto behindCode = behind < 0 ? std::nullopt : std::optional<std::int16_t>(CodeAt(world, behind));
        if (forbidden_.Has(Mechanic::Boxes) || !PlayRules::PushGoes(behindCode)) return std::nullopt;
        SetCode(changed, behind, CellCode::MoveableBox);
        uses = Mechanic::Boxes;
        break;
    }
    }
    SetCode(changed, target, CellCode::Floor);
    next.World = Intern(std::move(changed));
    const auto drawn = DrawFrame(next);
    if (!drawn) return std::nullopt;
    return PlayMove{*drawn, direction.key, uses, false};
}

std::optional<PlayState> LevelRules::DrawFrame(PlayState state)
{
    const PlayRules::Burn burn = PlayRules::BurnFuse(state.Fuse);
    state.Fuse = static_cast<std::uint8_t>(burn.fuse);
    if (!burn.goesOff) {
        // A bomb that can no longer clear anything before its blast leads to no shortest solution.
        if (state.Fuse > 0 && bombs_ == Bombs::Useful &&
            !BombCanClear(worlds_[state.World], state.BombCell, state.Cell, state.Fuse - PlayRules::BlastFuse))
            return std::nullopt;
        return state;
    }
    // The blast's first animation frame burns the last unit.
    state.Fuse = static_cast<std::uint8_t>(PlayRules::BurnFuse(burn.fuse).fuse);
    LevelWorld blasted = worlds_[state.World];
    const int x = state.BombCell / Size, y = state.BombCell % Size;
    constexpr int reach = PlayRules::BlastReach;
    bool cleared = false;
    for (int i = x - reach; i <= x + reach; ++i) {
        for (int j = y - reach; j <= y + reach; ++j) {
            const int cell = CellIf(i, j);
            if (cell < 0 || !PlayRules::BlastClears(CodeAt(blasted, cell))) continue;
            SetCode(blasted, cell, CellCode::Floor);
            cleared = true;
        }
    }
    if (!cleared && bombs_ == Bombs::Useful) return std::nullopt;
    state.World = Intern(std::move(blasted));
    return state;
}

namespace {

// Whether a bomb on cell can clear a box standing on box: it lies in the block, or the player can walk up
// to it and push it in, a frame a step, before the blast's frame has been drawn.
bool InReach(int cell, int box)
{
    const int x = cell / LevelRules::Size, y = cell % LevelRules::Size;
    const int bx = box / LevelRules::Size, by = box % LevelRules::Size;
    constexpr int reach = PlayRules::BlastReach;
    const int pushes = std::max(0, std::abs(bx - x) - reach) + std::max(0, std::abs(by - y) - reach);
    return pushes == 0 || std::abs(bx - x) + std::abs(by - y) - 1 + pushes <= PlayRules::FramesToBlast;
}

}  // namespace

void LevelRules::MarkCellsNearLoadedBoxes()
{
    nearLoadedBox_.assign(CellGrid::CellCount, false);
    constexpr int radius = PlayRules::FramesToBlast + 1;
    for (const int box : loadedBoxes_) {
        const int bx = box / Size, by = box % Size;
        for (int x = std::max(0, bx - radius); x <= std::min(Size - 1, bx + radius); ++x)
            for (int y = std::max(0, by - radius); y <= std::min(Size - 1, by + radius); ++y)
                if (InReach(IndexOf(x, y), box)) nearLoadedBox_[static_cast<std::size_t>(IndexOf(x, y))] = true;
    }
}

bool LevelRules::BombCanClear(const LevelWorld& world, int bombCell, int playerCell, int framesLeft) const
{
    const int x = bombCell / Size, y = bombCell % Size;
    constexpr int reach = PlayRules::BlastReach;
    for (int i = x - reach; i <= x + reach; ++i)
        for (int j = y - reach; j <= y + reach; ++j)
            if (CellGrid::OnBoard(i, j) && PlayRules::BlastClears(CodeAt(world, IndexOf(i, j)))) return true;
    // A box outside the block needs the player to walk up to it and push it in, a frame a step, before the
    // blast's frame. Where the level holds many boxes, one near enough when loaded is taken as still there.
    const auto inTime = [&](int box) {
        const int bx = box / Size, by = box % Size;
        const int pushes = std::max(0, std::abs(bx - x) - reach) + std::max(0, std::abs(by - y) - reach);
        const int px = playerCell / Size, py = playerCell % Size;
        return std::abs(bx - px) + std::abs(by - py) - 1 + pushes <= framesLeft;
    };
    if (loadedBoxes_.size() > ManyBoxes) {
        if (playerCell == bombCell && nearLoadedBox_[static_cast<std::size_t>(bombCell)]) return true;
        if (playerCell != bombCell) return true;
    } else {
        for (const int box : loadedBoxes_)
            if (CodeAt(world, box) == CellCode::MoveableBox && inTime(box)) return true;
    }
    return std::any_of(world.Changes.begin(), world.Changes.end(),
                       [&](std::uint32_t change) { return (change & 1) && inTime(static_cast<int>(change >> 1)); });
}

std::optional<PlayState> LevelRules::After(std::string_view keys)
{
    PlayState state = Start();
    for (const char key : keys) {
        const auto moves = Moves(state);
        const auto move = std::find_if(moves.begin(), moves.end(), [key](const PlayMove& m) { return m.Key == key; });
        if (move != moves.end()) {
            if (move->Wins) return std::nullopt;
            state = move->To;
            continue;
        }
        if (key == SpaceKey || key == TickKey) continue;   // Space or a tick that changes nothing
        const auto direction = std::find_if(Directions.begin(), Directions.end(), [key](const Direction& d) { return d.key == key; });
        if (direction == Directions.end()) return std::nullopt;
        // A bump draws a frame; a press off the board, or a push of a box off it, draws none.
        const int target = Neighbour(state.Cell, *direction);
        if (target < 0) continue;
        const std::int16_t code = CodeAt(worlds_[state.World], target);
        if (code == CellCode::MoveableBox && Neighbour(target, *direction) < 0) continue;
        if (code == CellCode::Explosive) continue;   // only an Explosive that would overflow the count is refused
        if (const auto drawn = DrawFrame(state)) state = *drawn;
    }
    return state;
}

std::optional<std::uint64_t> LevelRules::KeyOf(const PlayState& state)
{
    if (state.World >= WorldLimit) return std::nullopt;
    const std::uint64_t bomb = state.Fuse == 0 ? 0 : (state.Fuse - 1u) * CellGrid::CellCount + state.BombCell;
    return (static_cast<std::uint64_t>(state.World) << (CellBits + BombBits)) | (bomb << CellBits) | state.Cell;
}

std::uint32_t LevelRules::Intern(LevelWorld world)
{
    std::string signature = Signature(world);
    const std::size_t bytes = signature.capacity() + world.Changes.capacity() * sizeof(std::uint32_t) +
                              sizeof(std::pair<const std::string, std::uint32_t>) + EntryOverhead;
    const auto [it, added] = worldIds_.try_emplace(std::move(signature), static_cast<std::uint32_t>(worlds_.size()));
    if (added) {
        worlds_.push_back(std::move(world));
        worldBytes_ += bytes;
    }
    return it->second;
}

std::size_t LevelRules::MemoryUsed() const
{
    return worldBytes_ + worlds_.capacity() * sizeof(LevelWorld) + worldIds_.bucket_count() * sizeof(void*) +
           base_.capacity() * sizeof(std::int16_t);
}

}  // namespace corridane
