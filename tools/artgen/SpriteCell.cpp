// Masked sprite cell: derives the picture and the mask from coverage.
#include "SpriteCell.h"

#include "Colour.h"

namespace corridane {

// Full coverage replaces whatever colour and coverage the pixel held before.
void SpriteCell::Set(int x, int y, QRgb c)
{
    if (Inside(x, y)) pixels_[static_cast<std::size_t>(y * Size + x)] = {c, 255};
}

void SpriteCell::SetSoft(int x, int y, QRgb c, int coverage)
{
    if (Inside(x, y)) pixels_[static_cast<std::size_t>(y * Size + x)] = {c, coverage};
}

void SpriteCell::DitherEllipse(double cx, double cy, double rx, double ry, QRgb c)
{
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            // Each pixel is tested at its centre against the normalised ellipse: with cx 12.5 and
            // rx 4, x 16 gives dx 1.0, just on the rim and still drawn.
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            // The covered test lets a shadow laid after the sprite leave the sprite's own pixels
            // intact.
            if (dx * dx + dy * dy <= 1.0 && (x + y) % 2 == 0 && !Covered(x, y)) Set(x, y, c);
        }
}

bool SpriteCell::Covered(int x, int y) const
{
    return Inside(x, y) && pixels_[static_cast<std::size_t>(y * Size + x)].coverage > 0;
}

QImage SpriteCell::Picture() const
{
    QImage image(Size, Size, QImage::Format_RGB32);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const Pixel& p = pixels_[static_cast<std::size_t>(y * Size + x)];
            // Soft pixels keep their colour unchanged here.
            image.setPixel(x, y, p.coverage > 0 ? p.colour : colour::Black);
        }
    return image;
}

QImage SpriteCell::Mask() const
{
    QImage image(Size, Size, QImage::Format_RGB32);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            // Coverage 255 gives 0 (black), 0 gives 255 (white), 128 gives grey 127.
            const int level = 255 - pixels_[static_cast<std::size_t>(y * Size + x)].coverage;
            image.setPixel(x, y, qRgb(level, level, level));
        }
    return image;
}

}  // namespace corridane
