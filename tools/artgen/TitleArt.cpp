// Draws the title picture from the same tiles and sprites the game uses.
#include "TitleArt.h"

#include "ArtSet.h"
#include "Colour.h"
#include "LevelScene.h"
#include "PixelFont.h"

#include <algorithm>
#include <cmath>

namespace corridane {

namespace {

using colour::Mix;
using colour::Rgb;
using colour::Shade;

const QStringList TitleMaze = {
    "eeeeeeeeeeeeeeeeeeeeeeeeeeee", "e.....f.......f.........c..e", "e.fff.f.fffff.f.ccccc.c.c..e",
    "e.f...f.....f...c...c.c....e", "e.f.fffff.f.fffff.c.c.ccccce", "e.f.....f.f.....f.c........e",
    "e.fffff.f.fffff.f.cccccc.c.e", "e.....f.f...2.f.........c..e", "eee.f.f.fffff.fff.sssss.c..e",
    "e...f...f...C....1....s.c..e", "e.fff.fff.f.C@..E.s.X.s.c..e", "e.f.....f.f.......s...s....e",
    "e.f.ffffff.fffff3sssssscccce", "e.f......4.....f.......8...e", "e.ffffff.ffff.fff.f.ccccc..e",
    "e......f....f...P.f.c......e", "e.ffff.ffff.f.f.f.f.c.ccc..e", "e.f.......f...f...f....c...e",
    "e.f.fffff.ffffffffffffcc.c.e", "e......................c...e", "eeeeeeeeeeeeeeeeeeeeeeeeeeee",
};

const QRgb TitleFloor = 0xFF3A3832u;

}  // namespace

QImage TitleArt::MazeView(const ArtSet& art)
{
    // The player stands at cell (13, 10), at pixel (320, 240) as in the game.
    return LevelScene(art, TitleMaze, TitleFloor).Render(Width, Height, 13 * 25 - 320, 10 * 25 - 240);
}

void TitleArt::DarkenBand(QImage& image, int top, int bottom, int fade, double strength)
{
    for (int y = std::max(0, top - fade); y < std::min(image.height(), bottom + fade); ++y) {
        double s = strength;
        if (y < top) s *= 1.0 - static_cast<double>(top - y) / fade;
        else if (y >= bottom) s *= 1.0 - static_cast<double>(y - bottom + 1) / fade;
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, colour::Scale(image.pixel(x, y), 1.0 - s));
    }
}

void TitleArt::DrawLettering(QImage& image, const QString& text, int scale, int left, int top)
{
    const auto grid = PixelFont::Rasterise(text);
    const int cols = static_cast<int>(grid[0].size());
    auto block = [&](int gx, int gy) {
        return gx >= 0 && gy >= 0 && gx < cols && gy < PixelFont::GlyphHeight &&
               grid[static_cast<std::size_t>(gy)][static_cast<std::size_t>(gx)];
    };
    // A font pixel is a solid block; where two blocks touch only at a corner, the two empty blocks beside
    // them are half filled along the diagonal, so strokes run at 45 degrees instead of stair-stepping.
    auto lit = [&](int px, int py) {
        if (px < 0 || py < 0) return false;
        const int gx = px / scale, gy = py / scale;
        if (block(gx, gy)) return true;
        const double u = (px % scale + 0.5) / scale, v = (py % scale + 0.5) / scale;
        const bool left = block(gx - 1, gy), right = block(gx + 1, gy);
        const bool up = block(gx, gy - 1), down = block(gx, gy + 1);
        return (left && up && !block(gx - 1, gy - 1) && u + v < 1.0) ||
               (right && up && !block(gx + 1, gy - 1) && v < u) || (left && down && !block(gx - 1, gy + 1) && u < v) ||
               (right && down && !block(gx + 1, gy + 1) && u + v > 1.0);
    };
    const int outline = 3, shadow = 7, bevel = std::max(2, scale / 4);
    const int w = cols * scale, h = PixelFont::GlyphHeight * scale;
    auto near = [&](int px, int py, int radius) {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                if (dx * dx + dy * dy <= radius * radius + 1 && lit(px + dx, py + dy)) return true;
        return false;
    };
    for (int py = -outline; py < h + shadow + outline; ++py)
        for (int px = -outline; px < w + shadow + outline; ++px) {
            const int x = left + px, y = top + py;
            if (!image.valid(x, y)) continue;
            if (lit(px, py)) {
                // Gold from light at the top to deep orange at the bottom, bevelled per block edge.
                const double t = static_cast<double>(py) / h;
                QRgb c = Mix(Rgb(255, 236, 150), Rgb(214, 110, 24), t);
                const bool openAbove = !lit(px, py - bevel), openLeft = !lit(px - bevel, py);
                const bool openBelow = !lit(px, py + bevel), openRight = !lit(px + bevel, py);
                if (openAbove || openLeft) c = Mix(c, Rgb(255, 255, 235), 0.65);
                if (openBelow || openRight) c = Shade(c, -0.42);
                // A fine engraved line across the middle of each stroke row gives the letters some texture.
                if ((py % scale) == scale / 2 && !openAbove && !openBelow && (px / 2) % 2 == 0) c = Shade(c, -0.08);
                image.setPixel(x, y, c);
            } else if (near(px, py, outline)) {
                image.setPixel(x, y, Rgb(40, 16, 4));
            } else if (near(px - shadow, py - shadow, outline)) {
                image.setPixel(x, y, colour::Scale(image.pixel(x, y), 0.25));
            }
        }
}

QImage TitleArt::Make(const ArtSet& art)
{
    QImage image = MazeView(art);
    DarkenBand(image, 34, 150, 18, 0.72);
    DarkenBand(image, 414, 464, 12, 0.7);
    const QString name = "Corridane";
    const int scale = 11;
    const int nameWidth = PixelFont::Width(name) * scale;
    DrawLettering(image, name, scale, (Width - nameWidth) / 2, 46);
    const QString tagline = "KEYS, DOORS, BOMBS AND A WAY OUT";
    PixelFont::Draw(image, (Width - PixelFont::Width(tagline) * 2) / 2, 138, tagline, 2, Rgb(128, 255, 255), true);
    // Two lines of hints in one lettering: the menu, then the keys that a new player would not find alone.
    const QString hints[] = {TitleArt::MenuHint, TitleArt::KeysHint};
    for (int line = 0; line < 2; ++line)
        PixelFont::Draw(image, (Width - PixelFont::Width(hints[line]) * 2) / 2, HintTop + line * HintLineStep,
                        hints[line], 2, Rgb(255, 255, 255), true);
    return image;
}

}  // namespace corridane
