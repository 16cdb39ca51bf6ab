// The level tool's words for a level: what its check and analysis print, made in one place for every caller.
#pragma once

#include "maze/LevelData.h"
#include "solver/LevelAnalyzer.h"
#include "solver/SearchLimits.h"

#include <string>

namespace corridane {

// The text of `corridane-maze check` and `corridane-maze analyze` for a level that was read whole, so that the
// tool and the editor's level check say the same things in the same words.
class LevelReport {
public:
    // What check prints for level under the name name: one line "name: finding" per fault, nothing for a
    // clean level.
    static std::string CheckText(const std::string& name, const LevelData& level);

    // What analyze prints without --json: the par, the mechanics needed, whether play can make the level
    // unwinnable, and the states searched, a line each.
    static std::string AnalysisText(const LevelAnalysis& analysis);

    // What check and then analyze print for level under the name name, the analysis's searches bounded by
    // limits (a cancelled search answers "unknown" where it stopped).
    static std::string CheckAndAnalysisText(const std::string& name, const LevelData& level,
                                            const SearchLimits& limits);
};

}  // namespace corridane
