// The level in play kept across a quit: brought back exactly, with its undo and redo; dropped when its level file
// changed or its steps no longer replay; a damaged file set aside; ended by a win or another level; the steps panel.
#include "GameFixture.h"
#include "game/HeadlessGame.h"
#include "game/KeptLevel.h"
#include "game/StepPanel.h"
#include "records/InPlayFile.h"
#include "records/LevelChecksum.h"

#include <fstream>
#include <memory>

namespace corridane::gametest {
namespace {

// Room for a walk, an Explosive to lay as a bomb beside a box, a key and its door; the exit is out of the way.
const std::vector<std::string> KeptRoom = {
    "#########", "#S*....x#", "#.x.....#", "#...b.B.#", "#.......#", "#######E#",
};

// What the player can tell apart of a game: the whole state in play, the HUD, and what undo and redo would do.
struct Look {
    std::string state;
    std::vector<bool> visible;
    std::string counter;
    std::string caption;
    bool timer = false;
    std::vector<std::string> kept;
    std::optional<int> steps;
    bool operator==(const Look&) const = default;
};

void PrintTo(const Look& look, std::ostream* out)
{
    *out << "state " << look.state << ", steps";
    for (const std::string& step : look.kept) *out << ' ' << step;
    *out << ", counter " << look.counter << ", timer " << look.timer << ", caption " << look.caption;
}

Look LookAt(const fGame& logic)
{
    Look look{logic.Fingerprint(),       {},
              logic.Hud().CounterText(), logic.Hud().Caption(),
              logic.Hud().BombTimerOn(), logic.KeptSteps(),
              logic.StepCount()};
    for (int i = 0; i < GameHud::ControlCount; ++i)
        look.visible.push_back(logic.Hud().IsVisible(static_cast<GameControl>(i)));
    // A hidden counter keeps the text an earlier level left, which nobody sees.
    if (!logic.Hud().IsVisible(GameControl::picDisplay)) look.counter.clear();
    return look;
}

// U D L R the arrows, B Space, T a tick, Z undo, Y redo.
void FeedTo(fGame& logic, const std::string& keys)
{
    for (const char key : keys) {
        if (key == 'T') logic.tmrBomb_Timer();
        else if (key == 'Z') logic.UndoStep();
        else if (key == 'Y') logic.RedoStep();
        else logic.Form_KeyDown(*RunLetters::InputOf(key));
    }
}

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class KeptLevelTest : public GameFixture {
protected:
    fs::path InPlayPath() const { return folder / InPlayFile::FileName; }

    // Leaves the level in play for the next case, which reads level 1 again: its bomb burns out first.
    void LeaveLevel()
    {
        while (logic.Hud().BombTimerOn()) logic.tmrBomb_Timer();
        logic.ForgetSteps();
        state.intLevel = 0;
    }

    // Plays keys on KeptRoom as level 1 and quits: the level in play is written.
    void PlayAndQuit(const std::string& keys)
    {
        Play(KeptRoom);
        FeedTo(logic, keys);
        ASSERT_TRUE(logic.PlayToKeep());
        ASSERT_TRUE(kept.Keep(true));
        ASSERT_TRUE(fs::exists(InPlayPath()));
    }

    // The next start of the program: a game of its own on the same folder.
    struct NextRun {
        explicit NextRun(const fs::path& folder)
            : game(std::make_unique<HeadlessGame>(folder, HeadlessGame::Frames::Counted)),
              kept(game->logic, game->game.Files)
        {
            game->logic.SetStepsListener([this] { kept.StepsChanged(); });
        }
        std::unique_ptr<HeadlessGame> game;
        KeptLevel kept;
    };

    KeptLevel kept{logic, game.Files};
};

struct KeptCase {
    const char* name;
    std::string keys;                    // played before the quit
    bool (*happened)(const GameState&);  // the case is about what it names
};

const KeptCase KeptCases[] = {
    {"mid-level", "RRDDDDRRR", [](const GameState& s) { return s.HasKey[0] == True16 && s.numBombs == 1; }},
    {"a burning fuse", "RRBRR" + std::string(9, 'T'),
     [](const GameState& s) { return s.bombFuse > 0 && s.bombFuse < fGame::BombFuseFrames; }},
    {"after a blast", "RRBRRR" + std::string(60, 'T') + "DLL",
     [](const GameState& s) { return s.bombFuse <= 0 && s.numBombs == 0 && s.PlayerY == 2; }},
    {"with redo steps", "RRDDRRRZZ", [](const GameState& s) { return s.PlayerX == 3 && s.PlayerY == 2; }},
    // The newest step redone: its own ticks are no part of the state, but the next redo needs them.
    {"redo steps under a burning fuse", "RRBRTTTRTTRTTZZYTT", [](const GameState& s) { return s.bombFuse > 0; }},
};

TEST_F(KeptLevelTest, AKeptRunBroughtBackIsTheStateBeforeTheQuitWithItsUndoAndRedo)
{
    for (const KeptCase& c : KeptCases) {
        SCOPED_TRACE(c.name);
        PlayAndQuit(c.keys);
        ASSERT_TRUE(c.happened(state)) << "player " << state.PlayerX << "," << state.PlayerY << " bombs "
                                       << state.numBombs << " fuse " << state.bombFuse << " blue key "
                                       << state.HasKey[0];
        NextRun next(folder);
        ASSERT_TRUE(next.kept.Continue());
        fGame& continued = next.game->logic;
        ASSERT_EQ(LookAt(continued), LookAt(logic));
        // Undo all the way back and redo all the way on, both games alike.
        for (const char command : std::string(14, 'Z') + std::string(14, 'Y')) {
            FeedTo(logic, std::string(1, command));
            FeedTo(continued, std::string(1, command));
            ASSERT_EQ(LookAt(continued), LookAt(logic)) << "after " << command;
            // The count is the length of the run the kept steps write.
            std::size_t written = 0;
            for (const std::string& step : logic.KeptSteps()) written += step.size();
            if (written > 0) {
                ASSERT_EQ(logic.StepCount(), static_cast<int>(written)) << "after " << command;
            }
        }
        LeaveLevel();
    }
}

TEST_F(KeptLevelTest, CtrlNAndTheListOfferTheKeptRunUntilItIsContinued)
{
    PlayAndQuit("RRDDRRRTZ");
    NextRun next(folder);
    EXPECT_EQ(next.kept.ContinueText(), "Continue level 1 (6 steps)");
    EXPECT_TRUE(next.kept.Continue());
    EXPECT_EQ(next.game->logic.StepCount(), 6);
    EXPECT_EQ(next.kept.ContinueText(), "");
    EXPECT_FALSE(next.kept.Continue());
    // It stays on disk while it is in play, and is written anew at the quit.
    EXPECT_TRUE(fs::exists(InPlayPath()));
    FeedTo(next.game->logic, "U");
    EXPECT_TRUE(next.kept.Keep(true));
    EXPECT_EQ(InPlayFile::Load(next.game->game.Files).run->RunLength(), 7);
}

TEST_F(KeptLevelTest, ACustomLevelIsKeptByItsPath)
{
    const fs::path custom = folder / "custom" / "room.mze";
    fs::create_directories(custom.parent_path());
    WriteLevel(custom, KeptRoom);
    services.fileAnswers.push_back(custom.string());
    logic.mmCustom_Click();
    ASSERT_EQ(state.blnPlaying, True16);
    FeedTo(logic, "RRD");
    ASSERT_TRUE(kept.Keep(true));
    NextRun next(folder);
    EXPECT_EQ(next.kept.ContinueText(), "Continue custom level room.mze (3 steps)");
    ASSERT_TRUE(next.kept.Continue());
    EXPECT_EQ(LookAt(next.game->logic), LookAt(logic));
}

TEST_F(KeptLevelTest, ARunThatCannotBeBroughtBackIsDroppedWithALineSayingWhy)
{
    struct Spoil {
        const char* name;
        void (*spoil)(const fs::path& levelFile, const ProgramFiles& files);
        const char* why;
    };
    const Spoil spoils[] = {
        {"the level file changed",
         [](const fs::path& levelFile, const ProgramFiles&) {
             WriteLevel(levelFile, {"####", "#S.#", "####"});
         },
         "its level file has changed since"},
        {"the level file is gone", [](const fs::path& levelFile, const ProgramFiles&) { fs::remove(levelFile); },
         "its level file has changed since"},
        {"the steps reach another state",
         [](const fs::path&, const ProgramFiles& files) {
             InPlayRun run = *InPlayFile::Load(files).run;
             run.steps.insert(run.steps.begin(), "D");
             ASSERT_TRUE(InPlayFile::Write(files, run));
         },
         "its steps no longer replay to where it was left"},
        {"the steps win",
         [](const fs::path&, const ProgramFiles& files) {
             InPlayRun run = *InPlayFile::Load(files).run;
             run.state.clear();
             for (const char* step : {"D", "D", "D", "R", "R", "R", "R", "R", "R", "D"}) run.steps.push_back(step);
             ASSERT_TRUE(InPlayFile::Write(files, run));
         },
         "its steps no longer replay to where it was left"},
    };
    for (const Spoil& s : spoils) {
        SCOPED_TRACE(s.name);
        PlayAndQuit("RRDL");
        s.spoil(LevelFile(1), game.Files);
        NextRun next(folder);
        EXPECT_EQ(next.kept.ContinueText(), "");
        EXPECT_FALSE(next.kept.Continue());
        EXPECT_EQ(next.kept.Notice(), std::string("The level 1 you left in play was dropped: ") + s.why + ".");
        EXPECT_FALSE(fs::exists(InPlayPath()));
        LeaveLevel();
    }
}

TEST_F(KeptLevelTest, ADamagedFileIsReportedOffersNothingAndIsKeptAsideByTheNextQuit)
{
    WriteText(InPlayPath(), "[InPlay]\nLevel=1\nSteps=Q\n");
    NextRun next(folder);
    EXPECT_FALSE(next.kept.Continue());
    const std::string path = InPlayPath().string();
    EXPECT_EQ(next.kept.Notice(),
              "The level kept in play, " + path +
                  ", is damaged, so it cannot be continued. The next quit with a level in play keeps it as " + path +
                  ".damaged.");
    // A quit at the title leaves it; a quit with a level in play keeps it aside and writes the level.
    EXPECT_TRUE(next.kept.Keep(true));
    EXPECT_EQ(ReadText(InPlayPath()), "[InPlay]\nLevel=1\nSteps=Q\n");
    Play(KeptRoom);
    FeedTo(logic, "R");
    EXPECT_TRUE(kept.Keep(true));
    EXPECT_EQ(ReadText(folder / "in-play.ini.damaged"), "[InPlay]\nLevel=1\nSteps=Q\n");
    EXPECT_EQ(InPlayFile::Load(game.Files).status, InPlayFile::Status::Read);
    EXPECT_EQ(InPlayFile::Notice(game.Files), "A damaged level in play is kept as " + path + ".damaged.");
}

TEST_F(KeptLevelTest, TheFileReadsBackWhatWasWrittenAndRefusesAnythingElse)
{
    InPlayRun run;
    run.level = 24;
    run.checksum = LevelChecksum::Of("level");
    run.steps = {"R", "BTT", "U"};
    run.looseTicks = 3;
    run.afterPress = true;
    run.redo = {"DT", "L"};
    run.helped = true;
    run.state = LevelChecksum::Of("state");
    const std::string text = *InPlayFile::ToText(run);
    EXPECT_EQ(InPlayFile::Parse(text), run);
    const std::string whole =
        "[InPlay]\nLevel=1\nChecksum=" + run.checksum + "\nSteps=R,U\nTicks=0\nAfterPress=0\nRedo=\nHelped=0\n";
    ASSERT_TRUE(InPlayFile::Parse(whole));
    const std::pair<const char*, std::string> damaged[] = {
        {"a tick before any key", "Steps=TR,U"},
        {"a key after a tick", "Steps=RTU"},
        {"an empty step", "Steps=R,,U"},
        {"a letter of no run", "Steps=R,Q"},
        {"a level and a path", "Level=1\nCustom=/a.mze"},
        {"a level written twice", "Level=01"},
        {"a flag not 0 or 1", "Helped=yes"},
        {"negative ticks", "Ticks=-1"},
        {"more ticks than a file could write", "Ticks=2147483647"},
        {"a key it does not know", "Extra=1"},
    };
    for (const auto& [name, change] : damaged) {
        SCOPED_TRACE(name);
        const std::string key = change.substr(0, change.find('='));
        std::string text = whole;
        const std::size_t at = text.find("\n" + key + "=");
        if (at == std::string::npos) text += change + "\n";
        else text.replace(at + 1, text.find('\n', at + 1) - at - 1, change);
        EXPECT_FALSE(InPlayFile::Parse(text)) << text;
    }
    run.level.reset();
    run.custom = "/levels/a\nb.mze";
    EXPECT_FALSE(InPlayFile::ToText(run));
}

TEST_F(KeptLevelTest, AWinOrAnotherLevelEndsTheKeptRunAndAQuitAtTheTitleKeepsIt)
{
    PlayAndQuit("RRDD");
    {
        NextRun untouched(folder);
        EXPECT_TRUE(untouched.kept.Keep(true));
        EXPECT_TRUE(fs::exists(InPlayPath()));
    }
    {
        NextRun other(folder);
        WriteNumbered(2, KeptRoom);
        other.game->services.InputAnswer = "2";
        other.game->logic.mnuSelect_Click();
        EXPECT_FALSE(fs::exists(InPlayPath()));
        EXPECT_EQ(other.kept.ContinueText(), "");
    }
    PlayAndQuit("RRDD");
    NextRun next(folder);
    ASSERT_TRUE(next.kept.Continue());
    FeedTo(next.game->logic, "RRRRRDDD");  // along the second row and down to the exit
    ASSERT_EQ(next.game->logic.State.blnPlaying, False16);
    EXPECT_FALSE(fs::exists(InPlayPath()));
    EXPECT_TRUE(next.kept.Keep(true));
    EXPECT_FALSE(fs::exists(InPlayPath()));
}

TEST_F(KeptLevelTest, NothingIsKeptWhileTheWindowSaysNotOrNoReplayReachesThePlay)
{
    Play(KeptRoom);
    FeedTo(logic, "RR");
    EXPECT_TRUE(kept.Keep(false));  // a watched best run, or the editor open
    EXPECT_FALSE(fs::exists(InPlayPath()));
    logic.SetRecordWins(false);  // as while a best run is watched
    EXPECT_FALSE(logic.PlayToKeep());
    logic.SetRecordWins(true);
    // A level started with no file of its own (test play) is never kept.
    LevelData level;
    ASSERT_TRUE(modMap::ReadLevelFile(LevelFile(1), level.Cells, level.Header).Complete());
    HeadlessGame testPlay(folder, HeadlessGame::Frames::Counted);
    ASSERT_TRUE(testPlay.StartCustomLevel(level));
    EXPECT_FALSE(testPlay.logic.PlayToKeep());
    EXPECT_TRUE(logic.PlayToKeep());
}

TEST_F(KeptLevelTest, ThePanelCountsTheRunThroughUndoAndRedoBesideParAndBest)
{
    WriteNumbered(1, KeptRoom);
    const std::string checksum = *LevelChecksum::OfFile(LevelFile(1));
    WriteText(folder / "levels.ini", "[Level1]\nTitle=Room\nPar=12\n");
    WriteText(folder / "records.ini",
              "[Level1]\nBestKeys=RRRRRRRRRRRRRRR\nBestSteps=15\nWins=1\nLevel=" + checksum + "\n");
    StepPanel panel(logic, game.Files);
    EXPECT_EQ(panel.Text(), "");
    SelectLevel("1");
    const std::pair<std::string, std::string> steps[] = {
        {"", "Steps 0   Par 12   Best 15"},
        {"RR", "Steps 2   Par 12   Best 15"},
        {"B", "Steps 3   Par 12   Best 15"},
        {"TTTT", "Steps 7   Par 12   Best 15"},  // a burning bomb's ticks count, as in the records
        {"Z", "Steps 2   Par 12   Best 15"},     // the bomb and its ticks taken back
        {"Y", "Steps 3   Par 12   Best 15"},
        {"ZZZ", "Steps 0   Par 12   Best 15"},
        {"YY", "Steps 2   Par 12   Best 15"},
    };
    for (const auto& [keys, text] : steps) {
        FeedTo(logic, keys);
        EXPECT_EQ(panel.Text(), text) << "after " << keys;
    }
    services.fileAnswers.push_back(LevelFile(1).string());
    logic.mmCustom_Click();
    EXPECT_EQ(panel.Text(), "Steps 0   Par -   Best -");
}

}  // namespace
}  // namespace corridane::gametest
