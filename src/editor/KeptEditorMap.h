// The editor's map kept between runs of the program, in a file of its own.
#pragma once

#include "editor/EditorHistory.h"
#include "maze/CellGrid.h"
#include "maze/LevelData.h"
#include "maze/LevelHeader.h"
#include "maze/ProgramFiles.h"

#include <memory>
#include <string>
#include <string_view>

namespace corridane {

// The file editor-map.mze in the folder where the game writes its files: a level file (the grid, entrance,
// exit and floor colour) followed by one line holding the editor's caption, which the level reader ignores,
// so the file also opens with Load Custom.
class KeptEditorMap {
public:
    static constexpr std::string_view FileName = "editor-map.mze";

    // The map as it was kept.
    struct Map {
        LevelData Level;
        std::string Caption;  // empty when the file names none
    };

    // Writes grid, header and caption (one line) to the file atomically: a failed write leaves any older
    // file as it was. Returns whether it worked.
    static bool Write(const ProgramFiles& files, const CellGrid& grid, const LevelHeader& header,
                      const std::string& caption);

    // For the program's end: when history has started (the editor was used in this run), writes the state
    // its latest step, undo or redo left, as Write does. Returns false only when a write was needed and failed.
    static bool Keep(const ProgramFiles& files, const EditorHistory& history);

    // The map kept in the file, or nothing when the file is missing or is not a whole level file.
    static std::unique_ptr<Map> Read(const ProgramFiles& files);
};

}  // namespace corridane
