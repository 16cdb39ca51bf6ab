// The game's sounds through the audio layer itself: a short level that makes every sound of play, with
// Sounds on and with Sounds off, and the waves that reach the player.
#include "AudioFakes.h"
#include "GameFixture.h"
#include "TestFiles.h"
#include "audio/AudioSystem.h"
#include "game/HeadlessServices.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace corridane {
namespace {

// One run of the level: the stored option and the waves expected, in order.
struct SoundsCase {
    const char* name;
    std::optional<std::string> storedSounds;  // the stored "Enable Sounds", nothing when absent
    std::vector<WaveCall> expected;           // by file name
};

void PrintTo(const SoundsCase& soundsCase, std::ostream* out)
{
    *out << soundsCase.name;
}

class GameSounds : public testing::TestWithParam<SoundsCase> {
protected:
    void SetUp() override
    {
        // Take the blue key, open the blue door, push the box, take the Explosive, set off a bomb, win.
        gametest::WriteLevel(folder.Path() / "Maze1.mze", {"##########", "#SbBx.####", "###*....E#", "##########"});
        // The SoundsOn case stores nothing, so it expects sounds on when the option is absent;
        // ReadOptions must run after the store is filled.
        if (GetParam().storedSounds) store.values[{"Options", "Enable Sounds"}] = *GetParam().storedSounds;
        audio.ReadOptions();
        window.InputAnswer = "1";
    }

    void Press(const std::vector<PlayInput>& keys)
    {
        for (const PlayInput key : keys) logic.Form_KeyDown(key);
    }

    // Members are built in declaration order, and later ones hold references to earlier ones
    // (audio to the store and fakes, view to surface and sheets, logic to game, view, window and
    // audio), so this order must stay.
    TempFolder folder;
    FakeSettingsStore store;
    FakeWavePlayer wave;
    FakeMidiPlayer midi;
    AudioSystem audio{ProgramFiles(folder.Path()), store, wave, midi};
    modGame game{folder.Path()};
    Surface surface{GameView::Width, GameView::Height};
    SpriteSheets sheets;
    GameView view{surface, sheets};
    HeadlessServices window;
    // window stands in for three of the four services; the sound service comes from the audio
    // layer, so every request passes its options check.
    fGame logic{game, view, GameServices{window, window, audio.Sound(), window}};
};

TEST_P(GameSounds, LevelRequestsEverySoundOnlyWithSoundsOn)
{
    // The level must be playing before any key is pressed, hence the hard assert.
    logic.mnuSelect_Click();
    ASSERT_EQ(logic.State.blnPlaying, True16);
    Press({PlayInput::Right, PlayInput::Right, PlayInput::Right, PlayInput::Right, PlayInput::Right, PlayInput::Down,
           PlayInput::Down, PlayInput::Space});
    // Ticks the bomb timer until the fuse runs out, capped at twice the fuse so a fuse that never
    // reaches zero cannot hang the test.
    for (int tick = 0; tick < 2 * fGame::BombFuseFrames && logic.State.bombFuse > 0; ++tick) logic.tmrBomb_Timer();
    Press({PlayInput::Right, PlayInput::Right, PlayInput::Right, PlayInput::Right, PlayInput::Right});

    EXPECT_EQ(logic.State.blnPlaying, False16) << "the level was not won";
    EXPECT_EQ(game.Maze.At(5, 1), CellCode::MoveableBox) << "the box was not pushed";
    std::vector<WaveCall> heard;
    // Paths are made relative to the temporary folder so they compare with the bare file names
    // expected.
    for (const WaveCall& call : wave.calls) heard.push_back({call.path.lexically_relative(folder.Path()), call.mode});
    // Order and mode both count: start and win are Sync, the rest Async; with Sounds off no wave
    // at all may be requested.
    EXPECT_EQ(heard, GetParam().expected);
}

// Each case's name becomes the test's name.
INSTANTIATE_TEST_SUITE_P(Options, GameSounds,
                         testing::Values(SoundsCase{"SoundsOn",
                                                    std::nullopt,
                                                    {{"start.wav", WaveMode::Sync},
                                                     {"key.wav", WaveMode::Async},
                                                     {"door.wav", WaveMode::Async},
                                                     {"action.wav", WaveMode::Async},
                                                     {"retrieve.wav", WaveMode::Async},
                                                     {"bomb.wav", WaveMode::Async},
                                                     {"win.wav", WaveMode::Sync}}},
                                         SoundsCase{"SoundsOff", "False", {}}),
                         [](const testing::TestParamInfo<SoundsCase>& info) { return info.param.name; });

}  // namespace
}  // namespace corridane
