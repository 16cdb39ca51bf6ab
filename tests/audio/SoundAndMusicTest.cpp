// Which wave and music requests reach the players, gated by the two options.
#include "AudioFakes.h"
#include "audio/AudioSystem.h"
#include "audio/modMidiEngine.h"

#include <gtest/gtest.h>

namespace corridane {
namespace {

class SoundAndMusic : public testing::Test {
protected:
    void SwitchSoundsOff() { audio.mnuSounds_Click(); }
    // Switching Music off itself calls Stop on the player, so the record is cleared to leave only
    // the calls the test makes afterwards.
    void SwitchMusicOff()
    {
        audio.mnuMusic_Click();
        midi.calls.clear();
    }

    FakeSettingsStore store;
    FakeWavePlayer wave;
    FakeMidiPlayer midi;
    AudioSystem audio{ProgramFiles("game"), store, wave, midi};
    // Built with filesystem::path so the separator matches the one AudioSystem uses to find
    // explore.mid in the program folder.
    const std::string piece = (std::filesystem::path("game") / "explore.mid").string();
};

// PlayWave always asks for Async and is dropped while Sounds is off, so door.wav never reaches the
// player.
TEST_F(SoundAndMusic, PlayWaveStartsAsynchronouslyOnlyWithSoundsOn)
{
    audio.PlayWave("game/key.wav");
    SwitchSoundsOff();
    audio.PlayWave("game/door.wav");

    EXPECT_EQ(wave.calls, (std::vector<WaveCall>{{"game/key.wav", WaveMode::Async}}));
}

// Sound().PlayWaveFile bypasses the option check and passes the caller's mode through unchanged.
TEST_F(SoundAndMusic, DirectWaveRequestKeepsItsModeWhateverTheOption)
{
    SwitchSoundsOff();  // the caller tests the option before asking
    audio.Sound().PlayWaveFile("game/start.wav", WaveMode::Sync);

    EXPECT_EQ(wave.calls, (std::vector<WaveCall>{{"game/start.wav", WaveMode::Sync}}));
}

TEST_F(SoundAndMusic, StartMusicClosesOpensLoadsAndPlaysThePiece)
{
    audio.Sound().StartMusic();

    EXPECT_EQ(midi.calls, (std::vector<std::string>{"Close", "Open", "Load " + piece, "PlayLooped"}));
}

// With Load failing, the start sequence ends before PlayLooped, so nothing is asked to play.
TEST_F(SoundAndMusic, PieceThatCannotBeLoadedEndsStartMusicBeforePlaying)
{
    midi.loadSucceeds = false;
    audio.Sound().StartMusic();

    EXPECT_EQ(midi.calls, (std::vector<std::string>{"Close", "Open", "Load " + piece}));
}

// StartMusic and CloseMusic are gated by the Music option, while StopMusic always gets through.
TEST_F(SoundAndMusic, WithMusicOffOnlyStopMusicReachesThePlayer)
{
    SwitchMusicOff();

    audio.StartMusic();
    audio.CloseMusic();
    audio.StopMusic();

    EXPECT_EQ(midi.calls, std::vector<std::string>{"Stop"});
}

TEST_F(SoundAndMusic, MusicIsPreparedAheadOnlyWhileMusicIsOn)
{
    audio.PrepareMusic();
    EXPECT_EQ(midi.calls, std::vector<std::string>{"Prepare"});

    SwitchMusicOff();
    audio.PrepareMusic();
    EXPECT_TRUE(midi.calls.empty()) << "the soundfont would load with Music off";
}

TEST_F(SoundAndMusic, CloseMusicWithMusicOnClosesThePlayer)
{
    audio.StopMusic();
    audio.CloseMusic();

    EXPECT_EQ(midi.calls, (std::vector<std::string>{"Stop", "Close"}));
}

// Options and modMidiEngine are built directly here, without AudioSystem; with loadSucceeds false,
// any Load reaching the fake would fail, so a true result from LoadMusic shows the call was
// skipped.
TEST(MusicRoutines, GatedRoutinesDoNothingWithMusicOff)
{
    FakeSettingsStore store;
    store.values[{"Options", "Enable Music"}] = "False";
    Options options(store);
    options.ReadOptions();
    FakeMidiPlayer midi;
    midi.loadSucceeds = false;
    modMidiEngine engine(options, midi, ProgramFiles("game"));

    engine.InitMusic();
    EXPECT_TRUE(engine.LoadMusic("game/explore.mid"));  // skipped, so not a failure
    engine.PlayMusic();
    engine.CloseMusic();

    EXPECT_TRUE(midi.calls.empty());
}

}  // namespace
}  // namespace corridane
