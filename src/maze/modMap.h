// The maze header: entrance, exit, floor colour and view origin, and the routines that read and write
// level files.
#pragma once

#include "maze/CellGrid.h"
#include "maze/LevelHeader.h"
#include "maze/modGame.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace corridane {

class LevelFileReader;

// A level file is plain text with one decimal value per line, each line ending in CR LF: the 201 * 201
// cells column by column (cell (x, y) on line 201 * x + y + 1), then EntranceX, EntranceY, ExitX, ExitY
// and lgMazeColor. The view origin never goes into a file.
//
// The four level file routines return 0 on success and 1 on any failure; none shows anything or throws.
// The level file itself is read and written by ReadLevelFile and WriteLevelFile, which need no shared
// grid or program's folder, so that any grid and header can go into and out of a file.
class modMap {
public:
    static constexpr int ValueCount = CellGrid::CellCount + 5;

    // How far reading a level file got.
    struct FileRead {
        bool Opened = false;    // false: no regular file could be opened at the path, and nothing was stored
        int ValuesRead = 0;     // how many values were stored, in file order; ValueCount for a whole level
        std::int64_t Line = 0;  // when opened, the 1-based line on which reading stopped
        bool Complete() const { return ValuesRead == ValueCount; }
    };

    // A new header has every field 0 and works on the shared grid and folder of game.
    explicit modMap(modGame& game) : shared_(&game) {}

    LevelHeader Header;     // entrance, exit and floor colour: what a level file stores
    std::int16_t MapX = 0;  // maze pixel column shown at the view's left edge
    std::int16_t MapY = 0;  // maze pixel row shown at the view's top edge

    // Reads the level file at strFilename into the shared grid and Header, through ReadLevelFile. Each value
    // is stored as soon as it is read, so a failed read keeps what came before the failure. Values are
    // separated by blanks, CR or LF (a comma also ends one); anything after the last value is ignored.
    // Fails on a missing file, a file that ends early, or a value that is not a decimal number in its
    // field's range. MapX and MapY are never touched.
    std::int16_t LoadCustomMaze(std::string& strFilename);

    // Reads the numbered level file of intLevel (see LevelPath) like LoadCustomMaze.
    std::int16_t LoadMaze(std::int16_t& intLevel);

    // Appends ".mze" to strFilename unless its last four characters are exactly ".mze" (the caller's
    // string keeps the longer path), then writes the grid and this header there. The file is written to
    // a temporary file in the same folder and renamed over the target only when complete, so a failed
    // save leaves any old file as it was.
    std::int16_t SaveCustomMaze(std::string& strFilename);

    // Writes the grid and this header to the numbered level file of intLevel in the program's folder
    // that takes writes, atomically as above.
    std::int16_t SaveMaze(std::int16_t& intLevel);

    // The name of a numbered level file: "Maze", the level in decimal, ".mze".
    static std::string LevelFileName(std::int16_t intLevel);

    // The numbered level file that LoadMaze reads: in the first of the program's folders that holds it.
    std::filesystem::path LevelPath(std::int16_t intLevel) const;

    // The numbered level file that SaveMaze writes: in the program's folder that takes writes.
    std::filesystem::path LevelSavePath(std::int16_t intLevel) const;

    // The numbers of the numbered level files present now: one look at each of the program's folders, for
    // every regular file whose name is exactly LevelFileName of a number. Folders that cannot be read
    // add nothing.
    std::vector<std::int16_t> NumberedLevels() const;

    // The whole text of a level file for the shared grid and this header.
    std::string ToFileText() const;

    // Reads the level file at path into cells and header (its five fields), each value stored as soon as
    // it is read, with the same rules and failures as LoadCustomMaze: a read that fails keeps what came
    // before the failure, and everything after it keeps its former value.
    static FileRead ReadLevelFile(const std::filesystem::path& path, CellGrid& cells, LevelHeader& header);
    // The same from reader, which then stands right after the last value read: a file may hold more after
    // the level, which the caller may read on.
    static FileRead ReadLevelFile(LevelFileReader& reader, CellGrid& cells, LevelHeader& header);

    // Writes cells and header to path as a level file, atomically like SaveCustomMaze (but adding nothing
    // to the path). Returns whether it worked.
    static bool WriteLevelFile(const std::filesystem::path& path, const CellGrid& cells, const LevelHeader& header);

    // The whole text of the level file of cells and header.
    static std::string LevelFileText(const CellGrid& cells, const LevelHeader& header);

private:
    std::int16_t Load(const std::filesystem::path& path);
    std::int16_t Save(const std::filesystem::path& path) const;

    modGame* shared_;
};

}  // namespace corridane
