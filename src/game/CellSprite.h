// Where the picture of each cell code lies in the sprite sheets, shared by the game view and the editor.
#pragma once

#include "game/SpriteSheets.h"

#include <cstdint>

namespace corridane {

// How a cell code (0 or more) is drawn as a 25 by 25 sprite.
struct CellSprite {
    // The column of picItems that holds the Explosive, which is also the lit bomb.
    static constexpr int BombColumnX = 25;

    enum class Kind {
        Copy,    // copied over the whole cell: doors and the box
        Masked,  // the mask with AND, then the picture with OR: keys, the Explosive and the plates
        Wall,    // copied from the tile strip; the game view casts its shadow first
    };
    Kind kind;
    const Surface* sheet;
    int pictureX;   // the picture's left edge; its top is always row 0
    int maskX = 0;  // Masked only: the mask's top left corner
    int maskY = 0;

    // The sprite of code in sheets. Any code without an item picture is a wall tile whose strip column is
    // the code itself; one beyond the last tile reads past the strip's edge, which surfaces show as black.
    static CellSprite For(const SpriteSheets& sheets, std::int16_t code);

    // Whether code (0 or more) is drawn by a copy over its whole cell: a wall, a door or the box.
    static bool FillsCell(std::int16_t code);
};

}  // namespace corridane
