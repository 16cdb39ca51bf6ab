// The small key drawn in the key cells, the key mask and the HUD indicators: ten by four pixels at (8, 11).
#pragma once

#include <QColor>

namespace corridane {

// A key seen from above: a ring bow on the left, a two-pixel blade and teeth hanging from it. Each colour
// has its own number of teeth (blue 1, red 2, green 3, yellow 4) so the keys differ without their colour;
// the door of the same colour shows a key symbol with the same teeth.
class KeyShape {
public:
    static constexpr int Left = 8, Top = 11, Width = 10, Height = 4;
    static constexpr int ColourCount = 4;

    // The key colours in door order: blue, red, green, yellow.
    static QRgb Colour(int colourIndex);
    // How many teeth the key of that colour has.
    static int TeethCount(int colourIndex) { return colourIndex + 1; }

    // True where any of the four keys has a pixel: the shared mask's black area. col 0..9, row 0..3.
    static bool InSilhouette(int col, int row);
    // True where the key of this colour shows its colour; the rest of the silhouette is black.
    static bool Lit(int colourIndex, int col, int row);
};

}  // namespace corridane
