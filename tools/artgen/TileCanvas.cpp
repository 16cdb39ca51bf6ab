// Wrapping wall tile canvas.
#include "TileCanvas.h"

namespace corridane {

void TileCanvas::Fill(int x, int y, int w, int h, QRgb c)
{
    for (int dy = 0; dy < h; ++dy)
        for (int dx = 0; dx < w; ++dx)
            Set(x + dx, y + dy, c);
}

void TileCanvas::CopyTo(QImage& image, int left, int top) const
{
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            image.setPixel(left + x, top + y, At(x, y));
}

}  // namespace corridane
