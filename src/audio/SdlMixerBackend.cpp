// Wave sounds and MIDI music on SDL2_mixer, with FluidSynth and a General MIDI soundfont for the music.
#include "audio/SdlMixerBackend.h"

#include <SDL.h>

#include <system_error>
#include <utility>

namespace corridane {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferSamples = 1024;
constexpr int kWaveChannel = 0;
constexpr int kLoopForever = -1;
// How often a synchronous wave checks whether it has ended: short enough not to hold the game
// noticeably longer than the sound, long enough to cost next to nothing while waiting.
constexpr Uint32 kWaveWaitStepMs = 10;

bool FileExists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

SdlMixerBackend::SdlMixerBackend(std::filesystem::path soundFont) : soundFont_(std::move(soundFont)) {}

SdlMixerBackend::~SdlMixerBackend()
{
    if (!deviceOpen_) return;
    StopWave();
    FreeMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::Play(const std::filesystem::path& path, WaveMode mode)
{
    if (!DeviceReady()) return;
    StopWave();
    wave_ = Mix_LoadWAV(path.c_str());
    if (wave_ == nullptr) return;
    const Uint64 startedMs = SDL_GetTicks64();
    if (Mix_PlayChannel(kWaveChannel, wave_, 0) < 0) return;
    if (mode == WaveMode::Sync) WaitForWaveEnd(startedMs + WaveLengthMs());
}

void SdlMixerBackend::Open() { DeviceReady(); }

bool SdlMixerBackend::Load(const std::filesystem::path& path)
{
    // FluidSynth accepts a missing soundfont and then plays silence, so its absence is a failure here.
    if (!FileExists(soundFont_) || !FileExists(path) || !DeviceReady()) return false;
    Mix_SetSoundFonts(soundFont_.c_str());
    Mix_Music* loaded = Mix_LoadMUS(path.c_str());
    if (loaded == nullptr) return false;
    FreeMusic();
    music_ = loaded;
    return true;
}

void SdlMixerBackend::PlayLooped()
{
    // Looping is asked of the mixer: watching for the end is unreliable, as the piece's release tail
    // keeps it reported as playing for a few seconds.
    if (music_ != nullptr) Mix_PlayMusic(music_, kLoopForever);
}

void SdlMixerBackend::Stop()
{
    if (deviceOpen_) Mix_HaltMusic();
}

void SdlMixerBackend::Close() { FreeMusic(); }

bool SdlMixerBackend::WavePlaying() const { return deviceOpen_ && Mix_Playing(kWaveChannel) != 0; }

bool SdlMixerBackend::MusicPlaying() const { return deviceOpen_ && Mix_PlayingMusic() != 0; }

bool SdlMixerBackend::DeviceReady()
{
    if (deviceTried_) return deviceOpen_;
    deviceTried_ = true;
    // SDL would catch SIGINT and SIGTERM into quit events that nothing reads, and the game could then no
    // longer be ended by a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_MID);
    Mix_AllocateChannels(1);
    deviceOpen_ = true;
    return true;
}

void SdlMixerBackend::StopWave()
{
    if (wave_ == nullptr) return;
    Mix_HaltChannel(kWaveChannel);
    Mix_FreeChunk(wave_);
    wave_ = nullptr;
}

Uint64 SdlMixerBackend::WaveLengthMs() const
{
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || rate <= 0 || channels <= 0) return 0;
    const Uint64 bytesPerSecond = static_cast<Uint64>(rate) * static_cast<Uint64>(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
    // Rounded up, and a millisecond more for the clock's whole milliseconds, so the wait is never short.
    return (static_cast<Uint64>(wave_->alen) * 1000 + bytesPerSecond - 1) / bytesPerSecond + 1;
}

void SdlMixerBackend::WaitForWaveEnd(Uint64 endMs) const
{
    // The mixer lets go of the channel once its last samples are in the output buffer, a little before
    // they are heard, so the wait also lasts the wave's own length from its start.
    while (WavePlaying() || SDL_GetTicks64() < endMs) SDL_Delay(kWaveWaitStepMs);
}

void SdlMixerBackend::FreeMusic()
{
    if (music_ == nullptr) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

}  // namespace corridane
