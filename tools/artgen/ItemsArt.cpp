// Draws the items: the crate fills its cell; the others are masked sprites over the floor.
#include "ItemsArt.h"

#include "Blitter.h"
#include "Colour.h"
#include "Rng.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace corridane {

namespace {

using colour::Mix;
using colour::Rgb;
using colour::Shade;

void PlaceCell(QImage& sheet, const SpriteCell& cell, int column)
{
    Blitter::Transfer(sheet, column * SpriteCell::Size, 0, SpriteCell::Size, SpriteCell::Size, cell.Picture(), 0, 0,
                      Blitter::Op::Copy);
    Blitter::Transfer(sheet, column * SpriteCell::Size, SpriteCell::Size, SpriteCell::Size, SpriteCell::Size,
                      cell.Mask(), 0, 0, Blitter::Op::Copy);
}

// Fire colour for a heat of 0 (dark red) to 1 (white hot).
QRgb FireColour(double heat)
{
    heat = std::clamp(heat, 0.0, 1.0);
    if (heat < 0.35) return Mix(Rgb(120, 16, 0), Rgb(230, 70, 0), heat / 0.35);
    if (heat < 0.7) return Mix(Rgb(230, 70, 0), Rgb(255, 200, 30), (heat - 0.35) / 0.35);
    return Mix(Rgb(255, 200, 30), Rgb(255, 255, 230), (heat - 0.7) / 0.3);
}

// Mask greys for the soft edges. The AND transfer works bit by bit, so the greys keep only the high bits of
// the floor (0x80, 0xC0, 0xE0): that darkens every floor colour smoothly instead of scrambling it.
int SoftCoverage(double edge)
{
    if (edge > 0.66) return 255 - 0x80;  // keeps the top bit: strong darkening
    if (edge > 0.33) return 255 - 0xC0;  // keeps two bits: half
    return 255 - 0xE0;                   // keeps three bits: a light touch
}

}  // namespace

SpriteCell ItemsArt::Crate()
{
    SpriteCell cell;
    const QRgb wood = Rgb(214, 130, 48);
    const QRgb frame = Rgb(170, 92, 30);
    const QRgb seam = Rgb(96, 50, 16);
    Rng rng(0x0C4A7Eu);
    for (int y = 0; y < SpriteCell::Size; ++y)
        for (int x = 0; x < SpriteCell::Size; ++x) {
            QRgb c = colour::Offset(wood, (rng.Unit() - 0.5) * 14.0 + std::sin(y * 1.9 + x * 0.2) * 5.0);
            // Planks inside each panel run across, three pixels apart.
            if ((y - 3) % 4 == 0) c = Shade(wood, -0.25);
            cell.Set(x, y, c);
        }
    // The frame and the cross that divide the crate into four panels.
    auto bar = [&](int x, int y, int w, int h) {
        for (int dy = 0; dy < h; ++dy)
            for (int dx = 0; dx < w; ++dx) {
                QRgb c = colour::Offset(frame, (rng.Unit() - 0.5) * 10.0);
                if (dx == 0 || dy == 0) c = Shade(c, 0.2);
                if (dx == w - 1 || dy == h - 1) c = Shade(c, -0.3);
                cell.Set(x + dx, y + dy, c);
            }
    };
    bar(0, 0, SpriteCell::Size, 3);
    bar(0, SpriteCell::Size - 3, SpriteCell::Size, 3);
    bar(0, 0, 3, SpriteCell::Size);
    bar(SpriteCell::Size - 3, 0, 3, SpriteCell::Size);
    bar(11, 0, 3, SpriteCell::Size);
    bar(0, 11, SpriteCell::Size, 3);
    // Dark seams inside each panel's top-left and the outer rim, and nails at the corners.
    for (int i = 0; i < SpriteCell::Size; ++i) {
        cell.Set(i, SpriteCell::Size - 1, seam);
        cell.Set(SpriteCell::Size - 1, i, seam);
    }
    for (int p : {3, 14})
        for (int i = 3; i < SpriteCell::Size - 3; ++i) {
            if (i == 11 || i == 12 || i == 13) continue;
            cell.Set(p, i, Shade(wood, -0.45));
            cell.Set(i, p, Shade(wood, -0.45));
        }
    for (int nx : {1, 12, 22})
        for (int ny : {1, 12, 22}) cell.Set(nx, ny, Rgb(60, 40, 30));
    return cell;
}

SpriteCell ItemsArt::Bomb()
{
    SpriteCell cell;
    const QRgb red = Rgb(200, 24, 24);
    const QRgb outline = Rgb(70, 6, 6);
    // Casing: a rounded red box, lit from the top left.
    const int left = 4, top = 5, right = 17, bottom = 19;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const bool corner = (x == left || x == right) && (y == top || y == bottom);
            if (corner) continue;
            QRgb c = red;
            if (x == left || y == top || x == right || y == bottom) c = outline;
            else if (x == left + 1 || y == top + 1) c = Rgb(255, 110, 100);
            else if (x == right - 1 || y == bottom - 1) c = Rgb(140, 10, 10);
            cell.Set(x, y, c);
        }
    // Clock face with a rim, twelve o'clock mark and two hands.
    const double cx = 10.5, cy = 11.0;
    for (int y = 6; y <= 16; ++y)
        for (int x = 5; x <= 16; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d <= 3.9) cell.Set(x, y, Rgb(244, 240, 226));
            else if (d <= 4.8) cell.Set(x, y, Rgb(60, 60, 70));
        }
    cell.Set(10, 8, Rgb(40, 40, 40));
    cell.Set(10, 9, Rgb(20, 20, 20));
    cell.Set(10, 10, Rgb(20, 20, 20));
    cell.Set(11, 10, Rgb(20, 20, 20));
    cell.Set(12, 10, Rgb(20, 20, 20));
    cell.Set(11, 12, Rgb(200, 200, 190));
    // Three yellow lights under the clock.
    for (int lx : {7, 10, 13}) {
        cell.Set(lx, 17, Rgb(255, 230, 40));
        cell.Set(lx + 1, 17, Rgb(200, 160, 20));
    }
    // The small side box with its wire.
    for (int y = 9; y <= 14; ++y)
        for (int x = 18; x <= 21; ++x) {
            QRgb c = Rgb(120, 124, 130);
            if (x == 18 || y == 9) c = Rgb(180, 184, 190);
            if (x == 21 || y == 14) c = Rgb(60, 62, 68);
            cell.Set(x, y, c);
        }
    cell.Set(19, 11, Rgb(40, 200, 60));
    cell.Set(20, 8, Rgb(50, 50, 50));
    cell.Set(20, 7, Rgb(50, 50, 50));
    cell.Set(19, 6, Rgb(50, 50, 50));
    cell.Set(18, 5, Rgb(255, 210, 60));
    // Dithered shadow below and to the right: dark dots over the floor.
    cell.DitherEllipse(12.5, 20.5, 10.0, 3.5, colour::Black);
    return cell;
}

SpriteCell ItemsArt::Explosion(int frame)
{
    SpriteCell cell;
    Rng rng(0xB1A57ull + static_cast<std::uint64_t>(frame) * 131ull);
    // Radius of the flame, and for the rings the radius of the hole inside.
    static constexpr double outer[] = {6.5, 11.0, 10.0, 12.0, 12.5};
    static constexpr double inner[] = {0.0, 0.0, 0.0, 6.0, 8.5};
    static constexpr double heatScale[] = {1.0, 0.95, 1.35, 0.75, 0.45};
    const double c = 12.5;
    std::array<double, 16> wobble{};
    for (double& w : wobble) w = rng.Unit();
    for (int y = 0; y < SpriteCell::Size; ++y)
        for (int x = 0; x < SpriteCell::Size; ++x) {
            const double dx = x + 0.5 - c, dy = y + 0.5 - c;
            const double d = std::hypot(dx, dy);
            const double angle = std::atan2(dy, dx);
            const int slot = static_cast<int>((angle + 3.14159265) / 6.2831853 * 16.0) % 16;
            const double r = outer[frame] * (0.82 + 0.18 * wobble[static_cast<std::size_t>(slot)]);
            const double hole = inner[frame] * (0.9 + 0.2 * wobble[static_cast<std::size_t>((slot + 5) % 16)]);
            if (d > r + 1.6 || (inner[frame] > 0 && d < hole - 1.6)) continue;
            // Heat peaks in the body of the flame and falls towards its edges.
            double heat;
            if (inner[frame] > 0) {
                const double mid = (r + hole) / 2.0, half = (r - hole) / 2.0;
                heat = 1.0 - std::fabs(d - mid) / (half + 0.001);
            } else {
                heat = 1.0 - d / r;
            }
            heat = std::clamp(heat * heatScale[frame] + (rng.Unit() - 0.5) * 0.25, 0.0, 1.0);
            QRgb colour = FireColour(heat);
            if (frame == 4) colour = Mix(Rgb(90, 80, 76), colour, heat);  // the fading ring turns to smoke
            const double outside = std::max(d - r, inner[frame] > 0 ? hole - d : -1.0);
            if (outside > 0) {
                const double edge = 1.0 - outside / 1.6;
                cell.SetSoft(x, y, colour::Scale(colour, 0.35 + 0.4 * edge), SoftCoverage(edge));
            } else {
                cell.Set(x, y, colour);
            }
        }
    // The burst throws dark debris and bright sparks out past the edge of its flame.
    if (frame == 2)
        for (int i = 0; i < 12; ++i) {
            const double angle = i * 6.2831853 / 12.0 + rng.Unit() * 0.4;
            const double radius = 10.0 + rng.Unit() * 2.4;
            const int x = static_cast<int>(c + std::cos(angle) * radius);
            const int y = static_cast<int>(c + std::sin(angle) * radius);
            cell.Set(x, y, i % 3 == 0 ? Rgb(255, 246, 150) : Rgb(64, 40, 24));
        }
    return cell;
}

SpriteCell ItemsArt::DiamondPlate()
{
    SpriteCell cell;
    const int c = 12, radius = 11;
    for (int y = 0; y < SpriteCell::Size; ++y)
        for (int x = 0; x < SpriteCell::Size; ++x) {
            const int dx = x - c, dy = y - c;
            const int d = std::abs(dx) + std::abs(dy);
            if (d > radius) continue;
            QRgb colour = Rgb(232, 232, 236);
            if (d >= radius - 1) {
                // The raised rim: light on the upper-left faces, dark on the lower-right.
                colour = (dx + dy < 0) ? Rgb(255, 255, 255) : Rgb(120, 120, 132);
                if (d == radius) colour = (dx + dy < 0) ? Rgb(200, 200, 210) : Rgb(70, 70, 82);
            } else if (d <= 4) {
                colour = d == 4 ? Rgb(110, 0, 0) : Rgb(220, 30, 30);
                if (d <= 1 && dx + dy < 0) colour = Rgb(255, 120, 110);
            }
            cell.Set(x, y, colour);
        }
    // The yellow light above the red centre.
    cell.Set(12, 6, Rgb(255, 240, 60));
    cell.Set(11, 6, Rgb(255, 255, 180));
    cell.Set(13, 6, Rgb(220, 180, 20));
    cell.Set(12, 5, Rgb(255, 255, 180));
    cell.Set(12, 7, Rgb(200, 160, 20));
    return cell;
}

QImage ItemsArt::Make()
{
    QImage sheet(8 * SpriteCell::Size, 2 * SpriteCell::Size, QImage::Format_RGB32);
    sheet.fill(colour::Black);
    // The crate is copied whole: it covers its cell, and its mask, never used, is all white.
    PlaceCell(sheet, Crate(), 0);
    for (int y = SpriteCell::Size; y < 2 * SpriteCell::Size; ++y)
        for (int x = 0; x < SpriteCell::Size; ++x) sheet.setPixel(x, y, colour::White);
    PlaceCell(sheet, Bomb(), 1);
    for (int k = 0; k < ExplosionFrames; ++k) PlaceCell(sheet, Explosion(k), 2 + k);
    PlaceCell(sheet, DiamondPlate(), 7);
    return sheet;
}

}  // namespace corridane
