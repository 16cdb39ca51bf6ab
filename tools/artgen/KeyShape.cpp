// The key pattern shared by the key sprites, the key mask and the HUD key indicators.
#include "KeyShape.h"

#include <array>

namespace corridane {

namespace {

// '#' is always lit, '1' to '4' is a tooth lit for keys with at least that many teeth, '.' is outside.
constexpr std::array<const char*, KeyShape::Height> Pattern = {
    ".#........",
    "#.########",
    "#.########",
    ".#.4.3.2.1",
};

char PatternAt(int col, int row)
{
    if (col < 0 || row < 0 || col >= KeyShape::Width || row >= KeyShape::Height) return '.';
    return Pattern[static_cast<std::size_t>(row)][col];
}

}  // namespace

QRgb KeyShape::Colour(int colourIndex)
{
    static constexpr std::array<QRgb, ColourCount> colours = {
        0xFF00FFFFu,  // blue key (0, 255, 255)
        0xFFFF5353u,  // red key (255, 83, 83)
        0xFF00FF80u,  // green key (0, 255, 128)
        0xFFFFFF80u,  // yellow key (255, 255, 128)
    };
    return colours[static_cast<std::size_t>(colourIndex)];
}

bool KeyShape::InSilhouette(int col, int row)
{
    return PatternAt(col, row) != '.';
}

bool KeyShape::Lit(int colourIndex, int col, int row)
{
    const char c = PatternAt(col, row);
    if (c == '#') return true;
    return c >= '1' && c <= '4' && c - '0' <= TeethCount(colourIndex);
}

}  // namespace corridane
