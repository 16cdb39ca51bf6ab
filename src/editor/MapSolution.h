// A run that won the editor's map in test play, kept as that map's solution for Save Custom to write.
#pragma once

#include "maze/CellGrid.h"
#include "maze/LevelData.h"
#include "maze/LevelHeader.h"

#include <filesystem>
#include <optional>
#include <string>

namespace corridane {

// The map as it was won (grid, entrance, exit, floor colour) and the run that won it, in the letters of
// RunLetters. A solution file is that run on one line, as the level tool's play command and pack build read it.
class MapSolution {
public:
    // The solution of level when run wins it, played by the game's own logic as Load Custom Level plays a
    // level; nothing when it does not.
    static std::optional<MapSolution> IfWins(LevelData level, std::string run);

    // Whether grid and header are exactly the map that was won.
    bool IsFor(const CellGrid& grid, const LevelHeader& header) const;

    // NAME.solution beside the level file NAME.mze at levelPath (its extension replaced, whatever it is).
    static std::filesystem::path PathBeside(const std::filesystem::path& levelPath);
    // Writes the run, a line of letters, atomically to PathBeside(levelPath); false when that fails.
    bool WriteBeside(const std::filesystem::path& levelPath) const;

    const std::string& Run() const { return run_; }

private:
    MapSolution(LevelData level, std::string run) : level_(std::move(level)), run_(std::move(run)) {}

    LevelData level_;
    std::string run_;
};

}  // namespace corridane
