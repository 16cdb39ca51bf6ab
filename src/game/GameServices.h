// Everything outside the game logic that the game window's logic talks to, handed over in one piece.
#pragma once

#include "game/GameControls.h"
#include "platform/Dialogs.h"
#include "platform/SoundService.h"
#include "platform/WindowSystem.h"

namespace corridane {

// References to the services; each must outlive the logic that holds them. One object may implement
// several of them (HeadlessServices implements all four).
struct GameServices {
    Dialogs& dialogs;
    WindowSystem& window;
    SoundService& sound;
    GameControls& controls;
};

}  // namespace corridane
