// The key pattern shared by the key sprites, the key mask and the HUD key indicators.
#include "KeyShape.h"

#include <array>

namespace corridane {

namespace {

// The bow of each colour, '#' lit: a ring, a square, a triangle pointing away from the blade, a diamond.
constexpr std::array<std::array<const char*, KeyShape::Height>, KeyShape::ColourCount> Bows = {{
    {"..###..", ".#...#.", "#.....#", "#.....#", "#.....#", ".#...#.", "..###.."},
    {"#######", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#######"},
    {"......#", "....###", "..#####", "#######", "..#####", "....###", "......#"},
    {"...#...", "..#.#..", ".#...#.", "#.....#", ".#...#.", "..#.#..", "...#..."},
}};

// Right of the bow: '#' is always lit, '1' to '4' is a tooth lit for keys with at least that many teeth.
constexpr std::array<const char*, KeyShape::Height> Blade = {
    ".......", ".......", ".......", "#######", "#######", "4.3.2.1", "4.3.2.1",
};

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
    for (int colour = 0; colour < ColourCount; ++colour)
        if (Lit(colour, col, row)) return true;
    return false;
}

bool KeyShape::Lit(int colourIndex, int col, int row)
{
    if (col < 0 || row < 0 || col >= Width || row >= Height) return false;
    if (col < BowWidth) return Bows[static_cast<std::size_t>(colourIndex)][static_cast<std::size_t>(row)][col] == '#';
    const char c = Blade[static_cast<std::size_t>(row)][col - BowWidth];
    if (c == '#') return true;
    return c >= '1' && c <= '4' && c - '0' <= TeethCount(colourIndex);
}

}  // namespace corridane
