// A 25 by 25 wall tile whose coordinates wrap around, so every tile joins its neighbours without a seam.
#pragma once

#include <QColor>
#include <QImage>
#include <array>

namespace corridane {

class TileCanvas {
public:
    static constexpr int Size = 25;

    explicit TileCanvas(QRgb fill = 0xFF000000u) { pixels_.fill(fill); }

    // Any x and y are taken modulo the tile size.
    QRgb At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, QRgb c) { pixels_[Index(x, y)] = c; }

    // Copies the tile into image with its top-left corner at (left, top).
    void CopyTo(QImage& image, int left, int top) const;

private:
    static int Wrap(int v) { return ((v % Size) + Size) % Size; }
    static int Index(int x, int y) { return Wrap(y) * Size + Wrap(x); }

    std::array<QRgb, Size * Size> pixels_{};
};

}  // namespace corridane
