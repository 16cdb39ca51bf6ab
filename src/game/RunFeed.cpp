// RunLetters::Feed, apart from the letters themselves, so that what only checks a run (the records' reader,
// its fuzz target) links no game.
#include "rules/RunLetters.h"

#include "game/fGame.h"

namespace corridane {

void RunLetters::Feed(fGame& game, char letter)
{
    if (letter == Tick) {
        game.tmrBomb_Timer();
    } else if (const std::optional<std::int16_t> code = KeyCodeOf(letter)) {
        game.Form_KeyDown(*code);
    }
}

}  // namespace corridane
