// The editor's map kept between runs of the program, in a file of its own.
#pragma once

#include "editor/EditorHistory.h"
#include "maze/CellGrid.h"
#include "maze/LevelData.h"
#include "maze/LevelHeader.h"
#include "maze/ProgramFiles.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace corridane {

// The file editor-map.mze in the folder where the game writes its files: a level file (the grid, entrance,
// exit and floor colour) followed by one line holding the editor's caption, which the level reader ignores,
// so the file also opens with Load Custom. It is one of the game's own files (OwnFile): written and read under
// its lock, never through a symbolic link, and moved aside (editor-map.mze.damaged) when it is damaged.
class KeptEditorMap {
public:
    static constexpr std::string_view FileName = "editor-map.mze";
    // The longest caption kept; the editor's own ("Maze Editor [Level-32768]" at most) are far shorter.
    static constexpr std::size_t MostCaptionBytes = 256;

    // The map as it was kept.
    struct Map {
        LevelData Level;
        std::string Caption;  // empty when the file names none
    };

    // Writes grid, header and caption (one line of at most MostCaptionBytes, else left out) to the file
    // atomically, under its lock: a failed write leaves any older file as it was, and a symbolic link in its
    // place is replaced. Returns whether it worked.
    static bool Write(const ProgramFiles& files, const CellGrid& grid, const LevelHeader& header,
                      const std::string& caption);

    // For the program's end: writes the designer's work that no save has written (EditorHistory::LatestWork)
    // as Write does, and nothing when there is none (the editor unused in this run, a level loaded and left
    // as it was, a map saved as it stands). Returns false only when a write was needed and failed.
    static bool Keep(const ProgramFiles& files, const EditorHistory& history);

    // The map kept in the file, or nothing when the file is missing, is a symbolic link, or is not a whole
    // level file; such a damaged file is moved aside. Reads the level's values and the line after them,
    // never the rest of the file.
    static std::unique_ptr<Map> Read(const ProgramFiles& files);
};

}  // namespace corridane
