// The order in which a level kept in play is replayed, whatever plays it.
#pragma once

#include "records/InPlayRun.h"

#include <functional>

namespace corridane {

// One sequence for every player of a kept run (the game window's quiet replay, the check of a game of its own):
// the kept steps and the redo steps with their ticks, then the redo steps undone, then, when the state was
// the newest step just after its press, that step undone and redone, then the ticks since.
class InPlayReplay {
public:
    struct Player {
        std::function<void(char)> letter;  // one letter of a run: a key, or a tick of the bomb timer
        std::function<void()> undo;
        std::function<void()> redo;
    };
    static void Play(const InPlayRun& run, const Player& player);
};

}  // namespace corridane
