// Renders a maze from the sheets with copy, AND and OR transfers.
#include "LevelScene.h"

#include "ArtSet.h"
#include "Blitter.h"
#include "SpriteCell.h"

namespace corridane {

namespace {
// x of the tileset cell copied under every wall as its shadow; at 25 pixels a cell that is column
// 22, the same column the code 'w' draws.
constexpr int ShadowTileX = 550;
}  // namespace

LevelScene::LevelScene(const ArtSet& art, QStringList rows, QRgb floor)
    : art_(art), rows_(std::move(rows)), floor_(floor)
{
}

void LevelScene::DrawCell(QImage& view, QChar code, int x, int y) const
{
    using Op = Blitter::Op;
    const char c = code.toLatin1();
    if (c >= 'a' && c <= 'w') {
        // The shadow goes down first, two pixels right and down, so the wall's own copy covers all
        // of it except a two-pixel strip along the right and bottom that spills into the next
        // cells.
        Blitter::Transfer(view, x + 2, y + 2, SpriteCell::Size, SpriteCell::Size, art_.tileset, ShadowTileX, 0,
                          Op::Copy);
        // The tile column is the letter's distance from 'a', so 'c' reads from x 50.
        Blitter::Transfer(view, x, y, SpriteCell::Size, SpriteCell::Size, art_.tileset, (c - 'a') * SpriteCell::Size, 0,
                          Op::Copy);
    } else if (c >= '1' && c <= '8') {
        // Codes pair up per colour: '5' gives index 4, colour 2, even, so the green door at x 50;
        // '6' gives the green key, its picture at x 150 under the shared mask at x 200.
        const int index = c - '1';
        const int colourIndex = index / 2;
        if (index % 2 == 0)
            Blitter::Transfer(view, x, y, SpriteCell::Size, SpriteCell::Size, art_.keys, colourIndex * SpriteCell::Size,
                              0, Op::Copy);
        else
            Blitter::Masked(view, x, y, SpriteCell::Size, SpriteCell::Size, art_.keys, 8 * SpriteCell::Size, 0,
                            (4 + colourIndex) * SpriteCell::Size, 0);
    } else if (c == 'C') {
        Blitter::Transfer(view, x, y, SpriteCell::Size, SpriteCell::Size, art_.items, 0, 0, Op::Copy);
    } else if (c == 'E') {
        // The bomb and the plate are masked, with the mask in the sheet's lower row and the
        // picture above it in the same column.
        Blitter::Masked(view, x, y, SpriteCell::Size, SpriteCell::Size, art_.items, SpriteCell::Size, SpriteCell::Size,
                        SpriteCell::Size, 0);
    } else if (c == 'P') {
        Blitter::Masked(view, x, y, SpriteCell::Size, SpriteCell::Size, art_.items, 7 * SpriteCell::Size,
                        SpriteCell::Size, 7 * SpriteCell::Size, 0);
    }
}

QImage LevelScene::Render(int width, int height, int originX, int originY) const
{
    QImage view(width, height, QImage::Format_RGB32);
    view.fill(floor_);
    // Rows may differ in length, so the widest one sets the column count and shorter rows are
    // skipped where they end.
    int columns = 0;
    for (const QString& row : rows_) columns = std::max(columns, static_cast<int>(row.size()));
    // Column by column, top to bottom, like the game, so each wall's shadow falls on what lies beyond it.
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows_.size(); ++r)
            if (c < rows_[r].size())
                DrawCell(view, rows_[r][c], c * SpriteCell::Size - originX, r * SpriteCell::Size - originY);
    // This second pass runs after every cell and shadow, so the exit and the player land on top;
    // DrawCell leaves both codes as bare floor. The player comes from column 2 of the man sheet,
    // the front view.
    for (int r = 0; r < rows_.size(); ++r)
        for (int c = 0; c < rows_[r].size(); ++c) {
            const int x = c * SpriteCell::Size - originX, y = r * SpriteCell::Size - originY;
            if (rows_[r][c] == 'X')
                Blitter::Masked(view, x, y, SpriteCell::Size, 24, art_.special, SpriteCell::Size, 26, SpriteCell::Size,
                                0);
            if (rows_[r][c] == '@')
                Blitter::Masked(view, x, y, SpriteCell::Size, SpriteCell::Size, art_.man, 2 * SpriteCell::Size,
                                SpriteCell::Size, 2 * SpriteCell::Size, 0);
        }
    return view;
}

}  // namespace corridane
