// The SDL2_mixer players on the dummy audio driver: timing of synchronous waves, one wave at a time, and
// silence without a file or a soundfont.
#include "TestFiles.h"
#include "audio/SdlMixerBackend.h"

#include <gtest/gtest.h>

#include <chrono>

namespace corridane {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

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

TEST_F(SdlWaves, SynchronousWaveReturnsWhenItHasEnded)
{
    const auto start = Clock::now();
    backend.Play(shortWave, WaveMode::Sync);

    EXPECT_GE(Clock::now() - start, 300ms);
    EXPECT_FALSE(backend.WavePlaying());
}

TEST_F(SdlWaves, AsynchronousWaveReturnsWhileItPlays)
{
    backend.Play(longWave, WaveMode::Async);

    EXPECT_TRUE(backend.WavePlaying());
}

TEST_F(SdlWaves, EveryRequestStopsTheWaveStillPlaying)
{
    backend.Play(longWave, WaveMode::Async);
    backend.Play(shortWave, WaveMode::Sync);
    EXPECT_FALSE(backend.WavePlaying()) << "the long wave went on under the short one";

    backend.Play(longWave, WaveMode::Async);
    backend.Play(folder.Path() / "missing.wav", WaveMode::Async);
    EXPECT_FALSE(backend.WavePlaying()) << "a request for a missing file left the previous wave playing";
}

TEST_F(SdlWaves, MissingOrUnreadableFilePlaysNothing)
{
    WriteOneNoteMidi(folder.Path() / "not-a-wave.wav");
    for (const char* name : {"missing.wav", "not-a-wave.wav"}) {
        SCOPED_TRACE(name);
        backend.Play(folder.Path() / name, WaveMode::Sync);
        EXPECT_FALSE(backend.WavePlaying());
    }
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

}  // namespace
}  // namespace corridane
