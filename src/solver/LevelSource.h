// The readable text form of a level that designers write, and its translation into grid and header.
#pragma once

#include "maze/LevelData.h"
#include "solver/Mechanics.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corridane {

// What parsing a source gave: the level, or the first error and its 1-based line.
struct LevelSourceResult {
    std::optional<LevelData> Level;
    std::optional<Mechanics> Teaches;  // what the teaches line names; nothing without a teaches line
    std::string Title;                 // the words of the title line; empty without one
    std::int64_t ErrorLine = 0;
    std::string Error;
};

// What writing a level as a source gave: its text, or why the syntax cannot say it.
struct LevelSourceText {
    std::optional<std::string> Text;
    std::string Fault;
};

// A level source is plain text, read line by line. Blank lines and lines starting with ';' are ignored
// until the map begins. Header lines, one keyword and its values each:
//   title Any words          a name for people; not stored in the level file
//   teaches [keys] [boxes] [bombs]
//                            the mechanics the level is made to need (none: walking only); not stored
//   floor #RRGGBB            the floor colour (required)
//   at X Y                   board cell of the map's top-left character (default 0 0)
//   entrance X Y, exit X Y   board cells; needed only when the map has no '@' or '>'
//   wall C CODE              character C draws the wall tile CODE (0, 25, ..., 550)
//   map                      the rows follow, one character per cell, to the end of the file
// Map characters: '.' and ' ' floor; '@' entrance and '>' exit (both on floor); 'B' 'R' 'G' 'Y' doors and
// 'b' 'r' 'g' 'y' keys (blue, red, green, yellow); '$' Moveable Box; '*' Explosive; '^' the code 11000,
// '&' the code 12000; any character declared by a wall line. Cells the map does not cover are floor.
class LevelSource {
public:
    // Parses a whole source text. Fails on an unknown keyword, character or mechanic, a missing floor
    // colour, a map that runs off the board, a missing or doubled entrance, exit or teaches line, or a bad
    // number.
    static LevelSourceResult Parse(std::string_view text);

    // The source of level, which Parse reads back as the same level (any negative cell code read back as
    // the floor's -1): its floor, 'at' the top left corner of the cells that are not floor, the entrance and
    // the exit, a wall line for each wall tile used, then the map. The entrance and the exit are '@' and
    // '>' where they stand on floor apart, 'entrance' and 'exit' lines otherwise. Fails on a cell code that
    // no character stands for, an entrance or exit off the board, or a floor colour that is no #RRGGBB.
    static LevelSourceText Write(const LevelData& level);
};

}  // namespace corridane
