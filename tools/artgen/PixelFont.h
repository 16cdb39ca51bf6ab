// A small bitmap font drawn here (5 by 7 capitals, digits and the few small letters of the title), so the
// generated lettering is the same on every machine, whatever fonts it has.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

namespace corridane {

class PixelFont {
public:
    static constexpr int GlyphHeight = 7;
    static constexpr int Spacing = 1;

    // The text as a grid of lit font pixels, one column of spacing between glyphs. An unknown character
    // shows as a hollow box so it is noticed.
    static std::vector<std::vector<bool>> Rasterise(const QString& text);
    // Width of the text in font pixels.
    static int Width(const QString& text);

    // Draws the text with its top-left corner at (x, y), each font pixel a scale by scale block, with a
    // one-block dark shadow below right when shadow is true.
    static void Draw(QImage& image, int x, int y, const QString& text, int scale, QRgb colour, bool shadow);
};

}  // namespace corridane
