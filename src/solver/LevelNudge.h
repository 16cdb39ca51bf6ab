// A nudge: the next thing a shortest way to win uses, and how far along the way it lies.
#pragma once

#include "maze/LevelData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corridane {

struct Nudge {
    enum class Thing { Key, Door, Box, Explosive, Bomb, Exit };
    Thing thing = Thing::Exit;
    int colour = -1;  // a Key's or a Door's: 0 blue, 1 red, 2 green, 3 yellow
    int steps = 0;    // the presses up to and including the one that uses it: arrows and Space, no ticks

    // What the nudge's box says, as "Next: the red key, 4 steps away."
    std::string Text() const;
};

class LevelNudge {
public:
    // The first thing that way, played on level from the state that steps reach (each a string of the
    // letters U D L R B T, as LevelHint is asked), uses: a key or an Explosive taken, a door opened, a box
    // pushed, a bomb laid, or the exit reached. Nothing when way wins nothing that way or is no run.
    static std::optional<Nudge> Along(const LevelData& level, const std::vector<std::string>& steps,
                                      std::string_view way);
};

}  // namespace corridane
