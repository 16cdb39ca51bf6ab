// The wall tile strip: 23 seamless 25 by 25 tiles in one row, the last one solid black.
#pragma once

#include <QImage>

namespace corridane {

class TilesetArt {
public:
    static constexpr int TileCount = 23;
    static constexpr int TileSize = 25;

    // The 575 by 25 strip; tile t starts at x = 25 t.
    static QImage Make();
};

}  // namespace corridane
