// The arrow keys and the item rule: walking, bumping, keys and doors, boxes, the board's edge, the exit.
#include "GameFixture.h"
#include "rules/PlayStep.h"

namespace corridane::gametest {
namespace {

using Log = std::vector<std::string>;

// Adds nothing to GameFixture; it only names the suite for movement tests.
class MovementTest : public GameFixture {};

// What an outcome asks of the game besides the position: its sounds and HUD changes, in order.
Log EffectsOf(const PressOutcome& out)
{
    // Indexed by the HUD change's integer value, so the order of these names must follow the order
    // of that enumeration.
    static constexpr const char* Changes[] = {"ShowKey",     "HideKey", "ShowBombCounter",
                                              "CounterText", "TimerOn", "TimerOff"};
    Log effects;
    // All sounds are listed before all HUD changes, so an expected log names the wave file first
    // whatever order the engine produced them in.
    for (const PlaySound sound : out.sounds) effects.push_back(PlayStep::WaveFile(sound));
    for (const HudEvent& event : out.hud) {
        std::string change = Changes[static_cast<int>(event.change)];
        // The colour is appended only when it is not negative: ShowKey with colour 0 becomes
        // "ShowKey 0", a bomb counter change stays a bare name.
        if (event.colour >= 0) change += " " + std::to_string(event.colour);
        effects.push_back(change);
    }
    return effects;
}

// The item rule of every kind of cell, as the engine decides it for a press into that cell.
TEST(CheckItemTest, EveryCodeWithAndWithoutItsKey)
{
    // Marks a row in which no key is held before the press.
    constexpr int None = -1;
    struct Row {
        std::int16_t code;
        int keyHeld;  // KeyColour held before, or None
        PressAction action;
        Log effects;
        // The HasKey array after the press, -1 where a key is held and 0 where none is.
        std::array<std::int16_t, 4> keysAfter;
        std::int16_t bombsAfter;
    };
    using enum PressAction;
    // Doors open only with the key of their colour and use it up: code 1000 with Blue held opens
    // and hides key 0, with Red held it stays locked and the red key is kept; taking key 2000
    // while already holding Blue leaves just Blue held.
    const Row rows[] = {
        {1000, KeyColour::Blue, Opened, {"door.wav", "HideKey 0"}, {0, 0, 0, 0}, 0},
        {1000, KeyColour::Red, Locked, {}, {0, -1, 0, 0}, 0},
        {2000, None, Taken, {"key.wav", "ShowKey 0"}, {-1, 0, 0, 0}, 0},
        {2000, KeyColour::Blue, Taken, {"key.wav", "ShowKey 0"}, {-1, 0, 0, 0}, 0},
        {3000, KeyColour::Red, Opened, {"door.wav", "HideKey 1"}, {0, 0, 0, 0}, 0},
        {3000, None, Locked, {}, {0, 0, 0, 0}, 0},
        {4000, None, Taken, {"key.wav", "ShowKey 1"}, {0, -1, 0, 0}, 0},
        {5000, KeyColour::Green, Opened, {"door.wav", "HideKey 2"}, {0, 0, 0, 0}, 0},
        {5000, KeyColour::Yellow, Locked, {}, {0, 0, 0, -1}, 0},
        {6000, None, Taken, {"key.wav", "ShowKey 2"}, {0, 0, -1, 0}, 0},
        {7000, KeyColour::Yellow, Opened, {"door.wav", "HideKey 3"}, {0, 0, 0, 0}, 0},
        {7000, None, Locked, {}, {0, 0, 0, 0}, 0},
        {8000, None, Taken, {"key.wav", "ShowKey 3"}, {0, 0, 0, -1}, 0},
        {9000, None, Nothing, {}, {0, 0, 0, 0}, 0},  // a box: the press tries to push it
        {10000, None, Taken, {"retrieve.wav", "ShowBombCounter", "CounterText"}, {0, 0, 0, 0}, 1},
        {11000, None, Nothing, {}, {0, 0, 0, 0}, 0},
        {12000, None, Nothing, {}, {0, 0, 0, 0}, 0},
        {0, None, Nothing, {}, {0, 0, 0, 0}, 0},
        {550, None, Nothing, {}, {0, 0, 0, 0}, 0},
        {1500, None, Nothing, {}, {0, 0, 0, 0}, 0},
        {-1, None, Nothing, {}, {0, 0, 0, 0}, 0},
        {-300, None, Nothing, {}, {0, 0, 0, 0}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("code " + std::to_string(row.code) + " key held " + std::to_string(row.keyHeld));
        PlayPosition before;
        // The default position holds no key and no bombs; one key is set here by its colour's
        // index.
        if (row.keyHeld != None) before.HasKey[static_cast<std::size_t>(row.keyHeld)] = True16;

        // CheckItem takes the position before the press and returns the one after, so the rows
        // need no board.
        const PressOutcome out = PlayStep::CheckItem(before, row.code);
        EXPECT_EQ(out.action, row.action);
        EXPECT_EQ(EffectsOf(out), row.effects);
        EXPECT_EQ(out.after.HasKey, row.keysAfter);
        EXPECT_EQ(out.after.numBombs, row.bombsAfter);
    }
}

TEST_F(MovementTest, AnExplosiveBeyondTheBombCountEndsTheKeySilently)
{
    Play({"S*"});
    // 32767 is the largest std::int16_t, so the pick-up cannot raise the count.
    state.numBombs = 32767;
    Press("R");
    // The retrieve sound still plays, but there are no HUD changes and no Present, and the
    // explosive stays in its cell.
    EXPECT_EQ(services.log, Log{"PlayWave retrieve.wav"});
    EXPECT_EQ(state.numBombs, 32767);
    EXPECT_EQ(Cell(1, 0), CellCode::Explosive);
}

TEST_F(MovementTest, WalkingRevealsTheBlockRecentresAndDrawsOnce)
{
    Play(
        {
            "######",
            "#S...#",
            "######",
        },
        10, 20);  // entrance (11, 21)
    Press("R");
    EXPECT_EQ(Player(), std::make_pair(12, 21));
    EXPECT_EQ(state.intFacing, Facing::Right);
    // The view is recentred from the player's cell: 12 * 25 - 320 = -20 across and 21 * 25 - 240 =
    // 285 down.
    EXPECT_EQ(state.header.MapX, 12 * 25 - 320);
    EXPECT_EQ(state.header.MapY, 21 * 25 - 240);
    // The block revealed reaches one cell around the new position (12, 21): the diagonal (13, 22)
    // is seen, but (14, 21), two cells away, is not.
    EXPECT_EQ(state.Seen.At(13, 22), True16);
    EXPECT_EQ(state.Seen.At(14, 21), False16);
    EXPECT_EQ(services.log, Log{"Present"});
}

TEST_F(MovementTest, WhatTheTargetCellDoesToAStep)
{
    struct Case {
        char cell;
        bool walks;
    };
    const Case cases[] = {{'.', true}, {'~', true}, {'#', false}, {'_', false}, {'1', false}, {'2', false}};
    // Each case gets its own numbered level, so a step in one case cannot leave the board changed
    // for the next.
    int level = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("cell '") + c.cell + "'");
        WriteNumbered(level, {std::string("S") + c.cell});
        SelectLevel(std::to_string(level++));
        // The code is read before the press, so the check compares exactly what the cell held.
        const std::int16_t code = Cell(1, 0);
        // Cleared so calls made while the level loads are not counted.
        services.ClearLog();

        Press("R");
        EXPECT_EQ(Player(), std::make_pair(c.walks ? 1 : 0, 0));
        EXPECT_EQ(state.intFacing, Facing::Right);
        EXPECT_EQ(Cell(1, 0), code) << "a step never changes the code";
        // Walking and blocked steps alike draw once and play no sound.
        EXPECT_EQ(services.log, Log{"Present"});
    }
}

TEST_F(MovementTest, AKeyIsTakenByTheFirstPressAndWalkedIntoByTheSecond)
{
    // The first press into the key takes it and leaves the player where they stand; only the
    // second press walks onto the cell it freed.
    Play({"Sb."});
    Press("R");
    EXPECT_EQ(services.log, (Log{"PlayWave key.wav", "Show picBlue", "Present"}));
    EXPECT_EQ(Cell(1, 0), CellCode::Floor);
    EXPECT_EQ(Player(), std::make_pair(0, 0));
    EXPECT_EQ(state.HasKey[KeyColour::Blue], True16);
    EXPECT_TRUE(logic.Hud().IsVisible(GameControl::picBlue));
    Press("R");
    EXPECT_EQ(Player(), std::make_pair(1, 0));
}

TEST_F(MovementTest, AKeyOpensOneDoorOfItsColour)
{
    Play({"SrR.R."});
    // Taking the key and opening the door each leave the player in place, so three presses end at
    // (1, 0) with the first door gone.
    Press("RRR");  // take the key, walk, open the door
    EXPECT_EQ(Cell(2, 0), CellCode::Floor);
    EXPECT_EQ(Player(), std::make_pair(1, 0));
    EXPECT_EQ(state.HasKey[KeyColour::Red], False16);
    EXPECT_FALSE(logic.Hud().IsVisible(GameControl::picRed));

    services.ClearLog();
    // The key was used up by the first door, so the second red door at (4, 0) stays shut.
    Press("RRR");  // walk twice, then the second red door is locked
    EXPECT_EQ(Player(), std::make_pair(3, 0));
    EXPECT_EQ(Cell(4, 0), CellCode::RedDoor);
    EXPECT_EQ(services.log, (Log{"Present", "Present", "Present"})) << "a locked door is drawn without a sound";
}

TEST_F(MovementTest, AFreeBoxIsPushedOneCell)
{
    // The push moves the box into the floor behind it while the player stays put; the box's new
    // cell becomes seen.
    Play({"Sx.."});
    Press("R");
    EXPECT_EQ(services.log, (Log{"PlayWave action.wav", "Present"}));
    EXPECT_EQ(Cell(1, 0), CellCode::Floor);
    EXPECT_EQ(Cell(2, 0), CellCode::MoveableBox);
    EXPECT_EQ(state.Seen.At(2, 0), True16);
    EXPECT_EQ(Player(), std::make_pair(0, 0));
    Press("R");
    EXPECT_EQ(Player(), std::make_pair(1, 0));
}

TEST_F(MovementTest, ABoxAgainstAnythingButFloorStays)
{
    int level = 1;
    // Wall, door, key, explosive, another box and '1' all stop the box; both cells keep their
    // codes and the press only draws.
    for (char behind : {'#', 'B', 'b', '*', 'x', '1'}) {
        SCOPED_TRACE(std::string("behind the box '") + behind + "'");
        WriteNumbered(level, {std::string("Sx") + behind});
        SelectLevel(std::to_string(level++));
        const std::int16_t code = Cell(2, 0);
        services.ClearLog();

        Press("R");
        EXPECT_EQ(services.log, Log{"Present"});
        EXPECT_EQ(Cell(1, 0), CellCode::MoveableBox);
        EXPECT_EQ(Cell(2, 0), code);
        EXPECT_EQ(Player(), std::make_pair(0, 0));
    }
}

TEST_F(MovementTest, TheBoardsEdgeOnlyTurnsThePlayer)
{
    // The entrance is the exit, in the corner: reaching the exit test would win.
    Play({
        "X.",
        "..",
    });
    int revealed = 0;
    // Cells are counted one by one; seen cells hold True16.
    for (std::int16_t v : state.Seen.Cells()) revealed += v == True16;
    // The block is clipped at the board's corner, so a 2 by 2 map reveals 4 cells.
    EXPECT_EQ(revealed, 4) << "only the cells of the block that exist";

    Press("L");
    EXPECT_EQ(state.intFacing, Facing::Left);
    Press("U");
    EXPECT_EQ(state.intFacing, Facing::Up);
    // A press off the board turns the player without a sound or a draw, and the player standing on
    // the exit does not win.
    EXPECT_TRUE(services.log.empty());
    EXPECT_EQ(state.blnPlaying, True16);
}

TEST_F(MovementTest, ABoxOnTheEdgeCannotBePushedOff)
{
    // The map starts at (198, 5), so the box sits at (200, 5) and the cell past it is outside the
    // board.
    Play({"S.x"}, 198, 5);
    Press("RR");
    EXPECT_EQ(Player(), std::make_pair(199, 5));
    EXPECT_EQ(Cell(200, 5), CellCode::MoveableBox);
    EXPECT_EQ(services.log, Log{"Present"}) << "only the walk draws";
}

TEST_F(MovementTest, AnEntranceOnTheExitIsWonByTheFirstKeyThatReachesTheExitTest)
{
    // The player starts on the exit X, with a wall above, the door B to the left, the key b to the
    // right and floor below.
    const std::vector<std::string> rows = {
        "###",
        "BXb",
        "#.#",
        "###",
    };
    struct Case {
        char key;
        bool wins;
    };
    const Case cases[] = {
        {'U', true},   // bump into the wall
        {'B', true},   // Space without a bomb
        {'A', true},   // any other key
        {'R', false},  // the key is taken
        {'L', false},  // a locked door
        {'D', false},  // the walk leaves the exit
    };
    int level = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("key ") + c.key);
        WriteNumbered(level, rows);
        SelectLevel(std::to_string(level++));
        Press(std::string(1, c.key));
        // blnPlaying set to False16 marks a win.
        EXPECT_EQ(state.blnPlaying, c.wins ? False16 : True16);
    }
}

TEST_F(MovementTest, TwoExplosivesMakeTheCounterReadTwo)
{
    Play({"S**"});
    // Take the first explosive, walk onto its cell, then take the second.
    Press("RRR");
    EXPECT_EQ(state.numBombs, 2);
    EXPECT_EQ(logic.Hud().CounterText(), "2x");
    EXPECT_TRUE(logic.Hud().IsVisible(GameControl::picBomb));
    EXPECT_TRUE(logic.Hud().IsVisible(GameControl::picDisplay));
}

}  // namespace
}  // namespace corridane::gametest
