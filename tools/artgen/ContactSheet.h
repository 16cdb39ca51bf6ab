// One picture showing every sprite at four times its size, the HUD pictures, and a rendered level beside them.
#pragma once

#include <QColor>
#include <QImage>

namespace corridane {

class ArtSet;

class ContactSheet {
public:
    static constexpr int Zoom = 4;

    static QImage Make(const ArtSet& art);

private:
    // Every masked sprite drawn over a plain floor of the given colour, the way the game draws it:
    // the four keys, the bomb, the explosion frames, the plate, the markers and the four facings.
    static QImage OnFloor(const ArtSet& art, QRgb floor);
    // Copies image enlarged Zoom times to (x, y) with a label above it; returns the y below it.
    static int Place(QImage& sheet, const QImage& image, int x, int y, const char* label);
};

}  // namespace corridane
