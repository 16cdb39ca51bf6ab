// The one grid of cell codes that the game and the editor share for the whole run of the program.
#pragma once

#include "maze/CellGrid.h"

#include <cstdint>

namespace corridane {

// Cell codes. Negative codes are floor (the program itself writes Floor); 0 to 550 name wall tiles by
// their pixel column in the tile strip; the items run from BlueDoor to Explosive in steps of 1000.
namespace CellCode {
inline constexpr std::int16_t Floor = -1;
inline constexpr std::int16_t BlueDoor = 1000;
inline constexpr std::int16_t BlueKey = 2000;
inline constexpr std::int16_t RedDoor = 3000;
inline constexpr std::int16_t RedKey = 4000;
inline constexpr std::int16_t GreenDoor = 5000;
inline constexpr std::int16_t GreenKey = 6000;
inline constexpr std::int16_t YellowDoor = 7000;
inline constexpr std::int16_t YellowKey = 8000;
inline constexpr std::int16_t MoveableBox = 9000;
inline constexpr std::int16_t Explosive = 10000;
inline constexpr std::int16_t Plate = 11000;     // blocks like a wall, drawn as the diamond plate
inline constexpr std::int16_t PlateAlt = 12000;  // the same as Plate
inline constexpr std::int16_t ShadowTile = 550;  // the solid black tile, also every wall's shadow
}  // namespace CellCode

// The grid of cell codes, all 0 when made. It is made once and handed around by reference: copying it
// is a mistake the compiler refuses.
class Maze : public CellGrid {
public:
    Maze() = default;
    Maze(const Maze&) = delete;
    Maze& operator=(const Maze&) = delete;
};

}  // namespace corridane
