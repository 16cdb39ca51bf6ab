// The seven wave sounds of the game, each synthesised from tones and noise.
#pragma once

#include "Mixdown.h"

#include <string>
#include <vector>

namespace corridane {

// A finished sound and the file name the game plays it under.
struct SoundEffect {
    std::string fileName;
    Mixdown sound;
};

// All seven sounds; the same every run.
std::vector<SoundEffect> MakeSoundEffects();

}  // namespace corridane
