// Sound and music for the game window: the two options, the wave sounds and the music, on one device.
#pragma once

#include "audio/MidiPlayer.h"
#include "audio/Options.h"
#include "audio/WavePlayer.h"
#include "audio/modMidiEngine.h"
#include "audio/modSoundPlay.h"
#include "platform/SettingsStore.h"
#include "platform/SoundService.h"

#include <filesystem>
#include <memory>

namespace corridane {

class SdlMixerBackend;

// Owns the options (the check marks of Sounds and Music, Watch best's pace), the menu handlers that switch them and the
// routines that play. Nothing here ever reports a failure: without a device, a soundfont or a file the game is silent.
class AudioSystem final : public SoundService {
public:
    // Plays through SDL2_mixer; the device is opened on the first sound or piece. The music is
    // explore.mid in the program's folder files. store must outlive this object.
    AudioSystem(ProgramFiles files, SettingsStore& store);

    // Plays through the given players, which must outlive this object.
    AudioSystem(ProgramFiles files, SettingsStore& store, WavePlayer& wavePlayer, MidiPlayer& midiPlayer);

    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // This object as the game logic's sound service.
    SoundService& Sound() { return *this; }

    // Reads "Enable Sounds", then "Enable Music", from section "Options" into the check marks (absent
    // is on), then "Watch Pace". Writes nothing.
    void ReadOptions();

    bool SoundsChecked() const override;
    bool MusicChecked() const override;

    // Watch best's pace in steps a second, remembered with the options (Options::SetWatchPace).
    int WatchPace() const { return options_.WatchPace(); }
    void SetWatchPace(int stepsPerSecond) { options_.SetWatchPace(stepsPerSecond); }
    // The settings store the options live in, for the windows' own settings (zoom, keys).
    SettingsStore& Settings() { return options_.Store(); }
    // Whether the steps panel is shown, remembered with the options (Options::ToggleStepsShown).
    bool StepsShown() const { return options_.StepsShown(); }
    void ToggleStepsShown() { options_.ToggleStepsShown(); }

    // Invert one check mark and write "True" or "False" under its key. Switching Music off stops the
    // piece; switching it on starts nothing until the next StartMusic, but prepares the music as
    // PrepareMusic does.
    void mnuSounds_Click();
    void mnuMusic_Click();

    // With Sounds checked, starts the wave at path and returns at once (modSoundPlay).
    void PlayWave(const std::filesystem::path& path) override;

    // Stops any wave still playing and plays the one at path, whatever the Sounds option.
    int PlayWaveFile(const std::filesystem::path& path, WaveMode mode) override;

    // The music routines (see modMidiEngine). PrepareMusic is for the moment the game has shown its title
    // picture: with Music checked, the soundfont loads in the background from then on.
    void PrepareMusic();
    void StopMusic() override;
    void CloseMusic();
    void StartMusic() override;

private:
    std::unique_ptr<SdlMixerBackend> ownedBackend_;
    WavePlayer& wavePlayer_;
    Options options_;
    modSoundPlay soundPlay_;
    modMidiEngine midiEngine_;
};

}  // namespace corridane
