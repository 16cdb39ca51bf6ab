// A run that won the editor's map in test play, checked by the game's logic and written beside the saved map.
#include "editor/MapSolution.h"

#include "game/HeadlessGame.h"
#include "game/RunFeed.h"
#include "maze/AtomicFile.h"
#include "rules/RunLetters.h"

#include <algorithm>
#include <memory>

namespace corridane {

std::optional<MapSolution> MapSolution::IfWins(LevelData level, std::string run)
{
    if (run.empty() || !RunLetters::IsRun(run)) return std::nullopt;
    // Two grids: on the heap. Nothing is read from or written to its folder for a custom level.
    auto session =
        std::make_unique<HeadlessGame>(std::filesystem::temp_directory_path(), HeadlessGame::Frames::Counted);
    session->logic.Form_Load();
    if (!session->StartCustomLevel(level)) return std::nullopt;
    for (const char letter : run) {
        // A win ends the run: letters after it would belong to no play.
        if (session->logic.State.blnPlaying == False16) return std::nullopt;
        RunFeed::Feed(session->logic, letter);
    }
    if (session->logic.State.blnPlaying != False16) return std::nullopt;
    return MapSolution(std::move(level), std::move(run));
}

bool MapSolution::IsFor(const CellGrid& grid, const LevelHeader& header) const
{
    return header == level_.Header && std::ranges::equal(grid.Cells(), level_.Cells.Cells());
}

std::filesystem::path MapSolution::PathBeside(const std::filesystem::path& levelPath)
{
    std::filesystem::path path = levelPath;
    return path.replace_extension(".solution");
}

bool MapSolution::WriteBeside(const std::filesystem::path& levelPath) const
{
    return AtomicFile::Write(PathBeside(levelPath), run_ + "\n");
}

}  // namespace corridane
