// The player figure sheet: four facings (up, right, down, left) over their masks, 100 by 50.
#pragma once

#include "SpriteCell.h"

#include <QImage>

namespace corridane {

class ManArt {
public:
    // Facing 0 up (seen from behind), 1 right, 2 down (from the front), 3 left.
    static SpriteCell Figure(int facing);

    static QImage Make();
};

}  // namespace corridane
