// One level check of the editor's map: the level tool's check and analysis of a copy of the map.
#pragma once

#include "maze/CellGrid.h"
#include "maze/LevelData.h"
#include "maze/LevelHeader.h"
#include "solver/PlainLevelCheck.h"

#include <stop_token>
#include <string>

namespace corridane {

// A copy of the map, its entrance, exit and floor colour taken when the check is asked for, so the check can
// run on another thread while the editor goes on. It answers in plain words (PlainLevelCheck), whose copied
// text ends in exactly what `corridane-maze check` and then `corridane-maze analyze` print for the same map
// saved to a file called by the check's name.
class MapCheck {
public:
    static constexpr const char* Title = "Corridane - Level Check";

    // Copies grid and header; name stands before each finding of the check.
    MapCheck(const CellGrid& grid, const LevelHeader& header, std::string name);
    MapCheck(const MapCheck&) = delete;
    MapCheck& operator=(const MapCheck&) = delete;

    // The check and the analysis in plain words, the searches within the level tool's default bounds. Runs
    // on any thread; stops soon once a stop has been requested through stop, and its answer then does not count.
    PlainLevelCheck Run(std::stop_token stop) const;

    const std::string& Name() const { return name_; }
    const LevelData& Level() const { return level_; }

private:
    LevelData level_;
    std::string name_;
};

}  // namespace corridane
