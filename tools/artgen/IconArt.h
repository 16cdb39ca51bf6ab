// The program icon: a small maze with the explorer and the exit, at every size of the desktop's icon theme.
#pragma once

#include <QImage>

#include <array>

namespace corridane {

class IconArt {
public:
    // The size of the window icon.
    static constexpr int WindowSize = 32;
    // The sizes of the icon in the desktop's hicolor theme, smallest first.
    static constexpr std::array<int, 7> ThemeSizes = {16, 24, 32, 48, 64, 128, 256};
    // The largest size drawn pixel by pixel; larger sizes enlarge it by a whole factor.
    static constexpr int LargestDrawn = 64;

    // The icon at size pixels square as an indexed picture of 256 colours at most; a null image for a
    // size that is not in ThemeSizes.
    static QImage Make(int size);
};

}  // namespace corridane
