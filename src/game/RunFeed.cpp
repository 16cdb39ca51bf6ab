// A run's letters fed to the game's logic.
#include "game/RunFeed.h"

#include "game/fGame.h"
#include "rules/RunLetters.h"

namespace corridane {

void RunFeed::Feed(fGame& game, char letter)
{
    const std::optional<PlayInput> input = RunLetters::InputOf(letter);
    if (!input) return;
    if (*input == PlayInput::Tick) {
        game.tmrBomb_Timer();
    } else {
        game.Form_KeyDown(*input);
    }
}

}  // namespace corridane
