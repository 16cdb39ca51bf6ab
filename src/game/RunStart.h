// Where the kept steps of play start: the level as it was read, and what that start was.
#pragma once

#include "maze/LevelData.h"

#include <memory>

namespace corridane {

// The start of the run of kept steps. Replayed from level, the kept steps reach the state in play when
// replayable holds; a restart that is undone brings the start before it back, with its steps. The level is
// shared, never changed, so that the starts kept on both sides of many restarts of one level cost one copy.
struct RunStart {
    // the grid and header as read at the start, before any key changed them
    std::shared_ptr<const LevelData> level = std::make_shared<const LevelData>();
    bool replayable = false;  // no bomb burnt on from before the start and no key changed the level before it
    bool numbered = false;    // read from its numbered level file (not a custom level)
    bool helped = false;      // a hint played a step of the run: its win is a helped one
};

}  // namespace corridane
