// Drawing the board, the lit bomb, the blast, the exit marker and the figure onto the game view.
#include "game/GameView.h"

#include "maze/Maze.h"
#include "platform/Rounding.h"

#include <algorithm>

namespace corridane {

namespace {

constexpr int LastCell = CellGrid::Size - 1;
constexpr int ShadowOffset = 2;               // a wall's shadow lies this far right of and below it
constexpr int BombColumnX = 25;               // picItems: the Explosive and the lit bomb
constexpr int FirstExplosionX = 50;           // picItems: explosion frame 0; frame k is 25 * k further
constexpr int ExplosionFrames = 5;
constexpr int PlateColumnX = 175;             // picItems: codes 11000 and 12000
constexpr int KeyMaskX = 200;                 // picKeys: the mask shared by the four keys
constexpr int ExitMarkerX = 25;               // picSpecial: the exit marker's column
constexpr int MarkerMaskY = 26;               // picSpecial: line 25 is solid black, so masks start below it
constexpr int MarkerHeight = 24;

// The first column or row visited for a view origin: origin / 25 to the nearest whole number, halves to
// the even neighbour, and never below the board's first cell.
int FirstVisited(std::int16_t origin)
{
    const auto nearest = static_cast<int>(RoundHalfEven(origin / static_cast<double>(GameView::CellSize)));
    return std::max(nearest, 0);
}

// Copies the 25 by 25 picture at (sourceX, 0) of sheet onto the cell at (x, y).
void CopySprite(Surface& view, const Surface& sheet, int sourceX, int x, int y)
{
    BitBlt(view, x, y, GameView::CellSize, GameView::CellSize, sheet, sourceX, 0, SRCCOPY);
}

// Draws a masked 25 by 25 sprite: the mask at (maskX, maskY) with AND, then the picture at (pictureX, 0)
// with OR, so the floor stays where the mask is white.
void DrawMasked(Surface& view, const Surface& sheet, int maskX, int maskY, int pictureX, int x, int y)
{
    BitBlt(view, x, y, GameView::CellSize, GameView::CellSize, sheet, maskX, maskY, SRCAND);
    BitBlt(view, x, y, GameView::CellSize, GameView::CellSize, sheet, pictureX, 0, SRCPAINT);
}

// Draws an item of picItems, whose mask lies directly below its picture.
void DrawItem(Surface& view, const SpriteSheets& sheets, int columnX, int x, int y)
{
    DrawMasked(view, sheets.picItems, columnX, GameView::CellSize, columnX, x, y);
}

// Draws a wall tile over its black shadow, which lies 2 pixels right and below. A code beyond the last
// tile reads past the strip's edge, which the surface turns into black.
void DrawWall(Surface& view, const SpriteSheets& sheets, std::int16_t code, int x, int y)
{
    CopySprite(view, sheets.picTileset, CellCode::ShadowTile, x + ShadowOffset, y + ShadowOffset);
    CopySprite(view, sheets.picTileset, code, x, y);
}

// Draws one revealed cell whose code is 0 or more at pixel (x, y).
void DrawCell(Surface& view, const SpriteSheets& sheets, std::int16_t code, int x, int y)
{
    switch (code) {
    case CellCode::BlueDoor: CopySprite(view, sheets.picKeys, 0, x, y); return;
    case CellCode::RedDoor: CopySprite(view, sheets.picKeys, 25, x, y); return;
    case CellCode::GreenDoor: CopySprite(view, sheets.picKeys, 50, x, y); return;
    case CellCode::YellowDoor: CopySprite(view, sheets.picKeys, 75, x, y); return;
    case CellCode::BlueKey: DrawMasked(view, sheets.picKeys, KeyMaskX, 0, 100, x, y); return;
    case CellCode::RedKey: DrawMasked(view, sheets.picKeys, KeyMaskX, 0, 125, x, y); return;
    case CellCode::GreenKey: DrawMasked(view, sheets.picKeys, KeyMaskX, 0, 150, x, y); return;
    case CellCode::YellowKey: DrawMasked(view, sheets.picKeys, KeyMaskX, 0, 175, x, y); return;
    case CellCode::MoveableBox: CopySprite(view, sheets.picItems, 0, x, y); return;
    case CellCode::Explosive: DrawItem(view, sheets, BombColumnX, x, y); return;
    case CellCode::Plate:
    case CellCode::PlateAlt: DrawItem(view, sheets, PlateColumnX, x, y); return;
    default: DrawWall(view, sheets, code, x, y); return;
    }
}

// The view's pixel column of a board column, and row of a board row.
int CellX(const modMap& header, int column) { return column * GameView::CellSize - header.MapX; }
int CellY(const modMap& header, int row) { return row * GameView::CellSize - header.MapY; }

}  // namespace

void GameView::DrawBoard(const CellGrid& maze, const CellGrid& seen, const modMap& header)
{
    view_.SetBackColor(header.lgMazeColor);
    const int firstColumn = FirstVisited(header.MapX);
    const int firstRow = FirstVisited(header.MapY);
    const auto& codes = maze.Cells();
    const auto& revealed = seen.Cells();
    for (int column = firstColumn; column <= LastCell; ++column) {
        const int x = CellX(header, column);
        // Columns further right fall wholly beyond the view, shadows included.
        if (x >= view_.Width()) break;
        for (int row = firstRow; row <= LastCell; ++row) {
            const int y = CellY(header, row);
            if (y >= view_.Height()) break;
            const int index = column * CellGrid::Size + row;
            const std::int16_t code = codes[index];
            if (code >= 0 && revealed[index] != 0) DrawCell(view_, sheets_, code, x, y);
        }
    }
}

void GameView::DrawLitBomb(const modMap& header, int bombX, int bombY)
{
    DrawItem(view_, sheets_, BombColumnX, CellX(header, bombX), CellY(header, bombY));
}

void GameView::DrawExplosionFrame(const modMap& header, int k, int sX, int sY)
{
    if (k < 0 || k >= ExplosionFrames) return;
    const int columnX = FirstExplosionX + CellSize * k;
    for (int column = sX - 1; column <= sX + 1; ++column) {
        for (int row = sY - 1; row <= sY + 1; ++row) {
            DrawItem(view_, sheets_, columnX, CellX(header, column), CellY(header, row));
        }
    }
}

void GameView::DrawExitMarker(const CellGrid& seen, const modMap& header)
{
    // An exit off the board (possible in a hand-made level file) is never revealed, so it is never marked.
    if (seen.ValueOr(header.ExitX, header.ExitY, 0) == 0) return;
    const int x = CellX(header, header.ExitX);
    const int y = CellY(header, header.ExitY);
    BitBlt(view_, x, y, CellSize, MarkerHeight, sheets_.picSpecial, ExitMarkerX, MarkerMaskY, SRCAND);
    BitBlt(view_, x, y, CellSize, MarkerHeight, sheets_.picSpecial, ExitMarkerX, 0, SRCPAINT);
}

void GameView::DrawPlayer(const modMap& header, int playerX, int playerY, int intFacing)
{
    const int columnX = intFacing * CellSize;
    DrawMasked(view_, sheets_.picMan, columnX, CellSize, columnX, CellX(header, playerX), CellY(header, playerY));
}

}  // namespace corridane
