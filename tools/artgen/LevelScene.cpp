// Renders a maze from the sheets with copy, AND and OR transfers.
#include "LevelScene.h"

#include "ArtSet.h"
#include "Blitter.h"

namespace corridane {

namespace {
constexpr int Cell = 25;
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
        Blitter::Transfer(view, x + 2, y + 2, Cell, Cell, art_.tileset, ShadowTileX, 0, Op::Copy);
        Blitter::Transfer(view, x, y, Cell, Cell, art_.tileset, (c - 'a') * Cell, 0, Op::Copy);
    } else if (c >= '1' && c <= '8') {
        const int index = c - '1';
        const int colourIndex = index / 2;
        if (index % 2 == 0) Blitter::Transfer(view, x, y, Cell, Cell, art_.keys, colourIndex * Cell, 0, Op::Copy);
        else Blitter::Masked(view, x, y, Cell, Cell, art_.keys, 8 * Cell, 0, (4 + colourIndex) * Cell, 0);
    } else if (c == 'C') {
        Blitter::Transfer(view, x, y, Cell, Cell, art_.items, 0, 0, Op::Copy);
    } else if (c == 'E') {
        Blitter::Masked(view, x, y, Cell, Cell, art_.items, Cell, Cell, Cell, 0);
    } else if (c == 'P') {
        Blitter::Masked(view, x, y, Cell, Cell, art_.items, 7 * Cell, Cell, 7 * Cell, 0);
    }
}

QImage LevelScene::Render(int width, int height, int originX, int originY) const
{
    QImage view(width, height, QImage::Format_RGB32);
    view.fill(floor_);
    int columns = 0;
    for (const QString& row : rows_) columns = std::max(columns, static_cast<int>(row.size()));
    // Column by column, top to bottom, like the game, so each wall's shadow falls on what lies beyond it.
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows_.size(); ++r)
            if (c < rows_[r].size()) DrawCell(view, rows_[r][c], c * Cell - originX, r * Cell - originY);
    for (int r = 0; r < rows_.size(); ++r)
        for (int c = 0; c < rows_[r].size(); ++c) {
            const int x = c * Cell - originX, y = r * Cell - originY;
            if (rows_[r][c] == 'X') Blitter::Masked(view, x, y, Cell, 24, art_.special, Cell, 26, Cell, 0);
            if (rows_[r][c] == '@') Blitter::Masked(view, x, y, Cell, Cell, art_.man, 2 * Cell, Cell, 2 * Cell, 0);
        }
    return view;
}

}  // namespace corridane
