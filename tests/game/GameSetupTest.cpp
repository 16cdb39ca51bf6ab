// Level commands, the level set-up and its descent below missing levels, the win, and the window's load.
#include "GameFixture.h"

#include <algorithm>
#include <fstream>

namespace corridane::gametest {
namespace {

using Log = std::vector<std::string>;

// Drawn at (left, top), the entrance is cell (left + 1, top + 1) and the exit (left + 3, top + 2),
// with a wall ring around the six floor cells.
const std::vector<std::string> SmallRoom = {
    "#####",
    "#S..#",
    "#..E#",
    "#####",
};

// Binary, so the "\r\n" of a damaged file reaches the disk as written, with no line-end
// translation.
void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Counts cells holding True16 exactly; any other non-zero value in the grid is not counted.
int RevealedCount(const CellGrid& seen)
{
    return static_cast<int>(std::count(seen.Cells().begin(), seen.Cells().end(), True16));
}

class GameSetupTest : public GameFixture {};

// Bombs, a key and a revealed cell are planted first, so the set-up is shown to clear what a
// previous level left.
TEST_F(GameSetupTest, SelectLevelRunsTheSetUpStepsInOrder)
{
    // Placed at (3, 4), so the entrance is (4, 5): the view origin becomes 4 * 25 - 320 = -220
    // across and 5 * 25 - 240 = -115 down.
    WriteNumbered(2, SmallRoom, 3, 4);  // entrance (4, 5)
    state.numBombs = 3;
    state.HasKey[KeyColour::Green] = True16;
    state.Seen.Set(100, 100, True16);

    SelectLevel("2");

    // One "Present" only: the set-up draws a single frame, between hiding the key pictures and the
    // start sound.
    const Log expected = {
        "InputBox Please type in a level:|Change Level|0",
        "Hide picSplash",
        "Show Frame1",
        "StopMusic",
        "Hide StatusBar1",
        "Hide picDisplay",
        "Hide picBomb",
        "Hide Frame1",
        "Pointer Hourglass",
        "Pause 1",
        "Pump",
        "Caption Corridane - Level 2",
        "Hide picRed",
        "Hide picBlue",
        "Hide picGreen",
        "Hide picYellow",
        "Present",
        "Pump",
        "Pause 1",
        "Wave start.wav sync",
        "Show StatusBar1",
        "Show Frame1",
        "Pointer Arrow",
        "Pause 1",
        "Pump",
        "StartMusic",
        "Restart on",
    };
    EXPECT_EQ(services.log, expected);
    EXPECT_EQ(services.wavePaths, std::vector<fs::path>{folder / "start.wav"});

    EXPECT_EQ(state.intLevel, 2);
    EXPECT_EQ(state.blnPlaying, True16);
    EXPECT_EQ(Player(), std::make_pair(4, 5));
    EXPECT_EQ(state.intFacing, Facing::Down);
    EXPECT_EQ(state.header.MapX, 4 * 25 - 320);
    EXPECT_EQ(state.header.MapY, 5 * 25 - 240);
    EXPECT_EQ(state.numBombs, 0);
    EXPECT_EQ(state.HasKey, (std::array<std::int16_t, 4>{}));
    // Nine is the 3 by 3 block around the entrance, cells 3 to 5 by 4 to 6; the planted cell (100,
    // 100) is no longer counted.
    EXPECT_EQ(RevealedCount(state.Seen), 9);
    for (int x = 3; x <= 5; ++x)
        for (int y = 4; y <= 6; ++y) EXPECT_EQ(state.Seen.At(x, y), True16) << x << "," << y;
    EXPECT_FALSE(logic.Hud().IsVisible(GameControl::picSplash));
    EXPECT_TRUE(logic.Hud().IsVisible(GameControl::Frame1));
    EXPECT_TRUE(logic.Hud().IsVisible(GameControl::StatusBar1));
    EXPECT_TRUE(logic.Hud().RestartEnabled());
}

// S at (0, 0), the Explosive at (1, 0), the exit at (3, 0): the first R takes the bomb without
// moving and three steps reach the exit.
TEST_F(GameSetupTest, WinningStopsThePlayAndKeepsTheLevel)
{
    // A bomb picked up on the way: its picture and counter go with the top bar, leaving the title clear.
    Play({"S*.E"});
    Press("RRRR");
    ASSERT_EQ(state.numBombs, 1);

    // The win's own steps are the last twelve entries of the log.
    const Log tail(services.log.end() - 12, services.log.end());
    const Log expected = {
        "StopMusic",         "Hide StatusBar1",   "Hide Frame1", "Hide picBomb",
        "Hide picDisplay",   "Pointer Hourglass", "Pause 1",     "Pump",
        "Wave win.wav sync", "Show picSplash",    "Restart off", "Pointer Default",
    };
    EXPECT_EQ(tail, expected);
    EXPECT_EQ(state.blnPlaying, False16);
    EXPECT_EQ(state.intLevel, 1);
    EXPECT_EQ(logic.Hud().Caption(), "Corridane - Level 1");
    EXPECT_EQ(Player(), std::make_pair(3, 0));
    for (GameControl control : {GameControl::picBomb, GameControl::picDisplay})
        EXPECT_FALSE(logic.Hud().IsVisible(control)) << static_cast<int>(control);

    // After the win the player stands on the exit with a bomb, yet the steps, the bomb and Restart
    // Level log nothing.
    services.ClearLog();
    Press("LLB");
    logic.mnuRestart_Click();
    EXPECT_TRUE(services.log.empty()) << "keys and Restart Level do nothing after a win";
}

TEST_F(GameSetupTest, SoundsOffRequestsNoWaveAndNoWait)
{
    services.sounds = false;
    Play({"S.E"});
    Press("RR");
    EXPECT_EQ(state.blnPlaying, False16);
    EXPECT_TRUE(services.wavePaths.empty());
}

// Each answer is tried in turn against the same fixture, with level 2 as the only file written.
TEST_F(GameSetupTest, SelectLevelAnswers)
{
    WriteNumbered(2, SmallRoom);
    struct Case {
        const char* answer;
        bool starts;  // level 2 starts; otherwise nothing but the input box happens
    };
    const Case cases[] = {
        {"", false},  {"abc", false}, {"2x", false}, {"40000", false}, {"-32769", false},
        {"0", false},  // the level already in play
        {"2", true},  {" 2 ", true},  {"1.5", true}, {"2.5", true},    {"+2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("answer '") + c.answer + "'");
        // Reset for every case, which also makes "0" the level in play.
        state.intLevel = 0;
        SelectLevel(c.answer);
        if (c.starts) {
            EXPECT_EQ(state.intLevel, 2);
            EXPECT_EQ(services.Count("StartMusic"), 1);
        } else {
            EXPECT_EQ(state.intLevel, 0);
            // The input box is the only entry.
            EXPECT_EQ(services.log.size(), 1u);
        }
    }
}

// Level 1 is in play, so answering "1" shows the box and nothing else; the step taken before is
// kept.
TEST_F(GameSetupTest, SelectingTheLevelInPlayDoesNotRestartIt)
{
    Play(SmallRoom);
    Press("R");
    SelectLevel("1");
    EXPECT_EQ(services.log, Log{"InputBox Please type in a level:|Change Level|1"});
    EXPECT_EQ(Player(), std::make_pair(2, 1));
}

TEST_F(GameSetupTest, AMissingLevelIsReportedAndTheCurrentOneReadAgain)
{
    Play({
        "#####",
        "#S.b#",
        "#..E#",
        "#####",
    });
    // The second R takes the key at (3, 1) from (2, 1) without moving, leaving floor there.
    Press("RR");  // walk, then take the key
    ASSERT_EQ(Cell(3, 1), CellCode::Floor);

    SelectLevel("7");

    EXPECT_EQ(services.log,
              (Log{"InputBox Please type in a level:|Change Level|1", "Message Cannot find level 7.|Oops!"}));
    // The board comes back from the file, but the position, the key held, the level and the play
    // are all kept.
    EXPECT_EQ(Cell(3, 1), CellCode::BlueKey) << "the current level's file is read again";
    EXPECT_EQ(Player(), std::make_pair(2, 1));
    EXPECT_EQ(state.HasKey[KeyColour::Blue], True16);
    EXPECT_EQ(state.intLevel, 1);
    EXPECT_EQ(state.blnPlaying, True16);
}

// The caption reads level 999 while intLevel is 1, and the file chosen is not what Restart Level
// reads.
TEST_F(GameSetupTest, CustomLevelStartsAsLevelOneAfterItsSetUp)
{
    fs::create_directory(folder / "custom");
    const fs::path custom = folder / "custom" / "mine.mze";
    WriteLevel(custom, {"..S.E"});
    WriteNumbered(1, SmallRoom);
    services.fileAnswers.push_back(custom.string());

    logic.mmCustom_Click();

    // The dialog opens in the folder's "custom" subfolder.
    EXPECT_EQ(services.log.front(),
              "OpenFile Load Custom Level...|Maze *.mze* |*.mze*|" + (folder / "custom").string());
    EXPECT_EQ(logic.Hud().Caption(), "Corridane - Level 999");
    EXPECT_EQ(state.intLevel, 1);
    EXPECT_EQ(Player(), std::make_pair(2, 0));
    EXPECT_EQ(services.Count("StartMusic"), 1);
    EXPECT_TRUE(logic.Hud().RestartEnabled());

    SelectLevel("1");
    EXPECT_EQ(services.log.size(), 1u) << "level 1 is taken to be in play";

    logic.mnuRestart_Click();
    EXPECT_EQ(logic.Hud().Caption(), "Corridane - Level 1");
    EXPECT_EQ(Player(), std::make_pair(1, 1)) << "Restart reads the numbered level 1";
}

// Cancelling logs only the dialog; a missing file adds a message naming its full path and starts
// nothing.
TEST_F(GameSetupTest, CustomLevelDialogCancelledOrFileMissing)
{
    logic.mmCustom_Click();  // no answer: Cancel
    EXPECT_EQ(services.log.size(), 1u);

    services.ClearLog();
    const std::string missing = (folder / "nothing.mze").string();
    services.fileAnswers.push_back(missing);
    logic.mmCustom_Click();
    ASSERT_EQ(services.log.size(), 2u);
    EXPECT_EQ(services.log[1], "Message Cannot find " + missing + ".|Oops!");
    EXPECT_EQ(state.intLevel, 0);
    EXPECT_EQ(state.blnPlaying, False16);
}

// Level 999 is read from its numbered file, yet the game then counts itself on level 1.
TEST_F(GameSetupTest, SelectLevel999PlaysTheNumberedFileThenRestartsLevelOne)
{
    WriteNumbered(999, {".S.E"});
    WriteNumbered(1, SmallRoom);
    SelectLevel("999");
    EXPECT_EQ(Player(), std::make_pair(1, 0));
    EXPECT_EQ(state.intLevel, 1);
    logic.mnuRestart_Click();
    EXPECT_EQ(Player(), std::make_pair(1, 1));
}

// Level 5 is removed and level 4 never written, so Restart Level tries 5, then 4, then 3.
TEST_F(GameSetupTest, RestartDescendsToTheFirstReadableLevelAndRepeatsTheLaterSteps)
{
    WriteNumbered(5, SmallRoom);
    SelectLevel("5");
    WriteNumbered(3, {"..S.E"});
    fs::remove(LevelFile(5));  // 5 and 4 are missing now
    services.ClearLog();

    logic.mnuRestart_Click();

    EXPECT_EQ(state.intLevel, 3);
    EXPECT_EQ(Player(), std::make_pair(2, 0));
    EXPECT_EQ(logic.Hud().Caption(), "Corridane - Level 3");
    const auto at = [&](const std::string& entry) {
        return std::find(services.log.begin(), services.log.end(), entry) - services.log.begin();
    };
    // The captions come in falling order, all before the first frame.
    EXPECT_LT(at("Caption Corridane - Level 5"), at("Caption Corridane - Level 4"));
    EXPECT_LT(at("Caption Corridane - Level 4"), at("Caption Corridane - Level 3"));
    EXPECT_LT(at("Caption Corridane - Level 3"), at("Present"));
    // The counted steps each happen three times, one for each level tried, and the log still ends
    // with the music.
    EXPECT_EQ(services.Count("StopMusic"), 3);
    EXPECT_EQ(Frames(), 3);
    EXPECT_EQ(services.Count("Wave start.wav sync"), 3);
    EXPECT_EQ(services.Count("StartMusic"), 3);
    EXPECT_TRUE(services.log.back() == "StartMusic");
}

// Only levels below the current one count, so level 2's file is no help.
TEST_F(GameSetupTest, RestartWithNoReadableLevelEndsOnTheTitlePicture)
{
    Play(SmallRoom);
    fs::remove(LevelFile(1));
    WriteNumbered(2, SmallRoom);  // only levels below count
    // A folder with the name of level 0's file: the path exists but cannot be read as a level.
    fs::create_directory(folder / "Maze0.mze");
    WriteLevel(folder / "Maze-01.mze", SmallRoom);  // not a name the game gives level -1

    logic.mnuRestart_Click();

    // No level is tried below 1, so no caption for level 0 appears and no frame is drawn.
    EXPECT_EQ(services.Count("Pointer Hourglass"), 1) << "with no level file below, the descent ends at once";
    EXPECT_EQ(services.Count("Caption Corridane - Level 0"), 0);
    EXPECT_EQ(Frames(), 0);
    EXPECT_EQ(services.Count("StartMusic"), 0);
    const Log tail(services.log.end() - 6, services.log.end());
    // The message names the level the descent started from, and that level number is kept.
    EXPECT_EQ(tail, (Log{"Caption Corridane - Level 1", "Message Cannot find level 1.|Oops!", "Hide Frame1",
                         "Show picSplash", "Restart off", "Pointer Default"}));
    EXPECT_EQ(state.intLevel, 1);
    EXPECT_EQ(state.blnPlaying, False16);
    EXPECT_TRUE(logic.Hud().IsVisible(GameControl::picSplash));

    services.ClearLog();
    Press("R");
    EXPECT_TRUE(services.log.empty()) << "no level is in play";
}

// Levels 4 and -3 have files that cannot be read as levels; every other level between has none.
TEST_F(GameSetupTest, ADescentPassesOverDamagedLevelsAndEndsBelowTheLastOne)
{
    WriteNumbered(9, SmallRoom);
    SelectLevel("9");
    fs::remove(LevelFile(9));
    WriteBytes(LevelFile(4), "damaged\r\n");
    WriteBytes(LevelFile(-3), "1\r\n2\r\n");
    services.ClearLog();

    logic.mnuRestart_Click();

    // Thirteen runs, 9 down to -3; with no file below -3 the descent stops there.
    EXPECT_EQ(services.Count("Pointer Hourglass"), 9 - (-3) + 1) << "levels 9 down to -3 are tried, no further";
    EXPECT_EQ(services.Count("Message Cannot find level 9.|Oops!"), 1);
    EXPECT_EQ(state.intLevel, 9);
    EXPECT_EQ(state.blnPlaying, False16);
}

// Level 999 reached by descending is read from Maze999.mze.
TEST_F(GameSetupTest, ADescentReachingLevel999ReadsItsFile)
{
    WriteNumbered(1000, SmallRoom);
    SelectLevel("1000");
    WriteNumbered(999, {".S.E"});
    fs::remove(LevelFile(1000));
    services.ClearLog();

    logic.mnuRestart_Click();

    EXPECT_EQ(state.intLevel, 999);
    EXPECT_EQ(Player(), std::make_pair(1, 0)) << "Maze999.mze is in play, not what the grid held";
    // Two start sounds: one for level 1000, tried and missing, and one for 999.
    EXPECT_EQ(services.Count("Wave start.wav sync"), 2);
}

// Level 1 is readable, but the descent from 3000 is stopped long before it.
TEST_F(GameSetupTest, ADescentStopsWhenTheProgramIsAskedToQuit)
{
    WriteNumbered(1, SmallRoom);
    WriteNumbered(3000, SmallRoom);
    SelectLevel("3000");
    fs::remove(LevelFile(3000));
    services.ClearLog();
    // Relative to the pumps already counted, since the counter is not reset here: the quit arrives
    // during the fifth run.
    services.atPump[services.pumps + 5] = [this] { services.quit = true; };

    logic.mnuRestart_Click();

    // The quit ends the descent without the missing-level message, and the pointer is put back.
    EXPECT_EQ(services.Count("Pointer Hourglass"), 5) << "the run after the quit is the last";
    EXPECT_EQ(services.Count("Message Cannot find level 3000.|Oops!"), 0);
    EXPECT_EQ(services.Count("StartMusic"), 0);
    EXPECT_EQ(services.log.back(), "Pointer Default");
}

// Form_Load is called with a level still in play.
TEST_F(GameSetupTest, ReopenedWindowIgnoresKeysUntilALevelStartsAndKeepsRestartDisabled)
{
    Play(SmallRoom);
    WriteNumbered(2, {"S.E"});
    logic.Form_Load();

    // The player is put off the board and blnPlaying stays True16, yet the keys below still do
    // nothing.
    EXPECT_EQ(state.PlayerX, -25);
    EXPECT_EQ(state.blnPlaying, True16);
    EXPECT_EQ(services.log, (Log{"Show picSplash", "Hide Frame1", "Show StatusBar1", "Hide picBlue", "Hide picRed",
                                 "Hide picGreen", "Hide picYellow", "Hide picBomb", "Hide picDisplay", "Counter 1x",
                                 "Caption Corridane", "Restart off", "Timer off 15"}));

    services.ClearLog();
    Press("RRRB");
    EXPECT_TRUE(services.log.empty()) << "the title picture holds the keyboard focus";

    SelectLevel("2");
    EXPECT_EQ(state.intLevel, 2);
    // A level started from the reopened window leaves Restart Level disabled, though its keys
    // work.
    EXPECT_EQ(services.Count("Restart on"), 0);
    EXPECT_FALSE(logic.Hud().RestartEnabled());
    Press("R");
    EXPECT_EQ(Player(), std::make_pair(1, 0));
}

TEST_F(GameSetupTest, KeysDeliveredDuringTheSetUpActOnTheBoardOfTheirMoment)
{
    // A step first, so the player stands on (1, 0) when the restart begins.
    Play({"S.....E"});
    Press("R");
    // The set-up pumps three times: before the level is read (the old position), after its first frame and
    // near its end (the player already stands on the entrance).
    std::vector<std::pair<int, int>> seen;
    services.ClearLog();
    services.pumps = 0;
    for (int pump = 1; pump <= 3; ++pump)
        services.atPump[pump] = [&] {
            Press("R");
            seen.push_back(Player());
        };

    logic.mnuRestart_Click();

    // Pump 1 steps from (1, 0) to (2, 0) on the old board; pump 2 follows the new board's entrance
    // (0, 0) to (1, 0); pump 3 steps on to (2, 0), so the entrance is not applied again.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{2, 0}, {1, 0}, {2, 0}}));
    // The set-up's frame and one for each of the three steps.
    EXPECT_EQ(Frames(), 4);
}

// The fixture is fresh, so its pump counter starts at 0 and the set-up's three pumps are 1 to 3.
TEST_F(GameSetupTest, KeysDuringTheFirstSetUpAreIgnored)
{
    WriteNumbered(1, {"S.E"});
    services.atPump = {{1, [this] { Press("R"); }}, {2, [this] { Press("R"); }}, {3, [this] { Press("R"); }}};
    SelectLevel("1");
    // No level was in play when the keys came, so the player stays on the entrance and the
    // set-up's single frame is the only one.
    EXPECT_EQ(Player(), std::make_pair(0, 0));
    EXPECT_EQ(Frames(), 1);
}

TEST_F(GameSetupTest, AnEntranceFarOffTheBoardPlaysWithoutFault)
{
    // Where the view origin of such an entrance does not fit 16 bits, the set-up keeps the old one.
    modGame writer(folder);
    modMap header(writer);
    header.Header.EntranceX = 32767;
    header.Header.EntranceY = -32768;
    header.Header.ExitX = header.Header.ExitY = 200;
    std::int16_t level = 1;
    ASSERT_EQ(header.SaveMaze(level), 0);
    // Planted origins, kept because 32767 * 25 - 320 does not fit 16 bits.
    state.header.MapX = 11;
    state.header.MapY = 22;

    SelectLevel("1");
    EXPECT_EQ(services.Count("StartMusic"), 1);
    EXPECT_EQ(Player(), std::make_pair(32767, -32768));
    EXPECT_EQ(state.header.MapX, 11);
    EXPECT_EQ(state.header.MapY, 22);
    // No cell around such an entrance lies on the board, so nothing is revealed.
    EXPECT_EQ(RevealedCount(state.Seen), 0);

    services.ClearLog();
    state.numBombs = 1;
    // Every step leads off the board, so none is taken and the facing stays Down; only the bomb is
    // laid.
    Press("RULDB");
    EXPECT_EQ(state.intFacing, Facing::Down);
    EXPECT_EQ(services.log, (Log{"Counter 0x", "Timer on 15"})) << "no step on the board, no frame";
    // The blast still runs its five animation frames off the board.
    for (int tick = 0; tick < 49; ++tick) logic.tmrBomb_Timer();
    EXPECT_EQ(state.bombFuse, 0);
    EXPECT_EQ(services.Count("Pause 50"), 5);
}

}  // namespace
}  // namespace corridane::gametest
