// The committed sounds: exactly what the sound generator writes, short where the game waits for them,
// alike in loudness, and never clipping when the game mixes them over the music.
#include "ChildProcess.h"
#include "TestFiles.h"
#include "audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace corridane {
namespace {

using namespace std::chrono_literals;

const std::filesystem::path kAssets = CORRIDANE_ASSETS_DIR;
const char* const kEffects[] = {"start.wav", "win.wav", "bomb.wav",    "action.wav",
                                "door.wav",  "key.wav", "retrieve.wav"};

TEST(SoundGenerator, WritesEveryCommittedSoundExactly)
{
    TempFolder folder;
    const ChildOutcome generator = RunProgram({CORRIDANE_SOUNDGEN, folder.Path().string()}, 60s);
    ASSERT_TRUE(generator.finished && generator.exitCode == 0) << generator.stderrStart;

    std::vector<std::string> files(std::begin(kEffects), std::end(kEffects));
    files.push_back("explore.mid");
    for (const std::string& name : files) {
        const std::string committed = ReadBytes(kAssets / name);
        ASSERT_FALSE(committed.empty()) << name;
        EXPECT_TRUE(ReadBytes(folder.Path() / name) == committed)
            << name << " differs from what the generator writes: run corridane-soundgen assets";
    }
}

TEST(SoundLevels, TheSoundsTheGameWaitsForAreShort)
{
    const struct {
        const char* name;
        double mostSeconds;
    } waits[] = {{"start.wav", 1.0}, {"win.wav", 2.0}};
    for (const auto& wait : waits) {
        const MonoWave wave = ReadMonoWave(kAssets / wait.name);
        ASSERT_GT(wave.rate, 0u) << wait.name;
        EXPECT_LE(static_cast<double>(wave.samples.size()) / wave.rate, wait.mostSeconds) << wait.name;
    }
}

// Loudness here is the RMS level of a sound's active part, in dB below full scale: the sound is cut into
// 50 ms blocks, the blocks more than 20 dB below the loudest block are left out as silence or fading tail,
// and the mean square of the rest is taken.
double LoudnessDb(const MonoWave& wave)
{
    const std::size_t block = wave.rate / 20;
    std::vector<double> meanSquares;
    for (std::size_t start = 0; start < wave.samples.size(); start += block) {
        const std::size_t end = std::min(wave.samples.size(), start + block);
        double sum = 0;
        for (std::size_t i = start; i < end; ++i) sum += std::pow(wave.samples[i] / 32768.0, 2);
        meanSquares.push_back(sum / static_cast<double>(end - start));
    }
    const double loudest = *std::ranges::max_element(meanSquares);
    double sum = 0;
    int active = 0;
    for (const double meanSquare : meanSquares) {
        if (meanSquare < loudest / 100) continue;
        sum += meanSquare;
        ++active;
    }
    return 10 * std::log10(sum / active);
}

TEST(SoundLevels, EffectsAreWithinThreeDecibelsOfEachOtherInLoudness)
{
    std::ostringstream table;
    double quietest = 0;
    double loudest = -1000;
    for (const char* name : kEffects) {
        const MonoWave wave = ReadMonoWave(kAssets / name);
        ASSERT_FALSE(wave.samples.empty()) << name;
        const double loudness = LoudnessDb(wave);
        table << name << " " << loudness << " dBFS\n";
        quietest = std::min(quietest, loudness);
        loudest = std::max(loudest, loudness);
    }
    EXPECT_LE(loudest - quietest, 3.0) << table.str();
}

// The mixer's output, 16-bit stereo at the device's rate, as the game plays it.
struct Render {
    std::vector<Sint16> samples;
    std::size_t wanted = 0;
    std::atomic<bool> full{false};
};

void SDLCALL KeepOutput(void* target, Uint8* stream, int length)
{
    auto& render = *static_cast<Render*>(target);
    if (render.full) return;
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    render.samples.insert(render.samples.end(), samples, samples + length / 2);
    if (render.samples.size() >= render.wanted) render.full = true;
}

// The game's wave volume, as SDL2_mixer applies it to a chunk on the wave channel.
int WaveVolume(Mix_Chunk* chunk)
{
    return Mix_Volume(0, -1) * Mix_VolumeChunk(chunk, -1) / MIX_MAX_VOLUME * Mix_MasterVolume(-1) / MIX_MAX_VOLUME;
}

// The music is rendered through the game's own backend, SDL2_mixer and FluidSynth with the soundfont the
// game uses, at the game's volumes; SDL's disk driver (writing to /dev/null with no delay) runs the
// mixer as fast as it can, where the dummy driver would take the piece's full minute. Each effect is
// then added to the loudest second of that output as SDL2_mixer adds a chunk, starting at every 10 ms of
// that second, and the sum must stay below full scale.
class SoundsOverMusic : public testing::Test {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(kDefaultSoundFont)) GTEST_SKIP() << "no General MIDI soundfont installed";
        if (const char* driver = std::getenv("SDL_AUDIODRIVER")) savedDriver = driver;
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        // The disk driver announces itself on standard error at every start.
        SDL_LogGetOutputFunction(&savedLog, &savedLogData);
        SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
    }
    void TearDown() override
    {
        setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
        SDL_LogSetOutputFunction(savedLog, savedLogData);
    }

    std::string savedDriver = "dummy";
    SDL_LogOutputFunction savedLog = nullptr;
    void* savedLogData = nullptr;
};

TEST_F(SoundsOverMusic, NoEffectReachesFullScaleOverTheLoudestSecondOfTheMusic)
{
    SdlMixerBackend backend;
    backend.Open();
    ASSERT_TRUE(backend.Load(kAssets / "explore.mid"));
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    ASSERT_EQ(format, AUDIO_S16SYS);
    ASSERT_EQ(channels, 2);

    // The whole piece, which lasts 69 s, and the start of its repeat.
    Render render;
    const std::size_t second = static_cast<std::size_t>(rate) * 2;
    render.wanted = 75 * second;
    Mix_SetPostMix(KeepOutput, &render);
    backend.PlayLooped();
    const Uint64 giveUp = SDL_GetTicks64() + 60'000;
    while (!render.full && SDL_GetTicks64() < giveUp) SDL_Delay(10);
    Mix_SetPostMix(nullptr, nullptr);
    backend.Stop();
    ASSERT_TRUE(render.full) << "the music was not rendered within a minute";
    const std::vector<Sint16>& music = render.samples;

    std::size_t loudestStart = 0;
    double loudestEnergy = -1;
    for (std::size_t start = 0; start + second <= render.wanted; start += second / 10) {
        double energy = 0;
        for (std::size_t i = start; i < start + second; ++i) energy += static_cast<double>(music[i]) * music[i];
        if (energy > loudestEnergy) loudestEnergy = energy, loudestStart = start;
    }
    ASSERT_GT(loudestEnergy, 0) << "the music is silent";

    for (const char* name : kEffects) {
        Mix_Chunk* chunk = Mix_LoadWAV((kAssets / name).c_str());
        ASSERT_NE(chunk, nullptr) << name;
        const auto* effect = reinterpret_cast<const Sint16*>(chunk->abuf);
        const std::size_t effectSamples = chunk->alen / 2;
        const int volume = WaveVolume(chunk);
        std::size_t clipped = 0;
        for (std::size_t offset = 0; offset < second; offset += second / 100) {
            const std::size_t start = loudestStart + offset;
            for (std::size_t i = 0; i < effectSamples && start + i < music.size(); ++i) {
                const int sum = music[start + i] + effect[i] * volume / MIX_MAX_VOLUME;
                if (sum >= 32767 || sum <= -32767) ++clipped;
            }
        }
        Mix_FreeChunk(chunk);
        EXPECT_EQ(clipped, 0u) << name << " over the music from " << loudestStart / second << " s";
    }
}

}  // namespace
}  // namespace corridane
