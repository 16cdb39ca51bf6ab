// Lays out the contact sheet: sheets on the left at 4x, a level and the title on the right.
#include "ContactSheet.h"

#include "ArtSet.h"
#include "Blitter.h"
#include "Colour.h"
#include "PixelFont.h"
#include "TitleArt.h"

#include <algorithm>
#include <vector>

namespace corridane {

namespace {

using colour::Rgb;

// LeftWidth is 12 × 25 × 4 = 1200 pixels: twelve 25-pixel tiles at Zoom.
constexpr int Margin = 20, LabelHeight = 24, Gap = 16;
constexpr int LeftWidth = 12 * 25 * ContactSheet::Zoom;

const QRgb Background = 0xFF26262Cu;
const QRgb LabelColour = 0xFFE8E8E8u;

// Nearest-neighbour enlarging turns each source pixel into a zoom by zoom block. Pixels beyond the
// sheet are skipped.
void DrawEnlarged(QImage& sheet, const QImage& image, int x, int y, int zoom)
{
    for (int py = 0; py < image.height() * zoom; ++py)
        for (int px = 0; px < image.width() * zoom; ++px)
            if (sheet.valid(x + px, y + py)) sheet.setPixel(x + px, y + py, image.pixel(px / zoom, py / zoom));
}

}  // namespace

// Each entry gives a sheet with its picture and mask origins. All four keys share the mask at x
// 200. The markers keep their mask at y 26 and are 24 high.
QImage ContactSheet::OnFloor(const ArtSet& art, QRgb floor)
{
    struct Source {
        const QImage* sheet;
        int pictureX, pictureY, maskX, maskY, height;
    };
    std::vector<Source> sprites;
    for (int k = 0; k < 4; ++k) sprites.push_back({&art.keys, (4 + k) * 25, 0, 200, 0, 25});
    for (int c = 1; c < 8; ++c) sprites.push_back({&art.items, c * 25, 0, c * 25, 25, 25});
    for (int m = 0; m < 2; ++m) sprites.push_back({&art.special, m * 25, 0, m * 25, 26, 24});
    for (int f = 0; f < 4; ++f) sprites.push_back({&art.man, f * 25, 0, f * 25, 25, 25});
    // 4 + 7 + 2 + 4 = 17 sprites give a strip 425 pixels wide.
    QImage strip(static_cast<int>(sprites.size()) * 25, 25, QImage::Format_RGB32);
    strip.fill(floor);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Source& s = sprites[i];
        Blitter::Masked(strip, static_cast<int>(i) * 25, 0, 25, s.height, *s.sheet, s.maskX, s.maskY, s.pictureX,
                        s.pictureY);
    }
    return strip;
}

int ContactSheet::Place(QImage& sheet, const QImage& image, int x, int y, const char* label)
{
    PixelFont::Draw(sheet, x, y, label, 2, LabelColour, false);
    DrawEnlarged(sheet, image, x, y + LabelHeight, Zoom);
    return y + LabelHeight + image.height() * Zoom + Gap;
}

QImage ContactSheet::Make(const ArtSet& art)
{
    // The right column starts at 20 + 1200 + 60 = 1280.
    const int rightLeft = Margin + LeftWidth + 3 * Margin;
    // The height of 1600 is only provisional; the sheet is cropped to its content on return.
    QImage sheet(rightLeft + TitleArt::Width + Margin, 1600, QImage::Format_RGB32);
    sheet.fill(Background);

    int y = Margin;
    // The tileset is split into 12 and 11 tiles so that each row fits LeftWidth.
    y = Place(sheet, art.tileset.copy(0, 0, 12 * 25, 25), Margin, y, "WALL TILES 0 TO 11");
    y = Place(sheet, art.tileset.copy(12 * 25, 0, 11 * 25, 25), Margin, y, "WALL TILES 12 TO 22");
    y = Place(sheet, art.keys, Margin, y, "DOORS, KEYS AND THE KEY MASK");
    y = Place(sheet, art.items, Margin, y, "ITEMS OVER THEIR MASKS");
    // The markers and the player share a row. The player sits two enlarged sprites plus two
    // margins to the right, and y follows the player's Place.
    const int row = y;
    Place(sheet, art.special, Margin, row, "MARKERS");
    y = Place(sheet, art.man, Margin + 2 * 25 * Zoom + 2 * Margin, row, "THE PLAYER");
    const QImage onFloor = OnFloor(art, Rgb(196, 188, 168));
    y = Place(sheet, onFloor.copy(0, 0, 12 * 25, 25), Margin, y, "MASKED SPRITES OVER A LIGHT FLOOR");
    // The remaining 125 pixels, five sprites, continue the strip. Passing y - LabelHeight with an
    // empty label puts the image directly at y, without room for a label.
    y = Place(sheet, onFloor.copy(12 * 25, 0, onFloor.width() - 12 * 25, 25), Margin, y - LabelHeight, "");
    int x = Margin;
    // The HUD pictures run left to right, and only the first is labelled. x advances by each
    // enlarged width plus a margin, and y stays put.
    for (const QImage* hud : {&art.blue, &art.red, &art.green, &art.yellow, &art.bomb}) {
        Place(sheet, *hud, x, y, x == Margin ? "HUD" : "");
        x += hud->width() * Zoom + Margin;
    }
    // The bottom of the left column assumes a HUD row 25 pixels high at Zoom.
    const int leftBottom = y + LabelHeight + 25 * Zoom;

    int right = Margin;
    PixelFont::Draw(sheet, rightLeft, right, "A LEVEL AS THE GAME DRAWS IT", 2, LabelColour, false);
    right += LabelHeight;
    const QImage level = TitleArt::MazeView(art);
    // The level and the title are copied at their own size, not enlarged.
    Blitter::Transfer(sheet, rightLeft, right, level.width(), level.height(), level, 0, 0, Blitter::Op::Copy);
    right += level.height() + Gap;
    PixelFont::Draw(sheet, rightLeft, right, "THE TITLE PICTURE", 2, LabelColour, false);
    right += LabelHeight;
    Blitter::Transfer(sheet, rightLeft, right, art.title.width(), art.title.height(), art.title, 0, 0,
                      Blitter::Op::Copy);
    right += art.title.height();
    // The sheet is cropped to the taller of the two columns plus a margin.
    return sheet.copy(0, 0, sheet.width(), std::max(leftBottom, right) + Margin);
}

}  // namespace corridane
