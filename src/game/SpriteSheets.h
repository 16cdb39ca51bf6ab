// The five sprite sheets every view draws from.
#pragma once

#include "platform/Surface.h"

namespace corridane {

// Sheets laid out in 25-pixel columns; masked sprites keep their mask in the row below the picture
// (picKeys keeps one shared key mask in its last column).
struct SpriteSheets {
    static constexpr int TilesetWidth = 575, TilesetHeight = 25;
    static constexpr int KeysWidth = 225, KeysHeight = 25;
    static constexpr int ItemsWidth = 200, ItemsHeight = 50;
    static constexpr int SpecialWidth = 50, SpecialHeight = 50;
    static constexpr int ManWidth = 100, ManHeight = 50;

    Surface picTileset{TilesetWidth, TilesetHeight};
    Surface picKeys{KeysWidth, KeysHeight};
    Surface picItems{ItemsWidth, ItemsHeight};
    Surface picSpecial{SpecialWidth, SpecialHeight};
    Surface picMan{ManWidth, ManHeight};
};

}  // namespace corridane
