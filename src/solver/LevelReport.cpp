// The level tool's words for a level: what its check and analysis print, made in one place for every caller.
#include "solver/LevelReport.h"

#include "solver/LevelCheck.h"

namespace corridane {

std::string LevelReport::CheckText(const std::string& name, const LevelData& level)
{
    std::string text;
    for (const std::string& finding : LevelCheck::Findings(level))
        text.append(name).append(": ").append(finding).append("\n");
    return text;
}

std::string LevelReport::AnalysisText(const LevelAnalysis& analysis)
{
    return analysis.ToText();
}

std::string LevelReport::CheckAndAnalysisText(const std::string& name, const LevelData& level,
                                              const SearchLimits& limits)
{
    return CheckText(name, level) + AnalysisText(LevelAnalyzer::Analyze(level, limits));
}

}  // namespace corridane
