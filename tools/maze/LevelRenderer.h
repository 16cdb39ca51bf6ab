// Drawing a whole level as one picture with the game's own view and sprites, for designers and the README.
#pragma once

#include "maze/LevelData.h"

#include "game/SpriteSheets.h"

#include <QImage>

namespace corridane {

class LevelRenderer {
public:
    // The part of the board in use: every cell that is not floor, the entrance and the exit, with one cell
    // of floor around them. Without fog every cell is revealed; with fog only the 3 by 3 block around the
    // entrance is, as when the level starts. The exit marker and the player on the entrance, facing down,
    // are drawn as the game draws them.
    static QImage Render(const LevelData& level, const SpriteSheets& sheets, bool fog);
};

}  // namespace corridane
