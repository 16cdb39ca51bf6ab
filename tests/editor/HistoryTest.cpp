// Undo and redo in the editor: what makes one step, what a step puts back, and what empties the history.
#include "EditorFixture.h"

#include <array>
#include <functional>

namespace corridane::editortest {
namespace {

// Everything a step puts back: the cells, the markers and the floor colour, with the swatch.
struct EditorState {
    std::array<std::int16_t, CellGrid::CellCount> cells;
    std::array<int, 6> header;  // EntranceX, EntranceY, ExitX, ExitY, lgMazeColor, swatch
};

class HistoryTest : public EditorTest {
protected:
    HistoryTest()
    {
        LevelRows two;
        two.rows = {"K##", "#.#"};
        two.entranceX = 4;
        two.exitY = 6;
        two.colour = 0x224466;
        WriteLevel(2, two);
        LevelRows one;
        one.rows = {"###", "#.K"};
        one.entranceY = 3;
        WriteLevel(1, one);
        Open();
    }

    EditorState State() const
    {
        const modMap& h = editor.Header();
        return {game.Maze.Cells(),
                {h.Header.EntranceX, h.Header.EntranceY, h.Header.ExitX, h.Header.ExitY, h.Header.lgMazeColor,
                 editor.SwatchColor()}};
    }

    // A press at the first cell, moves over the others with buttons held, and the release.
    void Stroke(int buttons, int shift, std::initializer_list<std::pair<int, int>> cells)
    {
        auto cell = cells.begin();
        editor.picMap_MouseDown(buttons, shift, Centre(cell->first), Centre(cell->second));
        for (++cell; cell != cells.end(); ++cell)
            editor.picMap_MouseMove(buttons, shift, Centre(cell->first), Centre(cell->second));
        editor.picMap_MouseUp();
    }
};

#define EXPECT_STATE(actual, expected, what)                        \
    do {                                                            \
        const EditorState a = (actual), e = (expected);             \
        EXPECT_TRUE(a.cells == e.cells) << (what) << ": the cells"; \
        EXPECT_EQ(a.header, e.header) << (what);                    \
    } while (false)

TEST_F(HistoryTest, UndoPutsBackTheCellsOfAStrokeAndRedrawsMapAndMiniMapAtOnce)
{
    const EditorState opened = State();
    editor.picTileset_MouseDown(80);  // tile 3, over the level's walls of tile 1 and its key
    Stroke(LeftButton, 0, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}});
    const EditorState painted = State();
    ASSERT_EQ(Cell(2, 1), 75);
    editor.tmrUpdate_Timer();
    ASSERT_EQ(editor.picMiniMap().GetPixel(2, 1), Floor / 2);  // cells 3, 2 and 3, 3: a dot at 2, 1

    mapPresents = 0;
    editor.Undo();
    EXPECT_STATE(State(), opened, "undone");
    EXPECT_EQ(Cell(2, 1), 2000);
    EXPECT_EQ(Cell(1, 1), -1);
    EXPECT_EQ(MapPixel(Centre(1), Centre(1)), Floor);
    EXPECT_EQ(MapPixel(25, 0), TileColour(1));
    EXPECT_EQ(editor.picMiniMap().GetPixel(2, 1), Floor);  // no wait for the timer
    EXPECT_EQ(mapPresents, 1);

    editor.Undo();  // the opening is not a step
    EXPECT_STATE(State(), opened, "nothing left to undo");
    EXPECT_EQ(mapPresents, 1);

    editor.Redo();
    EXPECT_STATE(State(), painted, "redone");
    EXPECT_EQ(MapPixel(Centre(1), Centre(1)), TileColour(3));
    EXPECT_EQ(editor.picMiniMap().GetPixel(2, 1), Floor / 2);
    editor.Redo();
    EXPECT_STATE(State(), painted, "nothing left to redo");
}

TEST_F(HistoryTest, EachStrokeMarkerMoveColourClearAndLoadIsOneStep)
{
    const auto custom = (folder / "Maze2.mze").string();
    struct Case {
        const char* what;
        std::function<void()> action;
    };
    const Case cases[] = {
        {"paint stroke",
         [&] {
             Stroke(LeftButton, 0, {{5, 5}, {6, 5}, {6, 6}});
         }},
        {"erase stroke",
         [&] {
             Stroke(RightButton, 0, {{0, 0}, {1, 0}, {2, 1}});
         }},
        {"item press",
         [&] {
             editor.Check1_Click(true);
             Stroke(LeftButton, 0, {{1, 1}});
         }},
        {"entrance drag",
         [&] {
             Stroke(LeftButton, ShiftMask, {{2, 2}, {7, 8}, {9, 9}});
         }},
        {"exit drag",
         [&] {
             Stroke(RightButton, CtrlMask, {{3, 3}, {4, 4}});
         }},
        {"floor colour",
         [&] {
             dialogs.colourAnswer = 0x00AA00;
             editor.Image1_Click();
         }},
        {"Clear", [&] { editor.mnuClear_Click(); }},
        {"Load",
         [&] {
             dialogs.inputAnswers = {"2"};
             editor.mnuLoad_Click();
         }},
        {"Load Custom",
         [&] {
             dialogs.fileAnswers = {custom};
             editor.mmLoadCustom_Click();
         }},
    };
    for (const Case& c : cases) {
        editor.Form_Load();
        editor.picMap_MouseDown(LeftButton, 0, Centre(9), Centre(0));  // an earlier step that stays
        editor.picMap_MouseUp();
        const EditorState before = State();
        c.action();
        const EditorState after = State();
        ASSERT_FALSE(after.cells == before.cells && after.header == before.header) << c.what;
        Stroke(LeftButton, 0, {{9, 1}});  // a later step, kept apart from it

        editor.Undo();
        EXPECT_STATE(State(), after, c.what);
        editor.Undo();
        EXPECT_STATE(State(), before, c.what);
        EXPECT_EQ(MapPixel(Centre(9), 0), TileColour(0)) << c.what;
        EXPECT_EQ(MapPixel(200, 200), editor.Header().Header.lgMazeColor) << c.what;
        editor.Redo();
        EXPECT_STATE(State(), after, c.what);
    }
}

TEST_F(HistoryTest, SavingLeavesTheHistoryAsItIs)
{
    const EditorState opened = State();
    Stroke(LeftButton, 0, {{5, 5}});
    const EditorState one = State();
    Stroke(LeftButton, 0, {{6, 6}});
    const EditorState two = State();
    editor.Undo();

    dialogs.inputAnswers = {"5"};
    dialogs.yesNoAnswers = {true};
    editor.mnuSave_Click();
    dialogs.fileAnswers = {(folder / "custom" / "mine").string()};
    editor.mmSaveCustom_Click();
    ASSERT_TRUE(std::filesystem::exists(folder / "Maze5.mze"));
    ASSERT_TRUE(std::filesystem::exists(folder / "custom" / "mine.mze"));

    editor.Redo();
    EXPECT_STATE(State(), two, "redone after saving");
    editor.Undo();
    editor.Undo();
    EXPECT_STATE(State(), opened, "both undone after saving");
    editor.Redo();
    EXPECT_STATE(State(), one, "first redone");
}

// A change of nothing (a cancelled colour dialog, a tile painted over itself) is no step and keeps what
// can be redone; a real change forgets it.
TEST_F(HistoryTest, OnlyARealChangeIsAStepAndItForgetsTheStepsUndone)
{
    Stroke(LeftButton, 0, {{5, 5}});
    Stroke(LeftButton, 0, {{6, 6}});
    editor.Undo();

    dialogs.colourAnswer = editor.SwatchColor();
    editor.Image1_Click();
    Stroke(LeftButton, 0, {{5, 5}});
    editor.Undo();
    EXPECT_EQ(Cell(5, 5), -1);
    EXPECT_EQ(Cell(6, 6), -1);
    editor.Redo();
    editor.Redo();
    EXPECT_EQ(Cell(6, 6), 0);

    editor.Undo();
    editor.Undo();
    Stroke(LeftButton, 0, {{7, 7}});
    editor.Redo();
    EXPECT_EQ(Cell(5, 5), -1);
    EXPECT_EQ(Cell(6, 6), -1);
    EXPECT_EQ(Cell(7, 7), 0);
}

TEST_F(HistoryTest, TheLatestHundredStepsAreKept)
{
    const EditorState opened = State();
    for (int step = 0; step <= 100; ++step) Stroke(LeftButton, 0, {{step % 50, 10 + step / 50}});
    for (int step = 0; step <= 100; ++step) editor.Undo();
    EditorState firstStepOnly = opened;
    firstStepOnly.cells[CellGrid::Size * 0 + 10] = 0;  // cell 0, 10: the first step, forgotten
    EXPECT_STATE(State(), firstStepOnly, "all but the first undone");
    for (int step = 0; step <= 100; ++step) editor.Redo();
    EXPECT_EQ(Cell(0, 12), 0);
}

TEST_F(HistoryTest, AnUndoDuringAStrokeTakesBackWhatItHasPaintedSoFar)
{
    const EditorState opened = State();
    editor.picMap_MouseDown(LeftButton, 0, Centre(5), Centre(5));
    editor.picMap_MouseMove(LeftButton, 0, Centre(6), Centre(5));
    editor.Undo();
    EXPECT_STATE(State(), opened, "undone mid-stroke");
    editor.picMap_MouseMove(LeftButton, 0, Centre(7), Centre(5));
    editor.picMap_MouseUp();
    EXPECT_EQ(Cell(6, 5), -1);
    editor.Undo();
    EXPECT_STATE(State(), opened, "the rest of the stroke undone");
}

// The history belongs to the run, not to one editor: a later editor over it makes its opening one more
// step, so the map, markers and caption of the last closing come back with one undo, whatever the game
// did to the shared grid meanwhile.
TEST_F(HistoryTest, TheHistoryOutlivesTheEditorAndItsReopeningIsOneStep)
{
    const EditorState opened = State();
    Stroke(LeftButton, 0, {{5, 5}});
    const EditorState stroked = State();
    dialogs.inputAnswers = {"2"};
    editor.mnuLoad_Click();
    const EditorState loaded = State();
    editor.picMap_MouseDown(LeftButton, 0, Centre(6), Centre(6));  // a stroke still under way at closing
    const EditorState closing = State();
    editor.Form_Unload();
    game.Maze.Fill(9000);  // the game plays meanwhile

    fEditMaze reopened(game, SyntheticSheets(), dialogs, dialogs, history);
    reopened.Form_Load();
    const auto stateOf = [&] {
        const modMap& h = reopened.Header();
        return EditorState{game.Maze.Cells(),
                           {h.Header.EntranceX, h.Header.EntranceY, h.Header.ExitX, h.Header.ExitY,
                            h.Header.lgMazeColor, reopened.SwatchColor()}};
    };
    const EditorState reopenedState = stateOf();
    EXPECT_STATE(reopenedState, opened, "level 1 read again");
    EXPECT_EQ(reopened.Caption(), "Maze Editor [Level1]");

    struct Undone {
        const char* what;
        EditorState state;
        std::string caption;
    };
    const Undone undos[] = {
        {"the reopening: as at closing", closing, "Maze Editor [Level2]"},
        {"the stroke under way at closing", loaded, "Maze Editor [Level2]"},
        {"the Load, with its caption", stroked, "Maze Editor [Level1]"},
        {"the first stroke", opened, "Maze Editor [Level1]"},
    };
    for (const Undone& undo : undos) {
        reopened.Undo();
        EXPECT_STATE(stateOf(), undo.state, undo.what);
        EXPECT_EQ(reopened.Caption(), undo.caption) << undo.what;
    }
    EXPECT_EQ(reopened.picMap().GetPixel(Centre(5), Centre(5)), Floor) << "redrawn";

    for (int step = 0; step < 4; ++step) reopened.Redo();
    EXPECT_STATE(stateOf(), reopenedState, "every step made again");
    EXPECT_EQ(reopened.Caption(), "Maze Editor [Level1]");
}

// A save retitles the window without a step: undoing a later stroke keeps the saved name, undoing and
// redoing the Load before it bring back the captions that went with the Load.
TEST_F(HistoryTest, TheCaptionFollowsTheUndoAndRedoOfALoad)
{
    dialogs.inputAnswers = {"2"};
    editor.mnuLoad_Click();
    dialogs.inputAnswers = {"5"};
    dialogs.yesNoAnswers = {false};
    editor.mnuSave_Click();
    Stroke(LeftButton, 0, {{5, 5}});

    editor.Undo();
    EXPECT_EQ(editor.Caption(), "Maze Editor [Level5]") << "a stroke undone";
    editor.Undo();
    EXPECT_EQ(editor.Caption(), "Maze Editor [Level1]") << "the Load undone";
    editor.Redo();
    EXPECT_EQ(editor.Caption(), "Maze Editor [Level2]") << "the Load made again";
}

TEST_F(HistoryTest, TheFirstOpeningOverAFreshHistoryIsNoStep)
{
    const EditorState opened = State();
    editor.Undo();
    EXPECT_STATE(State(), opened, "nothing to undo");
    Stroke(LeftButton, 0, {{5, 5}});
    editor.Undo();
    editor.Undo();
    EXPECT_STATE(State(), opened, "only the stroke undone");
}

}  // namespace
}  // namespace corridane::editortest
