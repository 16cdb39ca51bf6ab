// Drawing the board, the lit bomb, the blast, the exit marker and the figure onto the game view.
#include "game/GameView.h"

#include "game/CellSprite.h"
#include "maze/Maze.h"
#include "platform/ClearAroundSquares.h"
#include "platform/Rounding.h"

#include <algorithm>

namespace corridane {

namespace {

constexpr int LastCell = CellGrid::Size - 1;
constexpr int ShadowOffset = 2;      // a wall's shadow lies this far right of and below it
constexpr int FirstExplosionX = 50;  // picItems: explosion frame 0; frame k is 25 * k further
constexpr int ExplosionFrames = 5;
constexpr int ExitMarkerX = 25;  // picSpecial: the exit marker's column
constexpr int MarkerMaskY = 26;  // picSpecial: line 25 is solid black, so masks start below it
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

// Which strips of a wall's shadow can show. The shadow tile lies 2 pixels right of and below the cell and
// the wall's own tile covers all of it but a strip along its right edge and one along its bottom edge. A
// strip that a later cell covers whole (one that fills its cell) would be drawn only to be drawn over.
struct ShadowStrips {
    bool right;
    bool bottom;
};

// Copies the strips of the shadow tile that show. Together with the wall's tile they leave exactly the
// pixels of the whole shadow drawn under the tile, at a fraction of the cost.
void CopyShadowStrips(Surface& view, const Surface& tileset, int x, int y, ShadowStrips strips)
{
    constexpr int Cell = GameView::CellSize;
    constexpr int Covered = Cell - ShadowOffset;  // shadow pixels under the tile, along each axis
    // The right strip: the shadow tile's last 2 columns, its full height.
    if (strips.right)
        BitBlt(view, x + Cell, y + ShadowOffset, ShadowOffset, Cell, tileset, CellCode::ShadowTile + Covered, 0,
               SRCCOPY);
    // The bottom strip: the shadow tile's last 2 rows, left of the right strip.
    if (strips.bottom)
        BitBlt(view, x + ShadowOffset, y + Cell, Covered, ShadowOffset, tileset, CellCode::ShadowTile, Covered,
               SRCCOPY);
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

// Draws one revealed cell whose code is 0 or more at pixel (x, y); a wall tile goes over the strips of
// its black shadow that show.
void DrawCell(Surface& view, const SpriteSheets& sheets, std::int16_t code, int x, int y, ShadowStrips strips)
{
    const CellSprite sprite = CellSprite::For(sheets, code);
    switch (sprite.kind) {
    case CellSprite::Kind::Masked:
        DrawMasked(view, *sprite.sheet, sprite.maskX, sprite.maskY, sprite.pictureX, x, y);
        return;
    case CellSprite::Kind::Wall: CopyShadowStrips(view, *sprite.sheet, x, y, strips); [[fallthrough]];
    case CellSprite::Kind::Copy: CopySprite(view, *sprite.sheet, sprite.pictureX, x, y); return;
    }
}

// The view's pixel column of a board column, and row of a board row.
int CellX(const modMap& header, int column)
{
    return column * GameView::CellSize - header.MapX;
}
int CellY(const modMap& header, int row)
{
    return row * GameView::CellSize - header.MapY;
}

// The cells a frame visits, from the first visited column and row to the board's last.
struct VisitedCells {
    const CellGrid& maze;
    const CellGrid& seen;
    int firstColumn;
    int firstRow;

    // Whether the frame draws cell (column, row) over its whole square: a revealed wall, door or box that
    // the visit reaches. Such a square ends up as the cell's own picture whatever lay there before.
    bool Filled(int column, int row) const
    {
        if (column < firstColumn || row < firstRow || !CellGrid::OnBoard(column, row)) return false;
        const std::int16_t code = maze.ValueOr(column, row, CellCode::Floor);
        return code >= 0 && seen.ValueOr(column, row, 0) != 0 && CellSprite::FillsCell(code);
    }
};

}  // namespace

void GameView::DrawBoard(const CellGrid& maze, const CellGrid& seen, const modMap& header)
{
    const VisitedCells visited{maze, seen, FirstVisited(header.MapX), FirstVisited(header.MapY)};
    view_.SetBackColorKeepingPixels(header.Header.lgMazeColor);
    // A filled cell's square ends up as its own picture whatever lay there, so it need not be cleared.
    ClearAroundSquares(view_, header.MapX, header.MapY, CellSize,
                       [&visited](int column, int row) { return visited.Filled(column, row); });
    for (int column = visited.firstColumn; column <= LastCell; ++column) {
        const int x = CellX(header, column);
        // Columns further right fall wholly beyond the view, shadows included.
        if (x >= view_.Width()) break;
        for (int row = visited.firstRow; row <= LastCell; ++row) {
            const int y = CellY(header, row);
            if (y >= view_.Height()) break;
            const std::int16_t code = maze.ValueOr(column, row, CellCode::Floor);
            if (code < 0 || seen.ValueOr(column, row, 0) == 0) continue;
            // The cell below covers the bottom strip; the cells to the right and below right cover the
            // right strip.
            const ShadowStrips strips{!visited.Filled(column + 1, row) || !visited.Filled(column + 1, row + 1),
                                      !visited.Filled(column, row + 1)};
            DrawCell(view_, sheets_, code, x, y, strips);
        }
    }
}

void GameView::DrawLitBomb(const modMap& header, int bombX, int bombY)
{
    DrawItem(view_, sheets_, CellSprite::BombColumnX, CellX(header, bombX), CellY(header, bombY));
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
    if (seen.ValueOr(header.Header.ExitX, header.Header.ExitY, 0) == 0) return;
    const int x = CellX(header, header.Header.ExitX);
    const int y = CellY(header, header.Header.ExitY);
    BitBlt(view_, x, y, CellSize, MarkerHeight, sheets_.picSpecial, ExitMarkerX, MarkerMaskY, SRCAND);
    BitBlt(view_, x, y, CellSize, MarkerHeight, sheets_.picSpecial, ExitMarkerX, 0, SRCPAINT);
}

void GameView::DrawPlayer(const modMap& header, int playerX, int playerY, int intFacing)
{
    const int columnX = intFacing * CellSize;
    DrawMasked(view_, sheets_.picMan, columnX, CellSize, columnX, CellX(header, playerX), CellY(header, playerY));
}

}  // namespace corridane
