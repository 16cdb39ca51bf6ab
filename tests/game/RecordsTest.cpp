// Records of the numbered levels: what a win writes, what is kept, what is ignored, the level list's rows
// and the next level.
#include "GameFixture.h"

#include "game/RunCheck.h"
#include "records/FileText.h"
#include "records/LevelChecksum.h"
#include "records/LevelList.h"
#include "records/OwnFile.h"
#include "records/RecordsFile.h"
#include "records/RecordsNotice.h"
#include "records/WinRecorder.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>

namespace corridane::gametest {
namespace {

// Take the Explosive at (2, 1), stand on it, lay the bomb, walk on to the exit at (6, 1).
const std::vector<std::string> BombWalk = {"########", "#S*...E#", "########"};
// A straight corridor: "RRR" wins, and so does any longer walk that ends on the exit.
const std::vector<std::string> Corridor = {"######", "#S..E#", "######"};

class RecordsTest : public GameFixture {
protected:
    // U D L R the arrows, B Space, T a bomb timer tick, Z undo.
    void Feed(const std::string& keys)
    {
        for (char key : keys) {
            if (key == 'T') logic.tmrBomb_Timer();
            else if (key == 'Z') logic.UndoStep();
            else Press(std::string(1, key));
        }
    }

    // Plays level from its start (even when it is the level in play) with keys.
    void PlayRun(std::int16_t level, const std::string& keys)
    {
        while (logic.Hud().BombTimerOn()) logic.tmrBomb_Timer();  // no bomb of an earlier run burns on
        ASSERT_TRUE(logic.PlayLevel(level));
        Feed(keys);
    }

    RecordsFile::Records Records() const
    {
        const RecordsFile::Contents contents = RecordsFile::Load(game.Files);
        EXPECT_EQ(contents.status, RecordsFile::Status::Read);
        return contents.records;
    }

    std::string Checksum(int level) const { return LevelChecksum::OfFile(LevelFile(level)).value_or("none"); }
    fs::path RecordsPath() const { return folder / RecordsFile::FileName; }
    std::string RecordsBytes() const { return FileText::Read(RecordsPath()).bytes; }
    // Every byte of a file, however large.
    static std::string WholeBytes(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(RecordsTest, AWinWritesTheKeptRunWithItsTicksAndWithoutUndoneSteps)
{
    WriteNumbered(1, BombWalk);
    // A tick with no bomb burning changes nothing; the step left and its undo leave no trace.
    PlayRun(1, "RTRBTTTLZTTRRRR");
    ASSERT_EQ(state.blnPlaying, False16) << "the level is won";

    const RecordsFile::Records records = Records();
    ASSERT_EQ(records.size(), 1u);
    const LevelRecord& record = records.at(1);
    EXPECT_EQ(record.bestKeys, "RRBTTTTTRRRR");
    EXPECT_EQ(record.BestSteps(), 12);
    EXPECT_EQ(record.wins, 1);
    EXPECT_EQ(record.level, Checksum(1));
    EXPECT_TRUE(RunCheck::Wins(LevelFile(1), record.bestKeys));
    EXPECT_NE(RecordsBytes().find("[Level1]\nBestKeys=RRBTTTTTRRRR\nBestSteps=12\nWins=1\nLevel=" + Checksum(1)),
              std::string::npos)
        << RecordsBytes();
}

// A pack level's win is kept under [Pack NAME N], with the keys and checksum a numbered level's has, beside the
// numbered levels' records; its restart plays the pack level again, not a level file.
TEST_F(RecordsTest, APackLevelsWinIsKeptUnderItsPackAndNumber)
{
    WriteNumbered(1, Corridor);
    const fs::path file = folder / "pack-level.mze";
    WriteLevel(file, BombWalk);
    LevelData level;
    ASSERT_TRUE(modMap::ReadLevelFile(file, level.Cells, level.Header).Complete());
    logic.PlayPackLevel({"Deep Pack", 3}, level);
    Feed("RL");
    logic.mnuRestart_Click();
    Feed("RRBTTTTTRRRR");
    ASSERT_EQ(state.blnPlaying, False16) << "the pack level, not level 1, was restarted and won";

    const std::string checksum = LevelChecksum::OfLevel(level);
    RecordsFile::Records records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.at(RecordKey("Deep Pack", 3)), (LevelRecord{"RRBTTTTTRRRR", 1, checksum}));
    EXPECT_NE(RecordsBytes().find("[Pack Deep Pack 3]\nBestKeys=RRBTTTTTRRRR\nBestSteps=12\nWins=1\nLevel=" + checksum),
              std::string::npos)
        << RecordsBytes();

    PlayRun(1, "RRR");
    records = Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records.begin()->first, RecordKey(1)) << "the numbered levels come first";
    EXPECT_EQ(records.at(RecordKey("Deep Pack", 3)).wins, 1);
}

// The groups' names: each key has one, read back as that key; any other spelling is no key.
TEST(RecordKeyTest, EachKeyHasOneGroupNameReadBackAsItself)
{
    for (const RecordKey& key : {RecordKey(3), RecordKey(-2), RecordKey("Deeper", 12), RecordKey("Two Words", 1)})
        EXPECT_EQ(RecordKey::OfGroup(key.GroupName()), key) << key.GroupName();
    EXPECT_EQ(RecordKey("Deeper", 12).GroupName(), "Pack Deeper 12");
    for (const char* name : {"Level03", "Levels", "Pack Deeper 0", "Pack Deeper", "Pack  1", "Pack Deeper 01", "Pack"})
        EXPECT_FALSE(RecordKey::OfGroup(name)) << name;
}

// A restart that is undone leaves the run as it was before it; one that is not starts the run anew.
TEST_F(RecordsTest, ARestartStartsTheRunAnewUnlessItIsUndone)
{
    WriteNumbered(1, Corridor);
    WriteNumbered(2, Corridor);
    PlayRun(1, "RL");
    logic.mnuRestart_Click();
    Feed("RRR");
    PlayRun(2, "RL");
    logic.mnuRestart_Click();
    Feed("ZRRR");
    ASSERT_EQ(state.blnPlaying, False16) << "the level is won";

    const RecordsFile::Records records = Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records.at(1).bestKeys, "RRR");
    EXPECT_EQ(records.at(2).bestKeys, "RLRRR");
}

TEST_F(RecordsTest, TicksThatTheBlastAnimationLetInAreNotWritten)
{
    WriteNumbered(1, BombWalk);
    PlayRun(1, "RRB");
    int ticks = 0;
    services.pumps = 0;
    services.atPump[1] = [&] { logic.tmrBomb_Timer(); };  // a tick of the timer, still on during the blast
    while (logic.Hud().BombTimerOn()) {
        Feed("T");
        ++ticks;
    }
    ASSERT_GE(services.pumps, 1) << "the bomb blew up";
    Feed("RRRR");
    ASSERT_EQ(state.blnPlaying, False16);
    EXPECT_EQ(Records().at(1).bestKeys, "RRB" + std::string(static_cast<std::size_t>(ticks), 'T') + "RRRR");
}

TEST_F(RecordsTest, ALaterWinKeepsTheShorterRunAndCountsEveryWin)
{
    WriteNumbered(1, Corridor);
    const std::pair<const char*, const char*> wins[] = {
        {"RLRRR", "RLRRR"},  // the first win is the best so far
        {"RRR", "RRR"},      // a shorter one replaces it
        {"RLRLRRR", "RRR"},  // a longer one leaves it
    };
    int count = 0;
    for (const auto& [run, best] : wins) {
        SCOPED_TRACE(run);
        PlayRun(1, run);
        ASSERT_EQ(state.blnPlaying, False16);
        EXPECT_EQ(Records().at(1).bestKeys, best);
        EXPECT_EQ(Records().at(1).wins, ++count);
    }
}

// A win in which a hint played a step counts, as a helped win, but its run never becomes the best: a shorter
// helped run leaves the best alone, and a level won only with help keeps no best at all.
TEST_F(RecordsTest, AHelpedWinCountsInHelpedWinsAndLeavesTheBestRunAlone)
{
    WriteNumbered(1, Corridor);
    WriteNumbered(2, Corridor);
    PlayRun(1, "RLRRR");
    PlayRun(1, "R");
    logic.MarkHelped();
    Feed("RR");
    ASSERT_EQ(state.blnPlaying, False16);
    EXPECT_EQ(Records().at(1).bestKeys, "RLRRR") << "the shorter helped run is not the best";
    PlayRun(2, "R");
    logic.MarkHelped();
    Feed("RR");
    PlayRun(1, "RRR");  // the next run is not helped

    const RecordsFile::Records records = Records();
    EXPECT_EQ(records.at(1).bestKeys, "RRR");
    EXPECT_EQ(records.at(1).wins, 3);
    EXPECT_EQ(records.at(1).helpedWins, 1);
    EXPECT_EQ(records.at(2).bestKeys, "");
    EXPECT_EQ(records.at(2).wins, 1);
    EXPECT_EQ(records.at(2).helpedWins, 1);
    EXPECT_NE(RecordsBytes().find("HelpedWins=1"), std::string::npos);

    const std::vector<LevelRow> rows = LevelList::Rows(logic.State.header, game.Files);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0].Texts()[3], "3");
    EXPECT_EQ(rows[1].Texts()[3], "with hints") << "level 2 was won only with help";
}

// The mark of help belongs to the run: a restart starts an unhelped one, and undoing the restart brings the
// helped run back.
TEST_F(RecordsTest, AnUndoneRestartBringsBackTheHelpOfTheRunBeforeIt)
{
    WriteNumbered(1, Corridor);
    PlayRun(1, "R");
    logic.MarkHelped();
    logic.mnuRestart_Click();
    Feed("Z");
    Feed("RR");
    ASSERT_EQ(state.blnPlaying, False16);
    EXPECT_EQ(Records().at(1).helpedWins, 1);

    PlayRun(1, "R");
    logic.MarkHelped();
    logic.mnuRestart_Click();
    Feed("RRR");
    EXPECT_EQ(Records().at(1).helpedWins, 1) << "the restarted run had no help";
    EXPECT_EQ(Records().at(1).bestKeys, "RRR");
}

TEST_F(RecordsTest, ARecordOfALevelFileThatHasChangedIsIgnoredAndStartsAnew)
{
    WriteNumbered(1, Corridor);
    PlayRun(1, "RRR");
    WriteNumbered(1, {"#######", "#S...E#", "#######"});

    const std::vector<LevelRow> rows = LevelList::Rows(state.header, game.Files);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].wins, 0);
    EXPECT_EQ(rows[0].Best(), std::nullopt);

    PlayRun(1, "RRRR");
    const LevelRecord record = Records().at(1);
    EXPECT_EQ(record.bestKeys, "RRRR") << "not the shorter run of the old level";
    EXPECT_EQ(record.wins, 1);
    EXPECT_EQ(record.level, Checksum(1));
}

// A damaged records file is kept whole and never in the way: the level list says it is damaged and where the
// next win keeps it; that win moves it aside under a name that no earlier damaged file holds and starts the
// records anew with itself; from then on the list says where the old file is kept.
TEST_F(RecordsTest, ADamagedRecordsFileIsKeptAsideByTheNextWinAndTheListSaysWhere)
{
    WriteNumbered(1, Corridor);
    const fs::path first = folder / "records.ini.damaged", second = folder / "records.ini.damaged.2";
    struct Case {
        const char* name;
        std::string bytes;
        bool keptAsideEarlier;  // a records.ini.damaged from an earlier damage is there already
    };
    const Case cases[] = {
        {"a value out of range", "[Level1]\nWins=many\n", false},
        {"a file over the cap", std::string(FileText::MostBytes + 1, ';'), false},  // well formed, too large
        {"a second damage", "[Level1]\njunk\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(first);
        fs::remove(second);
        if (c.keptAsideEarlier) std::ofstream(first, std::ios::binary) << "moved aside earlier";
        std::ofstream(RecordsPath(), std::ios::binary | std::ios::trunc) << c.bytes;
        const fs::path aside = c.keptAsideEarlier ? second : first;

        ::testing::internal::CaptureStderr();
        EXPECT_EQ(RecordsFile::Load(game.Files).status, RecordsFile::Status::Damaged);
        const std::string before = RecordsNotice::Now(game.Files);
        EXPECT_NE(before.find(RecordsPath().string() + " is damaged"), std::string::npos) << before;
        EXPECT_NE(before.find("The next win keeps it as " + aside.string()), std::string::npos) << before;
        EXPECT_TRUE(WholeBytes(RecordsPath()) == c.bytes) << "reading moves nothing";
        PlayRun(1, "RRR");
        const std::string warning = ::testing::internal::GetCapturedStderr();

        ASSERT_EQ(state.blnPlaying, False16) << "the win sequence ran";
        EXPECT_TRUE(WholeBytes(aside) == c.bytes) << "kept whole";
        if (c.keptAsideEarlier) {
            EXPECT_EQ(FileText::Read(first).bytes, "moved aside earlier");
        }
        EXPECT_NE(warning.find(aside.filename().string()), std::string::npos) << warning;
        EXPECT_EQ(Records().at(1).wins, 1) << "a fresh file with that win";
        EXPECT_EQ(Records().at(1).bestKeys, "RRR");

        const std::string after = RecordsNotice::Now(game.Files);
        EXPECT_NE(after.find("damaged"), std::string::npos) << after;
        EXPECT_NE(after.find("kept as " + (c.keptAsideEarlier ? first.string() + ", " : "") + aside.string()),
                  std::string::npos)
            << after;
        fs::remove(RecordsPath());
    }
    fs::remove(first);
    fs::remove(second);
    EXPECT_EQ(RecordsNotice::Now(game.Files), "") << "nothing to say once the damaged files are gone";
}

// A records file that cannot be read at all may hold records that are whole: it is left as it is, and the
// level list says that no record can be kept, and why. The wins wait in the game and are written, with those
// of the file, by the first win once it can be read again.
TEST_F(RecordsTest, ARecordsFileThatCannotBeReadIsLeftAloneAndTheListSaysWhy)
{
    WriteNumbered(1, Corridor);
    const std::string records = RecordsFile::ToText({{1, {"RRRR", 5, Checksum(1)}}});
    struct Case {
        const char* name;
        std::function<void()> make;
        std::function<void()> mend;
        const char* why;
    };
    const Case cases[] = {
        {"a folder in its place", [&] { fs::create_directories(RecordsPath() / "inside"); },
         [&] {
             fs::remove_all(RecordsPath());
             std::ofstream(RecordsPath(), std::ios::binary) << records;
         },
         "it is a folder"},
        {"a pipe in its place", [&] { ASSERT_EQ(::mkfifo(RecordsPath().c_str(), 0600), 0); },
         [&] {
             fs::remove(RecordsPath());
             std::ofstream(RecordsPath(), std::ios::binary) << records;
         },
         "it is not a regular file"},
        {"no permission to read",
         [&] {
             std::ofstream(RecordsPath(), std::ios::binary) << records;
             fs::permissions(RecordsPath(), fs::perms::none);
         },
         [&] { fs::permissions(RecordsPath(), fs::perms::owner_read | fs::perms::owner_write); }, "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(RecordsPath());
        c.make();
        if (FileText::Read(RecordsPath()).status == FileText::Status::Read) {
            std::cout << "[ SKIPPED  ] " << c.name << ": this user reads files without permission\n";
            c.mend();
            continue;
        }
        ::testing::internal::CaptureStderr();
        const std::string expected =
            "Records cannot be kept: " + RecordsPath().string() + " cannot be read (" + c.why + ").";
        EXPECT_EQ(RecordsFile::Load(game.Files).status, RecordsFile::Status::Unreadable);
        EXPECT_NE(RecordsNotice::Now(game.Files).find(expected), std::string::npos) << RecordsNotice::Now(game.Files);
        PlayRun(1, "RRR");
        PlayRun(1, "RRR");
        EXPECT_EQ(RecordsFile::Load(game.Files).status, RecordsFile::Status::Unreadable) << "left as it was";
        EXPECT_TRUE(OwnFile(game.Files, RecordsFile::FileName).KeptAside().empty()) << "nothing moved aside";
        EXPECT_NE(RecordsNotice::Now(game.Files).find(expected), std::string::npos) << "still said after the wins";
        const std::string warning = ::testing::internal::GetCapturedStderr();
        ASSERT_EQ(state.blnPlaying, False16);
        EXPECT_NE(warning.find("held back"), std::string::npos) << warning;

        c.mend();
        PlayRun(1, "RRR");
        const LevelRecord record = Records().at(1);
        EXPECT_EQ(record.wins, 5 + 3) << "the file's wins and the three of this game";
        EXPECT_EQ(record.bestKeys, "RRR");
        EXPECT_EQ(RecordsNotice::Now(game.Files), "");
    }
}

// records.ini as a symbolic link is never read through, and a win replaces the link itself: nothing outside the
// folder is made or changed, whether the link names nothing yet or a records file elsewhere.
TEST_F(RecordsTest, ASymbolicLinkInThePlaceOfTheRecordsIsReplacedNeverFollowed)
{
    WriteNumbered(1, Corridor);
    const fs::path outside = MakeTempFolder();
    const std::string elsewhere = RecordsFile::ToText({{1, {"RRR", 5, Checksum(1)}}});
    std::ofstream(outside / "records.ini", std::ios::binary) << elsewhere;
    for (const fs::path& target : {outside / "made-by-a-win.ini", outside / "records.ini"}) {
        SCOPED_TRACE(target.filename().string());
        fs::create_symlink(target, RecordsPath());
        EXPECT_EQ(RecordsFile::Load(game.Files).status, RecordsFile::Status::Missing);
        PlayRun(1, "RRR");
        ASSERT_EQ(state.blnPlaying, False16);
        EXPECT_FALSE(fs::is_symlink(RecordsPath()));
        EXPECT_EQ(Records().at(1).wins, 1) << "the records of the file the link named are not taken in";
        fs::remove(RecordsPath());
    }
    EXPECT_FALSE(fs::exists(outside / "made-by-a-win.ini"));
    EXPECT_EQ(FileText::Read(outside / "records.ini").bytes, elsewhere);
    fs::remove_all(outside);
}

TEST_F(RecordsTest, ACustomLevelsWinIsNoRecord)
{
    WriteLevel(folder / "own.mze", Corridor);
    services.fileAnswers.push_back((folder / "own.mze").string());
    logic.mmCustom_Click();
    Feed("RRR");
    ASSERT_EQ(state.blnPlaying, False16);
    EXPECT_FALSE(fs::exists(RecordsPath()));
}

TEST_F(RecordsTest, ARunThatTheLevelFileDoesNotWinCountsTheWinWithoutABest)
{
    // A bomb lit on level 2 blows the box of level 1 away; the same keys on level 1 alone meet the box.
    WriteNumbered(2, BombWalk);
    WriteNumbered(1, {"######", "#Sx.E#", "######"});
    ASSERT_TRUE(logic.PlayLevel(2));
    Feed("RRB");
    ASSERT_TRUE(logic.PlayLevel(1));
    while (logic.Hud().BombTimerOn()) Feed("T");  // the blast at (2, 1) clears the box
    Feed("RRR");
    ASSERT_EQ(state.blnPlaying, False16);
    const LevelRecord record = Records().at(1);
    EXPECT_EQ(record.wins, 1);
    EXPECT_EQ(record.bestKeys, "") << "RRR does not win level 1 as its file starts";
}

TEST_F(RecordsTest, ARunIsKeptOnlyWhenItReplaysFromTheLevelFileAsItStandsAtTheWin)
{
    struct Case {
        const char* name;
        std::function<void()> beforeTheRun;  // with level 1 just started; the run then wins from where it stands
        const char* run;
    };
    const Case cases[] = {
        {"the file rewritten during play with a wall across the corridor",
         [&] {
             WriteNumbered(1, {"######", "#S.#E#", "######"});
         },
         "RRR"},
        {"a key handled at the restart's event point on the new board",
         [&] {
             services.pumps = 0;
             services.atPump[2] = [&] { Press("R"); };
             logic.mnuRestart_Click();
             services.atPump.clear();
             ASSERT_EQ(state.PlayerX, 2);
         },
         "RR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(RecordsPath());
        WriteNumbered(1, Corridor);
        PlayRun(1, "");
        c.beforeTheRun();
        Feed(c.run);
        ASSERT_EQ(state.blnPlaying, False16);
        const LevelRecord record = Records().at(1);
        EXPECT_EQ(record.wins, 1);
        EXPECT_EQ(record.bestKeys, "");
    }
}

// ----- several games at once -----

class WinRecorderTest : public ::testing::Test {
protected:
    ~WinRecorderTest() override { fs::remove_all(folder); }

    RecordsFile::Records Records() const
    {
        const RecordsFile::Contents contents = RecordsFile::Load(files);
        EXPECT_EQ(contents.status, RecordsFile::Status::Read);
        return contents.records;
    }

    static constexpr const char* Checksum = "0123456789abcdef";
    fs::path folder = MakeTempFolder();
    ProgramFiles files{folder};
};

// Two games record wins at the same time, each on the level they share and on a level of its own: every win
// of both is counted, the shortest run of either is the best, and neither game's level is lost to the other.
TEST_F(WinRecorderTest, TwoGamesRecordingAtOnceKeepEveryWinOfBoth)
{
    constexpr int WinsEach = 200;
    // Each game wins the shared level 1 with ever shorter runs (the child's the shorter), then its own level.
    const auto recordWins = [&](std::int16_t ownLevel, char letter, std::size_t longest) {
        WinRecorder recorder;
        bool written = true;
        for (int win = 0; win < WinsEach; ++win) {
            written = recorder.RecordWin(files, 1, Checksum, std::string(longest - win, letter)) && written;
            written = recorder.RecordWin(files, ownLevel, Checksum, std::nullopt) && written;
        }
        return written && recorder.HeldBack() == 0;
    };
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(60);
        char go = 0;
        if (::read(start[0], &go, 1) != 1) std::_Exit(2);
        std::_Exit(recordWins(3, 'U', 250) ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    ASSERT_EQ(::write(start[1], "g", 1), 1);
    const bool parentWrote = recordWins(2, 'R', 300);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(start[0]);
    ::close(start[1]);

    EXPECT_TRUE(parentWrote);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other game's wins were all written";
    const RecordsFile::Records records = Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records.at(1).wins, 2 * WinsEach);
    EXPECT_EQ(records.at(1).bestKeys, std::string(250 - WinsEach + 1, 'U'));
    EXPECT_EQ(records.at(2).wins, WinsEach);
    EXPECT_EQ(records.at(3).wins, WinsEach);
}

// Another game holds the records' lock past the wait's bound (2 s): the win is held back, the file stays as it
// was, and the next win writes both.
TEST_F(WinRecorderTest, AWinIsHeldBackWhileAnotherGameKeepsTheRecordsLockedAndWrittenWithTheNext)
{
    WinRecorder recorder;
    ASSERT_TRUE(recorder.RecordWin(files, 1, Checksum, "RRR"));
    const std::string before = FileText::Read(folder / RecordsFile::FileName).bytes;
    {
        OwnFile otherGame(files, RecordsFile::FileName);
        ASSERT_TRUE(otherGame.Lock());
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(recorder.RecordWin(files, 1, Checksum, "RR"));
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("held back"), std::string::npos);
        EXPECT_EQ(recorder.HeldBack(), 1u);
        EXPECT_EQ(FileText::Read(folder / RecordsFile::FileName).bytes, before);
    }
    EXPECT_TRUE(recorder.RecordWin(files, 2, Checksum, std::nullopt));
    EXPECT_EQ(recorder.HeldBack(), 0u);
    const RecordsFile::Records records = Records();
    EXPECT_EQ(records.at(1).wins, 2);
    EXPECT_EQ(records.at(1).bestKeys, "RR");
    EXPECT_EQ(records.at(2).wins, 1);
}

// The game never writes a records file that it would refuse to read.
TEST_F(WinRecorderTest, ARunTooLongForTheRecordsFileCountsAsAWinWithoutABest)
{
    WinRecorder recorder;
    ASSERT_TRUE(recorder.RecordWin(files, 1, Checksum, std::string(FileText::MostBytes, 'R')));
    const RecordsFile::Records records = Records();
    EXPECT_EQ(records.at(1).wins, 1);
    EXPECT_EQ(records.at(1).bestKeys, "");
}

// ----- the records file's form -----

TEST(RecordsFileTest, ReadsWhatItWritesAndRefusesEveryOtherForm)
{
    const RecordsFile::Records records = {
        {1, {"RRBT", 3, "0123456789abcdef"}},
        {12, {"", 1, "fedcba9876543210"}},
        {-4, {"U", 2, "0000000000000000"}},
    };
    const std::string text = RecordsFile::ToText(records);
    EXPECT_EQ(RecordsFile::Parse(text), records);
    EXPECT_LT(text.find("[Level-4]"), text.find("[Level1]"));
    EXPECT_LT(text.find("[Level1]"), text.find("[Level12]"));
    EXPECT_EQ(RecordsFile::Parse("\r\n; a comment\r\n[Level2]\r\nWins=1\r\nLevel=0123456789abcdef\r\n"),
              (RecordsFile::Records{{2, {"", 1, "0123456789abcdef"}}}));
    const RecordsFile::Records helped = {{5, {"RR", 3, "0123456789abcdef", 2}}};
    EXPECT_EQ(RecordsFile::Parse(RecordsFile::ToText(helped)), helped);
    EXPECT_EQ(RecordsFile::ToText(records).find("HelpedWins"), std::string::npos) << "written only when some";

    const char* const damaged[] = {
        "Wins=1\n",                                                               // a pair outside a group
        "[Level1]\nWins=1\nLevel=0123456789abcdef\njunk\n",                       // a line of no form
        "[Level1]\nWins=0\nLevel=0123456789abcdef\n",                             // no win
        "[Level1]\nWins=1\nLevel=0123456789ABCDEF\n",                             // not a checksum
        "[Level1]\nWins=1\n",                                                     // no checksum
        "[Level1]\nBestKeys=RRX\nBestSteps=3\nWins=1\nLevel=0123456789abcdef\n",  // not a run
        "[Level1]\nBestKeys=RR\nBestSteps=3\nWins=1\nLevel=0123456789abcdef\n",   // steps unlike the run
        "[Level1]\nBestKeys=RR\nWins=1\nLevel=0123456789abcdef\n",                // a run without its steps
        "[Level1]\nWins=1\nLevel=0123456789abcdef\nColour=red\n",                 // a key of no meaning
        "[Level1]\nWins=1\nLevel=0123456789abcdef\nHelpedWins=2\n",               // more helped wins than wins
        "[Level1]\nWins=1\nLevel=0123456789abcdef\nHelpedWins=-1\n",              // fewer than none
        "[Level1]\nWins=1\nWins=2\nLevel=0123456789abcdef\n",                     // a key twice
        "[Level1]\nWins=1\nLevel=0123456789abcdef\nWins=2\n",                     // a key twice, apart
        "[Level01]\nWins=1\nLevel=0123456789abcdef\n",                            // a level written unlike ours
        "[Level1]\nWins=1\nLevel=0123456789abcdef\n[Level1]\nWins=1\nLevel=0123456789abcdef\n",
        "[Level3]\nWins=1\nLevel=0123456789abcdef\n[Level1]\nWins=1\nLevel=0123456789abcdef\n"  // a group twice,
        "[Level3]\nWins=1\nLevel=0123456789abcdef\n",                                           // apart
        "[Maze1]\nWins=1\nLevel=0123456789abcdef\n",
        "[Level40000]\nWins=1\nLevel=0123456789abcdef\n",
    };
    for (const char* text : damaged) EXPECT_EQ(RecordsFile::Parse(text), std::nullopt) << text;
}

// ----- the level list -----

TEST(LevelListTest, RowsJoinTheIndexAndTheRecordsOfTheLevelFilesFound)
{
    const LevelIndex index =
        LevelIndex::Parse("[Level1]\nTitle=First Steps\nPar=4\n\n[Level2]\nTitle=Keys = Doors\nPar=7\n");
    const RecordsFile::Records records = {
        {1, {"RRRR", 5, "1111111111111111"}},
        {2, {"RRRRRRRRR", 2, "2222222222222222"}},
        {3, {"RR", 1, "3333333333333333"}},
    };
    const std::vector<LevelList::LevelFile> files = {
        {3, "Maze3.mze", "3333333333333333"},
        {2, "Maze2.mze", "2222222222222222"},
        {1, "Maze1.mze", "1111111111111111"},
        {4, "Maze4.mze", std::nullopt},
    };
    const std::vector<LevelRow> rows = LevelList::Rows(files, index, records);
    ASSERT_EQ(rows.size(), 4u);
    using Texts = std::array<std::string, 5>;
    EXPECT_EQ(rows[0].Texts(), (Texts{"1", "First Steps", "4", "4 \u2605", "5"})) << "the best equals the par";
    EXPECT_EQ(rows[1].Texts(), (Texts{"2", "Keys = Doors", "7", "9", "2"}));
    EXPECT_EQ(rows[2].Texts(), (Texts{"3", "-", "-", "2", "1"})) << "no index entry";
    EXPECT_EQ(rows[3].Texts(), (Texts{"4", "-", "-", "-", "0"})) << "no record";

    // A record made on another file of the level, and an index entry for a level read from another folder.
    const std::vector<LevelRow> moved =
        LevelList::Rows({{1, "elsewhere/Maze1.mze", "9999999999999999"}}, index, records);
    EXPECT_EQ(moved[0].Texts(), (Texts{"1", "-", "-", "-", "0"}));
}

TEST_F(RecordsTest, TheRowsComeFromTheLevelsTheIndexAndTheRecordsInTheProgramsFolder)
{
    WriteNumbered(2, Corridor);
    WriteNumbered(1, Corridor);
    std::ofstream(folder / LevelIndex::FileName) << "[Level2]\nTitle=Corridor\nPar=3\n";
    PlayRun(2, "RRR");
    const std::vector<LevelRow> rows = LevelList::Rows(state.header, game.Files);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Texts(), (std::array<std::string, 5>{"1", "-", "-", "-", "0"}));
    EXPECT_EQ(rows[1].Texts(), (std::array<std::string, 5>{"2", "Corridor", "3", "3 \u2605", "1"}));
}

// ----- the next level -----

TEST_F(RecordsTest, TheNextLevelAtStartUpIsTheLowestWithoutAWin)
{
    for (int level : {1, 2, 3}) WriteNumbered(level, Corridor);
    PlayRun(1, "RRR");
    fGame fresh(game, gameView, services.Services());  // the game started again, with level 1 on record
    fresh.Form_Load();
    fresh.PlayNextLevel();
    EXPECT_EQ(fresh.State.intLevel, 2);
    EXPECT_EQ(fresh.State.blnPlaying, True16);
}

TEST_F(RecordsTest, TheNextLevelAfterAWinIsTheOneAfterIt)
{
    for (int level : {1, 2, 5}) WriteNumbered(level, Corridor);
    PlayRun(1, "RRR");
    logic.PlayNextLevel();
    EXPECT_EQ(state.intLevel, 2);
    Feed("RRR");
    logic.PlayNextLevel();
    EXPECT_EQ(state.intLevel, 5) << "the next level found";
    Feed("RRR");
    services.ClearLog();
    logic.PlayNextLevel();
    EXPECT_EQ(services.Count("Message Cannot find level 6.|Oops!"), 1) << "past the last level";
    EXPECT_EQ(state.intLevel, 5);
}

TEST_F(RecordsTest, TheNextLevelAfterACustomLevelIsTheLowestWithoutAWin)
{
    for (int level : {1, 2}) WriteNumbered(level, Corridor);
    PlayRun(1, "RRR");
    WriteLevel(folder / "own.mze", Corridor);
    services.fileAnswers.push_back((folder / "own.mze").string());
    logic.mmCustom_Click();
    Feed("RRR");
    logic.PlayNextLevel();
    EXPECT_EQ(state.intLevel, 2);
}

}  // namespace
}  // namespace corridane::gametest
