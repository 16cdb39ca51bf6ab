// The sound and music requests the logic makes, and the two options' check marks it reads.
#pragma once

#include <filesystem>

namespace corridane {

// How a wave request waits: Sync returns when the sound has ended, Async at once.
enum class WaveMode { Sync, Async };

// Playback never reports a failure: a missing file or device is the service's business.
class SoundService {
public:
    virtual ~SoundService() = default;

    // Plays the wave file at path, stopping any wave still playing. Does not look at the Sounds option:
    // the caller asks only when SoundsChecked() is true.
    virtual void PlayWaveFile(const std::filesystem::path& path, WaveMode mode) = 0;

    // Stops the background music (the music engine's StopMusic).
    virtual void StopMusic() = 0;

    // Starts the background music from its beginning when the Music option is on (StartMusic).
    virtual void StartMusic() = 0;

    // The check marks of the Sounds and Music menu items, read at the moment of asking.
    virtual bool SoundsChecked() const = 0;
    virtual bool MusicChecked() const = 0;
};

}  // namespace corridane
