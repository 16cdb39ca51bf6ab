// Draws the icon from a maze plan, each plan cell a square of whole pixels: gold walls like the title
// lettering on a dark floor, the explorer in red and the way out marked by the exit arrow. Sizes that no
// plan fits are enlarged copies of a drawn one, so no size is ever blurred.
#include "IconArt.h"

#include "Colour.h"

#include <QPoint>
#include <algorithm>
#include <span>
#include <string_view>

namespace corridane {

namespace {

using colour::Rgb;

using Plan = std::span<const std::string_view>;

// '#' wall, '.' floor, '@' the explorer, '>' the exit: a square of four cells in the right-hand wall,
// entered from the floor cell left of its top row. Drawn at 1 to 4 pixels a cell.
constexpr std::string_view LargePlan[] = {
    "################", "#.....#........#", "#.###.#.######.#", "#.#...#......#.#",
    "#.#.######.#.#.#", "#.#......#.#...#", "#.######.#.#####", "#...@..#.#.....#",
    "#####..#.#####.#", "#......#.....#.#", "#.##########.#.#", "#.#........#.#.#",
    "#.#.######.#.#.#", "#...#....#...#>>", "#.###.##.#####>>", "################",
};

// The same kind of maze for 24 pixels, drawn at 2 pixels a cell.
constexpr std::string_view SmallPlan[] = {
    "############", "#.....#....#", "#.###.#.##.#", "#.#...#..#.#", "#.#.####.#.#", "#...#..@.#.#",
    "###.#.####.#", "#...#......#", "#.######.###", "#......#..>>", "#.####.##.>>", "############",
};

const QRgb Floor = Rgb(40, 36, 52);
const QRgb Gold = Rgb(236, 178, 78), GoldLight = Rgb(255, 236, 160), GoldShadow = Rgb(150, 84, 24);
const QRgb Face = Rgb(244, 196, 156), Coat = Rgb(220, 50, 36);
const QRgb Arrow = Rgb(230, 40, 40);

int PlanSize(Plan plan)
{
    return static_cast<int>(plan.size());
}

char PlanAt(Plan plan, int x, int y)
{
    if (x < 0 || y < 0 || x >= PlanSize(plan) || y >= PlanSize(plan)) return ' ';
    return plan[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

bool IsOpen(Plan plan, int x, int y)
{
    const char c = PlanAt(plan, x, y);
    return c != '#' && c != ' ';
}

// A pixel of the wall cell (gx, gy) at (sx, sy) inside its cell of cell pixels: lit on the sides that
// face up and left onto the floor, shaded on those facing down and right. A one-pixel cell is plain gold.
QRgb WallPixel(Plan plan, int gx, int gy, int sx, int sy, int cell)
{
    if (cell == 1) return Gold;
    if ((sy == cell - 1 && IsOpen(plan, gx, gy + 1)) || (sx == cell - 1 && IsOpen(plan, gx + 1, gy))) return GoldShadow;
    if ((sy == 0 && IsOpen(plan, gx, gy - 1)) || (sx == 0 && IsOpen(plan, gx - 1, gy))) return GoldLight;
    return Gold;
}

// The explorer: a face over a red coat, the face in the upper half and narrower than the cell.
QRgb ExplorerPixel(int sx, int sy, int cell)
{
    const bool face = sy < cell / 2 && sx >= cell / 4 && sx < cell - cell / 4;
    return face ? Face : Coat;
}

// The top-left cell of the exit square.
QPoint ExitCell(Plan plan)
{
    for (int y = 0; y < PlanSize(plan); ++y)
        for (int x = 0; x < PlanSize(plan); ++x)
            if (PlanAt(plan, x, y) == '>') return {x, y};
    return {};
}

// The exit arrow over the exit square and the floor cell left of it, pointing out through the wall.
void DrawExitArrow(QImage& icon, Plan plan, int cell)
{
    const QPoint exit = ExitCell(plan);
    const int left = (exit.x() - 1) * cell, top = exit.y() * cell, height = 2 * cell;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < icon.width(); ++x) icon.setPixel(x, y, Floor);
    const int shaftEnd = left + 3 * cell / 2;
    for (int y = top + cell / 2; y < top + 3 * cell / 2; ++y)
        for (int x = left; x < shaftEnd; ++x) icon.setPixel(x, y, Arrow);
    for (int i = 0; i < cell && shaftEnd + i < icon.width(); ++i)
        for (int y = top + i; y < top + height - i; ++y) icon.setPixel(shaftEnd + i, y, Arrow);
}

QImage Draw(Plan plan, int cell)
{
    const int size = PlanSize(plan) * cell;
    QImage icon(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int gx = x / cell, gy = y / cell, sx = x % cell, sy = y % cell;
            QRgb c = Floor;
            switch (PlanAt(plan, gx, gy)) {
            case '#': c = WallPixel(plan, gx, gy, sx, sy, cell); break;
            case '@': c = ExplorerPixel(sx, sy, cell); break;
            default: break;
            }
            icon.setPixel(x, y, c);
        }
    DrawExitArrow(icon, plan, cell);
    return icon;
}

// Each pixel of a drawn icon a square block of factor pixels: the look of the pixel art, never a blur.
QImage Enlarged(const QImage& drawn, int factor)
{
    return drawn.scaled(drawn.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage DrawnOrEnlarged(int size)
{
    const int largePlanSize = PlanSize(LargePlan);
    if (size == PlanSize(SmallPlan) * 2) return Draw(SmallPlan, 2);
    if (size % largePlanSize == 0 && size <= IconArt::LargestDrawn) return Draw(LargePlan, size / largePlanSize);
    return Enlarged(Draw(LargePlan, IconArt::LargestDrawn / largePlanSize), size / IconArt::LargestDrawn);
}

}  // namespace

QImage IconArt::Make(int size)
{
    if (std::ranges::find(ThemeSizes, size) == ThemeSizes.end()) return {};
    return DrawnOrEnlarged(size).convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

}  // namespace corridane
