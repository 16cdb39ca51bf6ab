// The game's logic without a window: a grid of its own, services that answer from fields, and a view.
#pragma once

#include "game/GameView.h"
#include "game/HeadlessServices.h"
#include "game/SpriteSheets.h"
#include "game/fGame.h"
#include "maze/LevelData.h"
#include "maze/modGame.h"
#include "platform/Surface.h"

#include <filesystem>

namespace corridane {

// Everything the game's logic needs to run with no window, made in the order each part needs the others.
// The parts are public: a user sets the services' answers and drives the logic itself. It holds two grids,
// so a long-lived one belongs on the heap.
struct HeadlessGame {
    // Counted: the view has no pixels, so every drawing step is cut away at once while the logic runs
    // exactly as in the window. Drawn: the view has the game view's 640 by 480 pixels.
    enum class Frames { Counted, Drawn };

    // folder is the program's folder, where numbered levels are read and written. The logic is made as at
    // program start; nothing has run yet, not even the window's load step.
    HeadlessGame(std::filesystem::path folder, Frames frames);

    // Puts level into the grid and the header and starts it as Load Custom Level starts the level it read.
    // Returns whether a level is in play afterwards.
    bool StartCustomLevel(const LevelData& level);

    modGame game;
    HeadlessServices services;
    Surface view;
    SpriteSheets sheets;
    GameView gameView;
    fGame logic;
};

}  // namespace corridane
