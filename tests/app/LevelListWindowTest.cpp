// The level commands of the game window's keyboard: the level list (F2) with its Enter and "Watch best",
// Ctrl+N and Ctrl+R, and the record that a win in the window writes.
#include "DialogAnswerer.h"
#include "GameWindowServices.h"
#include "app/LevelListDialog.h"
#include "app/editor/TestPlayWindow.h"
#include "game/RunCheck.h"
#include "maze/modMap.h"
#include "records/LevelChecksum.h"
#include "records/RecordsFile.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

namespace corridane {
namespace {

// Every level of these tests: take the Explosive right of the entrance (1, 1), stand on it, walk on to the
// exit at (6, 1). The best run on record lays the bomb on the way and lets it burn three ticks.
constexpr const char* Row = "S*...E";
// One letter per tick of the watched run: R steps right, B lays the bomb and T is a tick of the
// bomb, as the comments of the watch tests below say.
constexpr const char* BestRun = "RRBTTTRRRR";

// Fixture that writes three copies of the same level and lets each test write a record before it
// opens the window, so the window reads that record.
class LevelListWindowTest : public ::testing::Test, protected GameWindowServices {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Prepare());
        // Only levels 1 and 2 get a title and a par, so level 3 shows "-" in the list.
        for (std::int16_t level = 1; level <= 3; ++level) WriteLevel(level);
        std::ofstream(Folder() / "levels.ini")
            << "[Level1]\nTitle=Powder Walk\nPar=10\n\n[Level2]\nTitle=Second\nPar=8\n";
    }

    // The first read folder, which holds the levels, levels.ini and the records file.
    std::filesystem::path Folder() const { return game.Files.ReadFolders().front(); }

    void WriteLevel(std::int16_t level)
    {
        game.Maze.Fill(0);
        modMap header(game);
        for (int x = 0; x < 6; ++x) {
            const char cell = Row[x];
            game.Maze.Set(1 + x, 1, cell == '*' ? CellCode::Explosive : CellCode::Floor);
        }
        header.Header.EntranceX = 1;
        header.Header.EntranceY = 1;
        header.Header.ExitX = 6;
        header.Header.ExitY = 1;
        ASSERT_EQ(header.SaveMaze(level), 0);
        game.Maze.Fill(0);
    }

    // Replaces the whole records file with one record for level; the record carries the checksum
    // of the level file, which SetUp has already written.
    void WriteRecord(std::int16_t level, const std::string& run, int wins)
    {
        const std::optional<std::string> checksum = LevelChecksum::OfFile(Folder() / modMap::LevelFileName(level));
        ASSERT_TRUE(checksum);
        std::ofstream(Folder() / RecordsFile::FileName)
            << RecordsFile::ToText({{level, LevelRecord{run, wins, *checksum}}});
    }

    // Read again from the disk, so what the window saved is what gets checked.
    RecordsFile::Records Records() const { return RecordsFile::Load(game.Files).records; }

    // Presses F2 where the keyboard focus is and answers the level list with answer.
    void ShowLevelList(const std::function<void(LevelListDialog*)>& answer)
    {
        // The answerer has to exist before F2, because the list is modal and the key press returns
        // only after the list has closed.
        DialogAnswerer<LevelListDialog> list(answer);
        QWidget* focus = window->focusWidget() ? window->focusWidget() : window.get();
        QTest::keyClick(focus, Qt::Key_F2);
        ASSERT_TRUE(list.Answered());
        ASSERT_TRUE(Settled(window->Game()));
    }

    static QTableWidget* Table(LevelListDialog* list)
    {
        return list->findChild<QTableWidget*>(QStringLiteral("Levels"));
    }

    // One interval of the watched run's timer.
    void WatchTick()
    {
        // Emits the watch timer's timeout at once, so one letter of the run plays without waiting
        // for the interval.
        ASSERT_TRUE(QMetaObject::invokeMethod(window->findChild<QTimer*>(QStringLiteral("tmrWatch")), "timeout"));
    }

    QTimer* BombTimer() const { return window->findChild<QTimer*>(QStringLiteral("tmrBomb")); }
    GameState& State() const { return window->Game().State; }

    // Called by each test after WriteRecord, because the window reads the records when it opens.
    void SetUpWindow() { window = OpenWindow(); }

    std::unique_ptr<GameWindow> window;
};

TEST_F(LevelListWindowTest, F2AtTheTitleListsTheLevelsAndEnterPlaysTheChosenOne)
{
    WriteRecord(1, BestRun, 2);
    SetUpWindow();
    ShowLevelList([](LevelListDialog* list) {
        EXPECT_EQ(list->windowTitle(), QStringLiteral("Corridane - Levels"));
        EXPECT_TRUE(list->isModal());
        EXPECT_EQ(list->findChild<QLabel*>(QStringLiteral("RecordsNotice")), nullptr) << "nothing to say";
        QTableWidget* table = Table(list);
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->rowCount(), 3);
        // Level 1 lists its number, its title, its par of 10, the best run's length of 10 with a
        // star, and 2 wins.
        const QStringList first = {"1", "Powder Walk", "10", QStringLiteral("10 \u2605"), "2"};
        // Level 3 has no title, par or best, and 0 wins.
        const QStringList third = {"3", "-", "-", "-", "0"};
        for (int column = 0; column < 5; ++column) {
            EXPECT_EQ(table->item(0, column)->text(), first[column]);
            EXPECT_EQ(table->item(2, column)->text(), third[column]);
        }
        // Down moves to the second row and Return plays that level, which is level 2.
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Return);
    });
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Corridane - Level 2"));
    EXPECT_EQ(State().intLevel, 2);
    EXPECT_EQ(State().blnPlaying, True16);
}

TEST_F(LevelListWindowTest, EscapeClosesTheListAndTheLevelInPlayGoesOn)
{
    SetUpWindow();
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(Settled(window->Game()));
    QTest::keyClick(window.get(), Qt::Key_Right);
    ShowLevelList([](LevelListDialog* list) {
        EXPECT_EQ(Table(list)->currentRow(), 0) << "the level in play is chosen first";
        QTest::keyClick(Table(list), Qt::Key_Escape);
    });
    EXPECT_EQ(State().intLevel, 1);
    // A restart would set the bombs back to 0, as the Ctrl+R test shows, so 1 proves the level
    // went on.
    EXPECT_EQ(State().numBombs, 1) << "the level in play was not started again";
}

// The list's top line about the records file, as RecordsNotice words it, is shown above the table.
TEST_F(LevelListWindowTest, F2SaysAtItsTopThatTheRecordsFileIsDamaged)
{
    // A Wins value that is not a number makes the records file damaged.
    std::ofstream(Folder() / RecordsFile::FileName) << "[Level1]\nWins=many\n";
    SetUpWindow();
    ShowLevelList([](LevelListDialog* list) {
        auto* notice = list->findChild<QLabel*>(QStringLiteral("RecordsNotice"));
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->text().contains(QStringLiteral("records.ini is damaged"))) << notice->text().toStdString();
        EXPECT_TRUE(notice->text().contains(QStringLiteral("records.ini.damaged"))) << notice->text().toStdString();
        EXPECT_EQ(list->focusWidget(), Table(list)) << "the table keeps the keys";
        QTest::keyClick(Table(list), Qt::Key_Escape);
    });
}

TEST_F(LevelListWindowTest, WatchBestReplaysTheBestRunWithItsTicksToTheWin)
{
    WriteRecord(1, BestRun, 1);
    SetUpWindow();
    ShowLevelList([](LevelListDialog* list) {
        auto* watch = list->findChild<QPushButton*>(QStringLiteral("WatchBest"));
        ASSERT_NE(watch, nullptr);
        EXPECT_TRUE(watch->isEnabled());
        watch->click();
    });
    ASSERT_TRUE(window->Watching());
    EXPECT_EQ(State().intLevel, 1);
    EXPECT_EQ(State().PlayerX, 1) << "the run starts at the entrance";

    for (int letter = 0; letter < 3; ++letter) WatchTick();  // R R B
    EXPECT_EQ(State().bombFuse, fGame::BombFuseFrames);
    // While the run is watched, its T letters burn the fuse, so the game's own bomb timer is
    // stopped.
    EXPECT_FALSE(BombTimer()->isActive()) << "the run's own ticks burn the fuse";
    for (int letter = 0; letter < 3; ++letter) WatchTick();  // T T T
    // Each of the three T letters takes one frame off the full fuse.
    EXPECT_EQ(State().bombFuse, fGame::BombFuseFrames - 3);
    for (int letter = 0; letter < 4; ++letter) WatchTick();  // R R R R, the last onto the exit
    ASSERT_TRUE(Settled(window->Game()));

    EXPECT_FALSE(window->Watching());
    EXPECT_EQ(State().blnPlaying, False16) << "the run wins";
    EXPECT_EQ(State().PlayerX, 6);
    // The window did not record a win for the watched run; wins stays at the 1 written before the
    // window opened.
    EXPECT_EQ(Records().at(1).wins, 1) << "watching a win is not a win";
}

TEST_F(LevelListWindowTest, AKeyStopsTheWatchedRunAndPlayGoesOnFromThere)
{
    WriteRecord(1, BestRun, 1);
    SetUpWindow();
    ShowLevelList([](LevelListDialog* list) { list->findChild<QPushButton*>(QStringLiteral("WatchBest"))->click(); });
    for (int letter = 0; letter < 3; ++letter) WatchTick();  // R R B

    QTest::keyClick(window.get(), Qt::Key_Right);
    EXPECT_FALSE(window->Watching());
    // The key that stops the run is not played as a move; only the next press moves the player.
    EXPECT_EQ(State().PlayerX, 2) << "the key only stops the run";
    EXPECT_TRUE(BombTimer()->isActive()) << "the bomb timer takes over the burning bomb";

    QTest::keyClick(window.get(), Qt::Key_Right);
    EXPECT_EQ(State().PlayerX, 3);
}

TEST_F(LevelListWindowTest, PlusAndMinusChangeThePaceOfTheWatchedRunAndThePaceIsRemembered)
{
    WriteRecord(1, BestRun, 1);
    SetUpWindow();
    ShowLevelList([](LevelListDialog* list) { list->findChild<QPushButton*>(QStringLiteral("WatchBest"))->click(); });
    QTimer* watch = window->findChild<QTimer*>(QStringLiteral("tmrWatch"));
    // The interval is 1000 ms divided by the steps per second: 1000 / 10 = 100.
    EXPECT_EQ(watch->interval(), 100) << "10 steps a second at first";

    // + is Shift and = on many keyboards: Shift pressed alone on the way does not stop the run.
    QTest::keyClick(window.get(), Qt::Key_Shift);
    QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ShiftModifier);
    WatchTick();  // R
    // 1000 / 12 is 83.3, kept as 83; the new pace shows after the next tick.
    EXPECT_EQ(watch->interval(), 83) << "12 steps a second";
    QTest::keyClick(window.get(), Qt::Key_Minus);
    QTest::keyClick(window.get(), Qt::Key_Minus);
    WatchTick();  // R, and B is next
    // Two presses of minus go from 12 to 8 steps a second: 1000 / 8 = 125.
    EXPECT_EQ(watch->interval(), 125) << "8 steps a second";
    WatchTick();  // B: a tick of the bomb follows, at the game's own timer
    // After B, the next tick burns the bomb, so the watch timer takes the bomb timer's interval
    // and not the pace's.
    EXPECT_EQ(watch->interval(), GameHud::BombTimerIntervalMs);

    EXPECT_TRUE(window->Watching()) << "+ and - do not stop the run";
    EXPECT_EQ(State().bombFuse, fGame::BombFuseFrames);
    EXPECT_EQ(audio->WatchPace(), 8);
    // A new AudioSystem that reads the same store finds the pace that was saved.
    AudioSystem reopened(game.Files, *store);
    reopened.ReadOptions();
    EXPECT_EQ(reopened.WatchPace(), 8);
}

TEST_F(LevelListWindowTest, CtrlNPlaysTheLowestUnwonLevelAndAfterAWinTheNextOne)
{
    WriteRecord(1, BestRun, 1);
    SetUpWindow();
    // Level 1 has a win on record, so Ctrl+N picks level 2, the lowest level without one.
    QTest::keyClick(window->focusWidget(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(Settled(window->Game()));
    EXPECT_EQ(State().intLevel, 2) << "level 1 is won already";
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Corridane - Level 2"));

    // The Left is undone by BackSpace, so only six steps right are left in the run.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Backspace, Qt::Key_Right,
                              Qt::Key_Right, Qt::Key_Right, Qt::Key_Right})
        QTest::keyClick(window.get(), key);
    ASSERT_TRUE(Settled(window->Game()));
    ASSERT_EQ(State().blnPlaying, False16) << "level 2 is won";
    const LevelRecord record = Records().at(2);
    EXPECT_EQ(record.bestKeys, "RRRRRR");
    // The recorded run is checked against the level file and has to reach the exit.
    EXPECT_TRUE(RunCheck::Wins(Folder() / "Maze2.mze", record.bestKeys));

    // After the win, Ctrl+N goes to the next level without a win.
    QTest::keyClick(window->focusWidget(), Qt::Key_N, Qt::ControlModifier);

    ASSERT_TRUE(Settled(window->Game()));
    EXPECT_EQ(State().intLevel, 3);
    EXPECT_EQ(State().blnPlaying, True16);
}

TEST_F(LevelListWindowTest, CtrlRRestartsTheLevelInPlayOnly)
{
    SetUpWindow();
    QTest::keyClick(window->focusWidget(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(Settled(window->Game()));
    // At the title there is no level to restart, so the title stays without a level number.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Corridane")) << "nothing is in play at the title";

    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);

    ASSERT_TRUE(Settled(window->Game()));
    QTest::keyClick(window.get(), Qt::Key_Right);
    QTest::keyClick(window.get(), Qt::Key_Right);
    ASSERT_EQ(State().PlayerX, 2);
    QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(Settled(window->Game()));
    EXPECT_EQ(State().PlayerX, 1);
    EXPECT_EQ(State().numBombs, 0);
    // The level was read again from its file: the Explosive is back at (2, 1) and no bomb is held.
    EXPECT_EQ(game.Maze.At(2, 1), CellCode::Explosive) << "the level is read again";
}

TEST_F(LevelListWindowTest, TestPlayTakesNoLevelCommand)
{
    // A test-play window built from the fixture's services, which the F2, Ctrl+N and Ctrl+R keys
    // should not reach.
    TestPlayWindow play(game, sheets, *audio, dialogs, windowSystem);
    play.OpenWindow();
    std::int16_t level = 1;
    // Level 1 is loaded into the play window's own header and started as a custom level.
    ASSERT_EQ(play.Game().State.header.LoadMaze(level), 0);
    play.Game().StartCustomLevel();
    ASSERT_TRUE(Settled(play.Game()));
    QTest::keyClick(&play, Qt::Key_Right);  // takes the Explosive
    ASSERT_EQ(play.Game().State.numBombs, 1);

    // Had F2 opened the list, this answerer would have closed it and reported it as answered.
    DialogAnswerer<LevelListDialog> list([](LevelListDialog* shown) { shown->reject(); });
    QTest::keyClick(&play, Qt::Key_F2);
    QTest::keyClick(&play, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(&play, Qt::Key_R, Qt::ControlModifier);
    // Lets any posted event or dialog run before the checks below.
    QCoreApplication::processEvents();
    EXPECT_FALSE(list.Answered());
    EXPECT_EQ(play.Game().State.numBombs, 1) << "no level was started again";
}

}  // namespace
}  // namespace corridane
