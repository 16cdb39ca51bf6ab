// F1 in the game window: the solver's first step taken, the way back from a lost level, a key cancelling.
#include "DialogAnswerer.h"
#include "GameWindowServices.h"
#include "app/KeysWindow.h"
#include "app/PlayHint.h"
#include "maze/modMap.h"
#include "records/LevelChecksum.h"
#include "records/LevelIndex.h"
#include "records/RecordsFile.h"
#include "solver/LevelSolver.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace corridane {
namespace {

// Walking only: the shortest way from the entrance @ to the exit > turns twice.
const std::vector<std::string> Walk{
    "#######", "#@....#", "####..#", "####.>#", "#######",
};
// The long way round through the lower corridor wins; the third push of the box $ (which moves the box,
// not the player) puts it on the exit for good.
const std::vector<std::string> Yard{
    "########", "#@.$..>#", "#.####.#", "#......#", "########",
};
// The box can only be pushed onto the exit.
const std::vector<std::string> Sealed{
    "#####",
    "#@$>#",
    "#####",
};

class HintWindowTest : public ::testing::Test, protected GameWindowServices {
protected:
    void SetUp() override { ASSERT_TRUE(Prepare()); }

    // Writes rows (# wall, $ box, * Explosive, @ entrance, > exit, anything else floor) as level 1 at the board's top
    // left corner and plays it in a new game window.
    void Play(const std::vector<std::string>& rows)
    {
        game.Maze.Fill(0);
        modMap header(game);
        for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
            for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
                const char cell = rows[y][x];
                game.Maze.Set(x, y,
                              cell == '#'   ? 0
                              : cell == '$' ? CellCode::MoveableBox
                              : cell == '*' ? CellCode::Explosive
                                            : CellCode::Floor);
                if (cell == '@')
                    header.Header.EntranceX = static_cast<std::int16_t>(x),
                    header.Header.EntranceY = static_cast<std::int16_t>(y);
                if (cell == '>')
                    header.Header.ExitX = static_cast<std::int16_t>(x),
                    header.Header.ExitY = static_cast<std::int16_t>(y);
            }
        }
        std::int16_t level = 1;
        ASSERT_EQ(header.SaveMaze(level), 0);
        window = OpenWindow();
        ASSERT_TRUE(window->Game().PlayLevel(1));
        ASSERT_TRUE(Settled(window->Game()));
    }

    // Presses F1 and waits for the hint's answer to be acted on.
    ::testing::AssertionResult PressF1AndWait()
    {
        QSignalSpy finished(&window->Hint(), &PlayHint::finished);
        QTest::keyClick(window.get(), Qt::Key_F1);
        if (!QTest::qWaitFor([&] { return finished.count() > 0; }, 20000))
            return ::testing::AssertionFailure() << "no answer to F1";
        return ::testing::AssertionSuccess();
    }

    void Press(const std::string& letters)
    {
        for (const char letter : letters) {
            const Qt::Key key = letter == 'U'   ? Qt::Key_Up
                                : letter == 'D' ? Qt::Key_Down
                                : letter == 'L' ? Qt::Key_Left
                                                : Qt::Key_Right;
            QTest::keyClick(window.get(), key);
        }
    }

    std::string KeptRun() const
    {
        std::string run;
        for (const std::string& step : window->Game().KeptSteps()) run += step;
        return run;
    }

    QImage PlayArea() const { return window->centralWidget()->grab().toImage(); }

    std::unique_ptr<GameWindow> window;
};

TEST_F(HintWindowTest, F1TakesTheSolversFirstStepAndFollowsItsWayWithoutANewSearch)
{
    Play(Walk);
    const SolveResult solved = LevelSolver::Solve(window->Game().LevelAtStart(), SearchLimits{});
    ASSERT_TRUE(solved.Solved);
    ASSERT_TRUE(PressF1AndWait());
    EXPECT_EQ(KeptRun(), solved.Keys.substr(0, 1));

    // The way found serves the next presses at once: each F1 is a step before any event is handled.
    for (std::size_t taken = 2; taken < solved.Keys.size(); ++taken) {
        QTest::keyClick(window.get(), Qt::Key_F1);
        EXPECT_FALSE(window->Hint().Searching());
        EXPECT_EQ(KeptRun(), solved.Keys.substr(0, taken));
    }
    // Undone steps are taken again as the way goes on.
    QTest::keyClick(window.get(), Qt::Key_Backspace);
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_EQ(KeptRun(), solved.Keys.substr(0, solved.Keys.size() - 1));
    QTest::keyClick(window.get(), Qt::Key_F1);
    ASSERT_TRUE(Settled(window->Game()));
    EXPECT_EQ(window->Game().State.blnPlaying, False16) << "the last step of the way wins";

    // A win the hints walked counts as a helped win, with no best run.
    const LevelRecord record = RecordsFile::Load(game.Files).records.at(1);
    EXPECT_EQ(record.wins, 1);
    EXPECT_EQ(record.helpedWins, 1);
    EXPECT_EQ(record.bestKeys, "");
}

TEST_F(HintWindowTest, F1OnANumberedLevelFollowsTheStoredSolutionOfTheIndexOnlyWhileItWasMadeForItsFile)
{
    // The index holds a longer way than the shortest RR here, so the step F1 takes tells where its answer
    // came from.
    Play({"#####", "#@.>#", "#...#", "#####"});
    const std::filesystem::path file = window->Game().State.header.LevelPath(1);
    const std::optional<std::string> checksum = LevelChecksum::OfFile(file);
    ASSERT_TRUE(checksum);
    std::ofstream(file.parent_path() / LevelIndex::FileName) << "[Level1]\nSolution=DRRU\nLevel=" << *checksum << "\n";
    ASSERT_TRUE(PressF1AndWait());
    EXPECT_EQ(KeptRun(), "D");

    // Level 1 saved over with an Explosive out of reach: the same ways win, but the index no longer speaks
    // for the file.
    Play({"#####", "#@.>#", "#...#", "#####", "##*##"});
    ASSERT_TRUE(PressF1AndWait());
    EXPECT_EQ(KeptRun(), "R");
}

TEST_F(HintWindowTest, OnALostLevelYesGoesBackToThePictureOfTheLastWinnableState)
{
    Play(Yard);
    Press("RRRRR");
    const QImage lastWinnable = PlayArea();
    Press("RLL");  // the fatal push, then two steps back

    QString asked;
    DialogAnswerer<QMessageBox> box([&](QMessageBox* question) {
        asked = question->text();
        EXPECT_EQ(question->defaultButton(), question->button(QMessageBox::Yes));
        question->button(QMessageBox::Yes)->click();
    });
    ASSERT_TRUE(PressF1AndWait());
    ASSERT_TRUE(box.Answered());
    EXPECT_EQ(asked.toStdString(),
              "This level can no longer be won from here. It could still be won 3 steps ago. Go back there?");
    EXPECT_EQ(KeptRun(), "RRRRR");
    EXPECT_TRUE(PlayArea() == lastWinnable);

    // Redo brings the undone steps back, as after three presses of BackSpace.
    QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(KeptRun(), "RRRRRR");
}

// The box counts undo steps, where a bump into the wall already faced is no step: the second run is the one for
// which corridane-maze hint gives "steps_back": 3 (and "last_winnable": 7, in keys).
TEST_F(HintWindowTest, TheLostLevelsQuestionCountsUndoSteps)
{
    const struct {
        const char* keys;
        const char* ago;
    } runs[] = {
        {"RRRRRR", "1 step"},
        {"RRUURRRRUUDD", "3 steps"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.keys);
        Play(Yard);
        Press(run.keys);
        QString asked;
        DialogAnswerer<QMessageBox> no([&](QMessageBox* question) {
            asked = question->text();
            question->button(QMessageBox::No)->click();
        });
        ASSERT_TRUE(PressF1AndWait());
        EXPECT_EQ(asked.toStdString(),
                  std::string("This level can no longer be won from here. It could still be won ") + run.ago +
                      " ago. Go back there?");
    }
}

TEST_F(HintWindowTest, NoLeavesTheLostStateAndALevelLostFromItsStartSaysSo)
{
    Play(Yard);
    Press("RRRRRR");
    DialogAnswerer<QMessageBox> no([](QMessageBox* question) { question->button(QMessageBox::No)->click(); });
    ASSERT_TRUE(PressF1AndWait());
    EXPECT_TRUE(no.Answered());
    EXPECT_EQ(KeptRun(), "RRRRRR");

    Play(Sealed);
    QString told;
    DialogAnswerer<QMessageBox> ok([&](QMessageBox* box) {
        told = box->text();
        box->accept();
    });
    ASSERT_TRUE(PressF1AndWait());
    EXPECT_EQ(told.toStdString(), "This level cannot be won.");
}

// Shift+F1 names what comes next on a shortest way and moves nothing, from a new search and from the way
// F1 found; the win after it is a helped one.
TEST_F(HintWindowTest, ShiftF1NamesTheNextThingOfTheWayAndMovesNothing)
{
    Play(Walk);
    QStringList told;
    DialogAnswerer<QMessageBox> ok([&](QMessageBox* box) {
        told << box->text();
        box->accept();
    });
    QSignalSpy finished(&window->Hint(), &PlayHint::finished);
    QTest::keyClick(window.get(), Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, 20000));
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.front().toStdString(), "Next: the exit, 6 steps away.");
    EXPECT_EQ(KeptRun(), "") << "a nudge moves nothing";

    Press("RR");
    DialogAnswerer<QMessageBox> again([&](QMessageBox* box) {
        told << box->text();
        box->accept();
    });
    QTest::keyClick(window.get(), Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told.back().toStdString(), "Next: the exit, 4 steps away.") << "the way found serves the nudge too";

    Press("RRDD");
    ASSERT_TRUE(Settled(window->Game()));
    ASSERT_EQ(window->Game().State.blnPlaying, False16);
    const LevelRecord record = RecordsFile::Load(game.Files).records.at(1);
    EXPECT_EQ(record.helpedWins, 1);
    EXPECT_EQ(record.bestKeys, "");
}

TEST_F(HintWindowTest, AKeyDuringTheSearchCancelsItAndIsHandledAsUsual)
{
    Play(Walk);
    QTest::keyClick(window.get(), Qt::Key_F1);
    ASSERT_TRUE(window->Hint().Searching());
    QTest::keyClick(window.get(), Qt::Key_Down);  // a bump into the wall below: no step
    QTest::keyClick(window.get(), Qt::Key_Right);
    EXPECT_FALSE(window->Hint().Searching());
    EXPECT_EQ(KeptRun(), "R") << "only the key pressed is played";

    // The answer of the cancelled search, whenever it comes, is dropped; a new F1 asks from here.
    ASSERT_TRUE(PressF1AndWait());
    EXPECT_EQ(KeptRun(), "RR");
}

// At the title picture F1 opens the Keys window instead of searching; while a fuse burns it does nothing.
TEST_F(HintWindowTest, F1GivesNoHintWhileAFuseBurnsOrAtTheTitle)
{
    window = OpenWindow();
    bool searching = true;
    DialogAnswerer<KeysWindow> keys([&](KeysWindow* shown) {
        searching = window->Hint().Searching();
        shown->reject();
    });
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_TRUE(keys.Answered()) << "the Keys window at the title";
    EXPECT_FALSE(searching) << "at the title";
    EXPECT_FALSE(window->Hint().Searching()) << "at the title";

    Play({"#####", "#@*.#", "#.#>#", "#####"});
    Press("RRR");
    QTest::keyClick(window.get(), Qt::Key_Space);
    ASSERT_GT(window->Game().State.bombFuse, 0);
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_FALSE(window->Hint().Searching()) << "while the fuse burns";
}

}  // namespace
}  // namespace corridane
