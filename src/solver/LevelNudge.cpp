// Walking a shortest way with the rules until it first takes, opens, pushes, lays or wins.
#include "solver/LevelNudge.h"

#include "rules/PlayRules.h"
#include "rules/RunLetters.h"
#include "solver/LevelRules.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace corridane {

namespace {

// Indexed by a Key's or Door's colour 0 to 3; at() throws std::out_of_range for any other index,
// such as the default -1.
constexpr std::array<const char*, 4> ColourNames{"blue", "red", "green", "yellow"};

std::string Named(const Nudge& nudge)
{
    // Called only for Key and Door, so the other things never index ColourNames.
    const auto colour = [&] { return std::string(ColourNames.at(static_cast<std::size_t>(nudge.colour))); };
    switch (nudge.thing) {
    case Nudge::Thing::Key: return "the " + colour() + " key";
    case Nudge::Thing::Door: return "the " + colour() + " door";
    case Nudge::Thing::Box: return "a box to push";
    case Nudge::Thing::Explosive: return "an Explosive to take";
    case Nudge::Thing::Bomb: return "a bomb to lay";
    // Exit leaves the switch to share the last return, which also names any value outside the
    // enum.
    case Nudge::Thing::Exit: break;
    }
    return "the exit";
}

// The item in the cell that the arrow key pressed at cell goes into.
PlayRules::Item ItemAhead(const LevelRules& rules, const PlayState& state, char key)
{
    // Only the four direction letters find a direction; Space or a tick gets an empty item.
    const auto direction = std::ranges::find(LevelRules::Directions, key, &LevelRules::Direction::key);
    if (direction == LevelRules::Directions.end()) return {};
    const int ahead = LevelRules::Neighbour(state.Cell, *direction);
    if (ahead < 0) return {};
    // The world is read as it was before the press, so a taken key or an opened door is still in
    // the cell ahead.
    return PlayRules::ItemOf(rules.CodeAt(rules.WorldAt(state.World), ahead));
}

std::optional<Nudge> ThingUsed(const LevelRules& rules, const PlayState& state, char key, const StepOutcome& outcome)
{
    // Press actions are checked before the win, so a press that both takes and wins is named by
    // what it took.
    switch (outcome.press.action) {
    case PressAction::Taken: {
        const PlayRules::Item item = ItemAhead(rules, state, key);
        if (item.kind == PlayRules::ItemKind::Key) return Nudge{Nudge::Thing::Key, item.colour};
        // Any take that is not a key counts as an Explosive.
        return Nudge{Nudge::Thing::Explosive};
    }
    case PressAction::Opened: return Nudge{Nudge::Thing::Door, ItemAhead(rules, state, key).colour};
    case PressAction::Pushed: return Nudge{Nudge::Thing::Box};
    case PressAction::Laid: return Nudge{Nudge::Thing::Bomb};
    default: break;
    }
    if (outcome.wins) return Nudge{Nudge::Thing::Exit};
    return std::nullopt;
}

}  // namespace

std::string Nudge::Text() const
{
    // One step reads "1 step"; four read "4 steps".
    return "Next: " + Named(*this) + ", " + std::to_string(steps) + (steps == 1 ? " step" : " steps") + " away.";
}

std::optional<Nudge> LevelNudge::Along(const LevelData& level, const std::vector<std::string>& steps,
                                       std::string_view way)
{
    LevelRules rules(level);
    if (rules.Entrance() < 0) return std::nullopt;
    // The steps are joined into one run and replayed from the start; a bad letter, or a run that
    // already wins, gives no nudge.
    std::optional<PlayState> state = rules.After(std::accumulate(steps.begin(), steps.end(), std::string()));
    if (!state) return std::nullopt;
    int presses = 0;
    for (const char key : way) {
        const std::optional<PlayInput> input = RunLetters::InputOf(key);
        if (!input) return std::nullopt;
        // Ticks are played but not counted: in "RTTD", where D takes a key, steps is 2.
        if (key != RunLetters::Tick) ++presses;
        const StepOutcome outcome = rules.Outcome(*state, *input);
        if (std::optional<Nudge> nudge = ThingUsed(rules, *state, key, outcome)) {
            nudge->steps = presses;
            return nudge;
        }
        // The state advances only past presses that used nothing, and ThingUsed sees the state
        // before each press.
        state = rules.StateAfter(*state, outcome);
    }
    return std::nullopt;
}

}  // namespace corridane
