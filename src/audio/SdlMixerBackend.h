// Wave sounds and MIDI music on SDL2_mixer, with FluidSynth and a General MIDI soundfont for the music.
#pragma once

#include "audio/MidiPlayer.h"
#include "audio/WavePlayer.h"

#include <SDL_mixer.h>

#include <filesystem>

namespace corridane {

inline const std::filesystem::path kDefaultSoundFont = "/usr/share/sounds/sf2/default-GM.sf2";

// Both players on one SDL2_mixer device, opened on the first request. Waves play on a single channel.
// Without a device, the soundfont or the file, nothing plays and nothing is reported.
class SdlMixerBackend final : public WavePlayer, public MidiPlayer {
public:
    // soundFont is the General MIDI soundfont the music is rendered with.
    explicit SdlMixerBackend(std::filesystem::path soundFont = kDefaultSoundFont);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    void Play(const std::filesystem::path& path, WaveMode mode) override;

    void Open() override;
    bool Load(const std::filesystem::path& path) override;
    void PlayLooped() override;
    void Stop() override;
    void Close() override;

    // Whether a wave, or the piece, is sounding at this moment.
    bool WavePlaying() const;
    bool MusicPlaying() const;

private:
    // Opens the device on the first call; later calls answer whether that worked.
    bool DeviceReady();
    void StopWave();
    // How long the loaded wave lasts, as converted to the device's format.
    Uint64 WaveLengthMs() const;
    // Returns when the wave's channel is free and the clock has reached endMs, without spinning.
    void WaitForWaveEnd(Uint64 endMs) const;
    void FreeMusic();

    std::filesystem::path soundFont_;
    bool deviceTried_ = false;
    bool deviceOpen_ = false;
    Mix_Chunk* wave_ = nullptr;
    Mix_Music* music_ = nullptr;
};

}  // namespace corridane
