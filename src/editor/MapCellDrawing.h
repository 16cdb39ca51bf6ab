// Drawing one cell code of the editor's map view from the sprite sheets: walls without shadows.
#pragma once

#include "game/SpriteSheets.h"
#include "platform/Surface.h"

#include <cstdint>

namespace corridane {

// Draws the 25 by 25 picture of code (0 or more) with its top left corner at (x, y) of view: doors and the
// box copied, keys, the Explosive and the plates masked (mask with AND, picture with OR), and any other
// code copied from the tile strip at column code, with no shadow.
void DrawMapCell(Surface& view, const SpriteSheets& sheets, std::int16_t code, int x, int y);

// Draws the entrance marker (column 0 of picSpecial) or the exit marker (column 1), 25 wide and 24 high,
// with its top left corner at (x, y) of view.
void DrawEntranceMarker(Surface& view, const SpriteSheets& sheets, int x, int y);
void DrawExitMarker(Surface& view, const SpriteSheets& sheets, int x, int y);

}  // namespace corridane
