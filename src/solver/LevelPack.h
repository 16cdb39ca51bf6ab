// A pack of levels as designers publish it: its header and each level with its title and winning run.
#pragma once

#include "maze/LevelData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corridane {

// One level of a pack.
struct PackLevel {
    std::string Title;      // a name for people
    std::string Source;     // the level in the level source syntax, whole lines, each ending in '\n'
    LevelData Level;        // what Source builds
    std::string Solution;   // a run that wins the level, in the run letters U D L R B T
    std::int64_t Line = 0;  // the line of its 'Title' in the pack text it was read from; 0 when made otherwise
};

// A pack: its header and its levels, in the order they are played.
struct LevelPack {
    std::string Name;  // also the name of the folder the pack is installed in
    std::string Author;
    std::string Licence;      // empty when the pack names none
    std::string Version;      // empty when the pack names none
    std::string Description;  // empty when the pack has none
    std::vector<PackLevel> Levels;
};

}  // namespace corridane
