// Draws the doors (bevelled panels with studs and a key symbol) and the small keys.
#include "KeysArt.h"

#include "Colour.h"
#include "KeyShape.h"
#include "SpriteCell.h"

#include <array>

namespace corridane {

namespace {

using colour::Mix;
using colour::Shade;

// Stud positions along each side of the ring; studs are 2 by 2 and pure black.
constexpr std::array<int, 4> StudStops = {3, 9, 14, 20};

// The raised inner panel and the upright key symbol inside it.
constexpr int PanelLeft = 7, PanelTop = 6, PanelRight = 17, PanelBottom = 18;
constexpr int SymbolShaftX = 12;

bool OnStud(int x, int y)
{
    for (int sy : StudStops)
        for (int sx : StudStops) {
            const bool onRing =
                sx == StudStops.front() || sx == StudStops.back() || sy == StudStops.front() || sy == StudStops.back();
            if (onRing && x >= sx && x < sx + 2 && y >= sy && y < sy + 2) return true;
        }
    return false;
}

// The upright key symbol: a ring bow at the top, the shaft below and the teeth to the right, counted
// from the tip upwards like the teeth of the small key.
bool InSymbol(int colourIndex, int x, int y)
{
    static constexpr std::array<const char*, 4> bow = {".###.", "#...#", "#...#", ".###."};
    const int bx = x - (SymbolShaftX - 2), by = y - (PanelTop + 1);
    if (bx >= 0 && bx < 5 && by >= 0 && by < 4) return bow[static_cast<std::size_t>(by)][bx] == '#';
    if (x == SymbolShaftX && y >= PanelTop + 5 && y <= PanelBottom - 1) return true;
    for (int tooth = 0; tooth < KeyShape::TeethCount(colourIndex); ++tooth)
        if (y == PanelBottom - 1 - 2 * tooth && (x == SymbolShaftX + 1 || x == SymbolShaftX + 2)) return true;
    return false;
}

QRgb DoorPixel(int colourIndex, int x, int y)
{
    const QRgb body = KeysArt::DoorColour(colourIndex);
    const QRgb light = Shade(body, 0.45), lighter = Shade(body, 0.65);
    const QRgb dark = Shade(body, -0.45), darker = Shade(body, -0.7);
    // Outer bevel, two pixels: the light edges win the top-left corner, the dark the bottom-right.
    const int fromRight = SpriteCell::Size - 1 - x, fromBottom = SpriteCell::Size - 1 - y;
    if (x < 2 && x <= fromBottom) return x == 0 ? lighter : light;
    if (y < 2 && y <= fromRight) return y == 0 ? lighter : light;
    if (fromRight < 2 || fromBottom < 2) return std::min(fromRight, fromBottom) == 0 ? darker : dark;
    if (OnStud(x, y)) return colour::Black;
    if (x >= PanelLeft && x <= PanelRight && y >= PanelTop && y <= PanelBottom) {
        if (x == PanelLeft || y == PanelTop) return light;
        if (x == PanelRight || y == PanelBottom) return dark;
        if (InSymbol(colourIndex, x, y)) return KeyShape::Colour(colourIndex);
        if (InSymbol(colourIndex, x - 1, y - 1)) return darker;
        return Mix(body, light, 0.18);
    }
    // A faint highlight under each stud makes them read as raised.
    if (OnStud(x - 1, y - 1) && !OnStud(x, y)) return Shade(body, 0.3);
    return body;
}

}  // namespace

QRgb KeysArt::DoorColour(int colourIndex)
{
    static constexpr std::array<QRgb, KeyShape::ColourCount> colours = {
        0xFF003162u,  // blue door (0, 49, 98)
        0xFF800000u,  // red door (128, 0, 0)
        0xFF008000u,  // green door (0, 128, 0)
        0xFF808000u,  // yellow door (128, 128, 0)
    };
    return colours[static_cast<std::size_t>(colourIndex)];
}

void KeysArt::DrawDoor(QImage& sheet, int colourIndex)
{
    for (int y = 0; y < SpriteCell::Size; ++y)
        for (int x = 0; x < SpriteCell::Size; ++x)
            sheet.setPixel(colourIndex * SpriteCell::Size + x, y, DoorPixel(colourIndex, x, y));
}

void KeysArt::DrawKey(QImage& sheet, int colourIndex)
{
    const int left = (4 + colourIndex) * SpriteCell::Size;
    for (int row = 0; row < KeyShape::Height; ++row)
        for (int col = 0; col < KeyShape::Width; ++col)
            if (KeyShape::Lit(colourIndex, col, row))
                sheet.setPixel(left + KeyShape::Left + col, KeyShape::Top + row, KeyShape::Colour(colourIndex));
}

void KeysArt::DrawKeyMask(QImage& sheet)
{
    const int left = 8 * SpriteCell::Size;
    for (int y = 0; y < SpriteCell::Size; ++y)
        for (int x = 0; x < SpriteCell::Size; ++x) {
            const bool key = KeyShape::InSilhouette(x - KeyShape::Left, y - KeyShape::Top);
            sheet.setPixel(left + x, y, key ? colour::Black : colour::White);
        }
}

QImage KeysArt::Make()
{
    QImage sheet(9 * SpriteCell::Size, SpriteCell::Size, QImage::Format_RGB32);
    sheet.fill(colour::Black);
    for (int c = 0; c < KeyShape::ColourCount; ++c) {
        DrawDoor(sheet, c);
        DrawKey(sheet, c);
    }
    DrawKeyMask(sheet);
    return sheet;
}

}  // namespace corridane
