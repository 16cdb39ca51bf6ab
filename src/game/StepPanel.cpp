// The steps panel's text.
#include "game/StepPanel.h"

#include "game/fGame.h"
#include "records/LevelList.h"

#include <algorithm>

namespace corridane {
namespace {

std::string Number(std::optional<int> value)
{
    // A missing value is shown as "-".
    return value ? std::to_string(*value) : "-";
}

}  // namespace

StepPanel::StepPanel(const fGame& game, const ProgramFiles& files) : game_(game), files_(files) {}

std::string StepPanel::TextOf(int steps, std::optional<int> par, std::optional<int> best)
{
    return "Steps " + std::to_string(steps) + "   Par " + Number(par) + "   Best " + Number(best);
}

// While the game gives no step count, the panel text is empty. The par and best are read again
// only when the game's LevelsRead or NumberedLevel changed.
std::string StepPanel::Text()
{
    const std::optional<int> steps = game_.StepCount();
    if (!steps) return {};
    // A restart of a custom level plays numbered level 1 without reading another level.
    if (levelsRead_ != game_.LevelsRead() || numbered_ != game_.NumberedLevel()) ReadScores();
    return TextOf(*steps, par_, best_);
}

void StepPanel::ReadScores()
{
    // The keys are stored before reading, so a level absent from the index is not looked up again
    // at each call.
    levelsRead_ = game_.LevelsRead();
    numbered_ = game_.NumberedLevel();
    // Both are cleared first, so a custom level or an unlisted level shows "-".
    par_.reset();
    best_.reset();
    if (!numbered_) return;
    const std::vector<LevelRow> rows = LevelList::Rows(game_.State.header, files_);
    // The row is found by its level number among the index rows.
    const auto row = std::ranges::find(rows, game_.State.intLevel, &LevelRow::level);
    if (row == rows.end()) return;
    par_ = row->par;
    best_ = row->Best();
}

}  // namespace corridane
