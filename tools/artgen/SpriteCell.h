// One 25 by 25 masked sprite being drawn: the picture and its mask are derived from what covers each pixel.
#pragma once

#include <QColor>
#include <QImage>
#include <array>

namespace corridane {

// Pixels start uncovered. A covered pixel belongs to the sprite (black in the mask, its colour in the
// picture); a soft pixel is partly covered (grey in the mask).
class SpriteCell {
public:
    static constexpr int Size = 25;

    // Covers one pixel with colour c; positions outside the cell are dropped.
    void Set(int x, int y, QRgb c);
    // Partly covers a pixel: coverage 0..255 (255 is full). The picture holds c already scaled down.
    void SetSoft(int x, int y, QRgb c, int coverage);
    // Marks a dithered shadow in the ellipse centred at (cx, cy): every other pixel, checkerboard, black
    // in the mask and c in the picture, leaving pixels the sprite already covers.
    void DitherEllipse(double cx, double cy, double rx, double ry, QRgb c);
    bool Covered(int x, int y) const;

    // The picture: the sprite's colours, black wherever nothing covers.
    QImage Picture() const;
    // The mask: black where covered, white where not, grey for partial coverage.
    QImage Mask() const;

private:
    struct Pixel {
        QRgb colour = 0xFF000000u;
        int coverage = 0;  // 0 none, 255 full
    };
    static bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < Size && y < Size; }

    std::array<Pixel, Size * Size> pixels_{};
};

}  // namespace corridane
