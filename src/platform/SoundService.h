// The sound and music requests the logic makes, and the two options' check marks it reads.
#pragma once

#include <filesystem>

namespace corridane {

// What the caller of a wave request does next: Sync waits for the sound's end, Async goes on at once.
enum class WaveMode { Sync, Async };

// Playback never reports a failure: a missing file or device is the service's business.
class SoundService {
public:
    virtual ~SoundService() = default;

    // PlayWave of modSoundPlay, the route of the key, door, action and retrieve sounds: with the Sounds
    // option on, starts the wave file at path, stopping any wave still playing, and returns at once; with
    // it off, does nothing.
    virtual void PlayWave(const std::filesystem::path& path) = 0;

    // The direct route of the start, win and bomb sounds: starts the wave file at path, stopping any wave
    // still playing, and returns at once. Sync returns how many milliseconds the sound plays (0 when none
    // plays), so that the caller can wait for its end on its clock; Async returns 0. Does not look at the
    // Sounds option: the caller asks only when SoundsChecked() is true.
    virtual int PlayWaveFile(const std::filesystem::path& path, WaveMode mode) = 0;

    // Stops the background music (the music engine's StopMusic).
    virtual void StopMusic() = 0;

    // Starts the background music from its beginning when the Music option is on (StartMusic).
    virtual void StartMusic() = 0;

    // The check marks of the Sounds and Music menu items, read at the moment of asking.
    virtual bool SoundsChecked() const = 0;
    virtual bool MusicChecked() const = 0;
};

}  // namespace corridane
