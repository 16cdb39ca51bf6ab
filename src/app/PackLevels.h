// Playing the levels of the installed packs in the game: a level by its place, and the pack's next level.
#pragma once

#include "game/PackPlace.h"
#include "game/fGame.h"
#include "maze/ProgramFiles.h"

namespace corridane {

class PackLevels {
public:
    // Plays the level at place of the installed pack it names (InstalledPacks::Named); false, and nothing
    // played, when there is no such pack or level.
    static bool Play(fGame& game, const ProgramFiles& files, const PackPlace& place);

    // Ctrl+N: with a pack level in play (or won last), the next level of its pack; past the pack's last level,
    // or with no pack level in play, fGame::PlayNextLevel.
    static void PlayNext(fGame& game, const ProgramFiles& files);
};

}  // namespace corridane
