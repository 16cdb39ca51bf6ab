// Draws the icon at twice the size of a 16 by 16 maze plan, with bevelled walls like the game's tiles.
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
    "#......#.......#",
    "#.####.#.#####.#",
    "#.#....#.....#.#",
    "#.#.########.#.#",
    "#.#......#...#.#",
    "#.######.#.###.#",
    "#....@.#.#.....#",
    "######.#.#####.#",
    "#......#.....#.#",
    "#.##########.#.#",
    "#.#........#.#.#",
    "#.#.######.#.#.#",
    "#...#....#...#>>",
    "#####.##.#####>>",
    "################",
};

char PlanAt(int x, int y)
{
    if (x < 0 || y < 0 || x >= 16 || y >= 16)
        return '#';
    return Plan[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

}  // namespace

QImage IconArt::Make()
{
    QImage icon(Size, Size, QImage::Format_RGB32);
    const QRgb wall = Rgb(40, 150, 146), wallLight = Rgb(150, 230, 220), wallDark = Rgb(10, 70, 70);
    const QRgb floor = Rgb(34, 32, 30);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const int gx = x / 2, gy = y / 2, sx = x % 2, sy = y % 2;
            QRgb c = floor;
            switch (PlanAt(gx, gy)) {
            case '#':
                c = wall;
                if ((sy == 0 && PlanAt(gx, gy - 1) != '#') || (sx == 0 && PlanAt(gx - 1, gy) != '#'))
                    c = wallLight;
                else if ((sy == 1 && PlanAt(gx, gy + 1) != '#') || (sx == 1 && PlanAt(gx + 1, gy) != '#'))
                    c = wallDark;
                break;
            case '@':
                c = sy == 0 ? Rgb(240, 188, 148) : Rgb(204, 52, 36);
                break;
            case '>':
                c = Rgb(220, 36, 36);
                break;
            default:
                // The floor right and below a wall lies in its shadow, as in the game.
                if (PlanAt(gx - 1, gy) == '#' && sx == 0)
                    c = colour::Black;
                if (PlanAt(gx, gy - 1) == '#' && sy == 0)
                    c = colour::Black;
                break;
            }
            icon.setPixel(x, y, c);
        }
    // The exit arrow: a head pointing right out of the maze.
    const QRgb head = Rgb(255, 120, 110);
    for (int i = 0; i < 4; ++i)
        for (int j = -i; j <= i; ++j)
            if (icon.valid(31 - i, 27 + j))
                icon.setPixel(31 - i, 27 + j, i == 0 ? head : Rgb(220, 36, 36));
    return icon.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

}  // namespace corridane
