// Drawing one cell code of the editor's map view from the sprite sheets: walls without shadows.
#include "editor/MapCellDrawing.h"

#include "game/CellSprite.h"
#include "maze/Maze.h"
#include "platform/ClearAroundSquares.h"

#include <algorithm>
#include <cstddef>

namespace corridane {

namespace {

constexpr int Cell = 25;
constexpr int EntranceMarkerX = 0;  // picSpecial columns
constexpr int ExitMarkerX = 25;
constexpr int MarkerMaskY = 26;  // picSpecial: line 25 is solid black, so the masks start below it
constexpr int MarkerHeight = 24;

void Copy(Surface& view, const Surface& sheet, int sourceX, int x, int y)
{
    BitBlt(view, x, y, Cell, Cell, sheet, sourceX, 0, SRCCOPY);
}

bool InsideSheet(const Surface& sheet, int sx, int sy, int w, int h)
{
    return sx >= 0 && sy >= 0 && sx + w <= sheet.Width() && sy + h <= sheet.Height();
}

// Draws a masked w by h sprite: the mask at (maskX, maskY) with AND, then the picture at (pictureX, 0) with
// OR, so the floor stays where the mask is white.
void Masked(Surface& view, const Surface& sheet, int maskX, int maskY, int pictureX, int x, int y, int w, int h)
{
    BitBlt(view, x, y, w, h, sheet, maskX, maskY, SRCAND);
    BitBlt(view, x, y, w, h, sheet, pictureX, 0, SRCPAINT);
}

// One row of a masked sprite over a plain back colour: what the mask with AND and then the picture with OR
// leave there. Count is the row's length when known at compile time (a whole cell), 0 for count.
template <int Count>
void ComposeRow(std::uint32_t* __restrict line, const std::uint32_t* __restrict mask,
                const std::uint32_t* __restrict picture, std::uint32_t back, int count)
{
    const int length = Count > 0 ? Count : count;
    for (int i = 0; i < length; ++i) line[i] = (back & mask[i]) | picture[i];
}

// Draws a masked 25 by 25 cell sprite over the view's back colour, whatever the cell held before: the same
// pixels as clearing the cell and then the mask with AND and the picture with OR. The map view is redrawn
// on every pointer move, so each pixel is worked out from the back colour, the mask and the picture without
// reading the view.
void MaskedOverBackColour(Surface& view, const Surface& sheet, int maskX, int maskY, int pictureX, int x, int y)
{
    if (!InsideSheet(sheet, maskX, maskY, Cell, Cell) || !InsideSheet(sheet, pictureX, 0, Cell, Cell)) {
        view.ClearBlock(x, y, Cell, Cell);
        Masked(view, sheet, maskX, maskY, pictureX, x, y, Cell, Cell);
        return;
    }
    const int left = std::max(x, 0);
    const int right = std::min(x + Cell, view.Width());
    const int top = std::max(y, 0);
    const int bottom = std::min(y + Cell, view.Height());
    if (left >= right) return;
    const std::uint32_t back = view.BackPixel();
    const std::size_t viewWidth = static_cast<std::size_t>(view.Width());
    const std::size_t sheetWidth = static_cast<std::size_t>(sheet.Width());
    const int skipped = left - x;  // sprite columns cut off by the view's left edge
    for (int row = top; row < bottom; ++row) {
        std::uint32_t* line = view.Bits() + static_cast<std::size_t>(row) * viewWidth + left;
        const std::uint32_t* mask =
            sheet.Bits() + static_cast<std::size_t>(maskY + row - y) * sheetWidth + maskX + skipped;
        const std::uint32_t* picture =
            sheet.Bits() + static_cast<std::size_t>(row - y) * sheetWidth + pictureX + skipped;
        if (right - left == Cell) ComposeRow<Cell>(line, mask, picture, back, Cell);
        else ComposeRow<0>(line, mask, picture, back, right - left);
    }
}

void Marker(Surface& view, const SpriteSheets& sheets, int columnX, int x, int y)
{
    Masked(view, sheets.picSpecial, columnX, MarkerMaskY, columnX, x, y, Cell, MarkerHeight);
}

}  // namespace

void DrawMapCell(Surface& view, const SpriteSheets& sheets, std::int16_t code, int x, int y)
{
    const CellSprite sprite = CellSprite::For(sheets, code);
    if (sprite.kind == CellSprite::Kind::Masked)
        MaskedOverBackColour(view, *sprite.sheet, sprite.maskX, sprite.maskY, sprite.pictureX, x, y);
    else Copy(view, *sprite.sheet, sprite.pictureX, x, y);  // walls have no shadow in the editor
}

void ClearAndDrawMapCells(Surface& view, const SpriteSheets& sheets, const CellGrid& maze, const MapCells& cells)
{
    const auto drawn = [&](int column, int row) {
        return column >= cells.firstColumn && column <= cells.lastColumn && row >= cells.firstRow &&
               row <= cells.lastRow && maze.ValueOr(column, row, CellCode::Floor) >= 0;
    };
    ClearAroundSquares(view, cells.originX, cells.originY, Cell, drawn);
    for (int column = cells.firstColumn; column <= cells.lastColumn; ++column) {
        for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
            const std::int16_t code = maze.ValueOr(column, row, CellCode::Floor);
            if (code >= 0) DrawMapCell(view, sheets, code, Cell * column - cells.originX, Cell * row - cells.originY);
        }
    }
}

void DrawEntranceMarker(Surface& view, const SpriteSheets& sheets, int x, int y)
{
    Marker(view, sheets, EntranceMarkerX, x, y);
}

void DrawExitMarker(Surface& view, const SpriteSheets& sheets, int x, int y)
{
    Marker(view, sheets, ExitMarkerX, x, y);
}

}  // namespace corridane
