// The marker sheet: entrance and exit markers over their masks, 50 by 50.
#pragma once

#include "SpriteCell.h"

#include <QImage>

namespace corridane {

class SpecialArt {
public:
    // The markers are drawn 25 wide and 24 high: the picture from y 0, the mask from y 26. The mask
    // row's first line (y 25) is solid black.
    static constexpr int MarkerHeight = 24;

    static QImage Make();

private:
    // A grey door on the right with an arrow beside it; pointing left (out of the door) or right (into it).
    static SpriteCell Marker(bool pointsLeft, QRgb arrow, QRgb arrowLight, QRgb arrowDark);
};

}  // namespace corridane
