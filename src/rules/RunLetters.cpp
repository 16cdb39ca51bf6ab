// The letters of a run and the game's key codes they stand for.
#include "rules/RunLetters.h"

#include "game/fGame.h"

#include <algorithm>
#include <array>
#include <utility>

namespace corridane {
namespace {

constexpr std::array<std::pair<char, std::int16_t>, 5> KeyLetters{{
    {'U', fGame::KeyUp},
    {'D', fGame::KeyDown},
    {'L', fGame::KeyLeft},
    {'R', fGame::KeyRight},
    {'B', fGame::KeySpace},
}};

}  // namespace

std::optional<char> RunLetters::LetterOf(std::int16_t keyCode)
{
    for (const auto& [letter, code] : KeyLetters)
        if (code == keyCode) return letter;
    return std::nullopt;
}

std::optional<std::int16_t> RunLetters::KeyCodeOf(char letter)
{
    for (const auto& [key, code] : KeyLetters)
        if (key == letter) return code;
    return std::nullopt;
}

bool RunLetters::IsRun(std::string_view run)
{
    return std::ranges::all_of(run, [](char letter) { return letter == Tick || KeyCodeOf(letter); });
}

}  // namespace corridane
