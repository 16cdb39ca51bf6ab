// Painting with the mouse: the pointer's cell, presses, drags, the entrance and exit, and the tile palette.
#include "EditorFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace corridane::editortest {
namespace {

// Bits of the modifier argument. In these tests, either bit turns a left or right press without
// Item Mode into a marker move.
constexpr int Shift = 1, Ctrl = 2;

TEST_F(EditorTest, ThePointerPicksTheCellWhoseSquareHoldsItWithHalvesToTheEvenNeighbour)
{
    struct Case {
        int mapX, mapY, x, y, column, row;
    };
    // The view pixel plus the origin gives a board pixel p, and the cell comes from (p - 12.5) /
    // 25 rounded half to even. So 24 gives 0, 25 gives 0.5 → 0, 50 gives 1.5 → 2, 75 gives 2.5 →
    // 2, 40 + 12 = 52 gives 2, 100 gives 4, and -40 gives -2.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0},   {0, 0, 24, 24, 0, 0},     {0, 0, 26, 49, 1, 1},  {0, 0, 25, 0, 0, 0},
        {0, 0, 50, 75, 2, 2}, {40, 0, 0, 0, 1, 0},      {40, 0, 9, 0, 1, 0},   {40, 0, 12, 0, 2, 0},
        {0, 100, 0, 0, 0, 4}, {0, 0, 613, 365, 24, 14}, {0, 0, -40, 0, -2, 0},
    };
    Open();
    for (const Case& c : cases) {
        editor.HScroll1_Change(c.mapX);
        editor.VScroll1_Change(c.mapY);
        const MapCell cell = editor.CellAt(c.x, c.y);
        EXPECT_EQ(cell.column, c.column) << c.mapX << " " << c.x;
        EXPECT_EQ(cell.row, c.row) << c.mapY << " " << c.y;
    }
}

TEST_F(EditorTest, APressPaintsErasesPlacesItemsOrMovesTheMarkersAndAlwaysRedraws)
{
    struct Case {
        const char* what;
        int button;
        bool itemMode;
        int shift;
        std::int16_t cell;
        bool entranceMoved, exitMoved;
    };
    // Cell 4, 5 starts at 500, so a marker move shows as an unchanged cell. Item Mode overrides
    // Shift for both buttons, and every press, even the middle one, redraws once.
    const Case cases[] = {
        {"left in Item Mode places the item", LeftButton, true, 0, 8000, false, false},
        {"left in Item Mode with Shift still places it", LeftButton, true, Shift, 8000, false, false},
        {"left with Shift places the entrance", LeftButton, false, Shift, 500, true, false},
        {"left with Ctrl places the entrance too", LeftButton, false, Ctrl, 500, true, false},
        {"left paints the selected tile", LeftButton, false, 0, 75, false, false},
        {"right in Item Mode with Shift erases", RightButton, true, Shift, -1, false, false},
        {"right erases", RightButton, false, 0, -1, false, false},
        {"right with Shift places the exit", RightButton, false, Shift, 500, false, true},
        {"middle changes nothing", MiddleButton, false, Shift, 500, false, false},
    };
    for (const Case& c : cases) {
        Open();
        editor.picTileset_MouseDown(80);  // tile 3, code 75
        editor.list1_Click(7);            // Yellow Key
        editor.Check1_Click(c.itemMode);
        game.Maze.Set(4, 5, 500);
        mapPresents = 0;
        editor.picMap_MouseDown(c.button, c.shift, Centre(4), Centre(5));
        EXPECT_EQ(Cell(4, 5), c.cell) << c.what;
        EXPECT_EQ(editor.Header().Header.EntranceX == 4 && editor.Header().Header.EntranceY == 5, c.entranceMoved)
            << c.what;
        EXPECT_EQ(editor.Header().Header.ExitX == 4 && editor.Header().Header.ExitY == 5, c.exitMoved) << c.what;
        EXPECT_EQ(mapPresents, 1) << c.what;
    }
}

TEST_F(EditorTest, DraggingPaintsOrErasesATrailAndCarriesTheMarkers)
{
    Open();
    editor.picTileset_MouseDown(30);  // tile 1, code 25
    // Moves with a button held paint without a press; columns 0 to 2 of row 6 are each visited.
    for (int column = 0; column < 3; ++column) editor.picMap_MouseMove(LeftButton, 0, Centre(column), Centre(6));
    EXPECT_EQ(Cell(0, 6), 25);
    EXPECT_EQ(Cell(2, 6), 25);
    EXPECT_EQ(MapPixel(Centre(2), Centre(6)), TileColour(1));

    // The right-button move erases only its own cell, and column 2 keeps its paint.
    editor.picMap_MouseMove(RightButton, 0, Centre(1), Centre(6));
    EXPECT_EQ(Cell(1, 6), -1);
    EXPECT_EQ(Cell(2, 6), 25);

    editor.picMap_MouseMove(LeftButton, Shift, Centre(7), Centre(8));
    editor.picMap_MouseMove(RightButton, Ctrl, Centre(9), Centre(8));
    EXPECT_EQ(editor.Header().Header.EntranceX, 7);
    EXPECT_EQ(editor.Header().Header.EntranceY, 8);
    EXPECT_EQ(editor.Header().Header.ExitX, 9);
    EXPECT_EQ(editor.Header().Header.ExitY, 8);
    // Carrying a marker leaves the cell beneath it unpainted. The entrance marker is drawn at 25 ×
    // 7 = 175, 25 × 8 = 200.
    EXPECT_EQ(Cell(7, 8), -1);
    EXPECT_EQ(MapPixel(175 + MarkerX, 200 + MarkerY), EntranceColour);
}

// A fast stroke reports few positions: the cells between two of them are painted as a slow stroke, reporting
// every pixel on the way, paints them. The stroke runs diagonally, steeply back, and off the board and on again.
TEST_F(EditorTest, AFastStrokePaintsEveryCellASlowOnePassesOverAndIsUndoneInOneStep)
{
    struct Point {
        int x, y;
    };
    // The points cross the board diagonally, double back steeply, leave the view at x = -60 and
    // come back on.
    const Point stroke[] = {{Centre(1), Centre(1)},
                            {Centre(11) + 7, Centre(6) - 3},
                            {Centre(9), Centre(13)},
                            {-60, Centre(10)},
                            {Centre(2), Centre(8) + 10}};
    Open();
    editor.picTileset_MouseDown(30);  // tile 1, code 25
    const auto before = game.Maze.Cells();

    // The slow stroke: a move at every pixel between the fast stroke's positions.
    editor.picMap_MouseDown(LeftButton, 0, stroke[0].x, stroke[0].y);
    for (std::size_t i = 1; i < std::size(stroke); ++i) {
        const Point from = stroke[i - 1], to = stroke[i];
        // The step count is the larger of the two distances, so each move shifts at most one pixel
        // on each axis and skips no cell. The along lambda places step p by lround of the linear
        // fraction.
        const int pixels = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
        const auto along = [&](int a, int b, int p) {
            return a + static_cast<int>(std::lround(static_cast<double>(b - a) * p / pixels));
        };
        for (int p = 1; p <= pixels; ++p)
            editor.picMap_MouseMove(LeftButton, 0, along(from.x, to.x, p), along(from.y, to.y, p));
    }
    editor.picMap_MouseUp();
    const auto slow = game.Maze.Cells();
    const auto painted = std::count(slow.begin(), slow.end(), std::int16_t{25});
    // More than 30 painted cells shows the stroke really crossed the board.
    ASSERT_GT(painted, 30);
    editor.Undo();
    // Undoing the slow stroke restores the board before the fast stroke runs from the same start.
    ASSERT_EQ(game.Maze.Cells(), before);

    editor.picMap_MouseDown(LeftButton, 0, stroke[0].x, stroke[0].y);
    for (std::size_t i = 1; i < std::size(stroke); ++i)
        editor.picMap_MouseMove(LeftButton, 0, stroke[i].x, stroke[i].y);
    editor.picMap_MouseUp();
    // Only five positions are reported, yet the result must equal the slow stroke's, cell for
    // cell.
    EXPECT_EQ(game.Maze.Cells(), slow) << "the fast stroke left gaps";
    // Cell 6, 3 lies between the first two positions and was never under a reported pointer.
    EXPECT_EQ(MapPixel(Centre(6), Centre(3) + 3), TileColour(1)) << "a cell between two positions, drawn";

    editor.Undo();
    // Press, moves and release form one undo step, and redo brings back exactly the slow result.
    EXPECT_EQ(game.Maze.Cells(), before) << "the whole stroke is one step";
    editor.Redo();
    EXPECT_EQ(game.Maze.Cells(), slow);
}

// Erasing is a stroke too; a stroke starts afresh at each press, and after a move that carried a marker.
TEST_F(EditorTest, AStrokeJoinsOnlyThePositionsOfOnePressThatPaint)
{
    Open();
    editor.picTileset_MouseDown(30);  // tile 1, code 25
    for (int column = 0; column <= 8; ++column) game.Maze.Set(column, 2, 25);
    editor.picMap_MouseDown(RightButton, 0, Centre(0), Centre(2));
    editor.picMap_MouseMove(RightButton, 0, Centre(6), Centre(2));
    editor.picMap_MouseUp();
    // A right press and one move join columns 0 to 6 into a single erase, and columns 7 and 8 keep
    // code 25.
    for (int column = 0; column <= 8; ++column) EXPECT_EQ(Cell(column, 2), column <= 6 ? -1 : 25) << column;

    editor.picMap_MouseDown(LeftButton, 0, Centre(0), Centre(5));
    editor.picMap_MouseUp();
    // This new press is not joined to the earlier press at column 0, so nothing between them is
    // painted.
    editor.picMap_MouseDown(LeftButton, 0, Centre(6), Centre(5));
    editor.picMap_MouseMove(LeftButton, Shift, Centre(3), Centre(9));  // carries the entrance
    // The marker-carrying move broke the stroke, so this move paints only 3, 12, not a line from
    // 6, 5.
    editor.picMap_MouseMove(LeftButton, 0, Centre(3), Centre(12));
    editor.picMap_MouseUp();
    // The 2 is columns 7 and 8 of row 2. The 3 is the cells painted at 0, 5, 6, 5 and 3, 12.
    EXPECT_EQ(std::count(game.Maze.Cells().begin(), game.Maze.Cells().end(), std::int16_t{25}), 2 + 3);
    EXPECT_EQ(Cell(0, 5), 25);
    EXPECT_EQ(Cell(6, 5), 25);
    EXPECT_EQ(Cell(3, 12), 25);
}

TEST_F(EditorTest, MovesWithNoButtonOrBothRedrawOnlyAndItemModeMovesDoNothingAtAll)
{
    Open();
    mapPresents = 0;
    editor.picMap_MouseMove(0, 0, Centre(3), Centre(3));
    editor.picMap_MouseMove(LeftButton | RightButton, 0, Centre(3), Centre(3));
    EXPECT_EQ(Cell(3, 3), -1);
    // A move with no button or both buttons redraws once each but writes nothing.
    EXPECT_EQ(mapPresents, 2);

    editor.Check1_Click(true);
    editor.picMap_MouseMove(LeftButton, 0, Centre(3), Centre(3));
    editor.picMap_MouseMove(RightButton, Shift, Centre(5), Centre(5));
    EXPECT_EQ(Cell(3, 3), -1);
    EXPECT_EQ(editor.Header().Header.ExitX, 1);
    // In Item Mode a move neither paints nor carries the exit (still at 1, 0), and it does not
    // redraw.
    EXPECT_EQ(mapPresents, 2);
}

TEST_F(EditorTest, WritesOffTheBoardChangeNothingAndDoNotRedraw)
{
    Open();
    const auto before = game.Maze.Cells();
    mapPresents = 0;
    // View x -40 is board pixel -40, which falls in column -2.
    editor.picMap_MouseDown(LeftButton, 0, -40, Centre(0));
    editor.picMap_MouseDown(LeftButton, Shift, -40, Centre(0));
    editor.picMap_MouseDown(RightButton, Shift, Centre(0), -40);
    editor.picMap_MouseMove(RightButton, 0, Centre(0), -40);
    editor.picMap_MouseMove(LeftButton, Ctrl, -40, -40);
    editor.HScroll1_Change(fEditMaze::HScroll1Max);
    // The scroll itself redraws, so the count restarts before the right-edge moves.
    mapPresents = 0;
    editor.picMap_MouseMove(LeftButton, 0, 700, Centre(0));  // a drag past the right edge: column 203
    editor.picMap_MouseMove(LeftButton, Shift, 700, Centre(0));
    EXPECT_EQ(game.Maze.Cells(), before);
    EXPECT_EQ(editor.Header().Header.EntranceX, 0);
    EXPECT_EQ(editor.Header().Header.ExitX, 1);
    EXPECT_EQ(editor.Header().Header.ExitY, 0);
    // The entrance stays at 0 and the exit at 1, 0; cells, markers and view are all untouched.
    EXPECT_EQ(mapPresents, 0);
}

TEST_F(EditorTest, APressOnTheTileStripSelectsTheNearestTileWithHalvesToTheEvenNeighbour)
{
    Open();
    // The tile is (x - 12.5) / 25 rounded half to even, and the cursor sits at 25 times it. So 25
    // gives 0.5 → 0, 30 gives 0.7 → 1 → 25, 75 gives 2.5 → 2 → 50, and 570 gives 22.3 → 22 → 550.
    const std::pair<int, int> cases[] = {{30, 25}, {25, 0}, {0, 0}, {37, 25}, {75, 50}, {560, 550}, {570, 550}};
    for (const auto& [x, tile] : cases) {
        editor.picTileset_MouseDown(x);
        EXPECT_EQ(editor.TileCursorX(), tile) << x;
    }
    editor.HScroll2_Change(1000);
    // A value past the strip's scroll range is held at its maximum of 450.
    EXPECT_EQ(editor.HScroll2Value(), 450);
    EXPECT_EQ(editor.HScroll2Max(), 450);
}

}  // namespace
}  // namespace corridane::editortest
