// The small key drawn in the key cells, the key mask and the HUD indicators: 14 by 7 pixels at (6, 9).
#pragma once

#include <QColor>

namespace corridane {

// A key seen from above: a bow on the left, a two-pixel blade and teeth hanging from it. Each colour has its
// own bow (blue round, red square, green a triangle, yellow a diamond) and its own number of teeth (blue 1,
// red 2, green 3, yellow 4), so the keys differ by shape without their colour, in grey too; the door of the
// same colour shows a key symbol with the same teeth.
class KeyShape {
public:
    static constexpr int Left = 6, Top = 9, Width = 14, Height = 7;
    static constexpr int BowWidth = 7;  // the bow fills the first columns, all rows
    static constexpr int ColourCount = 4;

    // The key colours in door order: blue, red, green, yellow.
    static QRgb Colour(int colourIndex);
    // How many teeth the key of that colour has.
    static int TeethCount(int colourIndex) { return colourIndex + 1; }

    // True where any of the four keys has a pixel: the shared mask's black area. col 0..13, row 0..6.
    static bool InSilhouette(int col, int row);
    // True where the key of this colour shows its colour; the rest of the silhouette is black.
    static bool Lit(int colourIndex, int col, int row);
};

}  // namespace corridane
