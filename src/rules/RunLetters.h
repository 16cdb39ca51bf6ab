// The letters that write a run of play down, as the level tool reads them: U D L R B and T for a tick.
#pragma once

#include "rules/PlayInput.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace corridane {

// The one table of the letters and the inputs of play they stand for, used by the game's step history and
// feed, the level tool, the searches and the tests alike.
class RunLetters {
public:
    static constexpr char Up = 'U';
    static constexpr char Down = 'D';
    static constexpr char Left = 'L';
    static constexpr char Right = 'R';
    static constexpr char Space = 'B';
    static constexpr char Tick = 'T';

    // The input a letter stands for, or nothing for any other character.
    static constexpr std::optional<PlayInput> InputOf(char letter)
    {
        for (const auto& [written, input] : Letters)
            if (written == letter) return input;
        return std::nullopt;
    }

    // The letter of an input, or nothing for one that no run writes (a frame of its own, another key).
    static constexpr std::optional<char> LetterOf(PlayInput input)
    {
        for (const auto& [letter, stands] : Letters)
            if (stands == input) return letter;
        return std::nullopt;
    }

    // Whether every character of run is one of U D L R B T.
    static bool IsRun(std::string_view run);

private:
    static constexpr std::array<std::pair<char, PlayInput>, 6> Letters{{
        {Up, PlayInput::Up},
        {Down, PlayInput::Down},
        {Left, PlayInput::Left},
        {Right, PlayInput::Right},
        {Space, PlayInput::Space},
        {Tick, PlayInput::Tick},
    }};
};

}  // namespace corridane
