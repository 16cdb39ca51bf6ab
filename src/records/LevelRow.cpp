// The texts of a row of the level list.
#include "records/LevelRow.h"

namespace corridane {

std::optional<int> LevelRow::Best() const
{
    // An empty run means no best is kept, not a best of 0.
    if (bestKeys.empty()) return std::nullopt;
    return static_cast<int>(bestKeys.size());
}

std::array<std::string, 5> LevelRow::Texts() const
{
    const auto numberOrDash = [](std::optional<int> value) {
        return value ? std::to_string(*value) : std::string("-");
    };
    std::string best = numberOrDash(Best());
    // Par 12 and a 12-letter best give "12 ★".
    if (Optimal()) best += " \u2605";
    // With no best kept and every win helped (wins 2, helpedWins 2), "with hints" replaces the
    // "-".
    if (!Best() && wins > 0 && helpedWins == wins) best = "with hints";
    return {std::to_string(level), title.value_or("-"), numberOrDash(par), best, std::to_string(wins)};
}

}  // namespace corridane
