// Moving around the board without the scroll bars: the mouse wheel over the map view and the mini-map.
#include "EditorFixture.h"

namespace corridane::editortest {
namespace {

constexpr int Notch = fEditMaze::WheelNotch;
constexpr int RightEnd = fEditMaze::HScroll1Max;
constexpr int BottomEnd = fEditMaze::VScroll1Max;

TEST_F(EditorTest, TheWheelScrollsByTheArrowStepPerNotchAndShiftTurnsItSideways)
{
    struct Case {
        const char* what;
        int mapX, mapY, deltaX, deltaY, shift, newX, newY;
    };
    const Case cases[] = {
        {"a notch towards the user scrolls down", 0, 0, 0, -Notch, 0, 0, 25},
        {"a notch away scrolls up", 0, 100, 0, Notch, 0, 0, 75},
        {"three notches at once", 50, 0, 0, -3 * Notch, 0, 50, 75},
        {"with Shift it scrolls right", 0, 60, 0, -Notch, ShiftMask, 25, 60},
        {"with Shift, away scrolls left", 100, 0, 0, Notch, ShiftMask, 75, 0},
        {"Ctrl and Alt leave it vertical", 0, 0, 0, -Notch, CtrlMask | AltMask, 0, 25},
        {"a horizontal turn scrolls right", 0, 0, -Notch, 0, 0, 25, 0},
        {"a diagonal turn scrolls both ways", 100, 100, Notch, -Notch, 0, 75, 125},
        {"the top stops it", 0, 10, 0, Notch, 0, 0, 0},
        {"the bottom stops it", 0, BottomEnd - 5, 0, -2 * Notch, 0, 0, BottomEnd},
        {"the right end stops it", RightEnd, 0, -Notch, 0, 0, RightEnd, 0},
    };
    for (const Case& c : cases) {
        Open();
        editor.HScroll1_Change(c.mapX);
        editor.VScroll1_Change(c.mapY);
        editor.picMap_MouseWheel(c.deltaX, c.deltaY, c.shift);
        EXPECT_EQ(editor.Header().MapX, c.newX) << c.what;
        EXPECT_EQ(editor.Header().MapY, c.newY) << c.what;
    }
}

// A touchpad or a fine wheel turns by parts of a notch: they add up to the same scroll as whole notches.
TEST_F(EditorTest, PartsOfANotchAddUpAndOnlyAMoveRedraws)
{
    Open();
    game.Maze.Set(0, 1, 0);
    mapPresents = 0;
    for (int part = 0; part < 8; ++part) editor.picMap_MouseWheel(0, -Notch / 8, 0);
    EXPECT_EQ(editor.Header().MapY, 25);
    EXPECT_EQ(MapPixel(0, 0), TileColour(0));  // row 1 at the top
    editor.picMap_MouseWheel(0, -Notch / 2, 0);
    editor.picMap_MouseWheel(0, -Notch / 2, 0);
    EXPECT_EQ(editor.Header().MapY, 50);

    mapPresents = 0;
    editor.picMap_MouseWheel(0, -1, 0);     // less than a pixel
    editor.picMap_MouseWheel(Notch, 0, 0);  // already at the left end
    EXPECT_EQ(editor.Header().MapY, 50);
    EXPECT_EQ(mapPresents, 0);
}

TEST_F(EditorTest, APressOnTheMiniMapCentresTheMapViewOnItWithinTheScrollBarsRanges)
{
    struct Case {
        int x, y, mapX, mapY;
    };
    // Mini-map pixel (x, y) is the board's pixel (50x + 25, (250y + 125) / 3); the drawing area is 614 by 366.
    const Case cases[] = {
        {50, 30, 2525 - 307, 2359},  // (7625 / 3 - 183 = 2358.67)
        {20, 10, 1025 - 307, 692},   // 875 - 183
        {0, 0, 0, 0},
        {95, 55, RightEnd, 4442},  // 4625 - 183
    };
    for (const Case& c : cases) {
        Open();
        editor.picMiniMap_MouseDown(LeftButton, c.x, c.y);
        EXPECT_EQ(editor.Header().MapX, c.mapX) << c.x << " " << c.y;
        EXPECT_EQ(editor.Header().MapY, c.mapY) << c.x << " " << c.y;
        const MiniMapOutline outline = editor.Outline();
        EXPECT_LE(outline.left, c.x);  // the pressed pixel lies inside the outline
        EXPECT_LE(outline.top, c.y);
        EXPECT_LT(c.x, outline.left + outline.width);
        EXPECT_LT(c.y, outline.top + outline.height);
    }
}

TEST_F(EditorTest, OnlyTheLeftButtonPressesAndDragsOnTheMiniMap)
{
    Open();
    game.Maze.Set(40, 40, 50);
    mapPresents = 0;
    editor.picMiniMap_MouseDown(RightButton, 50, 30);
    editor.picMiniMap_MouseDown(MiddleButton, 50, 30);
    editor.picMiniMap_MouseMove(RightButton, 50, 30);
    editor.picMiniMap_MouseMove(LeftButton | RightButton, 50, 30);
    EXPECT_EQ(editor.Header().MapX, 0);
    EXPECT_EQ(mapPresents, 0);

    editor.picMiniMap_MouseDown(LeftButton, 20, 12);  // (1025 - 307, 1041.67 - 183)
    EXPECT_EQ(editor.Header().MapX, 718);
    EXPECT_EQ(editor.Header().MapY, 859);
    EXPECT_EQ(MapPixel(1000 - 718, 1000 - 859), TileColour(2));  // cell 40, 40 where the view shows it
    editor.picMiniMap_MouseMove(LeftButton, 21, 12);
    EXPECT_EQ(editor.Header().MapX, 768);
    editor.picMiniMap_MouseMove(LeftButton, -30, 500);  // dragged out past the corner
    EXPECT_EQ(editor.Header().MapX, 0);
    EXPECT_EQ(editor.Header().MapY, BottomEnd);
    EXPECT_EQ(mapPresents, 3);
}

}  // namespace
}  // namespace corridane::editortest
