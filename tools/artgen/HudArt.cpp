// Draws the HUD pictures from the same key pattern and bomb as the sprite sheets.
#include "HudArt.h"

#include "Blitter.h"
#include "Colour.h"
#include "ItemsArt.h"
#include "KeyShape.h"

#include <array>

namespace corridane {

QImage HudArt::TealSquare(int width)
{
    constexpr int height = 25;
    QImage square(width, height, QImage::Format_RGB32);
    square.fill(TealRgb);
    // White first, so the black edges own the bottom-left and top-right corners.
    for (int x = 0; x < width; ++x) square.setPixel(x, 0, colour::White);
    for (int y = 0; y < height; ++y) square.setPixel(0, y, colour::White);
    for (int x = 0; x < width; ++x) square.setPixel(x, height - 1, colour::Black);
    for (int y = 0; y < height; ++y) square.setPixel(width - 1, y, colour::Black);
    return square;
}

QImage HudArt::KeyIndicator(int colourIndex)
{
    static constexpr std::array<int, KeyShape::ColourCount> widths = {25, 24, 24, 27};
    QImage square = TealSquare(widths[static_cast<std::size_t>(colourIndex)]);
    const int left = (square.width() - KeyShape::Width) / 2;
    const int top = (square.height() - KeyShape::Height) / 2;
    // A dark drop shadow first, then the key, so the bright key stands off the teal.
    for (int pass = 0; pass < 2; ++pass)
        for (int row = 0; row < KeyShape::Height; ++row)
            for (int col = 0; col < KeyShape::Width; ++col)
                if (KeyShape::Lit(colourIndex, col, row)) {
                    const int shift = pass == 0 ? 1 : 0;
                    const QRgb c = pass == 0 ? colour::Rgb(0, 60, 60) : KeyShape::Colour(colourIndex);
                    square.setPixel(left + col + shift, top + row + shift, c);
                }
    return square;
}

QImage HudArt::BombIcon()
{
    QImage square = TealSquare(27);
    const SpriteCell bomb = ItemsArt::Bomb();
    Blitter::Transfer(square, 1, 0, 25, 25, bomb.Mask(), 0, 0, Blitter::Op::And);
    Blitter::Transfer(square, 1, 0, 25, 25, bomb.Picture(), 0, 0, Blitter::Op::Or);
    return square;
}

}  // namespace corridane
