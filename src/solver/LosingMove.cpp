// Finding the move that loses a level with the solver, and telling it in words by playing it with the rules.
#include "solver/LosingMove.h"

#include "rules/PlayRules.h"
#include "rules/RunLetters.h"
#include "solver/LevelRules.h"
#include "solver/LevelSolver.h"
#include "solver/SealedExit.h"

#include <algorithm>
#include <array>

namespace corridane {

namespace {

constexpr std::array<const char*, 4> ColourWords{"blue", "red", "green", "yellow"};

CellAt CellOf(int cell)
{
    return {cell / LevelRules::Size, cell % LevelRules::Size};
}

std::string At(CellAt cell)
{
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

// "up", "down", "to the left", "to the right" for an arrow's letter.
std::string Towards(char key)
{
    switch (key) {
    case RunLetters::Up: return "up";
    case RunLetters::Down: return "down";
    case RunLetters::Left: return "to the left";
    default: return "to the right";
    }
}

// The cell the arrow key pressed from cell goes into, or -1 for any other key or off the board.
int CellAhead(int cell, char key)
{
    const auto direction = std::ranges::find(LevelRules::Directions, key, &LevelRules::Direction::key);
    return direction == LevelRules::Directions.end() ? -1 : LevelRules::Neighbour(cell, *direction);
}

// What the key does in state, its outcome known, with the cell it names.
LosingMove Told(const LevelRules& rules, const PlayState& state, char key, const StepOutcome& outcome)
{
    const int ahead = CellAhead(state.Cell, key);
    const PlayRules::Item item =
        ahead < 0 ? PlayRules::Item{} : PlayRules::ItemOf(rules.CodeAt(rules.WorldAt(state.World), ahead));
    const auto colour = [&] { return std::string(ColourWords.at(static_cast<std::size_t>(item.colour))); };
    switch (outcome.press.action) {
    case PressAction::Pushed: return {"pushing the box at " + At(CellOf(ahead)) + " " + Towards(key), CellOf(ahead)};
    case PressAction::Opened: return {"opening the " + colour() + " door at " + At(CellOf(ahead)), CellOf(ahead)};
    case PressAction::Taken:
        if (item.kind == PlayRules::ItemKind::Key)
            return {"taking the " + colour() + " key at " + At(CellOf(ahead)), CellOf(ahead)};
        return {"taking the Explosive at " + At(CellOf(ahead)), CellOf(ahead)};
    case PressAction::Laid: return {"laying a bomb at " + At(CellOf(state.Cell)), CellOf(state.Cell)};
    default: break;
    }
    if (outcome.frame.blasted)
        return {"letting the bomb at " + At(CellOf(state.BombCell)) + " go off", CellOf(state.BombCell)};
    const CellAt to{outcome.after.PlayerX, outcome.after.PlayerY};
    if (outcome.press.action == PressAction::Walked) return {"walking " + Towards(key) + " to " + At(to), to};
    return {"waiting at " + At(to), to};
}

// The length of the shortest prefix of keys after which no win is left: once lost, a level stays lost, so the
// prefixes are halved between one that still wins (none at all) and one that does not (keys whole).
std::size_t LosingLength(const LevelData& level, std::string_view keys, const SearchLimits& limits)
{
    std::size_t wins = 0, lost = keys.size();
    while (lost - wins > 1) {
        const std::size_t middle = wins + (lost - wins) / 2;
        const SolveResult after = LevelSolver::SolveAfter(level, keys.substr(0, middle), limits);
        if (after.Solved) wins = middle;
        else if (after.HitLimit) break;
        else lost = middle;
    }
    return lost;
}

}  // namespace

std::optional<LosingMove> LosingMove::Of(const LevelData& level, std::string_view keys, const SearchLimits& limits)
{
    if (keys.empty() || !RunLetters::IsRun(keys)) return std::nullopt;
    LevelRules rules(level);
    if (rules.Entrance() < 0 || !rules.After(keys.substr(0, keys.size() - 1))) return std::nullopt;
    keys = keys.substr(0, LosingLength(level, keys, limits));
    const std::optional<PlayState> before = rules.After(keys.substr(0, keys.size() - 1));
    const char key = keys.back();
    const std::optional<PlayInput> input = RunLetters::InputOf(key);
    if (!before || !input) return std::nullopt;
    const StepOutcome outcome = rules.Outcome(*before, *input);
    if (outcome.wins) return std::nullopt;
    LosingMove move = Told(rules, *before, key, outcome);
    const PlayState after = rules.StateAfter(*before, outcome);
    SealedExit sealed(rules);
    move.Words += after.Fuse == 0 && sealed.IsSealed(after) ? " seals the way to the exit" : " leaves no way to win";
    return move;
}

}  // namespace corridane
