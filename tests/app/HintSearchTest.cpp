// F1's search meets play going on: a menu command cancels it, and a way that play has left is searched anew.
#include "DialogAnswerer.h"
#include "GameWindowServices.h"
#include "app/PlayHint.h"
#include "maze/modMap.h"
#include "solver/LevelSolver.h"

#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace corridane {
namespace {

// The one way from the entrance @ to the exit > is R R D R: its first and third keys differ.
const std::vector<std::string> Bend{
    "######",
    "#@..##",
    "###.>#",
    "######",
};

class HintSearchTest : public ::testing::Test, protected GameWindowServices {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Prepare());
        Play(Bend);
    }

    // Writes rows (# wall, @ entrance, > exit, anything else floor) as level 1 and plays it in a new window.
    void Play(const std::vector<std::string>& rows)
    {
        game.Maze.Fill(0);
        modMap header(game);
        for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
            for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
                game.Maze.Set(x, y, rows[y][x] == '#' ? 0 : CellCode::Floor);
                const auto column = static_cast<std::int16_t>(x);
                const auto row = static_cast<std::int16_t>(y);
                if (rows[y][x] == '@') header.Header.EntranceX = column, header.Header.EntranceY = row;
                if (rows[y][x] == '>') header.Header.ExitX = column, header.Header.ExitY = row;
            }
        }
        std::int16_t level = 1;
        ASSERT_EQ(header.SaveMaze(level), 0);
        window = OpenWindow();
        ASSERT_TRUE(window->Game().PlayLevel(1));
        ASSERT_TRUE(Settled(window->Game()));
    }

    // Waits until finished has been signalled at least count times.
    static ::testing::AssertionResult WaitFor(const QSignalSpy& finished, int count)
    {
        if (!QTest::qWaitFor([&] { return finished.count() >= count; }, 20000))
            return ::testing::AssertionFailure() << "the hint's search did not end";
        return ::testing::AssertionSuccess();
    }

    std::string KeptRun() const
    {
        std::string run;
        for (const std::string& step : window->Game().KeptSteps()) run += step;
        return run;
    }

    QAction* Item(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }

    std::unique_ptr<GameWindow> window;
};

// F1, then File > Select Level before the answer: the box opens with no search under way, and the answer,
// whenever the search ends, never moves the figure, neither under the box nor after it is cancelled.
TEST_F(HintSearchTest, AMenuCommandCancelsTheSearchUnderWay)
{
    QSignalSpy finished(&window->Hint(), &PlayHint::finished);
    QTest::keyClick(window.get(), Qt::Key_F1);
    ASSERT_TRUE(window->Hint().Searching());

    bool searchingUnderTheBox = true;
    std::string runUnderTheBox = "not asked";
    DialogAnswerer<QInputDialog> cancel([&](QInputDialog* box) {
        searchingUnderTheBox = window->Hint().Searching();
        // Were the search still on, its answer would be acted on here, in the box's own event loop.
        EXPECT_TRUE(WaitFor(finished, 1));
        runUnderTheBox = KeptRun();
        box->reject();
    });
    Item("mnuSelect")->trigger();
    ASSERT_TRUE(cancel.Answered());
    EXPECT_FALSE(searchingUnderTheBox);
    EXPECT_EQ(runUnderTheBox, "");
    EXPECT_EQ(KeptRun(), "") << "the cancelled box keeps a hint's step";

    // The next F1 waits for the cancelled search's thread, whose answer is then dropped: one step is taken.
    QTest::keyClick(window.get(), Qt::Key_F1);
    ASSERT_TRUE(WaitFor(finished, 2));
    EXPECT_EQ(KeptRun(), "R");

    // Opening a menu cancels a search as well, as a key does.
    QTest::keyClick(window.get(), Qt::Key_Left);
    QTest::keyClick(window.get(), Qt::Key_F1);
    ASSERT_TRUE(window->Hint().Searching());
    QMenu* file = window->menuBar()->findChild<QMenu*>(QStringLiteral("mnuLevel"));
    ASSERT_NE(file, nullptr);
    file->popup(window->mapToGlobal(QPoint(0, 0)));
    EXPECT_FALSE(window->Hint().Searching());
    file->hide();
}

// The way found serves F1 only while play follows it. After its first step and a step off it, F1 searches
// again from where play stands, and takes the first key of a shortest way from there, not the old way's next.
TEST_F(HintSearchTest, F1AfterPlayLeftTheWaySearchesAgainFromWherePlayStands)
{
    QSignalSpy finished(&window->Hint(), &PlayHint::finished);
    QTest::keyClick(window.get(), Qt::Key_F1);
    ASSERT_TRUE(WaitFor(finished, 1));
    ASSERT_EQ(KeptRun(), "R");
    QTest::keyClick(window.get(), Qt::Key_Left);  // back to the entrance: off the way R R D R
    ASSERT_EQ(KeptRun(), "RL");

    const SolveResult fromHere = LevelSolver::SolveAfter(window->Game().LevelAtStart(), "RL", SearchLimits{});
    ASSERT_TRUE(fromHere.Solved);
    ASSERT_NE(fromHere.Keys.front(), 'D') << "the old way's next key must differ from the answer from here";
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_TRUE(window->Hint().Searching()) << "the old way was taken up again without a search";
    ASSERT_TRUE(WaitFor(finished, 2));
    EXPECT_EQ(KeptRun(), "RL" + fromHere.Keys.substr(0, 1));
}

}  // namespace
}  // namespace corridane
