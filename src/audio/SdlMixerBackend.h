// Wave sounds and MIDI music on SDL2_mixer, with FluidSynth and a General MIDI soundfont for the music.
#pragma once

#include "audio/MidiPlayer.h"
#include "audio/WavePlayer.h"

#include <SDL_mixer.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <vector>

namespace corridane {

inline const std::filesystem::path kDefaultSoundFont = "/usr/share/sounds/sf2/default-GM.sf2";

// The longest a wave may last once decoded: a longer one is damaged (a header with a wrong sample rate
// stretches a short sound to minutes) and plays nothing. Also the longest any wait for a sound, or for
// the music to stop, may take.
inline constexpr std::chrono::milliseconds kLongestSoundWait{10'000};

// Both players on one SDL2_mixer device, opened on the first request. Waves play on a single channel.
// Without a device, the soundfont or the file, nothing plays and nothing is reported: neither the mixer
// nor FluidSynth writes anything on standard error.
//
// The music is rendered by one FluidSynth synthesizer into the mixer's music stream. The synthesizer and
// its soundfont, which take a tenth of a second and more to load, are loaded once and kept for the whole
// run: on a thread of their own from Prepare on, or else at the first piece; a piece is read again at each
// Load but taken in only when its bytes changed. Each PlayLooped starts the piece from its first tick.
// Neither starting nor stopping waits for the mixer.
//
// A piece reaches the synthesizer only once it has passed IsPlayableMidi, as a damaged one would keep the
// mixer's thread busy for good. Should stopping the music still not end within kLongestSoundWait, the
// mixer is given up: from then on every request plays nothing and returns at once.
class SdlMixerBackend final : public WavePlayer, public MidiPlayer {
public:
    // soundFont is the General MIDI soundfont the music is rendered with.
    explicit SdlMixerBackend(std::filesystem::path soundFont = kDefaultSoundFont);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    int Play(const std::filesystem::path& path, WaveMode mode) override;

    // Starts loading the synthesizer and its soundfont on a thread of its own; the first Load takes it over,
    // waiting for it if need be. Nothing when the soundfont is missing or the synthesizer is already there.
    void Prepare() override;
    void Open() override;
    bool Load(const std::filesystem::path& path) override;
    void PlayLooped() override;
    void Stop() override;
    void Close() override;

    // Whether a wave, or the piece, is sounding at this moment.
    bool WavePlaying() const;
    bool MusicPlaying() const;

private:
    // Opens the device on the first call; later calls answer whether it is open and still in use.
    bool DeviceReady();
    bool MixerUsable() const { return deviceOpen_ && !mixerGivenUp_; }
    void StopWave();
    // How long the loaded wave lasts, as converted to the device's format.
    Uint64 WaveLengthMs() const;
    // Builds the synthesizer with the soundfont on the first call; later calls answer whether it is there.
    bool SynthReady();
    // Takes the synthesizer off the mixer's music stream, waiting for the mixer at most kLongestSoundWait;
    // gives the mixer up when it does not answer.
    void UnhookSynth();

    struct Synth;  // FluidSynth's objects, known to the source file only

    // The synthesizer loaded by Prepare, waited for; none when there was no preparation, it failed, or it was
    // made for another sample rate than the device's.
    std::unique_ptr<Synth> TakePreparedSynth(int rate);

    std::filesystem::path soundFont_;
    bool deviceTried_ = false;
    bool deviceOpen_ = false;
    bool mixerGivenUp_ = false;
    Mix_Chunk* wave_ = nullptr;
    std::unique_ptr<Synth> synth_;                            // made at the first piece, kept for the run
    std::future<std::unique_ptr<Synth>> preparedSynth_;       // the synthesizer Prepare is loading, until taken
    std::shared_ptr<const std::vector<std::uint8_t>> piece_;  // the last piece taken in, to be played again
    bool pieceLoaded_ = false;                                // whether piece_ is the piece to play (Close unloads it)
};

}  // namespace corridane
