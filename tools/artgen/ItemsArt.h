// The item sheet: crate, bomb, five explosion frames and the diamond plate, pictures over their masks.
#pragma once

#include "SpriteCell.h"

#include <QImage>

namespace corridane {

class ItemsArt {
public:
    static constexpr int ExplosionFrames = 5;

    // The 200 by 50 sheet: pictures in row 0, each mask directly below in row 1.
    static QImage Make();

    // The bomb: red casing, clock face, three yellow lights, side box and a dithered shadow.
    static SpriteCell Bomb();

private:
    static SpriteCell Crate();
    static SpriteCell Explosion(int frame);
    static SpriteCell DiamondPlate();
};

}  // namespace corridane
