// What the level list says at its top when the records file is not as it should be.
#pragma once

#include "maze/ProgramFiles.h"

#include <string>

namespace corridane {

class RecordsNotice {
public:
    // The notice for the records file in the folder where the game writes, as it is now: that no record can
    // be kept and why (a file that cannot be read); that the file is damaged and where the next win keeps it;
    // where the damaged files of earlier records are kept, for as long as they are there. One line each;
    // empty when there is nothing to say.
    static std::string Now(const ProgramFiles& files);
};

}  // namespace corridane
