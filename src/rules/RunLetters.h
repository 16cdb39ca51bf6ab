// The letters that write a run of play down, as the level tool reads them: U D L R B and T for a tick.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace corridane {

class fGame;

class RunLetters {
public:
    static constexpr char Tick = 'T';

    // The letter of a key code of the game's key handling (the arrows and Space), or nothing for others.
    static std::optional<char> LetterOf(std::int16_t keyCode);

    // The key code of a key letter U D L R B, or nothing for any other character.
    static std::optional<std::int16_t> KeyCodeOf(char letter);

    // Whether every character of run is one of U D L R B T.
    static bool IsRun(std::string_view run);

    // Gives game one letter as the window would: a key to its key handling, T to its bomb timer (nothing
    // while the timer is off). Any other character is passed over. Defined in a source of its own
    // (RunLettersFeed.cpp): the rest links without the game.
    static void Feed(fGame& game, char letter);
};

}  // namespace corridane
