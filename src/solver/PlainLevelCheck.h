// The level check for a designer: can the level be won, what it needs, how it can be lost, in plain words.
#pragma once

#include "maze/LevelData.h"
#include "rules/PlayStep.h"
#include "solver/LevelAnalyzer.h"
#include "solver/SearchLimits.h"

#include <optional>
#include <string>

namespace corridane {

// What the editor's level check shows and copies. Text speaks plainly, a sentence a line: the check's
// findings, "Can it be won? Yes, in 17 keys at best." (or "No: ..." with the reason, or not known), what every
// win needs, and "It can be lost: " with the first losing move in words (LosingMove). Copied holds Text, then
// the shortest win's full key string, then exactly what the level tool's check and analyze print.
struct PlainLevelCheck {
    std::string Text;
    std::string Copied;
    std::string ShortestKeys;          // a shortest win; empty when none is known
    std::optional<CellAt> LosingCell;  // the cell the losing move names

    // The words for level under the name name (the name the tool's findings start with), from its analysis;
    // the search for the losing move stops at limits.
    static PlainLevelCheck Of(const std::string& name, const LevelData& level, const LevelAnalysis& analysis,
                              const SearchLimits& limits);
    // Analyses level within limits (a cancelled search answers "not known" where it stopped), then as Of.
    static PlainLevelCheck Run(const std::string& name, const LevelData& level, const SearchLimits& limits);
};

}  // namespace corridane
