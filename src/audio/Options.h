// The options the player sets: Sounds and Music, on or off, and Watch best's pace; their place in the settings
// store.
#pragma once

#include "platform/SettingsStore.h"

#include <string_view>

namespace corridane {

inline constexpr const char* kOptionsSection = "Options";
inline constexpr const char* kEnableSoundsKey = "Enable Sounds";
inline constexpr const char* kEnableMusicKey = "Enable Music";
inline constexpr const char* kWatchPaceKey = "Watch Pace";
inline constexpr const char* kShowStepsKey = "Show Steps";

// The check marks of the Sounds and Music menu items, both on, and the pace at which Watch best plays a run,
// DefaultWatchPace, until ReadOptions replaces them.
class Options {
public:
    // Watch best's pace, in steps a second.
    static constexpr int SlowestWatchPace = 2;
    static constexpr int DefaultWatchPace = 10;
    static constexpr int FastestWatchPace = 60;

    explicit Options(SettingsStore& store);

    // Sets both marks from the store, Sounds first (an absent key reads as on), then the pace (a whole number
    // of steps a second from SlowestWatchPace to FastestWatchPace; anything else reads as DefaultWatchPace),
    // then whether the steps panel is shown (an absent key reads as hidden). Writes nothing.
    void ReadOptions();

    bool SoundsChecked() const { return sounds_; }
    bool MusicChecked() const { return music_; }
    int WatchPace() const { return watchPace_; }
    // Whether the status bar shows the steps panel (F3); off until the player first shows it.
    bool StepsShown() const { return stepsShown_; }
    // Shows or hides the steps panel and writes its new state as True or False under its key.
    void ToggleStepsShown();

    // Sets the pace, held within its bounds, and writes it under its key when it changed.
    void SetWatchPace(int stepsPerSecond);

    // Inverts one mark and writes its new state as True or False under its key.
    void ToggleSounds();
    void ToggleMusic();

    // The store the options are kept in, where the windows keep their own settings beside them.
    SettingsStore& Store() { return store_; }

    // Turns a stored text into on/off: True or False in any letter case, or a number where 0 is off and
    // any other is on. Blanks around the text are allowed. Any other text reads as on, like an absent key.
    static bool OptionIsOn(std::string_view storedText);

private:
    bool ReadOption(const char* key) const;
    int ReadWatchPace() const;
    void WriteOption(const char* key, bool on);

    SettingsStore& store_;
    bool sounds_ = true;
    bool music_ = true;
    int watchPace_ = DefaultWatchPace;
    bool stepsShown_ = false;
};

}  // namespace corridane
