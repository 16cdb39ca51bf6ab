// Wrapping wall tile canvas.
#include "TileCanvas.h"

namespace corridane {

void TileCanvas::CopyTo(QImage& image, int left, int top) const
{
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) image.setPixel(left + x, top + y, At(x, y));
}

}  // namespace corridane
