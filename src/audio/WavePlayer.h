// The wave playback the sound routines rely on, so that tests can stand in for the device.
#pragma once

#include "platform/SoundService.h"

#include <filesystem>

namespace corridane {

// Plays one wave file at a time.
class WavePlayer {
public:
    virtual ~WavePlayer() = default;

    // Stops any wave still playing, then plays the file at path: Sync returns when it has ended, Async at
    // once. A missing or unreadable file, or no device, plays nothing and reports nothing.
    virtual void Play(const std::filesystem::path& path, WaveMode mode) = 0;
};

}  // namespace corridane
