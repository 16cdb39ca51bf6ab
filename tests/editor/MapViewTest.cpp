// The editor's map view and mini-map: exact pixels of cells, markers, the origin and the viewport outline.
#include "EditorFixture.h"

namespace corridane::editortest {
namespace {

// One expected pixel of the map view: a label printed when the check fails, the view coordinates,
// and the colour that must be there.
struct PixelCase {
    const char* what;
    int x, y;
    std::int32_t colour;
};

TEST_F(EditorTest, OpeningDrawsLevelOneAsFloorWithBothMarkersAndLeavesTheMiniMapBlank)
{
    Open();
    EXPECT_EQ(editor.Caption(), "Maze Editor [Level1]");
    EXPECT_EQ(editor.SwatchColor(), Floor);
    const Surface& map = editor.picMap();
    ASSERT_EQ(map.Width(), 614);
    ASSERT_EQ(map.Height(), 366);
    int notFloor = 0;
    for (int y = 0; y < map.Height(); ++y)
        for (int x = 0; x < map.Width(); ++x) notFloor += map.GetPixel(x, y) != Floor;
    // Each marker changes exactly one pixel. The entrance sits in cell 0,0 and the exit 25 pixels
    // right, in cell 1,0.
    EXPECT_EQ(notFloor, 2);
    EXPECT_EQ(MapPixel(MarkerX, MarkerY), EntranceColour);
    EXPECT_EQ(MapPixel(25 + MarkerX, MarkerY), ExitColour);
    // The mini-map still shows the window colour because nothing draws its dots until the update
    // timer fires.
    EXPECT_EQ(editor.picMiniMap().GetPixel(10, 10), fEditMaze::WindowColor);
}

TEST_F(EditorTest, CellsAreCopiedOrMaskedAndWallsCastNoShadow)
{
    Open();
    // Every other column of row 2 gets a code, so cell n starts at x = 25n, y = 50. For example,
    // column 6 (2000) is at 150 and column 18 (3000) spans 450 to 474.
    const std::pair<int, std::int16_t> cells[] = {{2, 25},     {4, 1000},  {6, 2000}, {8, 10000}, {10, 11000},
                                                  {12, 12000}, {14, 9000}, {16, 30},  {18, 3000}, {20, 8000}};
    for (const auto& [column, code] : cells) game.Maze.Set(column, 2, code);
    // Maze.Set writes the board directly, behind the editor's back, so the view is redrawn by hand
    // before its pixels are read.
    editor.RenderMap();

    // A wall's code reads as a pixel offset into the tile strip, where tile n spans 25n to 25n +
    // 24. Code 30 at x 400 shows offset 30, in tile 1, and x 424 shows offset 54, in tile 2.
    const PixelCase expected[] = {
        {"wall tile 1", 50, 50, TileColour(1)},
        {"wall's far corner", 74, 74, TileColour(1)},
        {"no shadow right of the wall", 75, 60, Floor},
        {"no shadow below the wall", 60, 75, Floor},
        {"no shadow at the corner", 76, 76, Floor},
        {"blue door", 100, 50, DoorColour(0)},
        {"red door", 474, 74, DoorColour(1)},
        {"blue key picture", 150 + SpriteX, 50 + SpriteY, KeyColour},
        {"floor around the blue key", 150, 50, Floor},
        {"yellow key picture", 500 + SpriteX + 1, 50 + SpriteY + 1, KeyColour},
        {"explosive picture", 200 + SpriteX, 50 + SpriteY, BombColour},
        {"floor around the explosive", 224, 74, Floor},
        {"plate 11000", 250 + SpriteX, 50 + SpriteY, PlateColour},
        {"plate 12000", 300 + SpriteX, 50 + SpriteY, PlateColour},
        {"floor around a plate", 300, 50, Floor},
        {"box", 350, 74, BoxColour},
        {"code 30 starts inside tile 1", 400, 50, TileColour(1)},
        {"code 30 ends inside tile 2", 424, 50, TileColour(2)},
    };
    for (const auto& pixel : expected) EXPECT_EQ(MapPixel(pixel.x, pixel.y), pixel.colour) << pixel.what;
}

TEST_F(EditorTest, TheOriginPicksTheFirstColumnAndShiftsEveryCell)
{
    Open();
    game.Maze.Set(1, 0, 75);
    game.Maze.Set(2, 0, 100);
    game.Maze.Set(1, 1, 10000);
    // First column = 30 / 25 = 1, at 25 - 30 = -5. Column 1 (code 75, tile 3) covers x -5 to 19,
    // and column 2 (code 100, tile 4) starts at 20.
    editor.HScroll1_Change(30);  // first column 1, drawn at x = -5
    EXPECT_EQ(MapPixel(0, 10), TileColour(3));
    EXPECT_EQ(MapPixel(20, 10), TileColour(4));
    EXPECT_EQ(MapPixel(SpriteX - 5, 25 + SpriteY), BombColour);  // a masked item cut by the left edge
    // Still inside the cell of the cut explosive, but off its sprite, so the floor shows.
    EXPECT_EQ(MapPixel(0, 25), Floor);
    editor.HScroll1_Change(40);  // first column 1 again, drawn at x = -15: its last 10 pixels show
    EXPECT_EQ(MapPixel(0, 10), TileColour(3));
    EXPECT_EQ(MapPixel(9, 10), TileColour(3));
    EXPECT_EQ(MapPixel(10, 10), TileColour(4));
    EXPECT_EQ(editor.Header().MapX, 40);
}

// Every cell reaching into the view is drawn, down to a one-pixel sliver at the left or top edge, and a
// press on any pixel paints the very cell drawn under it.
TEST_F(EditorTest, CellsCutByTheLeftAndTopEdgesAreDrawnWhereThePointerFindsThem)
{
    Open();
    editor.picTileset_MouseDown(30);  // tile 1
    // Origin 24, 24 leaves a one-pixel sliver of cell 0, 0; 37, 62 and 40, 40 leave 13 and 10
    // pixels; the maxima cut the board's last cells.
    const std::pair<int, int> origins[] = {
        {24, 24}, {37, 62}, {40, 40}, {fEditMaze::HScroll1Max, fEditMaze::VScroll1Max}};
    for (const auto& [mapX, mapY] : origins) {
        game.Maze.Fill(CellCode::Floor);
        editor.HScroll1_Change(mapX);
        editor.VScroll1_Change(mapY);
        editor.picMap_MouseDown(LeftButton, 0, 0, 0);
        const MapCell corner = editor.CellAt(0, 0);
        EXPECT_EQ(Cell(corner.column, corner.row), 25) << mapX << " " << mapY;
        EXPECT_EQ(MapPixel(0, 0), TileColour(1)) << mapX << " " << mapY;
        // The first pixel of the next cell right and down must still be floor. The paint stays
        // inside the cell that CellAt named, so drawing and pointer agree on where cells split.
        EXPECT_EQ(MapPixel(25 * (corner.column + 1) - mapX, 25 * (corner.row + 1) - mapY), Floor)
            << mapX << " " << mapY;
    }
}

TEST_F(EditorTest, TheLastColumnAndRowDrawnAre200AndBeyondThemStaysFloor)
{
    Open();
    // Code 0 everywhere is tile 0, so any pixel left undrawn would show as floor.
    game.Maze.Fill(0);
    editor.HScroll1_Change(fEditMaze::HScroll1Max);
    editor.VScroll1_Change(fEditMaze::VScroll1Max);
    // Column 199 starts at 4975 - 4382 = 593 and row 199 at 4975 - 4630 = 345; 200 lies beyond the area.
    EXPECT_EQ(MapPixel(593, 345), TileColour(0));
    EXPECT_EQ(MapPixel(613, 365), TileColour(0));
    // Pixel 0, 0 is board pixel 4382, 4630, inside column 175 and row 185.
    EXPECT_EQ(MapPixel(0, 0), TileColour(0));
}

TEST_F(EditorTest, TheExitLiesOverTheEntranceAndMarkersMoveWithTheOrigin)
{
    LevelRows level;
    level.entranceX = level.exitX = 3;
    level.entranceY = level.exitY = 3;
    WriteLevel(1, level);
    Open();
    // Both markers fall on the same pixel, and the exit colour wins there.
    EXPECT_EQ(MapPixel(75 + MarkerX, 75 + MarkerY), ExitColour);
    editor.VScroll1_Change(25);
    EXPECT_EQ(MapPixel(75 + MarkerX, 50 + MarkerY), ExitColour);
    EXPECT_EQ(MapPixel(75 + MarkerX, 75 + MarkerY), Floor);
}

TEST_F(EditorTest, MiniMapDotsAreHalfTheFloorColourTakenAsOneNumber)
{
    struct Case {
        std::int32_t floor, dot;
    };
    // Halving takes the colour as one integer, not per channel. 0xFFFFFF is 16777215, whose half
    // 8388607.5 comes out as 0x800000, and 0x0000FF gives 127.5, which comes out as 0x80.
    const Case cases[] = {{0xFFFFFF, 0x800000}, {0x0000FF, 0x000080}, {0x000000, 0x000000}, {0x020202, 0x010101}};
    for (const Case& c : cases) {
        LevelRows level;
        level.colour = c.floor;
        WriteLevel(1, level);
        Open();
        game.Maze.Set(5, 5, 0);     // x 2.5 -> 2, y 1.5 -> 2
        game.Maze.Set(1, 15, 0);    // x 0.5 -> 0, y 4.5 -> 4
        game.Maze.Set(3, 0, 9000);  // x 1.5 -> 2
        // The dots appear only when the update timer redraws the mini-map.
        editor.tmrUpdate_Timer();
        const Surface& mini = editor.picMiniMap();
        EXPECT_EQ(mini.GetPixel(2, 2), c.dot) << c.floor;
        EXPECT_EQ(mini.GetPixel(0, 4), c.dot) << c.floor;
        EXPECT_EQ(mini.GetPixel(2, 0), c.dot) << c.floor;
        // Pixel 1, 0 stays floor, so column 3 went to pixel 2, not 1.
        EXPECT_EQ(mini.GetPixel(1, 0), c.floor) << c.floor;
        EXPECT_EQ(mini.GetPixel(50, 30), c.floor) << c.floor;
    }
}

TEST_F(EditorTest, TheViewportOutlineInvertsThePixelsBeneathItWithoutChangingTheMiniMap)
{
    LevelRows level;
    level.colour = White;
    WriteLevel(1, level);
    Open();
    game.Maze.Set(0, 0, 0);
    editor.tmrUpdate_Timer();

    // At origin 0, 0 the 12.36 by 4.44 outline covers pixels 0 to 11 and 0 to 3.
    EXPECT_EQ(editor.Outline().left, 0);
    EXPECT_EQ(editor.Outline().width, 12);
    EXPECT_EQ(editor.Outline().height, 4);
    Surface shown = editor.MiniMapShown();
    // The outline inverts by XOR with 0xFFFFFF. White beneath it becomes 0, and a dot becomes
    // 0x7FFFFF.
    EXPECT_EQ(shown.GetPixel(0, 0), 0x800000 ^ 0xFFFFFF);  // a dot under the outline
    EXPECT_EQ(shown.GetPixel(11, 0), 0);
    EXPECT_EQ(shown.GetPixel(11, 3), 0);
    EXPECT_EQ(shown.GetPixel(0, 2), 0);
    EXPECT_EQ(shown.GetPixel(5, 1), White);   // inside
    EXPECT_EQ(shown.GetPixel(12, 0), White);  // outside
    // Only the composed MiniMapShown image carries the outline; picMiniMap keeps the bare dots.
    EXPECT_EQ(editor.picMiniMap().GetPixel(11, 0), White);

    // 500 and 250 pixels of origin are 10 and 3 mini-map pixels; a refresh keeps the outline.
    editor.HScroll1_Change(500);
    editor.VScroll1_Change(250);
    editor.tmrUpdate_Timer();
    shown = editor.MiniMapShown();
    // The outline's corners are now 10, 3 and 10 + 12 - 1, 3 + 4 - 1 = 21, 6. At the old spot,
    // pixel 0, 0 shows the bare dot again.
    EXPECT_EQ(shown.GetPixel(10, 3), 0);
    EXPECT_EQ(shown.GetPixel(21, 6), 0);
    EXPECT_EQ(shown.GetPixel(11, 0), White);
    EXPECT_EQ(shown.GetPixel(0, 0), 0x800000);
}

}  // namespace
}  // namespace corridane::editortest
