// The music on the real mixer across level starts: the soundfont loaded once for the run, the piece
// started from its beginning at every start, and a changed piece taken in again (a damaged one silent).
#include "AudioFakes.h"
#include "TestFiles.h"
#include "audio/AudioSystem.h"
#include "audio/SdlMixerBackend.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace corridane {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Middle C for an eighth of a second, then eight seconds of rest before the end: a start shows as sound at
// once, a piece picked up where it stopped as seconds of silence.
void WriteNoteThenLongRestMidi(const std::filesystem::path& path)
{
    // Format 0, one track, 96 ticks a quarter note (half a second at the default tempo).
    WriteBytes(path, std::string{'M', 'T', 'h',  'd',    0,   0,   0,      6,    0,      0,    0,    1,
                                 0,   96,  'M',  'T',    'r', 'k', 0,      0,    0,      13,   0x00, '\x90',
                                 60,  100, 0x18, '\x80', 60,  0,   '\x8C', 0x00, '\xFF', 0x2F, 0x00});
}

// Listens to what the mixer sends to the device, buffer by buffer, on the mixer's thread.
class Listener {
public:
    Listener() { Mix_SetPostMix(&Listener::Hear, this); }
    ~Listener() { Mix_SetPostMix(nullptr, nullptr); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // Whether a buffer with sound comes out within limit from now.
    bool HearsSoundWithin(std::chrono::milliseconds limit)
    {
        const int before = loudBuffers_;
        return WaitFor([&] { return loudBuffers_ > before; }, limit);
    }

    // Whether, within limit, quiet passes without a buffer with sound.
    bool FallsSilentFor(std::chrono::milliseconds quiet, std::chrono::milliseconds limit)
    {
        int lastLoud = loudBuffers_;
        auto quietSince = Clock::now();
        return WaitFor(
            [&] {
                if (loudBuffers_ != lastLoud) {
                    lastLoud = loudBuffers_;
                    quietSince = Clock::now();
                }
                return Clock::now() - quietSince >= quiet;
            },
            limit);
    }

private:
    template <typename Condition>
    static bool WaitFor(Condition condition, std::chrono::milliseconds limit)
    {
        const auto giveUp = Clock::now() + limit;
        while (!condition()) {
            if (Clock::now() >= giveUp) return false;
            std::this_thread::sleep_for(10ms);
        }
        return true;
    }

    static void SDLCALL Hear(void* data, Uint8* stream, int length)
    {
        const auto* samples = reinterpret_cast<const Sint16*>(stream);
        for (int i = 0; i < length / 2; ++i) {
            if (std::abs(samples[i]) > 1000) {
                ++static_cast<Listener*>(data)->loudBuffers_;
                return;
            }
        }
    }

    std::atomic<int> loudBuffers_{0};
};

class KeptMusic : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!std::filesystem::exists(kDefaultSoundFont)) GTEST_SKIP() << "no General MIDI soundfont installed";
        std::filesystem::copy_file(kDefaultSoundFont, soundFont);
        WriteNoteThenLongRestMidi(piece);
    }

    // Starts the music as a level set-up does and waits for its first sound.
    void StartAndHear()
    {
        audio.StartMusic();
        listener.emplace();
        ASSERT_TRUE(listener->HearsSoundWithin(2s));
    }

    TempFolder folder;
    const std::filesystem::path soundFont = folder.Path() / "font.sf2";
    const std::filesystem::path piece = folder.Path() / "explore.mid";
    FakeSettingsStore store;
    SdlMixerBackend backend{soundFont};
    AudioSystem audio{ProgramFiles(folder.Path()), store, backend, backend};
    std::optional<Listener> listener;  // made once the device is open
};

TEST_F(KeptMusic, EveryStartPlaysThePieceFromItsBeginning)
{
    ASSERT_NO_FATAL_FAILURE(StartAndHear());
    ASSERT_TRUE(listener->FallsSilentFor(300ms, 5s));  // in the long rest after the note

    audio.StopMusic();
    audio.StartMusic();
    EXPECT_TRUE(listener->HearsSoundWithin(1s));
}

// The soundfont loading in the background while the first level starts: whichever comes first, the start
// waits for the load and plays with the synthesizer it made.
TEST_F(KeptMusic, LevelStartRightAfterThePreparationBeganPlaysThePiece)
{
    audio.PrepareMusic();
    ASSERT_NO_FATAL_FAILURE(StartAndHear());
    EXPECT_TRUE(backend.MusicPlaying());
}

TEST_F(KeptMusic, SoundFontIsLoadedOnceForTheRun)
{
    ASSERT_NO_FATAL_FAILURE(StartAndHear());
    // A soundfont read again would now give no instrument, and the next start would be silent.
    WriteBytes(soundFont, "not a soundfont");

    audio.StopMusic();
    audio.StartMusic();
    EXPECT_TRUE(backend.MusicPlaying());
    EXPECT_TRUE(listener->HearsSoundWithin(1s));
}

TEST_F(KeptMusic, ChangedPieceIsCheckedAgainAndADamagedOneStaysSilent)
{
    ASSERT_NO_FATAL_FAILURE(StartAndHear());

    WriteBytes(piece, ReadBytes(piece).substr(0, 20));  // cut short inside its track
    audio.StopMusic();
    audio.StartMusic();
    EXPECT_FALSE(backend.MusicPlaying());

    WriteNoteThenLongRestMidi(piece);
    audio.StartMusic();
    EXPECT_TRUE(backend.MusicPlaying());
    EXPECT_TRUE(listener->HearsSoundWithin(1s));
}

}  // namespace
}  // namespace corridane
