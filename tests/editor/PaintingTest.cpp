// Painting with the mouse: the pointer's cell, presses, drags, the entrance and exit, and the tile palette.
#include "EditorFixture.h"

namespace corridane::editortest {
namespace {

constexpr int Shift = 1, Ctrl = 2;

TEST_F(EditorTest, ThePointerPicksTheCellWhoseSquareHoldsItWithHalvesToTheEvenNeighbour)
{
    struct Case {
        int mapX, mapY, x, y, column, row;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0},      {0, 0, 24, 24, 0, 0},    {0, 0, 26, 49, 1, 1},     {0, 0, 25, 0, 0, 0},
        {0, 0, 50, 75, 2, 2},    {40, 0, 0, 0, 1, 0},     {40, 0, 9, 0, 1, 0},      {40, 0, 12, 0, 2, 0},
        {0, 100, 0, 0, 0, 4},    {0, 0, 613, 365, 24, 14}, {0, 0, -40, 0, -2, 0},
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
        editor.picTileset_MouseDown(80);   // tile 3, code 75
        editor.list1_Click(7);             // Yellow Key
        editor.Check1_Click(c.itemMode);
        game.Maze.Set(4, 5, 500);
        mapPresents = 0;
        editor.picMap_MouseDown(c.button, c.shift, Centre(4), Centre(5));
        EXPECT_EQ(Cell(4, 5), c.cell) << c.what;
        EXPECT_EQ(editor.Header().EntranceX == 4 && editor.Header().EntranceY == 5, c.entranceMoved) << c.what;
        EXPECT_EQ(editor.Header().ExitX == 4 && editor.Header().ExitY == 5, c.exitMoved) << c.what;
        EXPECT_EQ(mapPresents, 1) << c.what;
    }
}

TEST_F(EditorTest, DraggingPaintsOrErasesATrailAndCarriesTheMarkers)
{
    Open();
    editor.picTileset_MouseDown(30);   // tile 1, code 25
    for (int column = 0; column < 3; ++column) editor.picMap_MouseMove(LeftButton, 0, Centre(column), Centre(6));
    EXPECT_EQ(Cell(0, 6), 25);
    EXPECT_EQ(Cell(2, 6), 25);
    EXPECT_EQ(MapPixel(Centre(2), Centre(6)), TileColour(1));

    editor.picMap_MouseMove(RightButton, 0, Centre(1), Centre(6));
    EXPECT_EQ(Cell(1, 6), -1);
    EXPECT_EQ(Cell(2, 6), 25);

    editor.picMap_MouseMove(LeftButton, Shift, Centre(7), Centre(8));
    editor.picMap_MouseMove(RightButton, Ctrl, Centre(9), Centre(8));
    EXPECT_EQ(editor.Header().EntranceX, 7);
    EXPECT_EQ(editor.Header().EntranceY, 8);
    EXPECT_EQ(editor.Header().ExitX, 9);
    EXPECT_EQ(editor.Header().ExitY, 8);
    EXPECT_EQ(Cell(7, 8), -1);
    EXPECT_EQ(MapPixel(175 + MarkerX, 200 + MarkerY), EntranceColour);
}

TEST_F(EditorTest, MovesWithNoButtonOrBothRedrawOnlyAndItemModeMovesDoNothingAtAll)
{
    Open();
    mapPresents = 0;
    editor.picMap_MouseMove(0, 0, Centre(3), Centre(3));
    editor.picMap_MouseMove(LeftButton | RightButton, 0, Centre(3), Centre(3));
    EXPECT_EQ(Cell(3, 3), -1);
    EXPECT_EQ(mapPresents, 2);

    editor.Check1_Click(true);
    editor.picMap_MouseMove(LeftButton, 0, Centre(3), Centre(3));
    editor.picMap_MouseMove(RightButton, Shift, Centre(5), Centre(5));
    EXPECT_EQ(Cell(3, 3), -1);
    EXPECT_EQ(editor.Header().ExitX, 1);
    EXPECT_EQ(mapPresents, 2);
}

TEST_F(EditorTest, WritesOffTheBoardChangeNothingAndDoNotRedraw)
{
    Open();
    const auto before = game.Maze.Cells();
    mapPresents = 0;
    editor.picMap_MouseDown(LeftButton, 0, -40, Centre(0));
    editor.picMap_MouseDown(LeftButton, Shift, -40, Centre(0));
    editor.picMap_MouseDown(RightButton, Shift, Centre(0), -40);
    editor.picMap_MouseMove(RightButton, 0, Centre(0), -40);
    editor.picMap_MouseMove(LeftButton, Ctrl, -40, -40);
    editor.HScroll1_Change(fEditMaze::HScroll1Max);
    mapPresents = 0;
    editor.picMap_MouseMove(LeftButton, 0, 700, Centre(0));   // a drag past the right edge: column 203
    editor.picMap_MouseMove(LeftButton, Shift, 700, Centre(0));
    EXPECT_EQ(game.Maze.Cells(), before);
    EXPECT_EQ(editor.Header().EntranceX, 0);
    EXPECT_EQ(editor.Header().ExitX, 1);
    EXPECT_EQ(editor.Header().ExitY, 0);
    EXPECT_EQ(mapPresents, 0);
}

TEST_F(EditorTest, APressOnTheTileStripSelectsTheNearestTileWithHalvesToTheEvenNeighbour)
{
    Open();
    const std::pair<int, int> cases[] = {{30, 25}, {25, 0}, {0, 0}, {37, 25}, {75, 50}, {560, 550}, {570, 550}};
    for (const auto& [x, tile] : cases) {
        editor.picTileset_MouseDown(x);
        EXPECT_EQ(editor.TileCursorX(), tile) << x;
    }
    editor.HScroll2_Change(1000);
    EXPECT_EQ(editor.HScroll2Value(), 450);
    EXPECT_EQ(editor.HScroll2Max(), 450);
}

}  // namespace
}  // namespace corridane::editortest
