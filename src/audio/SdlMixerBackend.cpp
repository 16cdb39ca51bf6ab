// Wave sounds and MIDI music on SDL2_mixer, with FluidSynth and a General MIDI soundfont for the music.
#include "audio/SdlMixerBackend.h"

#include "audio/CallWithin.h"
#include "audio/MidiCheck.h"

#include <SDL.h>
#include <fluidsynth.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <optional>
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
constexpr auto kLongestSoundWaitMs = static_cast<Uint64>(kLongestSoundWait.count());

using Bytes = std::vector<std::uint8_t>;

bool FileExists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The whole of a regular file, read once so that what is checked is what gets played.
std::optional<Bytes> ReadWholeFile(const std::filesystem::path& path)
{
    if (!FileExists(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    Bytes bytes{std::istreambuf_iterator<char>(in), {}};
    if (in.bad() || bytes.size() > INT_MAX) return std::nullopt;
    return bytes;
}

SDL_RWops* ReaderOf(const Bytes& bytes) { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }

// How long a wave file lasts at its own sample rate, or nothing when SDL cannot decode it.
std::optional<double> DecodedSeconds(const Bytes& file)
{
    SDL_AudioSpec sampleFormat{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(ReaderOf(file), 1, &sampleFormat, &samples, &length) == nullptr) return std::nullopt;
    SDL_FreeWAV(samples);
    const double bytesPerSecond =
        static_cast<double>(sampleFormat.freq) * sampleFormat.channels * (SDL_AUDIO_BITSIZE(sampleFormat.format) / 8);
    if (bytesPerSecond <= 0) return std::nullopt;
    return length / bytesPerSecond;
}

// FluidSynth reports every fault of a piece or a soundfont on standard error, over and over for a piece
// it cannot play; the game reports no sound failure at all.
void SilenceFluidSynth()
{
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, nullptr, nullptr);
}

}  // namespace

SdlMixerBackend::SdlMixerBackend(std::filesystem::path soundFont) : soundFont_(std::move(soundFont)) {}

SdlMixerBackend::~SdlMixerBackend()
{
    // A mixer that was given up may never answer again: it is left as it is.
    if (!MixerUsable()) return;
    StopWave();
    FreeMusic();
    if (mixerGivenUp_) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::Play(const std::filesystem::path& path, WaveMode mode)
{
    if (!DeviceReady()) return;
    StopWave();
    const std::optional<Bytes> file = ReadWholeFile(path);
    if (!file) return;
    const std::optional<double> seconds = DecodedSeconds(*file);
    if (!seconds || *seconds * 1000 > static_cast<double>(kLongestSoundWaitMs)) return;
    wave_ = Mix_LoadWAV_RW(ReaderOf(*file), 1);
    if (wave_ == nullptr) return;
    const Uint64 startedMs = SDL_GetTicks64();
    if (Mix_PlayChannel(kWaveChannel, wave_, 0) < 0) return;
    if (mode == WaveMode::Sync) WaitForWaveEnd(startedMs + WaveLengthMs(), startedMs + kLongestSoundWaitMs);
}

void SdlMixerBackend::Open() { DeviceReady(); }

bool SdlMixerBackend::Load(const std::filesystem::path& path)
{
    // FluidSynth accepts a missing soundfont and then plays silence, so its absence is a failure here.
    if (!FileExists(soundFont_) || !DeviceReady()) return false;
    std::optional<Bytes> piece = ReadWholeFile(path);
    if (!piece || !IsPlayableMidi(*piece)) return false;
    Mix_SetSoundFonts(soundFont_.c_str());
    Mix_Music* loaded = Mix_LoadMUSType_RW(ReaderOf(*piece), MUS_MID, 1);
    if (loaded == nullptr) return false;
    FreeMusic();
    if (!MixerUsable()) return false;   // the mixer was given up while the previous piece stopped
    music_ = loaded;
    pieceBytes_ = std::move(*piece);
    return true;
}

void SdlMixerBackend::PlayLooped()
{
    // Looping is asked of the mixer: watching for the end is unreliable, as the piece's release tail
    // keeps it reported as playing for a few seconds.
    if (MixerUsable() && music_ != nullptr) Mix_PlayMusic(music_, kLoopForever);
}

void SdlMixerBackend::Stop()
{
    if (MixerUsable() && music_ != nullptr && !CallWithin([] { Mix_HaltMusic(); }, kLongestSoundWait))
        mixerGivenUp_ = true;
}

void SdlMixerBackend::Close() { FreeMusic(); }

bool SdlMixerBackend::WavePlaying() const { return MixerUsable() && Mix_Playing(kWaveChannel) != 0; }

bool SdlMixerBackend::MusicPlaying() const { return MixerUsable() && Mix_PlayingMusic() != 0; }

bool SdlMixerBackend::DeviceReady()
{
    if (deviceTried_) return MixerUsable();
    deviceTried_ = true;
    SilenceFluidSynth();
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

void SdlMixerBackend::WaitForWaveEnd(Uint64 endMs, Uint64 giveUpMs) const
{
    // The mixer lets go of the channel once its last samples are in the output buffer, a little before
    // they are heard, so the wait also lasts the wave's own length from its start.
    while ((WavePlaying() || SDL_GetTicks64() < endMs) && SDL_GetTicks64() < giveUpMs) SDL_Delay(kWaveWaitStepMs);
}

void SdlMixerBackend::FreeMusic()
{
    if (music_ == nullptr) return;
    // The work holds the piece and its bytes, so that it may finish after this object has given it up.
    auto release = [music = music_, bytes = std::move(pieceBytes_)] {
        Mix_HaltMusic();
        Mix_FreeMusic(music);
    };
    music_ = nullptr;
    pieceBytes_.clear();
    if (!CallWithin(std::move(release), kLongestSoundWait)) mixerGivenUp_ = true;
}

}  // namespace corridane
