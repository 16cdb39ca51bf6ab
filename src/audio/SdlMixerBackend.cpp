// Wave sounds and MIDI music on SDL2_mixer, with FluidSynth and a General MIDI soundfont for the music.
#include "audio/SdlMixerBackend.h"

#include "audio/CallWithin.h"
#include "audio/MidiCheck.h"

#include <SDL.h>
#include <fluidsynth.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <fstream>
#include <memory>
#include <mutex>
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
constexpr auto kLongestSoundWaitMs = static_cast<Uint64>(kLongestSoundWait.count());

using Bytes = std::vector<std::uint8_t>;

bool FileExists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The whole of a regular file of at most mostBytes, read once so that what is checked is what gets played.
// The music is read at every level start, so the file is read in one piece of its own size; a larger file
// is refused unread.
std::optional<Bytes> ReadWholeFile(const std::filesystem::path& path, std::size_t mostBytes = INT_MAX)
{
    if (!FileExists(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.tellg();
    if (!in || size < 0 || static_cast<std::uintmax_t>(size) > mostBytes) return std::nullopt;
    Bytes bytes(static_cast<std::size_t>(size));
    if (!in.seekg(0) || !in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

SDL_RWops* ReaderOf(const Bytes& bytes)
{
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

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

// The synthesizer's gain: the loudness the mixer's own MIDI player gave the music at full volume.
constexpr float kMusicGain = 1.2F;

// FluidSynth reports every fault of a piece or a soundfont on standard error, over and over for a piece
// it cannot play; the game reports no sound failure at all. Its log functions are global: they are set once
// per process, before any synthesizer is made, so that no thread making one reads them while they change.
void SilenceFluidSynth()
{
    static const bool silenced = [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, nullptr, nullptr);
        return true;
    }();
    static_cast<void>(silenced);
}

}  // namespace

// FluidSynth's objects: the settings and the synthesizer with its soundfont, made once, and the player of
// the piece. Once hooked to the mixer's music stream the synthesizer and the player belong to the mixer's
// thread, which renders them; the game's thread only asks for a start from the piece's first tick or for
// silence, and never waits for the mixer to do either.
struct SdlMixerBackend::Synth {
    using Piece = std::shared_ptr<const Bytes>;

    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;  // the mixer's thread's, once hooked
    int rate = 0;                      // the sample rate the synthesizer renders at
    int channels = 0;                  // of the device: the synthesizer fills the first two of each frame
    bool hooked = false;               // whether the mixer renders into its music stream through Render

    std::atomic<bool> playing{false};  // false: the music stream stays silent and the player stands still
    std::mutex startLock;              // guards the two start requests below
    Piece pieceToStart;                // the piece of the latest start request
    unsigned startsAsked = 0;          // how many starts the game's thread has asked for
    unsigned startsMade = 0;           // how many of them the mixer's thread has made

    Synth() = default;
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;
    ~Synth()
    {
        if (player != nullptr) delete_fluid_player(player);
        if (synth != nullptr) delete_fluid_synth(synth);
        if (settings != nullptr) delete_fluid_settings(settings);
    }

    // The settings of a synthesizer rendering at rate, or none. Made on the game's thread: FluidSynth asks
    // SDL for its audio devices as it makes them, which must not overlap the opening of the device.
    static std::unique_ptr<Synth> WithSettings(int rate)
    {
        auto made = std::make_unique<Synth>();
        made->rate = rate;
        made->settings = new_fluid_settings();
        if (made->settings == nullptr) return nullptr;
        fluid_settings_setnum(made->settings, "synth.sample-rate", rate);
        return made;
    }

    // Makes the synthesizer and loads the soundfont into it; false when either fails. Touches nothing but
    // this object's own, so it may run on a thread of its own.
    bool LoadSoundFont(const std::filesystem::path& soundFont)
    {
        synth = new_fluid_synth(settings);
        if (synth == nullptr || fluid_synth_sfload(synth, soundFont.c_str(), 1) == FLUID_FAILED) return false;
        fluid_synth_set_gain(synth, kMusicGain);
        return true;
    }

    // Asks for piece to start from its first tick, looping; returns at once.
    void Start(Piece piece)
    {
        {
            const std::lock_guard lock(startLock);
            pieceToStart = std::move(piece);
            ++startsAsked;
        }
        playing = true;
    }

    // The mixer's music hook: fills the stream (16-bit frames of channels samples, silent on entry) with
    // the synthesizer's next samples, which also moves the player on. A start asked for is made first; while
    // the request is being written the stream stays silent, so no sample of the previous piece slips out.
    static void SDLCALL Render(void* data, Uint8* stream, int length)
    {
        auto& self = *static_cast<Synth*>(data);
        if (!self.playing) return;
        std::unique_lock lock(self.startLock, std::try_to_lock);
        if (!lock.owns_lock()) return;
        if (self.startsMade != self.startsAsked) {
            self.startsMade = self.startsAsked;
            const Piece piece = self.pieceToStart;
            lock.unlock();
            self.StartFromFirstTick(*piece);
        } else {
            lock.unlock();
        }
        const int frames = length / (self.channels * static_cast<int>(sizeof(Sint16)));
        fluid_synth_write_s16(self.synth, frames, stream, 0, self.channels, stream, 1, self.channels);
    }

    // On the mixer's thread: every voice off and every channel as when made, and a new player, which begins
    // at the piece's first tick. Looping is asked of the player: watching for the end is unreliable, as the
    // piece's release tail keeps sounding for a few seconds.
    void StartFromFirstTick(const Bytes& piece)
    {
        fluid_synth_system_reset(synth);
        if (player != nullptr) delete_fluid_player(player);
        player = new_fluid_player(synth);
        if (player == nullptr || fluid_player_add_mem(player, piece.data(), piece.size()) != FLUID_OK) return;
        fluid_player_set_loop(player, kLoopForever);
        fluid_player_play(player);
    }
};

SdlMixerBackend::SdlMixerBackend(std::filesystem::path soundFont) : soundFont_(std::move(soundFont)) {}

SdlMixerBackend::~SdlMixerBackend()
{
    // A mixer that was given up may never answer again: it is left as it is.
    if (!MixerUsable()) return;
    StopWave();
    UnhookSynth();
    if (mixerGivenUp_) return;
    synth_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerBackend::Play(const std::filesystem::path& path, WaveMode mode)
{
    if (!DeviceReady()) return 0;
    StopWave();
    const std::optional<Bytes> file = ReadWholeFile(path);
    if (!file) return 0;
    const std::optional<double> seconds = DecodedSeconds(*file);
    if (!seconds || *seconds * 1000 > static_cast<double>(kLongestSoundWaitMs)) return 0;
    wave_ = Mix_LoadWAV_RW(ReaderOf(*file), 1);
    if (wave_ == nullptr) return 0;
    if (Mix_PlayChannel(kWaveChannel, wave_, 0) < 0) return 0;
    // Never longer than the longest sound waited for, which fits an int many times over.
    return mode == WaveMode::Sync ? static_cast<int>(std::min(WaveLengthMs(), kLongestSoundWaitMs)) : 0;
}

void SdlMixerBackend::Prepare()
{
    // The synthesizer is made for the rate the device is asked for, which it nearly always gets.
    if (synth_ || preparedSynth_.valid() || (deviceTried_ && !MixerUsable()) || !FileExists(soundFont_)) return;
    SilenceFluidSynth();
    std::unique_ptr<Synth> made = Synth::WithSettings(kSampleRate);
    if (!made) return;
    try {
        preparedSynth_ = std::async(std::launch::async, [made = std::move(made), soundFont = soundFont_]() mutable {
            // Named so that a look at the process's threads shows the load under way.
            pthread_setname_np(pthread_self(), "soundfont");
            return made->LoadSoundFont(soundFont) ? std::move(made) : nullptr;
        });
    } catch (const std::system_error&) {
        // No thread to be had: the first piece loads the soundfont itself, as without Prepare.
    }
}

void SdlMixerBackend::Open()
{
    DeviceReady();
}

bool SdlMixerBackend::Load(const std::filesystem::path& path)
{
    // FluidSynth accepts a missing soundfont and then plays silence, so its absence is a failure here.
    if (!FileExists(soundFont_) || !DeviceReady()) return false;
    std::optional<Bytes> bytes = ReadWholeFile(path, kMostMidiBytes);
    if (!bytes) return false;
    // Only a changed file is checked and taken in; the piece kept from before has passed the check.
    const bool unchanged = piece_ && *bytes == *piece_;
    if (!unchanged && !IsPlayableMidi(*bytes)) return false;
    if (!SynthReady()) return false;
    Stop();  // the piece playing stops, as the loaded one takes its place
    if (!unchanged) piece_ = std::make_shared<const Bytes>(std::move(*bytes));
    pieceLoaded_ = true;
    return true;
}

void SdlMixerBackend::PlayLooped()
{
    if (!MixerUsable() || !pieceLoaded_ || !synth_) return;
    if (!synth_->hooked) {
        Mix_HookMusic(&Synth::Render, synth_.get());
        synth_->hooked = true;
    }
    synth_->Start(piece_);
}

void SdlMixerBackend::Stop()
{
    if (MixerUsable() && synth_) synth_->playing = false;
}

void SdlMixerBackend::Close()
{
    Stop();
    pieceLoaded_ = false;  // its bytes stay, so that loading the same file again costs no new check
}

bool SdlMixerBackend::WavePlaying() const
{
    return MixerUsable() && Mix_Playing(kWaveChannel) != 0;
}

bool SdlMixerBackend::MusicPlaying() const
{
    return MixerUsable() && synth_ && synth_->playing;
}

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
    const Uint64 bytesPerSecond =
        static_cast<Uint64>(rate) * static_cast<Uint64>(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
    // Rounded up, and a millisecond more for the clock's whole milliseconds, so the wait is never short.
    return (static_cast<Uint64>(wave_->alen) * 1000 + bytesPerSecond - 1) / bytesPerSecond + 1;
}

bool SdlMixerBackend::SynthReady()
{
    if (synth_) return true;
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // The synthesizer writes 16-bit samples, the device's format, into a left and a right channel.
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS || channels < 2) return false;
    std::unique_ptr<Synth> made = TakePreparedSynth(rate);
    if (!made) {
        made = Synth::WithSettings(rate);
        if (!made || !made->LoadSoundFont(soundFont_)) return false;
    }
    made->channels = channels;
    synth_ = std::move(made);
    return true;
}

std::unique_ptr<SdlMixerBackend::Synth> SdlMixerBackend::TakePreparedSynth(int rate)
{
    if (!preparedSynth_.valid()) return nullptr;
    std::unique_ptr<Synth> prepared = preparedSynth_.get();
    if (!prepared || prepared->rate != rate) return nullptr;
    return prepared;
}

void SdlMixerBackend::UnhookSynth()
{
    if (!synth_ || !synth_->hooked) return;
    synth_->playing = false;
    if (!CallWithin([] { Mix_HookMusic(nullptr, nullptr); }, kLongestSoundWait)) {
        // The mixer's thread may still be inside the synthesizer: it is left to it, never freed.
        mixerGivenUp_ = true;
        static_cast<void>(synth_.release());
        return;
    }
    synth_->hooked = false;
}

}  // namespace corridane
