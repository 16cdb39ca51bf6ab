// Pixel-exact checks of the game view's drawing on small synthetic sprite sheets of known colours.
#include "game/GameView.h"

#include "maze/Maze.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace corridane {
namespace {

constexpr std::int32_t Rgb(int red, int green, int blue)
{
    return blue * 65536 + green * 256 + red;
}

constexpr std::int32_t Black = 0;
constexpr std::int32_t White = Rgb(255, 255, 255);
constexpr std::int32_t Grey = Rgb(128, 128, 128);
constexpr std::int32_t FloorColour = Rgb(140, 200, 60);
constexpr int Cell = GameView::CellSize;

std::int32_t TileColour(int tile)
{
    return Rgb(100, 10 + 10 * tile, 50);
}
std::int32_t DoorColour(int column)
{
    return Rgb(0, 40 * column + 20, 98);
}
std::int32_t KeyColour(int column)
{
    return Rgb(255, 30 * column, 128);
}
std::int32_t ItemColour(int column)
{
    return Rgb(200, 20 * column + 5, 20);
}
constexpr std::int32_t ExitColour = Rgb(230, 0, 0);
std::int32_t ManColour(int facing)
{
    return Rgb(20 + 50 * facing, 200, 200);
}

// Item, marker and figure pictures fill the square from 5 to 19 within their cell; keys the key shape.
bool InSquare(int x, int y)
{
    return x >= 5 && x <= 19 && y >= 5 && y <= 19;
}
bool InKeyShape(int x, int y)
{
    return x >= 8 && x <= 17 && y >= 11 && y <= 14;
}

void Fill(Surface& sheet, int left, int top, int width, int height, std::int32_t colour)
{
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) sheet.SetPixel(x, y, colour);
    }
}

// One masked sprite: the picture (colour on black) in the cell at (left, top), the mask (black under the
// picture, white around it) pictureToMask pixels below it.
void MaskedSprite(Surface& sheet, int left, int top, int maskTop, std::int32_t colour, bool (*inside)(int, int))
{
    for (int y = 0; y < Cell; ++y) {
        for (int x = 0; x < Cell; ++x) {
            sheet.SetPixel(left + x, top + y, inside(x, y) ? colour : Black);
            sheet.SetPixel(left + x, maskTop + y, inside(x, y) ? Black : White);
        }
    }
}

// Sheets of the real sizes and layouts, with plain colours and shapes that a test can tell apart.
SpriteSheets SyntheticSheets()
{
    SpriteSheets sheets;
    for (int tile = 0; tile < 22; ++tile) Fill(sheets.picTileset, tile * Cell, 0, Cell, Cell, TileColour(tile));
    Fill(sheets.picTileset, 550, 0, Cell, Cell, Black);

    for (int door = 0; door < 4; ++door) Fill(sheets.picKeys, door * Cell, 0, Cell, Cell, DoorColour(door));
    for (int key = 4; key < 8; ++key) {
        for (int y = 0; y < Cell; ++y) {
            for (int x = 0; x < Cell; ++x) {
                sheets.picKeys.SetPixel(key * Cell + x, y, InKeyShape(x, y) ? KeyColour(key) : Black);
                sheets.picKeys.SetPixel(200 + x, y, InKeyShape(x, y) ? Black : White);
            }
        }
    }

    Fill(sheets.picItems, 0, 0, Cell, Cell, ItemColour(0));
    Fill(sheets.picItems, 0, Cell, Cell, Cell, White);
    for (int column = 1; column < 8; ++column) {
        MaskedSprite(sheets.picItems, column * Cell, 0, Cell, ItemColour(column), InSquare);
    }
    // The explosion frames have a soft grey edge in their masks, here one pixel at (2, 2).
    for (int frame = 0; frame < 5; ++frame) sheets.picItems.SetPixel(50 + frame * Cell + 2, Cell + 2, Grey);

    // picSpecial: the exit marker's picture in rows 0 to 23, a solid black line at y 25, its mask from y 26.
    Fill(sheets.picSpecial, 0, 0, 50, 50, White);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < Cell; ++x) {
            sheets.picSpecial.SetPixel(Cell + x, y, InSquare(x, y) ? ExitColour : Black);
            sheets.picSpecial.SetPixel(Cell + x, 26 + y, InSquare(x, y) ? Black : White);
        }
    }
    Fill(sheets.picSpecial, 0, 25, 50, 1, Black);

    for (int facing = 0; facing < 4; ++facing) {
        MaskedSprite(sheets.picMan, facing * Cell, 0, Cell, ManColour(facing),
                     [](int x, int y) { return x >= 10 && x <= 14 && y >= 10 && y <= 14; });
    }
    return sheets;
}

class GameViewTest : public ::testing::Test {
protected:
    GameViewTest() : game(std::filesystem::temp_directory_path()), header(game)
    {
        header.Header.lgMazeColor = FloorColour;
        game.Maze.Fill(CellCode::Floor);
    }

    // Puts code on cell (column, row) and reveals it.
    void Place(int column, int row, std::int16_t code)
    {
        game.Maze.Set(column, row, code);
        seen.Set(column, row, -1);
    }

    void DrawBoard() { view.DrawBoard(game.Maze, seen, header); }

    // The colour at (dx, dy) within cell (column, row) of the view.
    std::int32_t At(int column, int row, int dx, int dy) const
    {
        return surface.GetPixel(column * Cell - header.MapX + dx, row * Cell - header.MapY + dy);
    }

    SpriteSheets sheets = SyntheticSheets();
    Surface surface{GameView::Width, GameView::Height};
    GameView view{surface, sheets};
    modGame game;
    modMap header;
    CellGrid seen;
};

TEST_F(GameViewTest, BoardStartsFromTheFloorColourWhichBecomesTheBackColour)
{
    surface.SetPixel(100, 100, White);
    Place(3, 3, CellCode::Floor);
    game.Maze.Set(4, 4, 25);  // a wall not yet revealed
    DrawBoard();
    EXPECT_EQ(surface.BackColor(), FloorColour);
    EXPECT_EQ(surface.GetPixel(100, 100), FloorColour);
    EXPECT_EQ(At(3, 3, 12, 12), FloorColour);
    EXPECT_EQ(At(4, 4, 12, 12), FloorColour);
}

TEST_F(GameViewTest, WallCastsATwoPixelShadowOverTheFloorToItsRightAndBelow)
{
    Place(1, 1, 25);
    DrawBoard();
    EXPECT_EQ(At(1, 1, 0, 0), TileColour(1));
    EXPECT_EQ(At(1, 1, 24, 24), TileColour(1));
    // Right of the wall: floor in its first two rows, then the strip two pixels wide.
    EXPECT_EQ(At(2, 1, 0, 1), FloorColour);
    EXPECT_EQ(At(2, 1, 0, 2), Black);
    EXPECT_EQ(At(2, 1, 1, 24), Black);
    EXPECT_EQ(At(2, 1, 2, 12), FloorColour);
    // Below the wall, and the corner.
    EXPECT_EQ(At(1, 2, 1, 0), FloorColour);
    EXPECT_EQ(At(1, 2, 2, 0), Black);
    EXPECT_EQ(At(1, 2, 24, 1), Black);
    EXPECT_EQ(At(1, 2, 12, 2), FloorColour);
    EXPECT_EQ(At(2, 2, 1, 1), Black);
    EXPECT_EQ(At(2, 2, 2, 2), FloorColour);
}

TEST_F(GameViewTest, NeighbouringWallsDoorsAndBoxesCoverTheShadow)
{
    Place(1, 1, 25);
    Place(2, 1, 50);                 // wall to the right, drawn in the next column
    Place(1, 2, CellCode::RedDoor);  // door below, drawn next in the same column
    Place(3, 1, 0);
    Place(4, 1, CellCode::MoveableBox);  // box right of another wall
    DrawBoard();
    EXPECT_EQ(At(2, 1, 0, 12), TileColour(2));
    EXPECT_EQ(At(2, 1, 1, 24), TileColour(2));
    EXPECT_EQ(At(1, 2, 12, 0), DoorColour(1));
    EXPECT_EQ(At(1, 2, 24, 1), DoorColour(1));
    EXPECT_EQ(At(4, 1, 1, 12), ItemColour(0));
}

TEST_F(GameViewTest, DoorsAndTheBoxFillTheirCells)
{
    const std::pair<std::int16_t, std::int32_t> cases[] = {
        {CellCode::BlueDoor, DoorColour(0)},    {CellCode::RedDoor, DoorColour(1)},
        {CellCode::GreenDoor, DoorColour(2)},   {CellCode::YellowDoor, DoorColour(3)},
        {CellCode::MoveableBox, ItemColour(0)},
    };
    for (int i = 0; i < 5; ++i) Place(2 * i, 0, cases[i].first);
    DrawBoard();
    for (int i = 0; i < 5; ++i) {
        for (auto [dx, dy] : {std::pair{0, 0}, {24, 0}, {0, 24}, {24, 24}, {12, 12}}) {
            EXPECT_EQ(At(2 * i, 0, dx, dy), cases[i].second) << "code " << cases[i].first << " at " << dx << "," << dy;
        }
        // Only walls cast a shadow.
        EXPECT_EQ(At(2 * i + 1, 0, 0, 12), FloorColour) << cases[i].first;
        EXPECT_EQ(At(2 * i, 1, 12, 0), FloorColour) << cases[i].first;
    }
}

TEST_F(GameViewTest, KeysAndItemsAreMaskedOverTheFloor)
{
    const std::pair<std::int16_t, std::int32_t> keys[] = {
        {CellCode::BlueKey, KeyColour(4)},
        {CellCode::RedKey, KeyColour(5)},
        {CellCode::GreenKey, KeyColour(6)},
        {CellCode::YellowKey, KeyColour(7)},
    };
    for (int i = 0; i < 4; ++i) Place(i, 0, keys[i].first);
    // Both unnamed blocking codes show the same plate; the Explosive shows the bomb.
    const std::pair<std::int16_t, std::int32_t> items[] = {
        {CellCode::Explosive, ItemColour(1)},
        {CellCode::Plate, ItemColour(7)},
        {CellCode::PlateAlt, ItemColour(7)},
    };
    for (int i = 0; i < 3; ++i) Place(i, 2, items[i].first);
    DrawBoard();

    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(At(i, 0, 8, 11), keys[i].second) << keys[i].first;
        EXPECT_EQ(At(i, 0, 17, 14), keys[i].second) << keys[i].first;
        EXPECT_EQ(At(i, 0, 7, 11), FloorColour) << keys[i].first;
        EXPECT_EQ(At(i, 0, 12, 15), FloorColour) << keys[i].first;
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(At(i, 2, 5, 5), items[i].second) << items[i].first;
        EXPECT_EQ(At(i, 2, 19, 19), items[i].second) << items[i].first;
        EXPECT_EQ(At(i, 2, 4, 12), FloorColour) << items[i].first;
        EXPECT_EQ(At(i, 2, 24, 24), FloorColour) << items[i].first;
    }
}

TEST_F(GameViewTest, MaskedItemLetsAWallsShadowShowThroughWhereItsMaskIsWhite)
{
    Place(1, 1, 25);
    Place(2, 1, CellCode::BlueKey);
    DrawBoard();
    EXPECT_EQ(At(2, 1, 0, 12), Black);
    EXPECT_EQ(At(2, 1, 8, 12), KeyColour(4));
}

TEST_F(GameViewTest, ShadowTileAndWallCodesBeyondTheStripDrawBlackWithoutFault)
{
    const std::int16_t codes[] = {CellCode::ShadowTile, 560, 600, 13000, 32767};
    for (int i = 0; i < 5; ++i) Place(2 * i, 1, codes[i]);
    DrawBoard();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(At(2 * i, 1, 24, 12), Black) << codes[i];
        EXPECT_EQ(At(2 * i + 1, 1, 1, 12), Black) << "shadow of " << codes[i];
        EXPECT_EQ(At(2 * i + 1, 1, 2, 12), FloorColour) << codes[i];
    }
}

struct OriginCase {
    std::int16_t mapX;
    std::int16_t mapY;
    int x;  // a pixel of the view
    int y;
    std::int32_t colour;  // its colour with a wall of tile 1 on every cell of the board
};

TEST_F(GameViewTest, VisitStartsAtTheRoundedOriginCellRaisedToTheBoardsEdge)
{
    for (int column = 0; column < CellGrid::Size; ++column) {
        for (int row = 0; row < CellGrid::Size; ++row) Place(column, row, 25);
    }
    const OriginCase cases[] = {
        // Player on cell (0, 0): the board begins at (320, 240), with floor to its left and above.
        {-320, -240, 320, 240, TileColour(1)},
        {-320, -240, 319, 240, FloorColour},
        {-320, -240, 320, 239, FloorColour},
        // Player on cell (20, 20): column 7 starts at x -5 and row 10 at y -10, both partly shown.
        {180, 260, 0, 0, TileColour(1)},
        // 10 / 25 rounds down: column 0 is visited although only 15 of its pixels show.
        {10, 0, 0, 5, TileColour(1)},
        // 20 / 25 rounds up: column 0 is skipped, so its last 5 pixels stay floor; column 1 starts at 5.
        {20, 0, 4, 5, FloorColour},
        {20, 0, 5, 5, TileColour(1)},
        {0, 20, 5, 4, FloorColour},
        // The board's last column and row, partly beyond the view's right and bottom edges.
        {4380, 4530, 639, 479, TileColour(1)},
        {4400, 4600, 639, 479, FloorColour},
        // Origins far past the board: nothing to visit.
        {5100, 0, 0, 0, FloorColour},
        {0, 5100, 0, 0, FloorColour},
    };
    for (const auto& c : cases) {
        header.MapX = c.mapX;
        header.MapY = c.mapY;
        DrawBoard();
        EXPECT_EQ(surface.GetPixel(c.x, c.y), c.colour) << c.mapX << "," << c.mapY << " at " << c.x << "," << c.y;
    }
}

TEST_F(GameViewTest, ExitMarkerShowsOnlyOnceItsCellIsRevealed)
{
    header.Header.ExitX = 2;
    header.Header.ExitY = 1;
    game.Maze.Set(2, 1, 25);
    DrawBoard();
    view.DrawExitMarker(seen, header);
    EXPECT_EQ(At(2, 1, 12, 12), FloorColour);

    seen.Set(2, 1, -1);
    DrawBoard();
    view.DrawExitMarker(seen, header);
    // Drawn over the wall that the exit cell holds, 24 rows high and masked from y 26 (not the black line).
    EXPECT_EQ(At(2, 1, 12, 12), ExitColour);
    EXPECT_EQ(At(2, 1, 12, 0), TileColour(1));
    EXPECT_EQ(At(2, 1, 2, 12), TileColour(1));
    EXPECT_EQ(At(2, 1, 12, 23), TileColour(1));
    EXPECT_EQ(At(2, 1, 12, 24), TileColour(1));
}

TEST_F(GameViewTest, ExitOffTheBoardDrawsNothing)
{
    seen.Fill(-1);
    DrawBoard();
    const std::vector<std::uint32_t> before(surface.Bits(), surface.Bits() + 640 * 480);
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {201, 5}, {5, 201}, {-32768, 32767}}) {
        header.Header.ExitX = static_cast<std::int16_t>(x);
        header.Header.ExitY = static_cast<std::int16_t>(y);
        view.DrawExitMarker(seen, header);
        EXPECT_EQ(std::vector<std::uint32_t>(surface.Bits(), surface.Bits() + 640 * 480), before) << x << "," << y;
    }
}

TEST_F(GameViewTest, FigureFacesByColumnAndCoversTheExitMarkerAndTheLitBombUnderIt)
{
    header.MapX = 25 * 4 - 320;
    header.MapY = 25 * 4 - 240;
    header.Header.ExitX = 4;
    header.Header.ExitY = 4;
    seen.Set(4, 4, -1);
    for (int facing = 0; facing < 4; ++facing) {
        DrawBoard();
        view.DrawExitMarker(seen, header);
        view.DrawPlayer(header, 4, 4, facing);
        EXPECT_EQ(surface.GetPixel(332, 252), ManColour(facing)) << facing;
        EXPECT_EQ(surface.GetPixel(326, 246), ExitColour) << facing;
        EXPECT_EQ(surface.GetPixel(321, 241), FloorColour) << facing;
    }

    DrawBoard();
    view.DrawLitBomb(header, 4, 4);
    EXPECT_EQ(surface.GetPixel(332, 252), ItemColour(1));
    view.DrawPlayer(header, 4, 4, 2);
    EXPECT_EQ(surface.GetPixel(332, 252), ManColour(2));
    EXPECT_EQ(surface.GetPixel(326, 246), ItemColour(1));
}

TEST_F(GameViewTest, LitBombShowsOnAnUnrevealedCellLikeTheExplosive)
{
    Place(1, 1, CellCode::Explosive);
    DrawBoard();
    view.DrawLitBomb(header, 3, 1);
    for (auto [dx, dy] : {std::pair{5, 5}, {19, 19}, {4, 12}, {12, 20}}) {
        EXPECT_EQ(At(3, 1, dx, dy), At(1, 1, dx, dy)) << dx << "," << dy;
    }
}

TEST_F(GameViewTest, ExplosionFrameCoversAllNineCellsAlsoBeyondTheBoard)
{
    header.MapX = -320;
    header.MapY = -240;
    for (int frame = 0; frame < 5; ++frame) {
        DrawBoard();
        view.DrawExplosionFrame(header, frame, 0, 0);
        for (int column = -1; column <= 1; ++column) {
            for (int row = -1; row <= 1; ++row) {
                EXPECT_EQ(At(column, row, 12, 12), ItemColour(2 + frame)) << frame << ": " << column << "," << row;
                EXPECT_EQ(At(column, row, 0, 12), FloorColour);
                // The grey edge of the mask darkens the floor partly.
                EXPECT_EQ(At(column, row, 2, 2), FloorColour & Grey);
            }
        }
        EXPECT_EQ(At(2, 0, 12, 12), FloorColour);
        EXPECT_EQ(At(0, 2, 12, 12), FloorColour);
    }
}

}  // namespace
}  // namespace corridane
