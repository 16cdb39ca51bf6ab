// Reading and switching the Sounds and Music options, and Watch best's pace, through the settings store.
#include "AudioFakes.h"
#include "audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace corridane {
namespace {

// One case of the reading test: name labels the test instance and its printout, text is what the
// store holds under the key, and on is the check mark that text must produce.
struct StoredOption {
    std::string name;
    std::optional<std::string> text;  // nothing: the key is absent
    bool on;
};

// googletest prints a parameter through this in failure messages and test lists, so a failing case
// shows only its short name.
void PrintTo(const StoredOption& option, std::ostream* out)
{
    *out << option.name;
}

class OptionReading : public testing::TestWithParam<StoredOption> {};

// Each text is stored under one key at a time, the other key absent, so a mix-up of the two keys shows.
TEST_P(OptionReading, StoredTextSetsItsOwnCheckMarkOnly)
{
    // Every pass builds a fresh store, players and AudioSystem, so the first key's text can never
    // leak into the reading of the second.
    for (const char* key : {"Enable Sounds", "Enable Music"}) {
        SCOPED_TRACE(key);
        FakeSettingsStore store;
        // The Absent case writes nothing, which leaves the key missing from the store.
        if (GetParam().text) store.values[{"Options", key}] = *GetParam().text;
        FakeWavePlayer wave;
        FakeMidiPlayer midi;
        AudioSystem audio(ProgramFiles("game"), store, wave, midi);

        audio.ReadOptions();

        // The key left unwritten must keep its default of true; with "0" under "Enable Music", for
        // example, Sounds stays true and Music reads false.
        const bool soundsKey = std::string(key) == "Enable Sounds";
        EXPECT_EQ(audio.SoundsChecked(), soundsKey ? GetParam().on : true);
        EXPECT_EQ(audio.MusicChecked(), soundsKey ? true : GetParam().on);
    }
}

// As the expectations set it, off is "false" in any letter case or any text equal to zero, even
// with blanks or a fraction (" 0 ", "0.0"); every other text, including "-1", "junk" and "", reads
// as on.
INSTANTIATE_TEST_SUITE_P(Texts, OptionReading,
                         testing::Values(StoredOption{"Absent", std::nullopt, true}, StoredOption{"True", "True", true},
                                         StoredOption{"LowerFalse", "false", false},
                                         StoredOption{"UpperFalse", "FALSE", false}, StoredOption{"Zero", "0", false},
                                         StoredOption{"One", "1", true}, StoredOption{"MinusOne", "-1", true},
                                         StoredOption{"ZeroAmongBlanks", " 0 ", false},
                                         StoredOption{"ZeroWithFraction", "0.0", false},
                                         StoredOption{"Junk", "junk", true}, StoredOption{"Empty", "", true}),
                         [](const testing::TestParamInfo<StoredOption>& info) { return info.param.name; });

// Both clicks turn the marks off and write "False"; clearing values and writes afterwards means an
// empty store must bring both marks back to true, and any write then comes from ReadOptions alone.
TEST(OptionReadingSteps, ReadingWritesNothingAndReplacesEarlierMarks)
{
    FakeSettingsStore store;
    FakeWavePlayer wave;
    FakeMidiPlayer midi;
    AudioSystem audio(ProgramFiles("game"), store, wave, midi);
    audio.mnuSounds_Click();
    audio.mnuMusic_Click();
    store.values.clear();
    store.writes.clear();

    audio.ReadOptions();

    EXPECT_TRUE(audio.SoundsChecked());
    EXPECT_TRUE(audio.MusicChecked());
    EXPECT_TRUE(store.writes.empty());
}

// The members are built in declaration order, so the fakes exist before audio takes them; each
// test gets its own store, with both marks on because ReadOptions is never called.
class OptionSwitching : public testing::Test {
protected:
    FakeSettingsStore store;
    FakeWavePlayer wave;
    FakeMidiPlayer midi;
    AudioSystem audio{ProgramFiles("game"), store, wave, midi};
};

// From the default of on, the first click writes "False" and the second "True", both under the
// Sounds key only.
TEST_F(OptionSwitching, SoundsClickInvertsAndWritesOnlyItsKey)
{
    audio.mnuSounds_Click();
    EXPECT_FALSE(audio.SoundsChecked());
    EXPECT_TRUE(audio.MusicChecked());
    audio.mnuSounds_Click();
    EXPECT_TRUE(audio.SoundsChecked());

    const std::vector<FakeSettingsStore::Entry> expected{{"Options", "Enable Sounds", "False"},
                                                         {"Options", "Enable Sounds", "True"}};
    EXPECT_EQ(store.writes, expected);
    // Switching Sounds must never reach the MIDI player.
    EXPECT_TRUE(midi.calls.empty());
}

TEST_F(OptionSwitching, MusicOffStopsThePieceAndMusicOnStartsNothing)
{
    audio.mnuMusic_Click();
    EXPECT_FALSE(audio.MusicChecked());
    EXPECT_EQ(midi.calls, std::vector<std::string>{"Stop"});

    audio.mnuMusic_Click();
    EXPECT_TRUE(audio.MusicChecked());
    // Only got ready, so that the next level start does not wait for the soundfont: nothing plays.
    EXPECT_EQ(midi.calls, (std::vector<std::string>{"Stop", "Prepare"}));

    const std::vector<FakeSettingsStore::Entry> expected{{"Options", "Enable Music", "False"},
                                                         {"Options", "Enable Music", "True"}};
    EXPECT_EQ(store.writes, expected);
}

// The second AudioSystem shares the first one's store, so its reading sees the "False" texts both
// clicks wrote.
TEST_F(OptionSwitching, SwitchSurvivesTheNextReading)
{
    audio.mnuSounds_Click();
    audio.mnuMusic_Click();

    AudioSystem reopened(ProgramFiles("game"), store, wave, midi);
    reopened.ReadOptions();

    EXPECT_FALSE(reopened.SoundsChecked());
    EXPECT_FALSE(reopened.MusicChecked());
}

// Watch best's pace: a whole number of steps a second within 2 to 60, or the default of 10.
TEST(WatchPaceOption, AStoredPaceIsReadWhenItIsAWholeNumberWithinItsBounds)
{
    // Both bounds are kept ("2" and "60"), blanks around a number are allowed, and a number out of
    // bounds ("1", "61", "-5") falls back to 10 instead of being held at a bound.
    const std::vector<std::pair<std::optional<std::string>, int>> cases{
        {std::nullopt, 10}, {"20", 20}, {" 30 ", 30}, {"2", 2},     {"60", 60}, {"1", 10},
        {"61", 10},         {"-5", 10}, {"12.5", 10}, {"fast", 10}, {"", 10}};
    for (const auto& [text, pace] : cases) {
        SCOPED_TRACE(text.value_or("(absent)"));
        FakeSettingsStore store;
        if (text) store.values[{"Options", "Watch Pace"}] = *text;
        FakeWavePlayer wave;
        FakeMidiPlayer midi;
        AudioSystem audio(ProgramFiles("game"), store, wave, midi);
        audio.ReadOptions();
        EXPECT_EQ(audio.WatchPace(), pace);
    }
}

// The second SetWatchPace(20) changes nothing and writes nothing; 500 is held at 60 and 0 at 2, so
// three writes follow in order, and the last, "2", is what a new reading finds.
TEST_F(OptionSwitching, APaceIsHeldWithinItsBoundsWrittenWhenItChangesAndReadAgain)
{
    audio.SetWatchPace(20);
    audio.SetWatchPace(20);
    audio.SetWatchPace(500);
    audio.SetWatchPace(0);
    EXPECT_EQ(audio.WatchPace(), 2);
    const std::vector<FakeSettingsStore::Entry> expected{
        {"Options", "Watch Pace", "20"}, {"Options", "Watch Pace", "60"}, {"Options", "Watch Pace", "2"}};
    EXPECT_EQ(store.writes, expected);

    AudioSystem reopened(ProgramFiles("game"), store, wave, midi);
    reopened.ReadOptions();
    EXPECT_EQ(reopened.WatchPace(), 2);
}

}  // namespace
}  // namespace corridane
