// The game window's level kept across a quit (Ctrl+N and the level list continue it) and its steps panel (F3).
#include "DialogAnswerer.h"
#include "GameWindowServices.h"
#include "app/LevelListDialog.h"
#include "maze/modMap.h"
#include "records/InPlayFile.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace corridane {
namespace {

// Two levels along one row: the entrance at (1, 1), a box to push, the exit far to the right.
constexpr const char* KeptWindowRow = "S..x.....E";

// Fixture that writes two identical one-row levels into the first read folder before each test and
// gives helpers to press keys, grab the board and read the steps panel; each test opens windows
// through OpenWindow from GameWindowServices.
class KeptLevelWindowTest : public ::testing::Test, protected GameWindowServices {
protected:
    void SetUp() override
    {
        // Prepare has to succeed first, because the level files and levels.ini are written into
        // the folders it sets up in game.Files.
        ASSERT_TRUE(Prepare());
        // Level 2 is written too, so Ctrl+N has a next level it could move on to instead of
        // continuing level 1.
        for (std::int16_t level = 1; level <= 2; ++level) WriteRowLevel(level);
        // Only level 1 gets a title and a par; the steps panel test reads this par back as "Par
        // 9".
        std::ofstream(game.Files.ReadFolders().front() / "levels.ini") << "[Level1]\nTitle=Row\nPar=9\n";
    }

    void WriteRowLevel(std::int16_t level)
    {
        // Clears the shared maze so that no cell of an earlier level is saved with this one.
        game.Maze.Fill(0);
        modMap header(game);
        // Character x of the row goes to column 1 + x on row 1, so the box at index 3 lands at (4,
        // 1) and the E at index 9 lands at (10, 1), which matches ExitX below; S, dots and E all
        // become floor.
        for (int x = 0; KeptWindowRow[x] != '\0'; ++x)
            game.Maze.Set(1 + x, 1, KeptWindowRow[x] == 'x' ? CellCode::MoveableBox : CellCode::Floor);
        header.Header.EntranceX = 1;
        header.Header.EntranceY = 1;
        header.Header.ExitX = 10;
        header.Header.ExitY = 1;
        // SaveMaze writes game.Maze with this header as the given level's file, and 0 is its
        // success code here.
        ASSERT_EQ(header.SaveMaze(level), 0);
        // Cleared again so the window does not start with the written level already in game.Maze.
        game.Maze.Fill(0);
    }

    // Sends each key to the widget that has focus, or to the window when none has it, and waits
    // for the game to settle before the next key, so a move is never pressed in the middle of an
    // earlier one. A failed ASSERT only leaves this helper, not the test.
    void Keys(GameWindow& window, std::initializer_list<Qt::Key> keys, Qt::KeyboardModifiers modifiers = {})
    {
        for (const Qt::Key key : keys) {
            QWidget* focus = window.focusWidget() ? window.focusWidget() : &window;
            QTest::keyClick(focus, key, modifiers);
            ASSERT_TRUE(Settled(window.Game()));
        }
    }

    // The central widget's pixels, compared for equality to show that two boards look the same.
    static QImage Picture(GameWindow& window) { return window.centralWidget()->grab().toImage(); }

    static QString PanelText(GameWindow& window)
    {
        const auto* panel = window.findChild<QLabel*>(QStringLiteral("StepPanel"));
        // A missing panel and a hidden one both read as an empty string, so "hidden" is tested as
        // QString().
        return panel && panel->isVisibleTo(&window) ? panel->text() : QString();
    }
};

TEST_F(KeptLevelWindowTest, AQuitKeepsTheLevelAndCtrlNContinuesItBeforeTheNextLevel)
{
    // Filled inside the block below while the first window still exists, then compared with the
    // second window's board.
    QImage left;
    {
        auto window = OpenWindow();
        Keys(*window, {Qt::Key_N}, Qt::ControlModifier);
        Keys(*window, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Backspace});
        ASSERT_EQ(window->Game().State.PlayerX, 4);
        left = Picture(*window);
        // The level is kept while the first window is alive; the window is destroyed at the end of
        // this block, as a quit would do.
        ASSERT_TRUE(window->KeepLevelInPlay());
    }
    // A new window over the same files and settings, which should find the kept level.
    auto window = OpenWindow();
    QString offered;
    // The level list is modal, so this answerer runs while F2 is being handled; it copies the
    // Continue button's text and rejects, so nothing is played from the list.
    DialogAnswerer<LevelListDialog> list([&offered](LevelListDialog* shown) {
        const auto* button = shown->findChild<QPushButton*>(QStringLiteral("Continue"));
        if (button) offered = button->text();
        shown->reject();
    });
    Keys(*window, {Qt::Key_F2});
    ASSERT_TRUE(list.Answered());
    // The button names the kept level and its step count.
    EXPECT_EQ(offered, QStringLiteral("Continue level 1 (4 steps)"));

    Keys(*window, {Qt::Key_N}, Qt::ControlModifier);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Corridane - Level 1"));
    // Same pixels as at the quit: the player, the box and the facing came back as they were left.
    EXPECT_EQ(Picture(*window), left);
    // BackSpace goes back into the steps before the quit, Ctrl+Y brings back the step undone before it.
    Keys(*window, {Qt::Key_Y}, Qt::ControlModifier);
    // Ctrl+Y redid the step that had been undone just before the quit, so the player faces down
    // again.
    EXPECT_EQ(window->Game().State.intFacing, Facing::Down);
    Keys(*window, {Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace});
    EXPECT_EQ(window->Game().State.PlayerX, 3);
    // Three more undos reach past the quit back to the first push, so the box is back at (4, 1).
    EXPECT_EQ(game.Maze.At(4, 1), CellCode::MoveableBox) << "the push before the quit is undone";
}

TEST_F(KeptLevelWindowTest, F3ShowsTheStepsBesideTheParFollowingUndoAndRedoAndIsRemembered)
{
    {
        auto window = OpenWindow();
        // At first the panel is absent or hidden.
        EXPECT_EQ(PanelText(*window), QString()) << "hidden at first";
        // F3 is pressed at the title before any level is in play; the panel shows once a level
        // starts.
        Keys(*window, {Qt::Key_F3});
        Keys(*window, {Qt::Key_N}, Qt::ControlModifier);
        Keys(*window, {Qt::Key_Right, Qt::Key_Right});
        // Best reads "-" because no records file was written for level 1.
        EXPECT_EQ(PanelText(*window), QStringLiteral("Steps 2   Par 9   Best -"));
        Keys(*window, {Qt::Key_Backspace});
        // Undo takes one step off the count, and Ctrl+Y below puts it back.
        EXPECT_EQ(PanelText(*window), QStringLiteral("Steps 1   Par 9   Best -"));
        Keys(*window, {Qt::Key_Y}, Qt::ControlModifier);
        EXPECT_EQ(PanelText(*window), QStringLiteral("Steps 2   Par 9   Best -"));
    }
    {
        auto window = OpenWindow();
        Keys(*window, {Qt::Key_N}, Qt::ControlModifier);
        Keys(*window, {Qt::Key_Right});
        // The second window shows the panel without F3, so the first window's choice was saved in
        // the settings.
        EXPECT_EQ(PanelText(*window), QStringLiteral("Steps 1   Par 9   Best -")) << "shown, as the last run left it";
        Keys(*window, {Qt::Key_F3});
        // F3 hides the panel again, and that choice is saved for the next window as well.
        EXPECT_EQ(PanelText(*window), QString());
    }
    auto window = OpenWindow();
    // The third window still creates the panel and keeps it hidden, which shows the hidden state
    // was saved.
    EXPECT_FALSE(window->findChild<QLabel*>(QStringLiteral("StepPanel"))->isVisibleTo(window.get()));
}

}  // namespace
}  // namespace corridane
