// The searches' model of play: every key on a level under the game's own decisions, and the table of worlds.
#include "solver/LevelRules.h"

#include "maze/Maze.h"
#include "rules/PlayPosition.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace corridane {
namespace {

// World numbers fit in the bits of a state's key left over by the cell and the bomb.
constexpr int CellBits = 16;
constexpr int BombBits = 21;
constexpr std::uint64_t WorldLimit = std::uint64_t{1} << (64 - CellBits - BombBits);
static_assert(PlayRules::FuseAtLaying * CellGrid::CellCount <= (1 << BombBits));

std::span<const std::uint32_t>::iterator FindChange(const WorldView& world, int cell)
{
    return std::lower_bound(world.Changes.begin(), world.Changes.end(), static_cast<std::uint32_t>(cell) << 1);
}

// A hash of a world's content.
std::size_t HashOf(std::uint32_t head, std::span<const std::uint32_t> changes)
{
    std::uint64_t hash = 0xcbf29ce484222325ull ^ head;
    for (const std::uint32_t change : changes) hash = (hash ^ change) * 0x100000001b3ull;
    hash ^= hash >> 29;
    return static_cast<std::size_t>(hash * 0xbf58476d1ce4e5b9ull);
}

std::uint32_t HeadOf(std::uint8_t keys, std::uint16_t bombs)
{
    return static_cast<std::uint32_t>(keys) | (static_cast<std::uint32_t>(bombs) << 8);
}

constexpr std::size_t FirstWorldSlots = 64;

int CellIf(int x, int y)
{
    return CellGrid::OnBoard(x, y) ? LevelRules::IndexOf(x, y) : -1;
}

// Above this many boxes in a level, bombs are offered by a table made once instead of a look at each box.
constexpr std::size_t ManyBoxes = 64;
// The most cells whose box reach is measured; boxes on others are judged by the plain distance.
constexpr std::size_t ReachBudgetBytes = std::size_t{8} << 20;
constexpr std::size_t MostReaches = ReachBudgetBytes / (2 * CellGrid::CellCount);

}  // namespace

LevelRules::LevelRules(const LevelData& level, Mechanics forbidden, Bombs bombs)
    : forbidden_(forbidden), bombs_(bombs), base_(CellGrid::CellCount), touched_(CellGrid::CellCount, false)
{
    // Every negative code is floor to every rule, so the searches see one floor code.
    const auto& cells = level.Cells.Cells();
    std::transform(cells.begin(), cells.end(), base_.begin(),
                   [](std::int16_t code) { return std::max(code, CellCode::Floor); });
    for (auto box = std::find(cells.begin(), cells.end(), CellCode::MoveableBox); box != cells.end();
         box = std::find(box + 1, cells.end(), CellCode::MoveableBox))
        loadedBoxes_.push_back(static_cast<int>(box - cells.begin()));
    entrance_ = CellIf(level.Header.EntranceX, level.Header.EntranceY);
    exit_ = CellIf(level.Header.ExitX, level.Header.ExitY);
    exitAt_ = CellAt{level.Header.ExitX, level.Header.ExitY};
    if (bombs_ == Bombs::Useful && loadedBoxes_.size() > ManyBoxes) MarkCellsNearLoadedBoxes();
}

PlayState LevelRules::Start()
{
    PlayState start;
    start.World = Intern(LevelWorld{});
    start.Cell = static_cast<std::uint16_t>(entrance_);
    return start;
}

std::int16_t LevelRules::CodeAt(const WorldView& world, int cell) const
{
    if (!touched_[static_cast<std::size_t>(cell)]) return base_[static_cast<std::size_t>(cell)];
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
    auto it = std::lower_bound(world.Changes.begin(), world.Changes.end(), static_cast<std::uint32_t>(cell) << 1);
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

namespace {

// A world as the rules engine reads it: the level as loaded with the world's changes over it.
class WorldBoard {
public:
    WorldBoard(const LevelRules& rules, WorldView world) : rules_(rules), world_(world) {}
    std::optional<std::int16_t> At(int x, int y) const
    {
        if (!CellGrid::OnBoard(x, y)) return std::nullopt;
        return rules_.CodeAt(world_, LevelRules::IndexOf(x, y));
    }

private:
    const LevelRules& rules_;
    WorldView world_;
};

// The inputs of the four directions' letters, in their order.
constexpr std::array<PlayInput, 4> ArrowInputs{
    *RunLetters::InputOf(LevelRules::Directions[0].key), *RunLetters::InputOf(LevelRules::Directions[1].key),
    *RunLetters::InputOf(LevelRules::Directions[2].key), *RunLetters::InputOf(LevelRules::Directions[3].key)};

std::optional<Mechanic> MechanicOf(PressAction action)
{
    switch (action) {
    case PressAction::Opened: return Mechanic::Keys;
    case PressAction::Pushed: return Mechanic::Boxes;
    case PressAction::Laid: return Mechanic::Bombs;
    default: return std::nullopt;
    }
}

// Presses that change nothing but the facing, or nothing a tick would not change as well.
bool ChangesNothingOfItsOwn(PressAction action)
{
    return action == PressAction::Nothing || action == PressAction::Turned || action == PressAction::Refused ||
           action == PressAction::Bumped || action == PressAction::Locked;
}

}  // namespace

PlayPosition LevelRules::PositionOf(const PlayState& state) const
{
    const WorldView world = WorldAt(state.World);
    PlayPosition position;
    position.PlayerX = static_cast<std::int16_t>(state.Cell / Size);
    position.PlayerY = static_cast<std::int16_t>(state.Cell % Size);
    for (int colour = 0; colour < 4; ++colour)
        position.HasKey[static_cast<std::size_t>(colour)] = (world.Keys >> colour) & 1 ? True16 : False16;
    position.numBombs = static_cast<std::int16_t>(world.Bombs);
    if (state.Fuse > 0) {
        position.bombX = static_cast<std::int16_t>(state.BombCell / Size);
        position.bombY = static_cast<std::int16_t>(state.BombCell % Size);
    }
    position.bombFuse = state.Fuse;
    position.timerOn = state.Fuse > 0;
    return position;
}

StepOutcome LevelRules::Outcome(const PlayState& state, PlayInput input) const
{
    return PlayStep::Step(WorldBoard(*this, WorldAt(state.World)), PositionOf(state), input, exitAt_);
}

PlayState LevelRules::StateAfter(const PlayState& state, const StepOutcome& outcome)
{
    const WorldView world = WorldAt(state.World);
    const PlayPosition& after = outcome.after;
    std::uint8_t keys = 0;
    for (int colour = 0; colour < 4; ++colour)
        if (after.HasKey[static_cast<std::size_t>(colour)] == True16)
            keys = static_cast<std::uint8_t>(keys | (1 << colour));
    PlayState next;
    next.World = state.World;
    const ShortList<CellWrite, 2>& pressed = outcome.press.cells;
    const ShortList<CellWrite, 9>& cleared = outcome.frame.cleared;
    if (!pressed.empty() || !cleared.empty() || keys != world.Keys || after.numBombs != world.Bombs) {
        LevelWorld changed{world.Keys, world.Bombs, {world.Changes.begin(), world.Changes.end()}};
        for (const CellWrite& write : pressed) SetCode(changed, IndexOf(write.x, write.y), write.code);
        for (const CellWrite& write : cleared) SetCode(changed, IndexOf(write.x, write.y), write.code);
        changed.Keys = keys;
        changed.Bombs = static_cast<std::uint16_t>(after.numBombs);
        next.World = Intern(changed);
    }
    next.Cell = static_cast<std::uint16_t>(IndexOf(after.PlayerX, after.PlayerY));
    next.Fuse = static_cast<std::uint8_t>(std::max<std::int16_t>(after.bombFuse, 0));
    if (next.Fuse > 0) next.BombCell = static_cast<std::uint16_t>(IndexOf(after.bombX, after.bombY));
    return next;
}

std::optional<PlayMove> LevelRules::Offered(const PlayState& state, PlayInput input, char key, bool spareLitBomb)
{
    return Offered(state, PositionOf(state), input, key, spareLitBomb);
}

std::optional<PlayMove> LevelRules::Offered(const PlayState& state, const PlayPosition& position, PlayInput input,
                                            char key, bool spareLitBomb)
{
    const StepOutcome outcome = PlayStep::Step(WorldBoard(*this, WorldAt(state.World)), position, input, exitAt_);
    const PressAction action = outcome.press.action;
    if (ChangesNothingOfItsOwn(action)) return std::nullopt;
    const std::optional<Mechanic> uses = MechanicOf(action);
    if (uses && forbidden_.Has(*uses)) return std::nullopt;
    const bool useful = bombs_ == Bombs::Useful;
    if (useful && action == PressAction::Laid &&
        !BombCanClear(state.World, state.Cell, state.Cell, PlayRules::FramesToBlast))
        return std::nullopt;
    const bool judged = useful && !(spareLitBomb && state.Fuse > 0);
    if (judged && outcome.frame.blasted && outcome.frame.cleared.empty()) return std::nullopt;
    const PlayState next = StateAfter(state, outcome);
    // A bomb that can no longer clear anything before its blast leads to no shortest solution.
    if (judged && action != PressAction::Laid && next.Fuse > 0 &&
        !BombCanClear(next.World, next.BombCell, next.Cell, next.Fuse - PlayRules::BlastFuse))
        return std::nullopt;
    return PlayMove{next, key, uses, outcome.wins};
}

std::vector<PlayMove> LevelRules::Moves(const PlayState& state)
{
    std::vector<PlayMove> moves;
    Moves(state, moves);
    return moves;
}

void LevelRules::Moves(const PlayState& state, std::vector<PlayMove>& moves, bool spareLitBomb)
{
    moves.clear();
    // The rules engine's view of the state, made once it is needed.
    std::optional<PlayPosition> position;
    const auto offered = [&](PlayInput input, char key) {
        if (!position) position = PositionOf(state);
        return Offered(state, *position, input, key, spareLitBomb);
    };
    for (std::size_t i = 0; i < ArrowInputs.size(); ++i) {
        const int next = Neighbour(state.Cell, Directions[i]);
        // Off the board or into a wall, an arrow only turns the player or bumps, which is never offered.
        if (next < 0 || IsPermanentBlock(next)) continue;
        // With no bomb burning, a step onto floor only moves the player, so the engine need not be asked. The
        // world is looked up for each step: a move before it may have added a world and moved the pool.
        if (state.Fuse == 0 && CodeAt(WorldAt(state.World), next) < 0) {
            PlayState walked = state;
            walked.Cell = static_cast<std::uint16_t>(next);
            moves.push_back({walked, Directions[i].key, std::nullopt, next == exit_});
        } else if (auto move = offered(ArrowInputs[i], Directions[i].key)) {
            moves.push_back(*move);
        }
    }
    if (state.Fuse == 0) {
        // Space with no bomb carried lays nothing; it could only win on the exit.
        if (WorldAt(state.World).Bombs == 0 && state.Cell != exit_) return;
        if (auto laid = offered(PlayInput::Space, SpaceKey)) moves.push_back(*laid);
        return;
    }
    if (bombs_ == Bombs::Any) {
        if (auto ticked = offered(PlayInput::Tick, TickKey)) moves.push_back(*ticked);
        return;
    }
    // Only useful bombs: the ticks are one run up to the blast, which the last of them sets off. Ticks
    // change nothing but the fuse and the blink, so the state after them is the blast's world.
    PlayState blasted = state;
    blasted.World = Blasted(state.World, state.BombCell);
    blasted.Fuse = 0;
    blasted.BombCell = 0;
    if (blasted.World == state.World && !spareLitBomb) return;
    moves.push_back({blasted, TickKey, std::nullopt, false, state.Fuse - PlayRules::BlastFuse});
}

namespace {

// The fewest frames of pushes that move a box pushes cells: a push leaves the player where it stood, so every
// push but the last is followed by at least a step.
int PushFrames(int pushes)
{
    return 2 * pushes - 1;
}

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

const LevelRules::BoxesAroundBomb& LevelRules::BoxesAround(std::uint32_t world, int bombCell)
{
    const auto key = (static_cast<std::uint64_t>(world) << 16) | static_cast<std::uint64_t>(bombCell);
    // A burn asks about one world and bomb many times in a row.
    if (key == lastAroundKey_) return boxesAround_[lastAroundIndex_];
    const FlatTable::Found found = boxesAroundIds_.Insert(key, static_cast<std::uint32_t>(boxesAround_.size()));
    lastAroundKey_ = key;
    lastAroundIndex_ = found.value;
    if (!found.added) return boxesAround_[found.value];
    const WorldView cells = WorldAt(world);
    const int x = bombCell / Size, y = bombCell % Size;
    constexpr int reach = PlayRules::BlastReach;
    BoxesAroundBomb around;
    for (int i = x - reach; i <= x + reach; ++i)
        for (int j = y - reach; j <= y + reach; ++j)
            if (CellGrid::OnBoard(i, j) && PlayRules::BlastClears(CodeAt(cells, IndexOf(i, j)))) around.inBlock = true;
    // A box outside the block needs the player to walk up to it and push it in, a frame a step and a push.
    const auto add = [&](int box) {
        const int bx = box / Size, by = box % Size;
        const std::int32_t measured = ReachOf(box);
        int pushes = std::max(0, std::abs(bx - x) - reach) + std::max(0, std::abs(by - y) - reach);
        if (measured >= 0) {
            pushes = FarReach;
            const auto& to = reaches_[static_cast<std::size_t>(measured)].pushes;
            for (int i = x - reach; i <= x + reach; ++i)
                for (int j = y - reach; j <= y + reach; ++j)
                    if (CellGrid::OnBoard(i, j))
                        pushes = std::min<int>(pushes, to[static_cast<std::size_t>(IndexOf(i, j))]);
        }
        if (PushFrames(pushes) <= PlayRules::FramesToBlast)
            around.outside.push_back({static_cast<std::int16_t>(bx), static_cast<std::int16_t>(by),
                                      static_cast<std::int16_t>(pushes), measured});
    };
    if (!around.inBlock && loadedBoxes_.size() <= ManyBoxes) {
        for (const int box : loadedBoxes_)
            if (CodeAt(cells, box) == CellCode::MoveableBox) add(box);
    }
    if (!around.inBlock)
        for (const std::uint32_t change : cells.Changes)
            if (change & 1) add(static_cast<int>(change >> 1));
    outsideBytes_ += around.outside.capacity() * sizeof(BoxInReach);
    boxesAround_.push_back(std::move(around));
    return boxesAround_.back();
}

bool LevelRules::BombCanClear(std::uint32_t world, int bombCell, int playerCell, int framesLeft)
{
    const BoxesAroundBomb& around = BoxesAround(world, bombCell);
    if (around.inBlock) return true;
    // Where the level holds many boxes, one near enough when loaded is taken as still there.
    if (loadedBoxes_.size() > ManyBoxes) {
        if (playerCell != bombCell) return true;
        if (nearLoadedBox_[static_cast<std::size_t>(bombCell)]) return true;
    }
    const int px = playerCell / Size, py = playerCell % Size;
    return std::any_of(around.outside.begin(), around.outside.end(), [&](const BoxInReach& box) {
        const int walk = box.reach >= 0
                             ? reaches_[static_cast<std::size_t>(box.reach)].walk[static_cast<std::size_t>(playerCell)]
                             : std::abs(box.x - px) + std::abs(box.y - py) - 1;
        return walk + PushFrames(box.pushes) <= framesLeft;
    });
}

bool LevelRules::PushFree(int cell) const
{
    return cell >= 0 && !IsPermanentBlock(cell);
}

std::int32_t LevelRules::ReachOf(int box)
{
    const FlatTable::Found found =
        reachIds_.Insert(static_cast<std::uint64_t>(box), static_cast<std::uint32_t>(reaches_.size()));
    if (!found.added) return static_cast<std::int32_t>(found.value);
    if (reaches_.size() >= MostReaches) {
        found.value = static_cast<std::uint32_t>(-1);
        return -1;
    }
    reaches_.push_back(MeasureReach(box));
    return static_cast<std::int32_t>(found.value);
}

LevelRules::BoxReach LevelRules::MeasureReach(int box) const
{
    BoxReach reach{std::vector<std::uint8_t>(CellGrid::CellCount, FarReach),
                   std::vector<std::uint8_t>(CellGrid::CellCount, FarReach)};
    // Breadth first over the cells, from the start or starts at 0, as far as a burn's frames go.
    const auto spread = [](std::vector<std::uint8_t>& distance, std::vector<int> frontier, auto&& next) {
        for (std::size_t i = 0; i < frontier.size(); ++i) {
            const int from = frontier[i];
            const std::uint8_t step = distance[static_cast<std::size_t>(from)] + 1;
            if (step > PlayRules::FramesToBlast) continue;
            for (const Direction& direction : Directions) {
                const int to = next(from, direction);
                if (to < 0 || distance[static_cast<std::size_t>(to)] != FarReach) continue;
                distance[static_cast<std::size_t>(to)] = step;
                frontier.push_back(to);
            }
        }
    };
    // A push moves the box from a cell whose both sides along the push are free of permanent blocks.
    const auto pushed = [&](int from, const Direction& direction) {
        const int to = Neighbour(from, direction);
        const int behind = Neighbour(from, {direction.key, -direction.dx, -direction.dy});
        return PushFree(to) && PushFree(behind) ? to : -1;
    };
    reach.pushes[static_cast<std::size_t>(box)] = 0;
    spread(reach.pushes, {box}, pushed);
    std::vector<int> starts;
    for (const Direction& direction : Directions)
        if (pushed(box, direction) >= 0) {
            const int from = Neighbour(box, {direction.key, -direction.dx, -direction.dy});
            reach.walk[static_cast<std::size_t>(from)] = 0;
            starts.push_back(from);
        }
    spread(reach.walk, std::move(starts), [&](int from, const Direction& direction) {
        const int to = Neighbour(from, direction);
        return PushFree(to) ? to : -1;
    });
    return reach;
}

std::uint32_t LevelRules::Blasted(std::uint32_t world, int bombCell)
{
    const auto key = (static_cast<std::uint64_t>(world) << 16) | static_cast<std::uint64_t>(bombCell);
    if (const std::uint32_t* known = blasted_.Find(key)) return *known;
    const WorldView before = WorldAt(world);
    LevelWorld after{before.Keys, before.Bombs, {before.Changes.begin(), before.Changes.end()}};
    for (const CellWrite& write : PlayStep::BlastWrites(WorldBoard(*this, before), bombCell / Size, bombCell % Size))
        SetCode(after, IndexOf(write.x, write.y), write.code);
    const std::uint32_t id = Intern(after);
    blasted_.Insert(key, id);
    return id;
}

std::optional<PlayState> LevelRules::After(std::string_view keys)
{
    PlayState state = Start();
    for (const char key : keys) {
        const std::optional<PlayInput> input = RunLetters::InputOf(key);
        if (!input) return std::nullopt;
        const StepOutcome outcome = Outcome(state, *input);
        state = StateAfter(state, outcome);
        if (outcome.wins) return std::nullopt;
    }
    return state;
}

std::optional<std::uint64_t> LevelRules::KeyOf(const PlayState& state)
{
    if (state.World >= WorldLimit) return std::nullopt;
    const std::uint64_t bomb = state.Fuse == 0 ? 0 : (state.Fuse - 1u) * CellGrid::CellCount + state.BombCell;
    return (static_cast<std::uint64_t>(state.World) << (CellBits + BombBits)) | (bomb << CellBits) | state.Cell;
}

WorldView LevelRules::WorldAt(std::uint32_t id) const
{
    const std::size_t start = starts_[id];
    const std::uint32_t head = pool_[start];
    return {static_cast<std::uint8_t>(head & 0xff), static_cast<std::uint16_t>(head >> 8),
            std::span<const std::uint32_t>(pool_.data() + start + 1, starts_[id + 1] - start - 1)};
}

std::size_t LevelRules::FindSlot(const LevelWorld& world, std::size_t hash) const
{
    const std::size_t mask = worldSlots_.size() - 1;
    const std::uint32_t head = HeadOf(world.Keys, world.Bombs);
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const std::uint32_t slot = worldSlots_[i];
        if (slot == 0) return i;
        const WorldView known = WorldAt(slot - 1);
        if (HeadOf(known.Keys, known.Bombs) == head && std::ranges::equal(known.Changes, world.Changes)) return i;
    }
}

void LevelRules::GrowWorldSlots()
{
    std::vector<std::uint32_t> old(std::max(FirstWorldSlots, worldSlots_.size() * 2), 0);
    old.swap(worldSlots_);
    const std::size_t mask = worldSlots_.size() - 1;
    for (std::uint32_t id = 0; id < WorldCount(); ++id) {
        const WorldView world = WorldAt(id);
        std::size_t i = HashOf(HeadOf(world.Keys, world.Bombs), world.Changes) & mask;
        while (worldSlots_[i] != 0) i = (i + 1) & mask;
        worldSlots_[i] = id + 1;
    }
}

std::uint32_t LevelRules::Intern(const LevelWorld& world)
{
    if ((WorldCount() + 1) * 4 > worldSlots_.size() * 3) GrowWorldSlots();
    const std::size_t slot = FindSlot(world, HashOf(HeadOf(world.Keys, world.Bombs), world.Changes));
    if (worldSlots_[slot] != 0) return worldSlots_[slot] - 1;
    const auto id = static_cast<std::uint32_t>(WorldCount());
    for (const std::uint32_t change : world.Changes) touched_[change >> 1] = true;
    pool_.push_back(HeadOf(world.Keys, world.Bombs));
    pool_.insert(pool_.end(), world.Changes.begin(), world.Changes.end());
    starts_.push_back(pool_.size());
    worldSlots_[slot] = id + 1;
    return id;
}

std::size_t LevelRules::GrowthBytes() const
{
    // A vector within an eighth of its capacity is counted as about to double.
    const auto soon = [](const auto& items) {
        return items.size() + items.capacity() / 8 >= items.capacity() ? 2 * items.capacity() * sizeof(items[0]) : 0;
    };
    const std::size_t slots = (WorldCount() + worldSlots_.size() / 8) * 4 > worldSlots_.size() * 3
                                  ? 2 * worldSlots_.capacity() * sizeof(std::uint32_t)
                                  : 0;
    return soon(pool_) + soon(starts_) + slots;
}

std::size_t LevelRules::MemoryUsed() const
{
    const std::size_t around = boxesAround_.capacity() * sizeof(BoxesAroundBomb) + outsideBytes_ +
                               reaches_.capacity() * sizeof(BoxReach) + reaches_.size() * 2 * CellGrid::CellCount +
                               reachIds_.MemoryUsed();
    return (pool_.capacity() + worldSlots_.capacity()) * sizeof(std::uint32_t) +
           starts_.capacity() * sizeof(std::size_t) + base_.capacity() * sizeof(std::int16_t) + around +
           boxesAroundIds_.MemoryUsed() + blasted_.MemoryUsed();
}

}  // namespace corridane
