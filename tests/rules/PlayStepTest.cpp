// The rules engine on its own: what one press or tick does on a tiny board at the corner of the grid, and the
// blast in the frame that sets a lit bomb off.
#include "rules/PlayStep.h"

#include "maze/Maze.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace corridane {
namespace {

// Rows of text laid from cell (0, 0), so that the board's edge lies left of and above them: '.' floor, '@' the
// floor the player stands on, '#' a wall, 'X' a Moveable Box, '*' an Explosive, 'k' and 'D' the blue key and
// door. The cells not drawn are walls.
struct TinyBoard {
    CellGrid cells{0};
    // The constructor sets only PlayerX and PlayerY; bombs, keys and fuse stay at their defaults
    // until a test sets them.
    PlayPosition position;

    // Characters along a row become x and rows become y. If more than one '@' is drawn, the last
    // one gives the player's place.
    explicit TinyBoard(const std::vector<std::string>& rows)
    {
        for (std::size_t y = 0; y < rows.size(); ++y) {
            for (std::size_t x = 0; x < rows[y].size(); ++x) {
                const char cell = rows[y][x];
                cells.Set(static_cast<int>(x), static_cast<int>(y), CodeOf(cell));
                if (cell == '@') {
                    position.PlayerX = static_cast<std::int16_t>(x);
                    position.PlayerY = static_cast<std::int16_t>(y);
                }
            }
        }
    }

    // '#' and any character not listed give code 0.
    static std::int16_t CodeOf(char cell)
    {
        switch (cell) {
        case '.':
        case '@': return CellCode::Floor;
        case 'X': return CellCode::MoveableBox;
        case '*': return CellCode::Explosive;
        case 'k': return CellCode::BlueKey;
        case 'D': return CellCode::BlueDoor;
        default: return 0;
        }
    }
};

using Writes = std::vector<std::tuple<int, int, std::int16_t>>;

// A step on a board whose exit lies off it, where no step can win.
template <class Board>
StepOutcome StepOf(const Board& board, const PlayPosition& position, PlayInput input)
{
    // The exit at (-1, -1) lies off every board, so no step here can win.
    return PlayStep::Step(board, position, input, CellAt{-1, -1});
}

// Flattens the writes into tuples so EXPECT_EQ can compare and print them.
template <std::size_t N>
Writes WritesOf(const ShortList<CellWrite, N>& cells)
{
    Writes writes;
    for (const CellWrite& write : cells) writes.emplace_back(write.x, write.y, write.code);
    return writes;
}

template <class T, std::size_t N>
std::vector<T> ListOf(const ShortList<T, N>& list)
{
    return {list.begin(), list.end()};
}

constexpr std::int16_t Floor = CellCode::Floor;
constexpr std::int16_t Box = CellCode::MoveableBox;

// What the player carries before or after a press.
struct Held {
    std::int16_t bombs = 0;
    bool blueKey = false;
    bool operator==(const Held&) const = default;
};

// The key counts as held only when its flag equals True16.
Held HeldAt(const PlayPosition& position)
{
    return {position.numBombs, position.HasKey[KeyColour::Blue] == True16};
}

TEST(PlayStepTest, OnePressOnABoardOfOneRow)
{
    // The defaults describe a press that changes nothing: the player stays at x 0 facing Right,
    // with no writes, sounds, frame or exit test. Each case sets only what differs.
    struct Expect {
        PressAction action;
        int playerX = 0;
        std::int16_t facing = Facing::Right;
        Writes writes{};
        std::vector<PlaySound> sounds{};
        Held held{};
        bool drawsFrame = false;
        bool exitTest = false;
    };
    struct Case {
        const char* what;
        std::string row;
        PlayInput input;
        Held held;
        Expect expect;
    };
    using enum PlayInput;
    using A = PressAction;
    // Turning toward the board's edge, or toward a box that would go past it, changes only the
    // facing. A push leaves the player at x 0 and tests no exit. A door without its key draws a
    // frame but tests no exit. At 32767 bombs an Explosive is refused yet still sounds Retrieve
    // and stays. Space, Tick and another key leave the player facing Up.
    const Case cases[] = {
        {"walk", "@.", Right, {}, {.action = A::Walked, .playerX = 1, .drawsFrame = true, .exitTest = true}},
        {"bump a wall", "@#", Right, {}, {.action = A::Bumped, .drawsFrame = true, .exitTest = true}},
        {"turn at the board's edge", "@.", Up, {}, {.action = A::Turned, .facing = Facing::Up}},
        {"push a box",
         "@X.",
         Right,
         {},
         {.action = A::Pushed,
          .writes = {{1, 0, Floor}, {2, 0, Box}},
          .sounds = {PlaySound::Action},
          .drawsFrame = true}},
        {"a box against a wall", "@X#", Right, {}, {.action = A::Bumped, .drawsFrame = true, .exitTest = true}},
        {"a box against the board's edge", "X@", Left, {}, {.action = A::Turned, .playerX = 1, .facing = Facing::Left}},
        {"a door without its key", "@D", Right, {}, {.action = A::Locked, .drawsFrame = true}},
        {"a door with its key",
         "@D",
         Right,
         {.blueKey = true},
         {.action = A::Opened, .writes = {{1, 0, Floor}}, .sounds = {PlaySound::Door}, .drawsFrame = true}},
        {"a key",
         "@k",
         Right,
         {},
         {.action = A::Taken,
          .writes = {{1, 0, Floor}},
          .sounds = {PlaySound::Key},
          .held = {.blueKey = true},
          .drawsFrame = true}},
        {"an Explosive",
         "@*",
         Right,
         {.bombs = 4},
         {.action = A::Taken,
          .writes = {{1, 0, Floor}},
          .sounds = {PlaySound::Retrieve},
          .held = {.bombs = 5},
          .drawsFrame = true}},
        {"an Explosive beyond the count",
         "@*",
         Right,
         {.bombs = 32767},
         {.action = A::Refused, .sounds = {PlaySound::Retrieve}, .held = {.bombs = 32767}}},
        {"Space with a bomb",
         ".@",
         Space,
         {.bombs = 2},
         {.action = A::Laid, .playerX = 1, .facing = Facing::Up, .held = {.bombs = 1}, .exitTest = true}},
        {"Space without one",
         ".@",
         Space,
         {},
         {.action = A::Nothing, .playerX = 1, .facing = Facing::Up, .exitTest = true}},
        {"a tick with no bomb lit",
         "@",
         Tick,
         {.bombs = 1},
         {.action = A::Nothing, .facing = Facing::Up, .held = {.bombs = 1}}},
        {"another key", "@", OtherKey, {}, {.action = A::Nothing, .facing = Facing::Up, .exitTest = true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TinyBoard board({c.row});
        // The carried items are set before the step, since the outcomes for doors, Explosives and
        // Space depend on them.
        board.position.numBombs = c.held.bombs;
        board.position.HasKey[KeyColour::Blue] = c.held.blueKey ? True16 : False16;

        const PressOutcome out = StepOf(board.cells, board.position, c.input).press;
        EXPECT_EQ(out.action, c.expect.action);
        EXPECT_EQ(out.after.PlayerX, c.expect.playerX);
        // One row, so the player's y is always 0.
        EXPECT_EQ(out.after.PlayerY, 0);
        EXPECT_EQ(out.after.intFacing, c.expect.facing);
        EXPECT_EQ(WritesOf(out.cells), c.expect.writes);
        EXPECT_EQ(ListOf(out.sounds), c.expect.sounds);
        EXPECT_EQ(HeldAt(out.after), c.expect.held);
        EXPECT_EQ(out.drawsFrame, c.expect.drawsFrame);
        EXPECT_EQ(out.exitTest, c.expect.exitTest);
    }
}

TEST(PlayStepTest, AWalkRevealsTheCellsAroundItsTargetThatLieOnTheBoard)
{
    // The player at (1, 0) walks left to (0, 0).
    const TinyBoard board({".@", ".."});
    const PressOutcome out = StepOf(board.cells, board.position, PlayInput::Left).press;
    std::vector<std::pair<int, int>> revealed;
    for (const CellAt& cell : out.revealed) revealed.emplace_back(cell.x, cell.y);
    // Only the cells around (0, 0) that lie on the board are revealed, in x-then-y order.
    // Neighbours at -1 are left out.
    EXPECT_EQ(revealed, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    EXPECT_TRUE(out.recentres);
}

TEST(PlayStepTest, ABombLaidBurnsUntilTheFrameThatTakesItsFuseToOneAndThenClearsTheBoxesAroundIt)
{
    // The bomb is laid where the player stands, at (0, 1). The blast block around it runs from x
    // -1 to 1 and y 0 to 2. The boxes at (0, 0), (0, 2) and (1, 2) go, and the wall at (1, 0)
    // stays. The boxes at x 2 and 3 lie outside the block.
    TinyBoard board({
        "X#X.",
        "@.X.",
        "XX.X",
    });
    board.position.numBombs = 1;
    const StepOutcome laid = StepOf(board.cells, board.position, PlayInput::Space);
    ASSERT_EQ(laid.press.action, PressAction::Laid);
    EXPECT_EQ(laid.after.bombX, 0);
    EXPECT_EQ(laid.after.bombY, 1);
    EXPECT_EQ(laid.after.bombFuse, PlayRules::FuseAtLaying);
    // The last HUD change of the laying press switches the timer on.
    EXPECT_EQ(ListOf(laid.press.hud).back().change, HudChange::TimerOn);

    PlayPosition position = laid.after;
    // Each tick before the blast burns the fuse by exactly one and flips the blink, without
    // blasting.
    for (int frame = 1; frame < PlayRules::FramesToBlast; ++frame) {
        const StepOutcome tick = StepOf(board.cells, position, PlayInput::Tick);
        ASSERT_FALSE(tick.frame.blasted) << "frame " << frame;
        EXPECT_TRUE(tick.frame.burns);
        EXPECT_EQ(tick.press.action, PressAction::Ticked);
        EXPECT_NE(tick.after.bombBlink, position.bombBlink);
        EXPECT_EQ(tick.after.bombFuse, position.bombFuse - 1);
        position = tick.after;
    }
    const StepOutcome blast = StepOf(board.cells, position, PlayInput::Tick);
    EXPECT_TRUE(blast.frame.blasted);
    // The block runs off the board on the left; the wall in it stays, the boxes beyond it stay.
    EXPECT_EQ(WritesOf(blast.frame.cleared), (Writes{{0, 0, Floor}, {0, 2, Floor}, {1, 2, Floor}}));
    // The frame reports the fuse at BlastFuse while after already holds a lower one, as the next
    // check shows.
    EXPECT_EQ(blast.frame.fuse, PlayRules::BlastFuse) << "the fuse as the animation begins";
    EXPECT_EQ(ListOf(blast.frame.sounds), std::vector<PlaySound>{PlaySound::Bomb});
    EXPECT_EQ(ListOf(blast.frame.hud).back().change, HudChange::TimerOff);
    EXPECT_FALSE(blast.after.timerOn);
    EXPECT_LT(blast.after.bombFuse, PlayRules::BlastFuse);
}

TEST(PlayStepTest, ABoxPushedInTheFrameOfTheBlastIsClearedWhereItLands)
{
    TinyBoard board({"@X..."});
    PlayPosition position = board.position;
    position.bombX = 3;
    position.bombY = 0;
    // BlastFuse + 1 makes this press's own frame the one that blasts.
    position.bombFuse = PlayRules::BlastFuse + 1;
    position.timerOn = true;

    const StepOutcome out = StepOf(board.cells, position, PlayInput::Right);
    EXPECT_EQ(out.press.action, PressAction::Pushed);
    EXPECT_TRUE(out.frame.blasted);
    EXPECT_EQ(WritesOf(out.press.cells), (Writes{{1, 0, Floor}, {2, 0, Box}}));
    // The press's writes come first. The blast then clears the box where it lands at (2, 0),
    // inside the block around (3, 0).
    EXPECT_EQ(WritesOf(out.frame.cleared), (Writes{{2, 0, Floor}}));
}

// A frame drawn for its own sake (a resize, a set-up) burns a lit fuse like any other and tests no exit;
// the keys that reach the exit test win on the exit.
TEST(PlayStepTest, AFrameOfItsOwnBurnsTheFuseAndOnlyKeysWinOnTheExit)
{
    // The player starts at (1, 0), which is also the exit below.
    const TinyBoard board({".@."});
    PlayPosition lit = board.position;
    lit.bombX = 2;
    lit.bombFuse = 10;
    lit.timerOn = true;
    const CellAt exit{1, 0};
    const StepOutcome frame = PlayStep::Step(board.cells, lit, PlayInput::Frame, exit);
    EXPECT_TRUE(frame.press.drawsFrame);
    EXPECT_TRUE(frame.frame.burns);
    // A Frame burns the lit fuse from 10 to 9.
    EXPECT_EQ(frame.after.bombFuse, 9);
    EXPECT_FALSE(frame.wins) << "standing on the exit, but a frame is no key";

    struct Case {
        PlayInput input;
        bool wins;
    };
    // Left steps off the exit to (0, 0). Down bumps the undrawn wall and stays on the exit. Space,
    // with no bomb, does nothing but still tests the exit, and so does another key. A tick never
    // tests the exit.
    for (const Case c : {Case{PlayInput::Left, false}, Case{PlayInput::Down, true}, Case{PlayInput::Space, true},
                         Case{PlayInput::OtherKey, true}, Case{PlayInput::Tick, false}}) {
        SCOPED_TRACE(static_cast<int>(c.input));
        EXPECT_EQ(PlayStep::Step(board.cells, board.position, c.input, exit).wins, c.wins);
    }
}

}  // namespace
}  // namespace corridane
