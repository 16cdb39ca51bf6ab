// The two on/off options, Sounds and Music: their check marks and their place in the settings store.
#pragma once

#include "platform/SettingsStore.h"

#include <string_view>

namespace corridane {

inline constexpr const char* kOptionsSection = "Options";
inline constexpr const char* kEnableSoundsKey = "Enable Sounds";
inline constexpr const char* kEnableMusicKey = "Enable Music";

// The check marks of the Sounds and Music menu items, both on until ReadOptions replaces them.
class Options {
public:
    explicit Options(SettingsStore& store);

    // Sets both marks from the store, Sounds first; an absent key reads as on. Writes nothing.
    void ReadOptions();

    bool SoundsChecked() const { return sounds_; }
    bool MusicChecked() const { return music_; }

    // Inverts one mark and writes its new state as True or False under its key.
    void ToggleSounds();
    void ToggleMusic();

    // Turns a stored text into on/off: True or False in any letter case, or a number where 0 is off and
    // any other is on. Blanks around the text are allowed. Any other text reads as on, like an absent key.
    static bool OptionIsOn(std::string_view storedText);

private:
    bool ReadOption(const char* key) const;
    void WriteOption(const char* key, bool on);

    SettingsStore& store_;
    bool sounds_ = true;
    bool music_ = true;
};

}  // namespace corridane
