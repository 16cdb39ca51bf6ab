// Where the picture of each cell code lies in the sprite sheets.
#include "game/CellSprite.h"

#include "maze/Maze.h"

namespace corridane {

namespace {

constexpr int Cell = 25;
constexpr int KeyMaskX = 200;      // picKeys: the mask shared by the four keys
constexpr int PlateColumnX = 175;  // picItems: codes 11000 and 12000

CellSprite Door(const SpriteSheets& sheets, int pictureX)
{
    return {CellSprite::Kind::Copy, &sheets.picKeys, pictureX};
}

CellSprite Key(const SpriteSheets& sheets, int pictureX)
{
    return {CellSprite::Kind::Masked, &sheets.picKeys, pictureX, KeyMaskX, 0};
}

// An item of picItems, whose mask lies directly below its picture.
CellSprite Item(const SpriteSheets& sheets, int columnX)
{
    return {CellSprite::Kind::Masked, &sheets.picItems, columnX, columnX, Cell};
}

}  // namespace

CellSprite CellSprite::For(const SpriteSheets& sheets, std::int16_t code)
{
    switch (code) {
    case CellCode::BlueDoor: return Door(sheets, 0);
    case CellCode::RedDoor: return Door(sheets, 25);
    case CellCode::GreenDoor: return Door(sheets, 50);
    case CellCode::YellowDoor: return Door(sheets, 75);
    case CellCode::BlueKey: return Key(sheets, 100);
    case CellCode::RedKey: return Key(sheets, 125);
    case CellCode::GreenKey: return Key(sheets, 150);
    case CellCode::YellowKey: return Key(sheets, 175);
    case CellCode::MoveableBox: return {Kind::Copy, &sheets.picItems, 0};
    case CellCode::Explosive: return Item(sheets, BombColumnX);
    case CellCode::Plate:
    case CellCode::PlateAlt: return Item(sheets, PlateColumnX);
    default: return {Kind::Wall, &sheets.picTileset, code};
    }
}

bool CellSprite::FillsCell(std::int16_t code)
{
    switch (code) {
    case CellCode::BlueKey:
    case CellCode::RedKey:
    case CellCode::GreenKey:
    case CellCode::YellowKey:
    case CellCode::Explosive:
    case CellCode::Plate:
    case CellCode::PlateAlt: return false;
    default: return code >= 0;
    }
}

}  // namespace corridane
