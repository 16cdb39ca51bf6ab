// Draws the entrance marker (a green arrow out of a grey door) and the exit marker (a red arrow into it).
#include "SpecialArt.h"

#include "Colour.h"

#include <cstdlib>

namespace corridane {

namespace {

using colour::Rgb;

void DrawDoorway(SpriteCell& cell)
{
    const int left = 15, right = 23, top = 1, bottom = 22;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            QRgb c = Rgb(150, 150, 154);
            if (x == left || y == top) c = Rgb(210, 210, 214);
            else if (x == right) c = Rgb(80, 80, 86);
            else if (x >= left + 2 && x <= right - 2 && y >= top + 2)
                c = (x == left + 2 || y == top + 2) ? Rgb(24, 24, 28) : Rgb(48, 48, 56);
            cell.Set(x, y, c);
        }
    // The threshold step and the door handle of the open leaf.
    for (int x = left; x <= right; ++x) cell.Set(x, bottom, Rgb(100, 100, 106));
    cell.Set(left + 3, 12, Rgb(200, 180, 80));
}

}  // namespace

SpriteCell SpecialArt::Marker(bool pointsLeft, QRgb arrow, QRgb arrowLight, QRgb arrowDark)
{
    SpriteCell cell;
    DrawDoorway(cell);
    // Arrow: a shaft four pixels high and a head nine high, with a dark outline and a lit upper edge.
    const int mid = 11;
    const int tip = pointsLeft ? 1 : 19;
    const int tail = pointsLeft ? 18 : 2;
    const int dir = pointsLeft ? 1 : -1;  // from the tip towards the tail
    auto inArrow = [&](int x, int y) {
        const int along = (x - tip) * dir;
        if (along < 0 || along > std::abs(tail - tip)) return false;
        if (along <= 6) return std::abs(y - mid) <= along && std::abs(y - mid) <= 5;
        return y >= mid - 2 && y <= mid + 1;
    };
    for (int y = 0; y < MarkerHeight; ++y)
        for (int x = 0; x < SpriteCell::Size; ++x) {
            if (!inArrow(x, y)) continue;
            QRgb c = arrow;
            if (!inArrow(x, y - 1) || !inArrow(x - dir, y)) c = arrowLight;
            if (!inArrow(x, y + 1) || !inArrow(x + 1, y) || !inArrow(x - 1, y)) c = arrowDark;
            cell.Set(x, y, c);
        }
    return cell;
}

QImage SpecialArt::Make()
{
    QImage sheet(2 * SpriteCell::Size, 2 * SpriteCell::Size, QImage::Format_RGB32);
    sheet.fill(colour::Black);
    const SpriteCell markers[] = {
        Marker(true, Rgb(40, 200, 60), Rgb(150, 255, 150), Rgb(0, 80, 10)),
        Marker(false, Rgb(220, 36, 36), Rgb(255, 150, 140), Rgb(100, 0, 0)),
    };
    for (int m = 0; m < 2; ++m) {
        const QImage picture = markers[m].Picture(), mask = markers[m].Mask();
        for (int y = 0; y < MarkerHeight; ++y)
            for (int x = 0; x < SpriteCell::Size; ++x) {
                sheet.setPixel(m * SpriteCell::Size + x, y, picture.pixel(x, y));
                sheet.setPixel(m * SpriteCell::Size + x, SpriteCell::Size + 1 + y, mask.pixel(x, y));
            }
    }
    // y 24 of the picture row stays black and y 25, the mask row's first line, stays solid black.
    return sheet;
}

}  // namespace corridane
