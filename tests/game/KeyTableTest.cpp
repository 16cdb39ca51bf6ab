// The key table: what a key means where, that no place binds a chord twice, and the text made from it.
#include "game/KeyTable.h"

#include "game/PadCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

namespace corridane {
namespace {

// One row of the lookup table: a chord pressed in a place and the command it must give, or
// std::nullopt where that place binds nothing to the chord; what is printed when the row fails.
struct Lookup {
    const char* what;
    KeyPlace place;
    KeyChord chord;
    std::optional<KeyCommand> expected;
};

// The rows pair the same key across places (F1 gives ShowKeys at the title but Hint in a level)
// and show a modifier changing the meaning, so Shift+F1 in a level must not fall back to plain
// F1's Hint.
TEST(KeyTable, EachKeyMeansWhatItsPlaceBindsItTo)
{
    using enum KeyCommand;
    const Lookup lookups[] = {
        {"F1 at the title", TitlePlace, {BoundKey::F1}, ShowKeys},
        {"F1 in a level", LevelPlace, {BoundKey::F1}, Hint},
        {"F1 in test play", TestPlayPlace, {BoundKey::F1}, Hint},
        {"F1 in the editor", EditorPlace, {BoundKey::F1}, ShowKeys},
        {"Shift+F1 in a level is the nudge, not F1", LevelPlace, {BoundKey::F1, KeyMods::Shift}, Nudge},
        {"Shift+F1 at the title", TitlePlace, {BoundKey::F1, KeyMods::Shift}, std::nullopt},
        {"+ while watching, with the Shift it takes", WatchingPlace, {BoundKey::Plus, KeyMods::Shift}, WatchFaster},
        {"= while watching", WatchingPlace, {BoundKey::Equal}, WatchFaster},
        {"- while watching", WatchingPlace, {BoundKey::Minus}, WatchSlower},
        {"+ in a level", LevelPlace, {BoundKey::Plus}, std::nullopt},
        {"an arrow with Ctrl held", LevelPlace, {BoundKey::Right, KeyMods::Ctrl}, Step},
        {"Space with Shift held", TestPlayPlace, {BoundKey::Space, KeyMods::Shift}, LayBomb},
        {"an arrow at the title", TitlePlace, {BoundKey::Left}, std::nullopt},
        {"Ctrl+Z in a level", LevelPlace, {BoundKey::Z, KeyMods::Ctrl}, UndoStep},
        {"Ctrl+Shift+Z in a level", LevelPlace, {BoundKey::Z, KeyMods::Ctrl | KeyMods::Shift}, RedoStep},
        {"Ctrl+Shift+Z in the editor", EditorPlace, {BoundKey::Z, KeyMods::Ctrl | KeyMods::Shift}, EditorRedo},
        {"Z alone", LevelPlace, {BoundKey::Z}, std::nullopt},
        {"BackSpace in the editor", EditorPlace, {BoundKey::Backspace}, std::nullopt},
        {"F2 at the title", TitlePlace, {BoundKey::F2}, LevelList},
        {"F2 in test play", TestPlayPlace, {BoundKey::F2}, std::nullopt},
        {"Ctrl+R at the title", TitlePlace, {BoundKey::R, KeyMods::Ctrl}, std::nullopt},
        {"Ctrl+R in test play", TestPlayPlace, {BoundKey::R, KeyMods::Ctrl}, std::nullopt},
        {"Escape in test play", TestPlayPlace, {BoundKey::Escape}, EndTestPlay},
        {"Escape in a level", LevelPlace, {BoundKey::Escape}, std::nullopt},
        {"Escape in the editor", EditorPlace, {BoundKey::Escape}, CancelLevelCheck},
        {"Shift+F5 in the editor", EditorPlace, {BoundKey::F5, KeyMods::Shift}, TestPlayAtPointer},
        {"F5 in a level", LevelPlace, {BoundKey::F5}, std::nullopt},
        {"Ctrl+C in the Keys window", KeysWindowPlace, {BoundKey::C, KeyMods::Ctrl}, CopyText},
    };
    // EXPECT rather than ASSERT, so every row is checked and each failing row is named by its what
    // text.
    for (const Lookup& lookup : lookups)
        EXPECT_EQ(KeyTable::CommandFor(lookup.place, lookup.chord), lookup.expected) << lookup.what;
}

// A chord bound twice in one place would do whichever line comes first, and the text would say both.
TEST(KeyTable, NoPlaceBindsAChordTwiceAndEveryBoundLineHasACommand)
{
    // Only these six places are checked, and the set of seen chords starts empty for each, so one
    // chord bound in two different places is allowed.
    for (KeyPlace place : {TitlePlace, LevelPlace, TestPlayPlace, EditorPlace, KeysWindowPlace, WatchingPlace}) {
        std::set<std::string> seen;
        for (const auto& [chord, command] : KeyTable::Bindings(place)) {
            // Chords are compared by their text, so insert returning false means this place
            // already bound a chord written the same way.
            EXPECT_TRUE(seen.insert(KeyTable::ChordText(chord)).second)
                << KeyTable::ChordText(chord) << " in " << place;
            EXPECT_NE(command, KeyCommand::None) << KeyTable::ChordText(chord);
        }
    }
    // Every action line is one of two shapes: chords, a command and no label, or no chords, no
    // command and a label in their place.
    for (const KeyAction& action : KeyTable::Actions()) {
        EXPECT_EQ(action.command == KeyCommand::None, action.chords.empty()) << KeyTable::KeysText(action);
        EXPECT_EQ(action.chords.empty(), !action.label.empty()) << "a line is named by its chords or by its label";
    }
}

TEST(KeyTable, KeysAreWrittenAsAPlayerReadsThem)
{
    // Finds the first line whose command matches and whose places mask is exactly the one given; a
    // line for LevelPlace alone would not match LevelPlace | TestPlayPlace.
    const auto textOf = [](KeyCommand command, unsigned places) {
        for (const KeyAction& action : KeyTable::Actions())
            if (action.command == command && action.places == places) return KeyTable::KeysText(action);
        // A missing line yields readable text, so the comparison fails with a message instead of
        // the test dereferencing nothing.
        return std::string("(no line)");
    };
    EXPECT_EQ(textOf(KeyCommand::Step, LevelPlace | TestPlayPlace), "Arrow keys");
    // A line's chords are joined with " or " in the order the line lists them.
    EXPECT_EQ(textOf(KeyCommand::UndoStep, LevelPlace | TestPlayPlace), "BackSpace or Ctrl+Z");
    EXPECT_EQ(textOf(KeyCommand::RedoStep, LevelPlace | TestPlayPlace), "Ctrl+Y or Ctrl+Shift+Z");
    EXPECT_EQ(textOf(KeyCommand::TestPlayAtPointer, EditorPlace), "Shift+F5");
    // Modifiers are written Ctrl, Alt, Shift whatever order the flags were combined in.
    EXPECT_EQ(KeyTable::ChordText({BoundKey::Z, KeyMods::Ctrl | KeyMods::Shift | KeyMods::Alt}), "Ctrl+Alt+Shift+Z");
}

// The Keys window's text: each group under its heading, one line per action with its keys and its effect,
// and the notes on the game's own files.
TEST(KeyTable, TheHelpTextHoldsEveryLineOnceUnderItsGroup)
{
    const std::string text = KeyTable::HelpText();
    const auto groups = KeyTable::Groups();
    std::size_t lines = 0;
    for (const KeyGroup& group : groups) {
        // The heading is searched with a newline on each side so it only matches a whole line; the
        // first heading has no newline before it, hence the starts_with alternative below.
        const auto heading = text.find("\n" + group.heading + "\n");
        EXPECT_TRUE(text.starts_with(group.heading + "\n") || heading != std::string::npos) << group.heading;
        for (const KeyAction* action : group.actions) {
            // Two leading spaces and a trailing space anchor the keys to the start of a line's key
            // column and stop a match on text that merely ends with the same keys.
            const std::string keys = "  " + KeyTable::KeysText(*action) + " ";
            // The search starts at the group's heading, so the line must come after it; heading is
            // npos only for the first group, which starts the text, so 0 is used there.
            const auto at = text.find(keys, heading == std::string::npos ? 0 : heading);
            // ASSERT, because the next lines use at as a position in the text.
            ASSERT_NE(at, std::string::npos) << keys;
            // For the text's last line there is no newline, end is npos and substr takes the rest
            // of the text.
            const auto end = text.find('\n', at);
            EXPECT_TRUE(text.substr(at, end - at).ends_with(action->effect)) << text.substr(at, end - at);
            ++lines;
        }
    }
    // The number of group entries must equal the number of actions in the table.
    EXPECT_EQ(lines, KeyTable::Actions().size());
    EXPECT_NE(groups.front().heading.find("At the title picture"), std::string::npos);
    // Each note's file name must appear indented by two spaces and followed by a space.
    for (const KeyNote& note : KeyTable::Notes())
        EXPECT_NE(text.find("  " + std::string(note.file) + " "), std::string::npos);
}

// The gamepad's lines name the buttons the pad reads and, for each, the key whose command it gives, so the
// Keys window and the manual page cannot drift from what the pad does.
TEST(KeyTable, EachGamepadLineNamesAButtonThePadReadsAndTheKeyOfItsCommand)
{
    // Lines whose places mask includes GamepadPlace, kept as pointers into the table.
    std::vector<const KeyAction*> padLines;
    for (const KeyAction& action : KeyTable::Actions())
        if (action.places & GamepadPlace) padLines.push_back(&action);
    const auto lineNamed = [&](std::string_view label) {
        const auto found = std::ranges::find(padLines, label, &KeyAction::label);
        return found == padLines.end() ? nullptr : *found;
    };
    for (const PadBinding& binding : PadCommands::Bindings()) {
        // All four directions give Step, and they share the one line labelled "D-pad or left
        // stick"; every other binding has a line labelled with its button's name.
        const bool direction = binding.given.command == KeyCommand::Step;
        const KeyAction* line = lineNamed(direction ? "D-pad or left stick" : binding.name);
        ASSERT_NE(line, nullptr) << binding.name;
        EXPECT_EQ(line->places, GamepadPlace) << binding.name;
        // For Step, the first level binding found is a single arrow key, which is why the text
        // "the arrow keys" is used in its place.
        const auto keys = KeyTable::Bindings(LevelPlace);
        const auto key = std::ranges::find(keys, binding.given.command, [](const auto& bound) { return bound.second; });
        ASSERT_NE(key, keys.end()) << binding.name << "'s command has no key in a level";
        const std::string keyText = direction ? "the arrow keys" : KeyTable::ChordText(key->first);
        // The line's effect must name the key whose command the button gives, in the form "as <key
        // text> do".
        EXPECT_NE(line->effect.find("as " + keyText + " do"), std::string_view::npos) << binding.name;
    }
    // For example, ten pad bindings of which four are directions give 10 - 4 + 1 = 7 gamepad
    // lines.
    const std::size_t buttonLines = PadCommands::Bindings().size() - 4 + 1;  // the four directions share one line
    EXPECT_EQ(padLines.size(), buttonLines);
}

}  // namespace
}  // namespace corridane
