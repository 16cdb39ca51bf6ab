// The table of keys and mouse actions, its look-up and its text.
#include "game/KeyTable.h"

#include <algorithm>
#include <array>

namespace corridane {

namespace {

// Place sets as bits: InGameWindow is the title or a level, InPlay is a level or test play.
constexpr unsigned InGameWindow = TitlePlace | LevelPlace;
constexpr unsigned InPlay = LevelPlace | TestPlayPlace;

// Built once as a function-local static. Actions, CommandFor, Bindings, Groups and HelpText all
// read this one table, so its order is the order of look-up and of the Keys text. Each line gives
// a command, a place bit set, its chords, a label used when there are no chords, and the effect
// text. Lines with command None have no chords and only describe gamepad, mouse or dialog actions.
const std::vector<KeyAction>& KeyLines()
{
    using enum KeyCommand;
    using enum BoundKey;
    // A chord may repeat only in lines whose places do not overlap. F1 is ShowKeys at the title
    // and in the editor but Hint in play, and Escape is three different commands in three places.
    // Where places overlap, CommandFor takes the earlier exact line.
    static const std::vector<KeyAction> table = {
        {LevelList,
         InGameWindow,
         {{F2}},
         {},
         "the level list: the numbered levels, then the installed packs; titles, pars, your best runs and wins"},
        {NextLevel,
         InGameWindow,
         {{N, KeyMods::Ctrl}},
         {},
         "continues the level left in play at the last quit; else plays the next level (of the pack in play), "
         "at start-up the first level you have not won"},
        {ToggleSteps, InGameWindow, {{F3}}, {}, "shows or hides your steps, the par and your best in the status bar"},
        {ShowKeys,
         TitlePlace | EditorPlace,
         {{F1}},
         {},
         "the Keys window: every key and mouse action, and the game's own files"},
        {Step,
         InPlay,
         {{Left, KeyMods::None, true},
          {Up, KeyMods::None, true},
          {Right, KeyMods::None, true},
          {Down, KeyMods::None, true}},
         {},
         "turn and step one cell: take keys and Explosives, open doors, push boxes"},
        {LayBomb,
         InPlay,
         {{Space, KeyMods::None, true}},
         {},
         "lays a bomb you carry; its blast clears the boxes around"},
        {UndoStep,
         InPlay,
         {{Backspace}, {Z, KeyMods::Ctrl}},
         {},
         "undoes your last step, back to the start of the level"},
        {RedoStep,
         InPlay,
         {{Y, KeyMods::Ctrl}, {Z, KeyMods::Ctrl | KeyMods::Shift}},
         {},
         "redoes the step undone last"},
        {Hint,
         InPlay,
         {{F1}},
         {},
         "a hint: the first step of a shortest win, or the way back to one; its win keeps no best"},
        {Nudge,
         InPlay,
         {{F1, KeyMods::Shift}},
         {},
         "a nudge: names the next key, door, box, bomb or exit of a shortest win; moves nothing"},
        {Restart, LevelPlace, {{R, KeyMods::Ctrl}}, {}, "restarts the level, as File > Restart Level does"},
        {ZoomIn,
         InGameWindow,
         {{Plus, KeyMods::Ctrl}, {Equal, KeyMods::Ctrl}},
         {},
         "zooms the game window in by a whole factor, as far as the screen allows; remembered"},
        {ZoomOut, InGameWindow, {{Minus, KeyMods::Ctrl}}, {}, "zooms out by a whole factor"},
        {ZoomReset, InGameWindow, {{Zero, KeyMods::Ctrl}}, {}, "back to the window's own size"},
        {FullScreen,
         InGameWindow,
         {{F11}},
         {},
         "full screen at the largest whole factor, black around; again for the window as it was"},
        {None,
         GamepadPlace,
         {},
         "D-pad or left stick",
         "turn and step as the arrow keys do, repeating while held, in a level and in test play"},
        {None, GamepadPlace, {}, "A", "lays a bomb, as Space does"},
        {None, GamepadPlace, {}, "B", "undoes your last step, as BackSpace does"},
        {None, GamepadPlace, {}, "Y", "redoes the step undone last, as Ctrl+Y does"},
        {None, GamepadPlace, {}, "X", "a hint, as F1 does in play"},
        {None, GamepadPlace, {}, "Start", "restarts the level, as Ctrl+R does"},
        {None, GamepadPlace, {}, "Back", "the level list, as F2 does"},
        {WatchFaster,
         WatchingPlace,
         {{Plus, KeyMods::None, true}, {Equal}},
         {},
         "plays the run faster, up to 60 steps a second; the pace is remembered"},
        {WatchSlower, WatchingPlace, {{Minus, KeyMods::None, true}}, {}, "plays it slower, down to 2 steps a second"},
        {None, WatchingPlace, {}, "Any other key", "stops the run; you play on from there"},
        {EndTestPlay, TestPlayPlace, {{Escape}}, {}, "ends test play: the editor comes back as it was"},
        {EditorUndo,
         EditorPlace,
         {{Z, KeyMods::Ctrl}},
         {},
         "undoes the editor's last step: a stroke, a move, a colour, a load"},
        {EditorRedo,
         EditorPlace,
         {{Y, KeyMods::Ctrl}, {Z, KeyMods::Ctrl | KeyMods::Shift}},
         {},
         "redoes the editor's step undone last"},
        {TestPlay, EditorPlace, {{F5}}, {}, "test play: plays the map as it stands, nothing saved"},
        {TestPlayAtPointer, EditorPlace, {{F5, KeyMods::Shift}}, {}, "test play from the cell under the mouse pointer"},
        {LevelCheck, EditorPlace, {{F6}}, {}, "level check: checks and analyses the map as it stands"},
        {CancelLevelCheck, EditorPlace, {{Escape}}, {}, "cancels a level check under way"},
        {None, EditorPlace, {}, "Left button on the map", "paints the chosen tile; a drag paints a trail"},
        {None, EditorPlace, {}, "Right button on the map", "erases to floor; a drag erases a trail"},
        {None, EditorPlace, {}, "Shift + left button", "places the entrance (drag to move it)"},
        {None, EditorPlace, {}, "Shift + right button", "places the exit (drag to move it)"},
        {None, EditorPlace, {}, "Item Mode, left button", "places the item chosen in the list; the right erases"},
        {None, EditorPlace, {}, "Click on Floor Color", "chooses the floor colour"},
        {None, EditorPlace, {}, "Wheel over the map", "scrolls up and down; with Shift, left and right"},
        {None, EditorPlace, {}, "Left button on the mini-map", "centres the map there (drag to follow)"},
        {None, LevelListPlace, {}, "Enter or a double click", "plays the chosen level"},
        {None, LevelListPlace, {}, "Watch best", "replays your best run of the chosen level"},
        {None, LevelListPlace, {}, "Escape", "closes the list"},
        {None, LevelCheckPlace, {}, "Ctrl+C", "copies the whole report"},
        {CopyText, KeysWindowPlace, {{C, KeyMods::Ctrl}}, {}, "copies its whole text"},
        {CloseWindow, KeysWindowPlace, {{Escape}}, {}, "closes it"},
    };
    return table;
}

// The Files part of the help text; the file names also count toward its key column width.
constexpr std::array<KeyNote, 3> KeyNoteLines = {{
    {"records.ini",
     "your records: for each numbered level won, your shortest run without hints, its length, your wins and how many "
     "hints helped"},
    {"editor-map.mze", "the editor's map at the end of a run; the next run's editor gets it back with Ctrl+Z"},
    {"in-play.ini", "the level left in play at the last quit, with its steps to undo and redo; Ctrl+N continues it"},
}};

struct KeyPlaceName {
    unsigned place;
    std::string_view name;
};
// The order here sets the order of the phrases within a group heading.
constexpr std::array<KeyPlaceName, 9> KeyPlaceNames = {{
    {TitlePlace, "at the title picture"},
    {LevelPlace, "in a level"},
    {TestPlayPlace, "in test play"},
    {EditorPlace, "in the maze editor"},
    {LevelListPlace, "in the level list"},
    {LevelCheckPlace, "in the level check's box"},
    {KeysWindowPlace, "in the Keys window"},
    {WatchingPlace, "while a best run is watched"},
    {GamepadPlace, "with a gamepad"},
}};

// The name is the entry at the enum's underlying value, so the order of this list has to match
// BoundKey's values.
constexpr std::string_view NameOfKey(BoundKey key)
{
    constexpr std::array<std::string_view, 22> names = {
        "Left", "Up", "Right", "Down", "Space", "BackSpace", "Escape", "F1", "F2", "F3",  "F5",
        "F6",   "C",  "N",     "R",    "Y",     "Z",         "+",      "-",  "=",  "F11", "0"};
    return names[static_cast<std::size_t>(key)];
}

// All three fields are compared, so an arrow chord counts as one of Step's only with anyModifiers
// set as well.
bool SameKeyChord(const KeyChord& a, const KeyChord& b)
{
    return a.key == b.key && a.modifiers == b.modifiers && a.anyModifiers == b.anyModifiers;
}

// "at the title picture and in a level", capitalised.
std::string GroupHeading(unsigned places)
{
    // One phrase for each place bit set, in KeyPlaceNames order. Three places read "A, B and C";
    // two read "A and B".
    std::vector<std::string_view> names;
    for (const KeyPlaceName& name : KeyPlaceNames)
        if (places & name.place) names.push_back(name.name);
    std::string heading;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) heading += i + 1 == names.size() ? " and " : ", ";
        heading += names[i];
    }
    // Capitalises by shifting the letter, which assumes a lower-case first letter, as every phrase
    // here has. An empty place set leaves the heading empty.
    if (!heading.empty()) heading[0] = static_cast<char>(heading[0] - 'a' + 'A');
    return heading;
}

}  // namespace

std::span<const KeyAction> KeyTable::Actions()
{
    return KeyLines();
}

std::span<const KeyNote> KeyTable::Notes()
{
    return KeyNoteLines;
}

// An exact match on key and modifiers returns at once. Otherwise the first line, in table order,
// whose chord has the same key and anyModifiers set is kept as a fallback. In a level, Shift+Left
// matches nothing exactly, so the fallback gives Step. Ctrl+Shift+Z gives RedoStep exactly, never
// UndoStep. Shift+F1 gives Nudge, not Hint. A key bound nowhere for place gives nothing.
std::optional<KeyCommand> KeyTable::CommandFor(KeyPlace place, KeyChord chord)
{
    std::optional<KeyCommand> loose;
    for (const KeyAction& action : KeyLines()) {
        if (!(action.places & place)) continue;
        for (const KeyChord& bound : action.chords) {
            if (bound.key != chord.key) continue;
            if (bound.modifiers == chord.modifiers) return action.command;
            if (bound.anyModifiers && !loose) loose = action.command;
        }
    }
    return loose;
}

// Every chord of every line for place, in table order. Nothing is merged, and anyModifiers is kept
// as stored.
std::vector<std::pair<KeyChord, KeyCommand>> KeyTable::Bindings(KeyPlace place)
{
    std::vector<std::pair<KeyChord, KeyCommand>> bindings;
    for (const KeyAction& action : KeyLines())
        if (action.places & place)
            for (const KeyChord& chord : action.chords) bindings.emplace_back(chord, action.command);
    return bindings;
}

// Lines are grouped by an equal places value, not by overlap, so Restart (level only) and the
// InPlay lines form separate groups. Groups appear in the order of their first line, and the lines
// within each keep table order. ZoomIn, far down the table, joins the first group because its
// places equal LevelList's. The pointers point into the static table.
std::vector<KeyGroup> KeyTable::Groups()
{
    std::vector<KeyGroup> groups;
    std::vector<unsigned> placesOfGroups;
    for (const KeyAction& action : KeyLines()) {
        const auto found = std::ranges::find(placesOfGroups, action.places);
        if (found == placesOfGroups.end()) {
            placesOfGroups.push_back(action.places);
            groups.push_back({GroupHeading(action.places), {&action}});
        } else {
            groups[static_cast<std::size_t>(found - placesOfGroups.begin())].actions.push_back(&action);
        }
    }
    return groups;
}

// Modifiers always come out in the order Ctrl, Alt, Meta, Shift, so Z with Ctrl and Shift reads
// "Ctrl+Shift+Z". anyModifiers adds nothing, so an arrow chord alone reads "Left".
std::string KeyTable::ChordText(const KeyChord& chord)
{
    std::string text;
    if (chord.modifiers & KeyMods::Ctrl) text += "Ctrl+";
    if (chord.modifiers & KeyMods::Alt) text += "Alt+";
    if (chord.modifiers & KeyMods::Meta) text += "Meta+";
    if (chord.modifiers & KeyMods::Shift) text += "Shift+";
    return text += NameOfKey(chord.key);
}

std::string KeyTable::KeysText(const KeyAction& action)
{
    if (action.chords.empty()) return std::string(action.label);
    // ranges::equal compares in order, so only chords listed Left, Up, Right, Down with
    // anyModifiers set collapse to "Arrow keys".
    const KeyChord arrows[] = {{BoundKey::Left, KeyMods::None, true},
                               {BoundKey::Up, KeyMods::None, true},
                               {BoundKey::Right, KeyMods::None, true},
                               {BoundKey::Down, KeyMods::None, true}};
    if (std::ranges::equal(action.chords, arrows, SameKeyChord)) return "Arrow keys";
    // Other chords are joined with " or ": UndoStep reads "BackSpace or Ctrl+Z", WatchFaster "+ or
    // =".
    std::string text;
    for (const KeyChord& chord : action.chords) {
        if (!text.empty()) text += " or ";
        text += ChordText(chord);
    }
    return text;
}

std::string KeyTable::HelpText()
{
    // The column is the longest keys text or file name plus two. With this table the longest is
    // "Left button on the mini-map", 27 characters, so keys are padded to 29 and every effect
    // starts in one column after the two-space indent.
    std::size_t column = 0;
    for (const KeyAction& action : KeyLines()) column = std::max(column, KeysText(action).size());
    for (const KeyNote& note : KeyNoteLines) column = std::max(column, note.file.size());
    column += 2;
    const auto line = [column](std::string keys, std::string_view text) {
        // Only pads, never cuts, since the column is at least two wider than any keys text or file
        // name.
        keys.resize(column, ' ');
        return "  " + keys + std::string(text) + "\n";
    };
    std::string text;
    // Each group is its heading, its indented lines, then a blank line; the Files part comes last,
    // without a trailing blank line.
    for (const KeyGroup& group : Groups()) {
        text += group.heading + "\n";
        for (const KeyAction* action : group.actions) text += line(KeysText(*action), action->effect);
        text += "\n";
    }
    text += "Files\n";
    for (const KeyNote& note : KeyNoteLines) text += line(std::string(note.file), note.text);
    return text;
}

}  // namespace corridane
