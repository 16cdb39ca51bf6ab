// The letters that write a run of play down, as the level tool reads them: U D L R B and T for a tick.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace corridane {

class RunLetters {
public:
    static constexpr char Tick = 'T';

    // The letter of a key code of the game's key handling (the arrows and Space), or nothing for others.
    static constexpr std::optional<char> LetterOf(std::int16_t keyCode)
    {
        for (const auto& [letter, code] : KeyLetters)
            if (code == keyCode) return letter;
        return std::nullopt;
    }

    // The key code of a key letter U D L R B, or nothing for any other character.
    static constexpr std::optional<std::int16_t> KeyCodeOf(char letter)
    {
        for (const auto& [key, code] : KeyLetters)
            if (key == letter) return code;
        return std::nullopt;
    }

    // Whether every character of run is one of U D L R B T.
    static bool IsRun(std::string_view run);

private:
    // The key letters and the codes the game's key handling gives the same keys (fGame::KeyUp and so on; the
    // game checks them against its own).
    static constexpr std::array<std::pair<char, std::int16_t>, 5> KeyLetters{{
        {'U', 38},
        {'D', 40},
        {'L', 37},
        {'R', 39},
        {'B', 32},
    }};
};

}  // namespace corridane
