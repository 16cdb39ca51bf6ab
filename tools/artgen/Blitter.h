// Block transfers between pictures with copy, AND and OR, the way the game composes its views.
#pragma once

#include <QImage>

namespace corridane {

class Blitter {
public:
    enum class Op { Copy, And, Or };

    // Combines the w by h block at (sx, sy) of source into destination at (x, y), channel by channel.
    // Pixels falling outside either picture are skipped.
    static void Transfer(QImage& destination, int x, int y, int w, int h, const QImage& source, int sx, int sy, Op op);

    // A masked sprite: the mask at (mx, my) with AND, then the picture at (px, py) with OR.
    static void Masked(QImage& destination, int x, int y, int w, int h, const QImage& sheet, int mx, int my, int px,
                       int py);
};

}  // namespace corridane
