// Undo and redo of steps in play: what a step is, what undo and redo restore, when they do nothing.
#include "GameFixture.h"
#include "game/HeadlessGame.h"
#include "game/RunFeed.h"

#include <random>

namespace corridane::gametest {
namespace {

// The part of the board that the levels of these tests use, with room around them: the cells compared.
constexpr int PlayRegion = 32;

// Everything a player could tell apart about the level in play, read straight from the logic.
struct PlayState {
    std::vector<std::int16_t> maze;
    std::vector<std::int16_t> seen;
    std::vector<int> numbers;
    std::vector<bool> visible;
    std::string counter;
    bool timer = false;

    bool operator==(const PlayState&) const = default;
};

PlayState Capture(const fGame& logic, const CellGrid& maze)
{
    const GameState& s = logic.State;
    PlayState state;
    for (int x = 0; x < PlayRegion; ++x) {
        for (int y = 0; y < PlayRegion; ++y) {
            state.maze.push_back(*maze.At(x, y));
            state.seen.push_back(*s.Seen.At(x, y));
        }
    }
    state.numbers = {s.numBombs,   s.PlayerX,   s.PlayerY,     s.intFacing,  s.HasKey[0], s.HasKey[1],
                     s.HasKey[2],  s.HasKey[3], s.bombX,       s.bombY,      s.bombFuse,  s.bombBlink,
                     s.blnPlaying, s.intLevel,  s.header.MapX, s.header.MapY};
    for (int i = 0; i < GameHud::ControlCount; ++i)
        state.visible.push_back(logic.Hud().IsVisible(static_cast<GameControl>(i)));
    state.counter = logic.Hud().CounterText();
    state.timer = logic.Hud().BombTimerOn();
    return state;
}

// Names the first difference, so that a failure says what was not put back.
::testing::AssertionResult Same(const PlayState& actual, const PlayState& expected)
{
    if (actual == expected) return ::testing::AssertionSuccess();
    for (std::size_t i = 0; i < expected.maze.size(); ++i) {
        const int x = static_cast<int>(i) / PlayRegion, y = static_cast<int>(i) % PlayRegion;
        if (actual.maze[i] != expected.maze[i])
            return ::testing::AssertionFailure()
                   << "cell " << x << "," << y << " is " << actual.maze[i] << ", not " << expected.maze[i];
        if (actual.seen[i] != expected.seen[i])
            return ::testing::AssertionFailure() << "fog at " << x << "," << y << " is " << actual.seen[i];
    }
    static constexpr const char* Names[] = {"numBombs",   "PlayerX",  "PlayerY", "intFacing", "HasKey0",  "HasKey1",
                                            "HasKey2",    "HasKey3",  "bombX",   "bombY",     "bombFuse", "bombBlink",
                                            "blnPlaying", "intLevel", "MapX",    "MapY"};
    for (std::size_t i = 0; i < expected.numbers.size(); ++i)
        if (actual.numbers[i] != expected.numbers[i])
            return ::testing::AssertionFailure()
                   << Names[i] << " is " << actual.numbers[i] << ", not " << expected.numbers[i];
    for (std::size_t i = 0; i < expected.visible.size(); ++i)
        if (actual.visible[i] != expected.visible[i])
            return ::testing::AssertionFailure() << "HUD control " << i << " visibility";
    if (actual.counter != expected.counter) return ::testing::AssertionFailure() << "counter " << actual.counter;
    return ::testing::AssertionFailure() << "bomb timer " << (actual.timer ? "on" : "off");
}

class StepUndoTest : public GameFixture {
protected:
    // U D L R the arrows, B Space, T a bomb timer tick, Z undo, Y redo.
    void Feed(const std::string& keys)
    {
        for (char key : keys) {
            if (key == 'T') logic.tmrBomb_Timer();
            else if (key == 'Z') logic.UndoStep();
            else if (key == 'Y') logic.RedoStep();
            else Press(std::string(1, key));
        }
    }
    PlayState Now() const { return Capture(logic, game.Maze); }

    // The kept steps, replayed in a game of their own from the level at their start, reach the player's cell
    // and the grid of this game.
    void ExpectKeptStepsReplayToTheGame()
    {
        HeadlessGame replay(folder, HeadlessGame::Frames::Counted);
        ASSERT_TRUE(replay.StartCustomLevel(logic.LevelAtStart()));
        for (const std::string& step : logic.KeptSteps())
            for (const char letter : step) RunFeed::Feed(replay.logic, letter);
        EXPECT_EQ(std::make_pair(int{replay.logic.State.PlayerX}, int{replay.logic.State.PlayerY}), Player());
        EXPECT_EQ(replay.game.Maze.Cells(), game.Maze.Cells());
    }

    // Starts rows as a new level, once the bomb of an earlier level (which set-up leaves lit) has blown up.
    // Select Level alternates between levels 1 and 2, since it does nothing for the level already in play.
    void Start(const std::vector<std::string>& rows)
    {
        while (logic.Hud().BombTimerOn()) logic.tmrBomb_Timer();
        const int level = state.intLevel == 1 ? 2 : 1;
        WriteNumbered(level, rows);
        SelectLevel(std::to_string(level));
        ASSERT_EQ(state.blnPlaying, True16);
        services.ClearLog();
    }
};

// Take the Explosive at (2, 1) and stand on it: a bomb laid there blows up the box at (3, 2).
const std::vector<std::string> BombRange = {"#####", "#S*.#", "###x#", "#####"};

enum class Expect {
    Restores,  // the step is undone to the state before its press and redone to the state after it
    Nothing,   // undo and redo leave the state alone
};

struct UndoCase {
    const char* name;
    std::vector<std::string> rows;
    std::string before;  // keys played first
    char step;           // the key press under test
    std::string ticks;   // bomb timer ticks after it
    Expect expect;
    // Holds when the press and its ticks did what the case is about, so the case cannot pass vacuously.
    bool (*happened)(const GameState&, const CellGrid&);
};

const UndoCase UndoCases[] = {
    {"a push",
     {"#####", "#Sx.#", "#####"},
     "",
     'R',
     "",
     Expect::Restores,
     [](const GameState&, const CellGrid& m) { return m.At(3, 1) == CellCode::MoveableBox; }},
    {"a key pickup",
     {"####", "#Sb#", "####"},
     "",
     'R',
     "",
     Expect::Restores,
     [](const GameState& s, const CellGrid& m) { return m.At(2, 1) == CellCode::Floor && s.HasKey[0] == True16; }},
    {"a door",
     {"######", "#SbB.#", "######"},
     "RR",
     'R',
     "",
     Expect::Restores,
     [](const GameState& s, const CellGrid& m) { return m.At(3, 1) == CellCode::Floor && s.HasKey[0] == False16; }},
    {"an Explosive",
     {"####", "#S*#", "####"},
     "",
     'R',
     "",
     Expect::Restores,
     [](const GameState& s, const CellGrid&) { return s.numBombs == 1; }},
    {"a walk that reveals",
     {"######", "#S...#", "######"},
     "",
     'R',
     "",
     Expect::Restores,
     [](const GameState& s, const CellGrid&) { return s.PlayerX == 2 && s.Seen.At(3, 1) == True16; }},
    {"a bomb laid", BombRange, "RR", 'B', "", Expect::Restores,
     [](const GameState& s, const CellGrid&) { return s.bombFuse == fGame::BombFuseFrames; }},
    {"a bump whose frame sets the blast off", BombRange, "RRB" + std::string(48, 'T'), 'U', "", Expect::Restores,
     [](const GameState& s, const CellGrid& m) { return m.At(3, 2) == CellCode::Floor && s.bombFuse == 0; }},
    // The push's own frame sets the blast off, which clears the box the push has just moved to (3, 2): the
    // step changes that cell twice, and undo must leave it as it was before the first change.
    {"a push whose frame blasts the pushed box",
     {"#######", "#.*...#", "#Sx..E#", "#######"},
     "URRBLD" + std::string(46, 'T'),
     'R',
     "",
     Expect::Restores,
     [](const GameState& s, const CellGrid& m) {
         return s.PlayerX == 1 && s.PlayerY == 2 && s.bombFuse == 0 && m.At(2, 2) == CellCode::Floor &&
                m.At(3, 2) == CellCode::Floor;
     }},
    {"an undo across the blast", BombRange, "RR", 'B', std::string(49, 'T'), Expect::Restores,
     [](const GameState& s, const CellGrid& m) { return m.At(3, 2) == CellCode::Floor && s.bombFuse == 0; }},
    {"an undo during the fuse", BombRange, "RRB", 'L', std::string(10, 'T'), Expect::Restores,
     [](const GameState& s, const CellGrid&) { return s.PlayerX == 1 && s.bombFuse == fGame::BombFuseFrames - 11; }},
    {"an undo after a win",
     {"####", "#SE#", "####"},
     "",
     'R',
     "",
     Expect::Nothing,
     [](const GameState& s, const CellGrid&) { return s.blnPlaying == False16; }},
    {"a bump into the wall already faced",
     {"###", "#S#", "###"},
     "",
     'D',
     "",
     Expect::Nothing,
     [](const GameState& s, const CellGrid&) { return s.intFacing == Facing::Down; }},
    {"Space with no bomb",
     {"###", "#S#", "###"},
     "",
     'B',
     "",
     Expect::Nothing,
     [](const GameState& s, const CellGrid&) { return s.bombFuse == 0; }},
};

TEST_F(StepUndoTest, EachKindOfStepIsUndoneAndRedoneExactly)
{
    for (const UndoCase& c : UndoCases) {
        SCOPED_TRACE(c.name);
        Start(c.rows);
        Feed(c.before);
        const PlayState before = Now();
        Feed(std::string(1, c.step));
        const PlayState afterPress = Now();
        Feed(c.ticks);
        const PlayState afterTicks = Now();
        ASSERT_TRUE(c.happened(state, game.Maze));

        Feed("Z");
        if (c.expect == Expect::Nothing) {
            EXPECT_TRUE(Same(Now(), afterTicks));
            Feed("Y");
            EXPECT_TRUE(Same(Now(), afterTicks));
            continue;
        }
        EXPECT_TRUE(Same(Now(), before)) << "undo";
        Feed("Y");
        EXPECT_TRUE(Same(Now(), afterPress)) << "redo";
        Feed("Z");
        EXPECT_TRUE(Same(Now(), before)) << "undo again";
    }
}

TEST_F(StepUndoTest, ANewStepEmptiesTheRedoListAndUndoGoesBackThroughIt)
{
    Play({"######", "#S...#", "#.####", "######"});
    const PlayState start = Now();
    Feed("R");
    const PlayState right = Now();
    Feed("Z");
    Feed("D");  // a new step where the undone one was
    const PlayState down = Now();
    Feed("Y");
    EXPECT_TRUE(Same(Now(), down)) << "nothing left to redo";
    Feed("Z");
    EXPECT_TRUE(Same(Now(), start));
    Feed("Z");
    EXPECT_TRUE(Same(Now(), start)) << "the undone step is gone for good";
    EXPECT_FALSE(Same(right, start));
}

// The blast that the ticks after one step set off lies between that step and the next: undoing both takes
// it back, redoing both brings it again, and once a step has been redone its old ticks are gone.
TEST_F(StepUndoTest, TheTicksBetweenTwoStepsAreUndoneAndRedoneWithThem)
{
    Start(BombRange);
    Feed("RR");
    const PlayState start = Now();
    Feed("B");
    const PlayState laid = Now();
    Feed(std::string(49, 'T') + "L");
    ASSERT_EQ(game.Maze.At(3, 2), CellCode::Floor);
    const PlayState walked = Now();

    Feed("ZZ");
    EXPECT_TRUE(Same(Now(), start));
    Feed("YY");
    EXPECT_TRUE(Same(Now(), walked)) << "the blast comes back between the two steps";

    Feed("ZZY");
    EXPECT_TRUE(Same(Now(), laid));
    Feed("L");  // this time before the blast
    const PlayState walkedEarly = Now();
    ASSERT_EQ(game.Maze.At(3, 2), CellCode::MoveableBox);
    Feed("ZZYY");
    EXPECT_TRUE(Same(Now(), walkedEarly)) << "the blast of the first walk is no part of the second";
}

TEST_F(StepUndoTest, TheKeptStepsCarryTheirTicksAndWithoutTheLastKTheyGiveTheRunOfKUndos)
{
    Start(BombRange);
    Feed(
        "RRB"
        "TTT"
        "L"
        "TT");
    using Steps = std::vector<std::string>;
    EXPECT_EQ(logic.KeptSteps(), (Steps{"R", "R", "BTTT", "LTT"}));
    // After an undo the ticks of the step now newest are part of the state; after a redo they are not.
    Feed("Z");
    EXPECT_EQ(logic.KeptSteps(), (Steps{"R", "R", "BTTT"}));
    Feed("Y");
    EXPECT_EQ(logic.KeptSteps(), (Steps{"R", "R", "BTTT", "L"}));
    Feed("ZZ");
    EXPECT_EQ(logic.KeptSteps(), (Steps{"R", "R"}));
}

TEST_F(StepUndoTest, UndoAndRedoDrawOneStillFrameAndPlayNoSound)
{
    Play(BombRange);
    Feed("RRB");
    Feed("TTT");  // the last tick showed the bomb
    const std::int16_t fuse = state.bombFuse;
    Feed("L");
    services.ClearLog();

    Feed("Z");
    EXPECT_EQ(services.log, std::vector<std::string>{"Present"}) << "one frame, no sound, no music change";
    EXPECT_EQ(state.bombFuse, fuse) << "the redraw burns no fuse";
    services.ClearLog();
    Feed("Y");
    EXPECT_EQ(services.log, std::vector<std::string>{"Present"});
    EXPECT_EQ(state.bombFuse, fuse - 1) << "as the press left it";
}

TEST_F(StepUndoTest, HudChangesOfAStepAreUndoneWithIt)
{
    Play({"######", "#S*..#", "######"});
    Feed("RRB");  // take the Explosive, walk, lay it: the counter shows, then reads 0x, the timer runs
    services.ClearLog();
    Feed("ZZ");
    EXPECT_EQ(services.log, (std::vector<std::string>{"Timer off 15", "Counter 1x", "Present", "Present"}));
    services.ClearLog();
    Feed("Z");
    EXPECT_EQ(services.log, (std::vector<std::string>{"Hide picBomb", "Hide picDisplay", "Present"}))
        << "the counter text was 1x before the Explosive as well";
}

// Each command that reads a level empties both lists; before any level nothing is undone.
TEST_F(StepUndoTest, LevelCommandsEmptyBothLists)
{
    const std::vector<std::string> rows = {"######", "#S...#", "######"};
    WriteLevel(folder / "custom.mze", rows);
    Feed("Z");
    EXPECT_EQ(services.Count("Present"), 0) << "no level yet";

    const std::pair<const char*, std::function<void()>> commands[] = {
        {"Select Level", [&] { SelectLevel(state.intLevel == 1 ? "2" : "1"); }},
        {"Load Custom Level",
         [&] {
             services.fileAnswers.push_back((folder / "custom.mze").string());
             logic.mmCustom_Click();
         }},
        {"Select Level of a level that cannot be read, which reads the level in play again", [&] { SelectLevel("9"); }},
        {"Load Custom Level of a file that cannot be read",
         [&] {
             services.fileAnswers.push_back((folder / "missing.mze").string());
             logic.mmCustom_Click();
         }},
    };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        Start(rows);
        Feed("RRRZ");  // steps to undo and one to redo
        command();
        const PlayState after = Now();
        services.ClearLog();
        Feed("ZY");
        EXPECT_TRUE(Same(Now(), after));
        EXPECT_EQ(services.Count("Present"), 0);
    }
}

struct RestartCase {
    const char* name;
    std::vector<std::string> rows;
    bool custom;       // started with Load Custom Level, which a restart turns into level 1
    std::string keys;  // played before the restart
};

// A restart is a step: undone, the level comes back exactly as it was with its steps, from which the kept
// steps replay it again; redone, it is the level started anew.
TEST_F(StepUndoTest, ARestartUndoneGivesBackTheLevelAsItWasWithItsSteps)
{
    const RestartCase cases[] = {
        {"mid-level, a door opened", {"######", "#SbB.#", "######"}, false, "RRRR"},
        {"a burning fuse", BombRange, false, "RRB" + std::string(10, 'T') + "L"},
        {"after a blast", BombRange, false, "RRB" + std::string(49, 'T') + "L"},
        {"a custom level, restarted as level 1", {"#######", "#S.b..#", "#######"}, true, "RRR"},
    };
    for (const RestartCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start({"####", "#S.#", "####"});
        if (c.custom) {
            WriteLevel(folder / "custom.mze", c.rows);
            services.fileAnswers.push_back((folder / "custom.mze").string());
            logic.mmCustom_Click();
        } else {
            Start(c.rows);
        }
        const LevelData startBefore = logic.LevelAtStart();
        Feed(c.keys.substr(0, c.keys.size() - 1));
        const PlayState beforeLastStep = Now();
        Feed(c.keys.substr(c.keys.size() - 1));
        const PlayState beforeRestart = Now();
        const std::string caption = logic.Hud().Caption();
        const std::vector<std::string> steps = logic.KeptSteps();

        logic.mnuRestart_Click();
        const PlayState restarted = Now();
        ASSERT_FALSE(Same(restarted, beforeRestart)) << "the restart changed the level";
        EXPECT_TRUE(logic.KeptSteps().empty()) << "a restart starts the run anew";

        Feed("Z");
        EXPECT_TRUE(Same(Now(), beforeRestart));
        EXPECT_EQ(logic.Hud().Caption(), caption);
        EXPECT_EQ(logic.KeptSteps(), steps);
        EXPECT_EQ(logic.LevelAtStart().Cells.Cells(), startBefore.Cells.Cells());
        EXPECT_EQ(logic.LevelAtStart().Header, startBefore.Header);
        if (!c.custom && !logic.Hud().BombTimerOn()) {
            // The kept steps replay from the start to the level on screen.
            ExpectKeptStepsReplayToTheGame();
        }

        Feed("Z");
        EXPECT_TRUE(Same(Now(), beforeLastStep)) << "the step before the restart is undone next";
        Feed("YY");
        EXPECT_TRUE(Same(Now(), restarted)) << "and the restart redone";
        EXPECT_TRUE(logic.KeptSteps().empty());
    }
}

TEST_F(StepUndoTest, LevelCommandsThatReadNoLevelKeepBothLists)
{
    const std::vector<std::string> rows = {"######", "#S...#", "######"};
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"Select Level, cancelled", [&] { SelectLevel(""); }},
        {"Select Level, a typo", [&] { SelectLevel("2x"); }},
        {"Select Level, the level in play", [&] { SelectLevel(std::to_string(state.intLevel)); }},
        {"Load Custom Level, cancelled", [&] { logic.mmCustom_Click(); }},
    };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        Start(rows);
        const PlayState start = Now();
        Feed("RRRZ");
        const PlayState afterOneStep = Now();
        command();
        ASSERT_TRUE(Same(Now(), afterOneStep)) << "the command changed nothing";
        Feed("Y");
        EXPECT_EQ(state.PlayerX, 4) << "the step undone is redone";
        Feed("ZZZ");
        EXPECT_TRUE(Same(Now(), start)) << "every step is undone";
    }
}

TEST_F(StepUndoTest, AnUndoDuringTheBlastAnimationIsCarriedOutWhenItEnds)
{
    Play(BombRange);
    Feed("RRB" + std::string(47, 'T'));
    const PlayState beforeStep = Now();
    Feed("L");  // a step that leaves the fuse at 2
    services.pumps = 0;
    bool undoneDuringAnimation = true;
    services.atPump[1] = [&] {
        logic.UndoStep();
        undoneDuringAnimation = state.PlayerX != 1;
    };
    services.atPump[2] = [&] { EXPECT_EQ(state.PlayerX, 1) << "the undo waits for the animation"; };
    Feed("T");  // the blast, pumping events after each explosion frame
    EXPECT_FALSE(undoneDuringAnimation);
    EXPECT_GE(services.pumps, fGame::ExplosionFrames);
    EXPECT_TRUE(Same(Now(), beforeStep)) << "the step is undone with the blast of the tick after it";
    EXPECT_EQ(game.Maze.At(3, 2), CellCode::MoveableBox);
    Feed("Y");
    EXPECT_EQ(state.PlayerX, 1) << "and can be redone";
}

TEST_F(StepUndoTest, AKeyPressedDuringTheBlastIsAStepOfItsOwnThatTheKeptStepsReplay)
{
    Play(BombRange);
    Feed("RRB" + std::string(47, 'T'));
    services.pumps = 0;
    services.atPump[1] = [this] { Feed("L"); };  // pressed while the blast of the R below is shown
    Feed("LR");                                  // the frame of the R sets the bomb off
    ASSERT_EQ(state.bombFuse, 0);
    ASSERT_EQ(Player(), std::make_pair(1, 1));

    ExpectKeptStepsReplayToTheGame();

    Feed("Z");
    EXPECT_EQ(Player(), std::make_pair(2, 1)) << "one undo takes back one key";
}

// Random levels of every kind of cell, played with random keys and ticks: undoing a step just pressed gives
// the state before it and redoing it the state after it; undoing several steps and redoing them walks the
// same states back and forth, whatever ticks, blasts, undos and new steps came in between.
TEST_F(StepUndoTest, RandomPlayIsUndoneAndRedoneStateForState)
{
    constexpr const char* Cells = "......##xx**bBrRgGyY";
    constexpr const char* Keys = "UDLRUDLRUDLRBTTTTT";
    for (unsigned seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        std::vector<std::string> rows(14, std::string(20, '#'));
        for (int r = 1; r < 13; ++r)
            for (int c = 1; c < 19; ++c) rows[r][c] = Cells[pick(20)];
        rows[1 + pick(12)][1 + pick(18)] = 'S';
        Start(rows);

        std::vector<std::pair<PlayState, PlayState>> steps;  // before and after the press of each step
        for (int i = 0; i < 500; ++i) {
            if (i % 40 == 39 && !steps.empty()) {
                const int back = 1 + pick(std::min<int>(6, static_cast<int>(steps.size())));
                for (int k = 1; k <= back; ++k) {
                    Feed("Z");
                    ASSERT_TRUE(Same(Now(), steps[steps.size() - k].first)) << "undo " << k << " at key " << i;
                }
                if (pick(2) == 0) {  // play on from there: the undone steps are gone
                    steps.resize(steps.size() - back);
                    continue;
                }
                for (int k = back; k >= 1; --k) {
                    Feed("Y");
                    ASSERT_TRUE(Same(Now(), steps[steps.size() - k].second)) << "redo " << k << " at key " << i;
                }
                continue;
            }
            const char key = Keys[pick(18)];
            const PlayState before = Now();
            Feed(std::string(1, key));
            if (key == 'T') continue;
            const PlayState after = Now();
            if (after == before) continue;
            Feed("Z");
            ASSERT_TRUE(Same(Now(), before)) << "undo of " << key << " at key " << i;
            Feed("Y");
            ASSERT_TRUE(Same(Now(), after)) << "redo of " << key << " at key " << i;
            steps.emplace_back(before, after);
        }
    }
}

}  // namespace
}  // namespace corridane::gametest
