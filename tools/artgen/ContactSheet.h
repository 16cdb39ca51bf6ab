// One picture showing every sprite at four times its size, the HUD pictures, and a rendered level beside them.
#pragma once

#include <QImage>

namespace corridane {

class ArtSet;

class ContactSheet {
public:
    static constexpr int Zoom = 4;

    static QImage Make(const ArtSet& art);

private:
    // Copies image enlarged Zoom times to (x, y) with a label above it; returns the y below it.
    static int Place(QImage& sheet, const QImage& image, int x, int y, const char* label);
};

}  // namespace corridane
