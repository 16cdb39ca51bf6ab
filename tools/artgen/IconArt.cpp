// Draws the icon at twice the size of a 16 by 16 maze plan: gold walls like the title lettering on a dark
// floor, the explorer in red and the way out marked by the exit arrow.
#include "IconArt.h"

#include "Colour.h"

#include <array>
#include <string_view>

namespace corridane {

namespace {

using colour::Rgb;

// '#' wall, '.' floor, '@' the explorer, '>' the exit arrow.
constexpr std::array<std::string_view, 16> Plan = {
    "################",
    "#.....#........#",
    "#.###.#.######.#",
    "#.#...#......#.#",
    "#.#.######.#.#.#",
    "#.#......#.#...#",
    "#.######.#.#####",
    "#...@..#.#.....#",
    "#####..#.#####.#",
    "#......#.....#.#",
    "#.##########.#.#",
    "#.#........#.#.#",
    "#.#.######.#.#.#",
    "#...#....#...#>>",
    "#.###.##.#####>>",
    "################",
};

char PlanAt(int x, int y)
{
    if (x < 0 || y < 0 || x >= 16 || y >= 16)
        return ' ';
    return Plan[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

QRgb WallPixel(int gx, int gy, int sx, int sy)
{
    const QRgb gold = Rgb(236, 178, 78);
    const bool openBelow = PlanAt(gx, gy + 1) != '#' && PlanAt(gx, gy + 1) != ' ';
    const bool openRight = PlanAt(gx + 1, gy) != '#' && PlanAt(gx + 1, gy) != ' ';
    const bool openAbove = PlanAt(gx, gy - 1) != '#' && PlanAt(gx, gy - 1) != ' ';
    const bool openLeft = PlanAt(gx - 1, gy) != '#' && PlanAt(gx - 1, gy) != ' ';
    if ((sy == 1 && openBelow) || (sx == 1 && openRight))
        return Rgb(150, 84, 24);
    if ((sy == 0 && openAbove) || (sx == 0 && openLeft))
        return Rgb(255, 236, 160);
    return gold;
}

}  // namespace

QImage IconArt::Make()
{
    QImage icon(Size, Size, QImage::Format_RGB32);
    const QRgb floor = Rgb(40, 36, 52);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const int gx = x / 2, gy = y / 2, sx = x % 2, sy = y % 2;
            QRgb c = floor;
            switch (PlanAt(gx, gy)) {
            case '#':
                c = WallPixel(gx, gy, sx, sy);
                break;
            case '@':
                c = sy == 0 ? Rgb(244, 196, 156) : Rgb(220, 50, 36);
                break;
            default:
                break;
            }
            icon.setPixel(x, y, c);
        }
    // The exit: a red arrow pointing out through the gap in the right-hand wall.
    const QRgb arrow = Rgb(230, 40, 40), tip = Rgb(255, 150, 140);
    for (int x = 26; x < 32; ++x)
        for (int y = 26; y < 30; ++y)
            icon.setPixel(x, y, floor);
    for (int x = 26; x < 29; ++x)
        for (int y = 27; y < 29; ++y)
            icon.setPixel(x, y, arrow);
    for (int i = 0; i < 3; ++i)
        for (int y = 26 + i; y < 30 - i; ++y)
            icon.setPixel(29 + i, y, i == 2 ? tip : arrow);
    return icon.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

}  // namespace corridane
