// The MIDI playback the music engine relies on, so that tests can stand in for the device.
#pragma once

#include <filesystem>

namespace corridane {

// One piece of music at a time. No operation reports a failure except Load.
class MidiPlayer {
public:
    virtual ~MidiPlayer() = default;

    // Gets ready for the first piece ahead of time, so that the first Load waits less: the work may go on in
    // the background, and Load waits for it. Returns at once; does nothing once ready.
    virtual void Prepare() = 0;

    // Makes a fresh player ready to load and play.
    virtual void Open() = 0;

    // Loads the standard MIDI file at path as the piece to play, in place of the previous one. Returns
    // false when it cannot be played (no device, no soundfont, a missing or unreadable file); the previous
    // piece then stays.
    virtual bool Load(const std::filesystem::path& path) = 0;

    // Plays the loaded piece from its beginning, repeating it at its end.
    virtual void PlayLooped() = 0;

    // Stops the piece; nothing happens when none plays.
    virtual void Stop() = 0;

    // Stops and closes the player; a closed player is opened again by Open.
    virtual void Close() = 0;
};

}  // namespace corridane
