// One level check of the editor's map: the level tool's check and analysis of a copy of the map.
#include "editor/MapCheck.h"

namespace corridane {

MapCheck::MapCheck(const CellGrid& grid, const LevelHeader& header, std::string name) : name_(std::move(name))
{
    level_.Cells = grid;
    level_.Header = header;
}

PlainLevelCheck MapCheck::Run(std::stop_token stop) const
{
    SearchLimits limits;
    limits.Stop = std::move(stop);
    limits.MaxSeconds = SearchLimits::InPlaySeconds;
    return PlainLevelCheck::Run(name_, level_, limits);
}

}  // namespace corridane
