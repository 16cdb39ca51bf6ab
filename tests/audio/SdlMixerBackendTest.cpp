// The SDL2_mixer players on the dummy audio driver: timing of synchronous waves, one wave at a time, and
// silence without a file or a soundfont.
#include "AudioFakes.h"
#include "TestFiles.h"
#include "audio/AudioSystem.h"
#include "audio/SdlMixerBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>

namespace corridane {
namespace {

using namespace std::chrono_literals;

// These tests play on SDL's dummy driver, which keeps real time, also when the program is run by hand:
// never on the speakers, and the same with or without a sound card.
class DummyAudioDriver : public testing::Environment {
public:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

const testing::Environment* const kDummyAudioDriver = testing::AddGlobalTestEnvironment(new DummyAudioDriver);

class SdlWaves : public testing::Test {
protected:
    void SetUp() override
    {
        WriteToneWave(shortWave, 300ms);
        WriteToneWave(longWave, 3s);
    }

    TempFolder folder;
    const std::filesystem::path shortWave = folder.Path() / "short.wav";
    const std::filesystem::path longWave = folder.Path() / "long.wav";
    SdlMixerBackend backend;
};

TEST_F(SdlWaves, SynchronousWaveTellsHowLongItPlays)
{
    const int lengthMs = backend.Play(shortWave, WaveMode::Sync);

    EXPECT_GE(lengthMs, 300);
    EXPECT_LT(lengthMs, 400);
    EXPECT_TRUE(backend.WavePlaying()) << "the request waited for the sound";
    std::this_thread::sleep_for(std::chrono::milliseconds(lengthMs) + 300ms);
    EXPECT_FALSE(backend.WavePlaying()) << "the sound lasted longer than it said";
}

TEST_F(SdlWaves, AsynchronousWaveReturnsWhileItPlays)
{
    backend.Play(longWave, WaveMode::Async);

    EXPECT_TRUE(backend.WavePlaying());
}

TEST_F(SdlWaves, EveryRequestStopsTheWaveStillPlaying)
{
    backend.Play(longWave, WaveMode::Async);
    std::this_thread::sleep_for(std::chrono::milliseconds(backend.Play(shortWave, WaveMode::Sync)) + 300ms);
    EXPECT_FALSE(backend.WavePlaying()) << "the long wave went on under the short one";

    backend.Play(longWave, WaveMode::Async);
    backend.Play(folder.Path() / "missing.wav", WaveMode::Async);
    EXPECT_FALSE(backend.WavePlaying()) << "a request for a missing file left the previous wave playing";
}

TEST_F(SdlWaves, MissingOrUnreadableFilePlaysNothing)
{
    std::ofstream(folder.Path() / "not-a-wave.wav") << "RIFF but nothing a player could read";
    for (const char* name : {"missing.wav", "not-a-wave.wav"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(backend.Play(folder.Path() / name, WaveMode::Sync), 0);
        EXPECT_FALSE(backend.WavePlaying());
    }
}

// A damaged header can stretch a short wave to minutes: here the same 0.3 s of samples, claimed at a lower
// rate. A wave that lasts over 10 s once decoded is damaged and plays nothing.
struct ClaimedRate {
    const char* name;
    std::uint32_t rate;
    bool plays;
};

void PrintTo(const ClaimedRate& claimed, std::ostream* out)
{
    *out << claimed.name;
}

class SdlWaveLength : public testing::TestWithParam<ClaimedRate> {
protected:
    TempFolder folder;
    const std::filesystem::path wave = folder.Path() / "stretched.wav";
    SdlMixerBackend backend;
};

TEST_P(SdlWaveLength, WaveOverTenSecondsPlaysNothing)
{
    WriteToneWave(wave, 300ms, GetParam().rate);
    backend.Play(wave, WaveMode::Async);

    EXPECT_EQ(backend.WavePlaying(), GetParam().plays);
}

INSTANTIATE_TEST_SUITE_P(Lengths, SdlWaveLength,
                         testing::Values(ClaimedRate{"NineAndAHalfSeconds", 696, true},
                                         ClaimedRate{"TenAndAHalfSeconds", 630, false}),
                         [](const testing::TestParamInfo<ClaimedRate>& info) { return info.param.name; });

TEST_F(SdlWaveLength, SynchronousWaveWithItsRateDamagedTo220HzAsksForNoWait)
{
    WriteToneWave(wave, 300ms, 220);  // 30 s once decoded

    EXPECT_EQ(backend.Play(wave, WaveMode::Sync), 0);
    EXPECT_FALSE(backend.WavePlaying());
}

class SdlMusic : public testing::Test {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(kDefaultSoundFont)) GTEST_SKIP() << "no General MIDI soundfont installed";
        WriteOneNoteMidi(piece);
    }

    TempFolder folder;
    const std::filesystem::path piece = folder.Path() / "piece.mid";
    SdlMixerBackend backend;
};

TEST_F(SdlMusic, LoadedPiecePlaysUntilStopped)
{
    backend.Open();
    ASSERT_TRUE(backend.Load(piece));
    backend.PlayLooped();
    EXPECT_TRUE(backend.MusicPlaying());

    backend.Stop();
    EXPECT_FALSE(backend.MusicPlaying());
}

TEST_F(SdlMusic, FailedLoadKeepsThePreviousPiece)
{
    ASSERT_TRUE(backend.Load(piece));
    EXPECT_FALSE(backend.Load(folder.Path() / "missing.mid"));

    backend.PlayLooped();
    EXPECT_TRUE(backend.MusicPlaying());
}

TEST_F(SdlMusic, CloseStopsAndForgetsThePiece)
{
    ASSERT_TRUE(backend.Load(piece));
    backend.PlayLooped();
    backend.Close();
    EXPECT_FALSE(backend.MusicPlaying());

    backend.PlayLooped();
    EXPECT_FALSE(backend.MusicPlaying());
}

TEST(SdlMusicWithoutSoundFont, PieceIsNotLoadedAndNothingPlays)
{
    TempFolder folder;
    const auto piece = folder.Path() / "piece.mid";
    WriteOneNoteMidi(piece);
    SdlMixerBackend backend(folder.Path() / "missing.sf2");

    backend.Open();
    EXPECT_FALSE(backend.Load(piece));
    backend.PlayLooped();
    EXPECT_FALSE(backend.MusicPlaying());
}

// A soundfont that cannot be used stays silent whether or not it was loaded ahead in the background, at the
// first level start and at the next.
struct BrokenSoundFont {
    const char* name;
    const char* bytes;  // none: the file is missing
};

void PrintTo(const BrokenSoundFont& font, std::ostream* out)
{
    *out << font.name;
}

class SdlMusicWithBrokenSoundFont : public testing::TestWithParam<BrokenSoundFont> {};

TEST_P(SdlMusicWithBrokenSoundFont, NoPieceLoadsWhetherPreparedOrNot)
{
    TempFolder folder;
    const auto piece = folder.Path() / "piece.mid";
    const auto soundFont = folder.Path() / "font.sf2";
    WriteOneNoteMidi(piece);
    if (GetParam().bytes != nullptr) WriteBytes(soundFont, GetParam().bytes);

    for (const bool prepared : {false, true}) {
        SCOPED_TRACE(prepared ? "prepared" : "not prepared");
        SdlMixerBackend backend(soundFont);
        if (prepared) backend.Prepare();
        for (int start = 0; start < 2; ++start) {
            backend.Open();
            EXPECT_FALSE(backend.Load(piece));
            backend.PlayLooped();
            EXPECT_FALSE(backend.MusicPlaying());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, SdlMusicWithBrokenSoundFont,
                         testing::Values(BrokenSoundFont{"Missing", nullptr},
                                         BrokenSoundFont{"Damaged", "RIFF, and nothing a synthesizer could read"}),
                         [](const testing::TestParamInfo<BrokenSoundFont>& info) { return info.param.name; });

TEST(SdlAudioSystem, GameRequestsReachTheDevice)
{
    TempFolder folder;
    WriteToneWave(folder.Path() / "start.wav", 200ms);
    FakeSettingsStore store;
    AudioSystem audio(ProgramFiles(folder.Path()), store);

    audio.StartMusic();  // no explore.mid in the folder: silently no music

    EXPECT_GE(audio.Sound().PlayWaveFile(folder.Path() / "start.wav", WaveMode::Sync), 200);
}

// Opening the device must leave Ctrl+C and SIGTERM to the program: SDL would otherwise catch them into
// quit events that nothing here reads, and the game could no longer be ended by a signal.
TEST(SdlDevice, OpeningTheDeviceLeavesTheTerminationSignalsAlone)
{
    struct sigaction interruptBefore {
    }, terminateBefore{};
    ASSERT_EQ(sigaction(SIGINT, nullptr, &interruptBefore), 0);
    ASSERT_EQ(sigaction(SIGTERM, nullptr, &terminateBefore), 0);

    TempFolder folder;
    WriteToneWave(folder.Path() / "tone.wav", 1s);
    SdlMixerBackend backend;
    backend.Play(folder.Path() / "tone.wav", WaveMode::Async);
    ASSERT_TRUE(backend.WavePlaying()) << "the device did not open";

    struct sigaction interruptAfter {
    }, terminateAfter{};
    ASSERT_EQ(sigaction(SIGINT, nullptr, &interruptAfter), 0);
    ASSERT_EQ(sigaction(SIGTERM, nullptr, &terminateAfter), 0);
    EXPECT_EQ(interruptAfter.sa_handler, interruptBefore.sa_handler);
    EXPECT_EQ(terminateAfter.sa_handler, terminateBefore.sa_handler);
}

// Runs with an audio driver that does not exist, as on a machine without a sound card.
class SdlWithoutDevice : public testing::Test {
protected:
    void SetUp() override
    {
        if (const char* driver = std::getenv("SDL_AUDIODRIVER")) savedDriver = driver;
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        WriteToneWave(wave, 300ms);
        WriteOneNoteMidi(piece);
    }
    void TearDown() override { setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1); }

    std::string savedDriver = "dummy";
    TempFolder folder;
    const std::filesystem::path wave = folder.Path() / "tone.wav";
    const std::filesystem::path piece = folder.Path() / "piece.mid";
};

TEST_F(SdlWithoutDevice, EveryRequestIsSilentAndNothingWaits)
{
    SdlMixerBackend backend;

    backend.Play(wave, WaveMode::Sync);
    EXPECT_FALSE(backend.WavePlaying());

    backend.Open();
    EXPECT_FALSE(backend.Load(piece));
    backend.PlayLooped();
    backend.Stop();
    backend.Close();
    EXPECT_FALSE(backend.MusicPlaying());
}

}  // namespace
}  // namespace corridane
