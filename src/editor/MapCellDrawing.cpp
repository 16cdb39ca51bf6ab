// Drawing one cell code of the editor's map view from the sprite sheets: walls without shadows.
#include "editor/MapCellDrawing.h"

#include "game/CellSprite.h"

#include <algorithm>
#include <cstddef>

namespace corridane {

namespace {

constexpr int Cell = 25;
constexpr int EntranceMarkerX = 0;   // picSpecial columns
constexpr int ExitMarkerX = 25;
constexpr int MarkerMaskY = 26;      // picSpecial: line 25 is solid black, so the masks start below it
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
// OR, so the floor stays where the mask is white. The map view is redrawn on every pointer move, so both
// transfers run in one pass over the destination; the result is the same as the two transfers in turn.
void Masked(Surface& view, const Surface& sheet, int maskX, int maskY, int pictureX, int x, int y, int w, int h)
{
    if (!InsideSheet(sheet, maskX, maskY, w, h) || !InsideSheet(sheet, pictureX, 0, w, h)) {
        BitBlt(view, x, y, w, h, sheet, maskX, maskY, SRCAND);
        BitBlt(view, x, y, w, h, sheet, pictureX, 0, SRCPAINT);
        return;
    }
    const int left = std::max(x, 0);
    const int right = std::min(x + w, view.Width());
    const int top = std::max(y, 0);
    const int bottom = std::min(y + h, view.Height());
    const std::size_t viewWidth = static_cast<std::size_t>(view.Width());
    const std::size_t sheetWidth = static_cast<std::size_t>(sheet.Width());
    for (int row = top; row < bottom; ++row) {
        std::uint32_t* line = view.Bits() + static_cast<std::size_t>(row) * viewWidth;
        const std::uint32_t* mask = sheet.Bits() + static_cast<std::size_t>(maskY + row - y) * sheetWidth;
        const std::uint32_t* picture = sheet.Bits() + static_cast<std::size_t>(row - y) * sheetWidth;
        for (int column = left; column < right; ++column) {
            const int offset = column - x;
            line[column] = (line[column] & mask[maskX + offset]) | picture[pictureX + offset];
        }
    }
}

void Masked(Surface& view, const Surface& sheet, int maskX, int maskY, int pictureX, int x, int y)
{
    Masked(view, sheet, maskX, maskY, pictureX, x, y, Cell, Cell);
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
        Masked(view, *sprite.sheet, sprite.maskX, sprite.maskY, sprite.pictureX, x, y);
    else
        Copy(view, *sprite.sheet, sprite.pictureX, x, y);   // walls have no shadow in the editor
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
