// Draws the explorer: a red jacket, blue trousers and a backpack, with a dithered grey shadow at the feet.
#include "ManArt.h"

#include "Blitter.h"
#include "Colour.h"

#include <array>
#include <string_view>

namespace corridane {

namespace {

using colour::Rgb;

// Each drawing is 21 strings of 13 characters placed at (6, 1), so the figure fills x 6 to 18 and
// y 1 to 21 of the 25-pixel cell, with its middle column at x 12.
constexpr int Rows = 21, Cols = 13;
constexpr int FigureLeft = 6, FigureTop = 1;
using Drawing = std::array<std::string_view, Rows>;

// '.' is not part of the figure; every other letter is a palette entry.
QRgb Palette(char c)
{
    // Letters not listed here fall through to the default and are drawn black as part of the
    // figure.
    switch (c) {
    case 'k': return Rgb(36, 22, 18);     // outline
    case 'H': return Rgb(116, 66, 28);    // hair
    case 'h': return Rgb(168, 108, 48);   // hair, lit
    case 'S': return Rgb(240, 188, 148);  // skin
    case 's': return Rgb(196, 136, 104);  // skin, shaded
    case 'e': return Rgb(24, 24, 48);     // eye
    case 'J': return Rgb(204, 52, 36);    // jacket
    case 'j': return Rgb(140, 30, 22);    // jacket, shaded
    case 'L': return Rgb(250, 120, 90);   // jacket, lit seam
    case 'B': return Rgb(72, 44, 24);     // belt
    case 'b': return Rgb(244, 204, 72);   // buckle
    case 'P': return Rgb(56, 70, 140);    // trousers
    case 'p': return Rgb(36, 44, 96);     // trousers, shaded
    case 'O': return Rgb(92, 54, 26);     // boots
    case 'W': return Rgb(160, 124, 66);   // backpack
    case 'w': return Rgb(106, 78, 38);    // backpack, shaded
    default: return colour::Black;
    }
}

// Facing 0, seen from behind: hair where the face would be and the backpack across the jacket.
constexpr Drawing Back = {
    "....kkkkk....", "...kHhhhHk...", "..kHhHhhHHk..", "..kHHhHHHHk..", "..kHHHHHHHk..", "..kHHHHHHHk..",
    "...kHHHHHk...", "..kJJkkkJJk..", ".kJJkWWWkJJk.", ".kJkWwWwWkjk.", ".kJkWWWWWkjk.", ".kSkWwwwWkSk.",
    ".kkkkkkkkkkk.", "...kPPPPPk...", "...kPPPpPk...", "...kPPkPpk...", "...kPpkPpk...", "...kPpkPpk...",
    "...kOOkOOk...", "...kOOkOOk...", "...kkk.kkk...",
};

// Facing 2, seen from the front: eyes, a lit seam down the jacket and the belt with its buckle.
constexpr Drawing Front = {
    "....kkkkk....", "...kHhhhHk...", "..kHhHHHhHk..", "..kHSSSSSHk..", "..kSeSSSeSk..", "..kSSSSSSSk..",
    "...ksSSSsk...", "..kJJJLJJjk..", ".kJJJJLJJJjk.", ".kJkJJLJJkjk.", ".kJkJJLJJkjk.", ".kSkJJLJJkSk.",
    ".kkkBBbBBkkk.", "...kPPPPPk...", "...kPPpPPk...", "...kPPkPpk...", "...kPpkPpk...", "...kPpkPpk...",
    "...kOOkOOk...", "..kOOOkOOOk..", "..kkkk.kkkk..",
};

// Facing 1, the profile; facing left draws these same rows mirrored.
constexpr Drawing Right = {
    "....kkkkk....", "...kHhhhHk...", "..kHhHHHHSk..", "..kHHHSSSSk..", "..kHHSSSeSk..", "..kHHSSSSSSk.",
    "...kHsSSSkk..", "..kkJJJJJk...", ".kWkJJJJJJk..", ".kWkJJLJJjk..", ".kwkJJSJJjk..", ".kwkJJSSJjk..",
    "..kkkBBbBk...", "...kPPPPPk...", "..kPPPkPPPk..", "..kPPk.kPPk..", ".kPpk...kPpk.", ".kPpk...kPpk.",
    ".kOOk...kOOk.", "kOOOk...kOOOk", "kkkk.....kkkk",
};

// The figure goes in first and the shadow after it, centred at x 12.5 under the middle column and
// at y 21.5 on the last row of boots, reaching 7 pixels to either side.
SpriteCell Draw(const Drawing& drawing, bool mirrored)
{
    SpriteCell cell;
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols; ++col) {
            const char c = drawing[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
            if (c == '.') continue;
            // Mirroring flips only the columns: col 0 lands at x 18 and col 12 at x 6, while rows
            // stay where they are.
            const int x = FigureLeft + (mirrored ? Cols - 1 - col : col);
            cell.Set(x, FigureTop + row, Palette(c));
        }
    // The dithered shadow: grey dots over the floor around the feet.
    cell.DitherEllipse(12.5, 21.5, 7.0, 2.6, Rgb(128, 128, 128));
    return cell;
}

}  // namespace

// Facing numbers: 0 up, 1 right, 2 down, any other value left; LevelScene takes column 2 for the
// player facing down.
SpriteCell ManArt::Figure(int facing)
{
    switch (facing) {
    case 0: return Draw(Back, false);
    case 1: return Draw(Right, false);
    case 2: return Draw(Front, false);
    default: return Draw(Right, true);
    }
}

QImage ManArt::Make()
{
    // The sheet is 100 by 50, with each facing's picture in row 0 and its mask directly below in
    // row 1, the layout Blitter::Masked reads. The eight copies cover every pixel, so the sheet
    // needs no fill.
    QImage sheet(4 * SpriteCell::Size, 2 * SpriteCell::Size, QImage::Format_RGB32);
    for (int facing = 0; facing < 4; ++facing) {
        const SpriteCell figure = Figure(facing);
        Blitter::Transfer(sheet, facing * SpriteCell::Size, 0, SpriteCell::Size, SpriteCell::Size, figure.Picture(), 0,
                          0, Blitter::Op::Copy);
        Blitter::Transfer(sheet, facing * SpriteCell::Size, SpriteCell::Size, SpriteCell::Size, SpriteCell::Size,
                          figure.Mask(), 0, 0, Blitter::Op::Copy);
    }
    return sheet;
}

}  // namespace corridane
