// The checks a level must pass before it ships.
#include "solver/LevelCheck.h"

#include "maze/Maze.h"

#include <array>
#include <map>

namespace corridane {
namespace {

// Pairs each door code with the key code of its colour, for the door-without-key finding.
struct Colour {
    const char* name;
    std::int16_t door;
    std::int16_t key;
};
constexpr std::array<Colour, 4> Colours{{
    {"Blue", CellCode::BlueDoor, CellCode::BlueKey},
    {"Red", CellCode::RedDoor, CellCode::RedKey},
    {"Green", CellCode::GreenDoor, CellCode::GreenKey},
    {"Yellow", CellCode::YellowDoor, CellCode::YellowKey},
}};

// "(x, y)", built by appending: GCC 12 warns wrongly about "literal" + std::string at -O3.
std::string Cell(int x, int y)
{
    std::string text = "(";
    text.append(std::to_string(x)).append(", ").append(std::to_string(y)).append(")");
    return text;
}

bool IsWallTile(std::int16_t code)
{
    // Codes that are multiples of 25 from 0 up to ShadowTile count as wall tiles.
    return code >= 0 && code <= CellCode::ShadowTile && code % 25 == 0;
}

bool IsItem(std::int16_t code)
{
    // Codes that are multiples of 1000 from BlueDoor up to PlateAlt count as items.
    return code >= CellCode::BlueDoor && code <= CellCode::PlateAlt && code % 1000 == 0;
}

// Where a code occurs: how often and the first cell in file order.
struct Occurrence {
    int count = 0;
    int x = 0, y = 0;
};

std::map<std::int16_t, Occurrence> Census(const CellGrid& cells)
{
    std::map<std::int16_t, Occurrence> census;
    // x runs outside y, so the first occurrence recorded is the one with the smallest x, and the
    // smallest y within that column.
    for (int x = 0; x < CellGrid::Size; ++x) {
        for (int y = 0; y < CellGrid::Size; ++y) {
            // operator[] starts an unseen code at count 0, so the first visit records its cell.
            Occurrence& seen = census[*cells.At(x, y)];
            if (seen.count++ == 0) {
                seen.x = x;
                seen.y = y;
            }
        }
    }
    return census;
}

std::string More(int count)
{
    // A count of 3 gives " and 2 more"; a count of 1 gives nothing.
    return count > 1 ? " and " + std::to_string(count - 1) + " more" : "";
}

}  // namespace

std::vector<std::string> LevelCheck::Findings(const LevelData& level)
{
    std::vector<std::string> findings;
    const LevelHeader& header = level.Header;
    const bool entranceOnBoard = CellGrid::OnBoard(header.EntranceX, header.EntranceY);
    if (!entranceOnBoard)
        findings.push_back("entrance " + Cell(header.EntranceX, header.EntranceY) + " is off the board");
    if (!CellGrid::OnBoard(header.ExitX, header.ExitY))
        findings.push_back("exit " + Cell(header.ExitX, header.ExitY) + " is off the board");
    // The entrance cell is read only when it is on the board, so At is given on-board coordinates
    // alone.
    if (entranceOnBoard) {
        const std::int16_t code = *level.Cells.At(header.EntranceX, header.EntranceY);
        // Any code from 0 up is taken as blocking; only a negative code lets the entrance pass.
        if (code >= 0)
            findings.push_back("entrance " + Cell(header.EntranceX, header.EntranceY) +
                               " is on a blocking cell (code " + std::to_string(code) + ")");
    }

    const auto census = Census(level.Cells);
    for (const Colour& colour : Colours) {
        const auto door = census.find(colour.door);
        // Only a door lacking its key is reported; a key with no door is not a finding.
        if (door != census.end() && !census.contains(colour.key))
            findings.push_back(std::string(colour.name) + " Door at " + Cell(door->second.x, door->second.y) +
                               More(door->second.count) + ", but no " + colour.name + " Key");
    }
    // The map is ordered by code, so unknown codes come out in rising order, one line each
    // whatever their count.
    for (const auto& [code, where] : census) {
        // Negative codes are never reported as unknown.
        if (code < 0 || IsWallTile(code) || IsItem(code)) continue;
        findings.push_back("code " + std::to_string(code) + ", which no rule knows, at " + Cell(where.x, where.y) +
                           More(where.count));
    }
    return findings;
}

}  // namespace corridane
