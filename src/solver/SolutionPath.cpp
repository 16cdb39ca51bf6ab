// Playing a stored solution once, keeping each state on its way, and answering from them.
#include "solver/SolutionPath.h"

#include "records/LevelIndex.h"
#include "rules/RunLetters.h"

namespace corridane {

SolutionPath::SolutionPath(const LevelData& level, std::string keys) : rules_(level), keys_(std::move(keys)) {}

std::optional<SolutionPath> SolutionPath::Of(const LevelData& level, std::string keys)
{
    SolutionPath path(level, std::move(keys));
    LevelRules& rules = path.rules_;
    // A board without entrance or exit, or an empty key string, never forms a path.
    if (rules.Entrance() < 0 || rules.Exit() < 0 || path.keys_.empty()) return std::nullopt;
    PlayState state = rules.Start();
    for (std::size_t i = 0; i < path.keys_.size(); ++i) {
        // The state's key is taken before key i is played, so it maps the state to the number of
        // keys that reach it. The state after the winning key is never stored.
        const std::optional<std::uint64_t> key = LevelRules::KeyOf(state);
        const std::optional<PlayInput> input = RunLetters::InputOf(path.keys_[i]);
        // A state with no key, or a letter that is not a move, rejects the whole solution.
        if (!key || !input) return std::nullopt;
        // A state met twice keeps the later, shorter rest; a shortest solution meets none twice.
        path.keysBefore_[*key] = i;
        const StepOutcome outcome = rules.Outcome(state, *input);
        state = rules.StateAfter(state, outcome);
        // Every key but the last must not win and the last must. For example, five keys winning on
        // the third stop at i = 2, since 3 ≠ 5.
        if (outcome.wins != (i + 1 == path.keys_.size())) return std::nullopt;
    }
    return path;
}

std::optional<SolutionPath> SolutionPath::StoredBeside(const std::filesystem::path& levelFile, const LevelData& level)
{
    std::optional<std::string> keys = LevelIndex::Beside(levelFile).StoredSolution(levelFile, level);
    return keys ? Of(level, std::move(*keys)) : std::nullopt;
}

std::optional<std::string> SolutionPath::WayOn(std::string_view run)
{
    // The run is replayed from the start through the path's own rules, so its state key compares
    // with the stored ones.
    const std::optional<PlayState> reached = rules_.After(run);
    if (!reached) return std::nullopt;
    const std::optional<std::uint64_t> key = LevelRules::KeyOf(*reached);
    if (!key) return std::nullopt;
    const auto on = keysBefore_.find(*key);
    if (on == keysBefore_.end()) return std::nullopt;
    // The rest is the solution's tail from the stored count. With keys "URDL" and the run's state
    // stored at 2, the answer is "DL".
    return keys_.substr(on->second);
}

}  // namespace corridane
