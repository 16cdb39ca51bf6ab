// The services a game window plays through, handed on in one piece to a window that opens one.
#pragma once

#include "platform/Dialogs.h"
#include "platform/WindowSystem.h"

namespace corridane {

class AudioSystem;

// References to the services; each must outlive every window that is given them.
struct PlayServices {
    AudioSystem& audio;
    Dialogs& dialogs;
    WindowSystem& windowSystem;
};

}  // namespace corridane
