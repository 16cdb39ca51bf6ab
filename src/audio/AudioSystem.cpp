// Sound and music for the game window: the two options, the wave sounds and the music, on one device.
#include "audio/AudioSystem.h"

#include "audio/SdlMixerBackend.h"

#include <utility>

namespace corridane {

// ownedBackend_ is declared first, so the backend exists before wavePlayer_, soundPlay_ and
// midiEngine_ take references to it, and options_ comes before the two that take it; the one
// SdlMixerBackend serves as both the wave player and the MIDI player.
AudioSystem::AudioSystem(ProgramFiles files, SettingsStore& store)
    : ownedBackend_(std::make_unique<SdlMixerBackend>()), wavePlayer_(*ownedBackend_), options_(store),
      soundPlay_(options_, *ownedBackend_), midiEngine_(options_, *ownedBackend_, std::move(files))
{
}

// ownedBackend_ stays empty here, so nothing is owned and the destructor frees no player.
AudioSystem::AudioSystem(ProgramFiles files, SettingsStore& store, WavePlayer& wavePlayer, MidiPlayer& midiPlayer)
    : wavePlayer_(wavePlayer), options_(store), soundPlay_(options_, wavePlayer),
      midiEngine_(options_, midiPlayer, std::move(files))
{
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::ReadOptions()
{
    options_.ReadOptions();
}

bool AudioSystem::SoundsChecked() const
{
    return options_.SoundsChecked();
}

bool AudioSystem::MusicChecked() const
{
    return options_.MusicChecked();
}

void AudioSystem::mnuSounds_Click()
{
    options_.ToggleSounds();
}

void AudioSystem::mnuMusic_Click()
{
    options_.ToggleMusic();
    // The mark is read after the toggle, so a mark that was off and is now on prepares the music,
    // and one now off stops it.
    if (options_.MusicChecked()) {
        midiEngine_.PrepareMusic();
    } else {
        midiEngine_.StopMusic();
    }
}

void AudioSystem::PlayWave(const std::filesystem::path& path)
{
    soundPlay_.PlayWave(path);
}

// This goes straight to the wave player and skips soundPlay_, which is why the Sounds option has
// no say here.
int AudioSystem::PlayWaveFile(const std::filesystem::path& path, WaveMode mode)
{
    return wavePlayer_.Play(path, mode);
}

void AudioSystem::PrepareMusic()
{
    midiEngine_.PrepareMusic();
}

void AudioSystem::StopMusic()
{
    midiEngine_.StopMusic();
}

void AudioSystem::CloseMusic()
{
    midiEngine_.CloseMusic();
}

void AudioSystem::StartMusic()
{
    midiEngine_.StartMusic();
}

}  // namespace corridane
