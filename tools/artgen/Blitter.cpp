// Copy, AND and OR block transfers on 32-bit pictures.
#include "Blitter.h"

namespace corridane {

// Each pixel is clipped on its own, so a block that partly overhangs either picture still writes
// its overlapping part. Alpha is dropped before combining, and every result is made opaque.
void Blitter::Transfer(QImage& destination, int x, int y, int w, int h, const QImage& source, int sx, int sy, Op op)
{
    for (int dy = 0; dy < h; ++dy)
        for (int dx = 0; dx < w; ++dx) {
            const int tx = x + dx, ty = y + dy, fx = sx + dx, fy = sy + dy;
            if (!destination.valid(tx, ty) || !source.valid(fx, fy)) continue;
            const QRgb s = source.pixel(fx, fy) & 0xFFFFFFu;
            const QRgb d = destination.pixel(tx, ty) & 0xFFFFFFu;
            QRgb result = s;
            if (op == Op::And) result = d & s;
            else if (op == Op::Or) result = d | s;
            destination.setPixel(tx, ty, 0xFF000000u | result);
        }
}

// The order matters. The AND with the mask keeps the background where the mask is white and clears
// it where the mask is black. The OR then paints the picture into the cleared pixels.
void Blitter::Masked(QImage& destination, int x, int y, int w, int h, const QImage& sheet, int mx, int my, int px,
                     int py)
{
    Transfer(destination, x, y, w, h, sheet, mx, my, Op::And);
    Transfer(destination, x, y, w, h, sheet, px, py, Op::Or);
}

}  // namespace corridane
