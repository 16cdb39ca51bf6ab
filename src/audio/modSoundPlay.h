// The wave sound effects of play: PlayWave, gated by the Sounds option.
#pragma once

#include "audio/Options.h"
#include "audio/WavePlayer.h"

#include <filesystem>

namespace corridane {

class modSoundPlay {
public:
    modSoundPlay(const Options& options, WavePlayer& player);

    // With Sounds checked, starts the wave file at path and returns at once; otherwise does nothing.
    void PlayWave(const std::filesystem::path& path);

private:
    const Options& options_;
    WavePlayer& player_;
};

}  // namespace corridane
