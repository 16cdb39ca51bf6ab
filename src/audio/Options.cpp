// The options the player sets, read from and written to the settings store.
#include "audio/Options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace corridane {

namespace {

// What an absent key reads as: the number 1, which is on.
constexpr const char* kAbsentOptionText = "1";

// std::ranges::equal also needs equal lengths, so "tru" does not match "true".
bool EqualsIgnoringCase(std::string_view text, std::string_view word)
{
    return std::ranges::equal(text, word, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// Only spaces and tabs are trimmed, so "  1 \t" gives "1", while an empty or all-blank text gives
// an empty view.
std::string_view TrimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

Options::Options(SettingsStore& store) : store_(store) {}

void Options::ReadOptions()
{
    sounds_ = ReadOption(kEnableSoundsKey);
    music_ = ReadOption(kEnableMusicKey);
    watchPace_ = ReadWatchPace();
    // The default "False" makes an absent key read as hidden, unlike Sounds and Music.
    stepsShown_ = OptionIsOn(store_.Read(kOptionsSection, kShowStepsKey, "False"));
}

void Options::SetWatchPace(int stepsPerSecond)
{
    // For example, 100 is held to 60; if the pace is already 60, the early return writes nothing
    // to the store.
    const int pace = std::clamp(stepsPerSecond, SlowestWatchPace, FastestWatchPace);
    if (pace == watchPace_) return;
    watchPace_ = pace;
    store_.Write(kOptionsSection, kWatchPaceKey, std::to_string(pace));
}

void Options::ToggleSounds()
{
    sounds_ = !sounds_;
    WriteOption(kEnableSoundsKey, sounds_);
}

void Options::ToggleStepsShown()
{
    stepsShown_ = !stepsShown_;
    WriteOption(kShowStepsKey, stepsShown_);
}

void Options::ToggleMusic()
{
    music_ = !music_;
    WriteOption(kEnableMusicKey, music_);
}

bool Options::OptionIsOn(std::string_view storedText)
{
    std::string_view text = TrimBlanks(storedText);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    // std::from_chars takes no leading '+', so it is dropped first: " +0.0 " trims to "+0.0", then
    // "0.0" is parsed, giving 0 and so off.
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool wholeTextIsNumber = error == std::errc{} && end == text.data() + text.size();
    // Text that is not entirely a number reads as on, like "yes", an empty text or "1x".
    if (!wholeTextIsNumber) return true;
    return number != 0;
}

bool Options::ReadOption(const char* key) const
{
    return OptionIsOn(store_.Read(kOptionsSection, key, kAbsentOptionText));
}

int Options::ReadWatchPace() const
{
    // An absent key reads as "", which from_chars rejects, so the pace falls to DefaultWatchPace;
    // "61" and "5x" fall to it too.
    const std::string stored = store_.Read(kOptionsSection, kWatchPaceKey, "");
    const std::string_view text = TrimBlanks(stored);
    int pace = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pace);
    const bool wholeNumber = error == std::errc{} && end == text.data() + text.size();
    return wholeNumber && pace >= SlowestWatchPace && pace <= FastestWatchPace ? pace : DefaultWatchPace;
}

void Options::WriteOption(const char* key, bool on)
{
    // OptionIsOn reads these words back in any letter case.
    store_.Write(kOptionsSection, key, on ? "True" : "False");
}

}  // namespace corridane
