// The HUD pictures: four key indicators and the bomb icon, each a bevelled teal square.
#pragma once

#include <QImage>

namespace corridane {

class HudArt {
public:
    // The teal of the HUD squares and the top bar (0, 128, 128).
    static constexpr unsigned TealRgb = 0xFF008080u;

    // Key indicator for colour 0 blue (25 wide), 1 red (24), 2 green (24), 3 yellow (27); all 25 high.
    static QImage KeyIndicator(int colourIndex);
    // The bomb icon, 27 by 25.
    static QImage BombIcon();

private:
    // A teal square with a one-pixel white top and left edge and a black bottom and right edge.
    static QImage TealSquare(int width);
};

}  // namespace corridane
