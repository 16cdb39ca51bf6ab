// The program icon: a small maze with the explorer and the exit, 32 by 32 in at most 256 colours.
#pragma once

#include <QImage>

namespace corridane {

class IconArt {
public:
    static constexpr int Size = 32;

    // The icon as an indexed picture of 256 colours at most.
    static QImage Make();
};

}  // namespace corridane
