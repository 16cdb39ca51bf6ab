// The wave playback the sound routines rely on, so that tests can stand in for the device.
#pragma once

#include "platform/SoundService.h"

#include <filesystem>

namespace corridane {

// Plays one wave file at a time.
class WavePlayer {
public:
    virtual ~WavePlayer() = default;

    // Stops any wave still playing, then starts the file at path and returns at once: with Sync, how many
    // milliseconds it plays; with Async, 0. A missing or unreadable file, or no device, plays nothing,
    // reports nothing and returns 0.
    virtual int Play(const std::filesystem::path& path, WaveMode mode) = 0;
};

}  // namespace corridane
