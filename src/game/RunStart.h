// Where the kept steps of play start: the level as it was read, and what that start was.
#pragma once

#include "maze/LevelData.h"

namespace corridane {

// The start of the run of kept steps. Replayed from level, the kept steps reach the state in play when
// replayable holds; a restart that is undone brings the start before it back, with its steps.
struct RunStart {
    LevelData level;          // the grid and header as read at the start, before any key changed them
    bool replayable = false;  // no bomb burnt on from before the start and no key changed the level before it
    bool numbered = false;    // read from its numbered level file (not a custom level)
};

}  // namespace corridane
