// One level check of the editor's map: the level tool's check and analysis of a copy of the map.
#include "editor/MapCheck.h"

#include "solver/LevelReport.h"

namespace corridane {

MapCheck::MapCheck(const CellGrid& grid, const modMap& header, std::string name) : name_(std::move(name))
{
    level_.Cells = grid;
    level_.EntranceX = header.EntranceX;
    level_.EntranceY = header.EntranceY;
    level_.ExitX = header.ExitX;
    level_.ExitY = header.ExitY;
    level_.lgMazeColor = header.lgMazeColor;
}

std::string MapCheck::Run() const
{
    SearchLimits limits;
    limits.Cancel = &cancel_;
    return LevelReport::CheckAndAnalysisText(name_, level_, limits);
}

}  // namespace corridane
