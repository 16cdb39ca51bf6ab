// Drawing one cell code of the editor's map view from the sprite sheets: walls without shadows.
#pragma once

#include "game/SpriteSheets.h"
#include "maze/CellGrid.h"
#include "platform/Surface.h"

#include <cstdint>

namespace corridane {

// Draws the 25 by 25 picture of code (0 or more) with its top left corner at (x, y) of view, over the whole
// cell whatever it held: doors and the box copied, keys, the Explosive and the plates masked over the
// view's back colour (the cell cleared, then the mask with AND and the picture with OR), and any other code
// copied from the tile strip at column code, with no shadow.
void DrawMapCell(Surface& view, const SpriteSheets& sheets, std::int16_t code, int x, int y);

// The cells of the map view to draw, columns and rows both inclusive, and the view origin: cell (c, r) has
// its top left corner at (25 * c - originX, 25 * r - originY).
struct MapCells {
    int firstColumn;
    int lastColumn;
    int firstRow;
    int lastRow;
    int originX;
    int originY;
};

// Clears view to its back colour and draws each cell of cells whose code in maze is 0 or more, column by
// column, with DrawMapCell. A cell off the board is floor. The squares of the drawn cells are not cleared
// first, as each is drawn over whole; the pixels are those of a clear followed by the cells.
void ClearAndDrawMapCells(Surface& view, const SpriteSheets& sheets, const CellGrid& maze, const MapCells& cells);

// Draws the entrance marker (column 0 of picSpecial) or the exit marker (column 1), 25 wide and 24 high,
// with its top left corner at (x, y) of view.
void DrawEntranceMarker(Surface& view, const SpriteSheets& sheets, int x, int y);
void DrawExitMarker(Surface& view, const SpriteSheets& sheets, int x, int y);

}  // namespace corridane
