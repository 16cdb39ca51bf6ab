// A run's letters fed to the game's logic.
#include "game/RunFeed.h"

#include "game/fGame.h"
#include "rules/RunLetters.h"

namespace corridane {

// The letters stand for the very key codes the game's key handling knows.
static_assert(RunLetters::KeyCodeOf('U') == fGame::KeyUp && RunLetters::KeyCodeOf('D') == fGame::KeyDown &&
              RunLetters::KeyCodeOf('L') == fGame::KeyLeft && RunLetters::KeyCodeOf('R') == fGame::KeyRight &&
              RunLetters::KeyCodeOf('B') == fGame::KeySpace);

void RunFeed::Feed(fGame& game, char letter)
{
    if (letter == RunLetters::Tick) {
        game.tmrBomb_Timer();
    } else if (const std::optional<std::int16_t> code = RunLetters::KeyCodeOf(letter)) {
        game.Form_KeyDown(*code);
    }
}

}  // namespace corridane
