// Reading and writing the player's part of the game state as one value.
#include "rules/PlayPosition.h"

namespace corridane {

PlayPosition PlayPosition::Of(const GameState& state, bool timerOn)
{
    return {state.PlayerX, state.PlayerY, state.intFacing, state.HasKey,    state.numBombs,
            state.bombX,   state.bombY,   state.bombFuse,  state.bombBlink, timerOn};
}

void PlayPosition::ApplyTo(GameState& state) const
{
    state.PlayerX = PlayerX;
    state.PlayerY = PlayerY;
    state.intFacing = intFacing;
    state.HasKey = HasKey;
    state.numBombs = numBombs;
    state.bombX = bombX;
    state.bombY = bombY;
    state.bombFuse = bombFuse;
    state.bombBlink = bombBlink;
}

}  // namespace corridane
