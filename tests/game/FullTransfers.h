// Drawing cells the long way, every transfer made in full, as the reference the views' short ways must match.
#pragma once

#include "game/CellSprite.h"
#include "game/SpriteSheets.h"
#include "maze/Maze.h"
#include "platform/Surface.h"

#include <cstdint>
#include <random>
#include <vector>

namespace corridane::fulltransfers {

// A surface in which every pixel has a colour of its own (seed picks the first), so a pixel taken from the
// wrong place shows.
inline Surface NumberedSurface(int width, int height, std::int32_t seed)
{
    Surface surface(width, height);
    // Unsigned, so the generator's products wrap as intended instead of overflowing.
    std::uint32_t next = static_cast<std::uint32_t>(seed);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            surface.SetPixel(x, y, static_cast<std::int32_t>(next));
            next = (next * 1103515245u + 12345u) & 0xFFFFFFu;
        }
    }
    return surface;
}

// Sheets of the real sizes whose every pixel has a colour of its own, the shadow tile included.
inline SpriteSheets NumberedSheets()
{
    SpriteSheets sheets;
    std::int32_t seed = 0x010203;
    for (Surface* sheet : {&sheets.picTileset, &sheets.picKeys, &sheets.picItems, &sheets.picSpecial, &sheets.picMan})
        *sheet = NumberedSurface(sheet->Width(), sheet->Height(), seed++);
    return sheets;
}

// Draws a cell code (0 or more) at (x, y) by the plain transfers of its sprite: a masked sprite's mask
// with AND and picture with OR; a wall with its whole shadow tile first when withShadow; a copy otherwise.
inline void DrawCellInFull(Surface& view, const SpriteSheets& sheets, std::int16_t code, int x, int y, bool withShadow)
{
    constexpr int Cell = 25;
    const CellSprite sprite = CellSprite::For(sheets, code);
    if (sprite.kind == CellSprite::Kind::Masked) {
        BitBlt(view, x, y, Cell, Cell, *sprite.sheet, sprite.maskX, sprite.maskY, SRCAND);
        BitBlt(view, x, y, Cell, Cell, *sprite.sheet, sprite.pictureX, 0, SRCPAINT);
        return;
    }
    if (sprite.kind == CellSprite::Kind::Wall && withShadow)
        BitBlt(view, x + 2, y + 2, Cell, Cell, *sprite.sheet, CellCode::ShadowTile, 0, SRCCOPY);
    BitBlt(view, x, y, Cell, Cell, *sprite.sheet, sprite.pictureX, 0, SRCCOPY);
}

// A grid of every kind of cell mixed at random (the same each run): floor, walls (also codes between and
// beyond the tiles), doors, keys, the box, the Explosive and the plates.
inline void FillWithMixedCells(CellGrid& grid, unsigned seed)
{
    static constexpr std::int16_t Codes[] = {CellCode::Floor,
                                             CellCode::Floor,
                                             CellCode::Floor,
                                             0,
                                             25,
                                             300,
                                             525,
                                             CellCode::ShadowTile,
                                             1,
                                             30,
                                             600,
                                             CellCode::BlueDoor,
                                             CellCode::BlueKey,
                                             CellCode::RedDoor,
                                             CellCode::RedKey,
                                             CellCode::GreenDoor,
                                             CellCode::GreenKey,
                                             CellCode::YellowDoor,
                                             CellCode::YellowKey,
                                             CellCode::MoveableBox,
                                             CellCode::Explosive,
                                             CellCode::Plate,
                                             CellCode::PlateAlt};
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(Codes) - 1);
    for (std::int16_t& cell : grid.Cells()) cell = Codes[pick(random)];
}

inline std::vector<std::uint32_t> Pixels(const Surface& surface)
{
    return {surface.Bits(), surface.Bits() + static_cast<std::size_t>(surface.Width()) * surface.Height()};
}

}  // namespace corridane::fulltransfers
