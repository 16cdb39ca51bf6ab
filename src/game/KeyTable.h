// The one table of every key and mouse action of play, test play and the editor: the windows bind their keys
// from it, and the Keys window, the manual page and the AppStream description take their lines from it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corridane {

// The keys the table binds, independent of any toolkit.
enum class BoundKey {
    Left,
    Up,
    Right,
    Down,
    Space,
    Backspace,
    Escape,
    F1,
    F2,
    F3,
    F5,
    F6,
    C,
    N,
    R,
    Y,
    Z,
    Plus,
    Minus,
    Equal,
    F11,
    Zero
};

// The modifiers held with a key, as bits.
struct KeyMods {
    static constexpr unsigned None = 0, Shift = 1, Ctrl = 2, Alt = 4, Meta = 8;
};

// A key with the modifiers held. anyModifiers: the key means the same whatever is held (the arrows and
// Space of play), unless another chord names the modifiers exactly.
struct KeyChord {
    BoundKey key;
    unsigned modifiers = KeyMods::None;
    bool anyModifiers = false;
};

// Where a binding works, as bits: a window, or a state of the game window.
enum KeyPlace : unsigned {
    TitlePlace = 1,        // the game window with its title picture shown: no level in play
    LevelPlace = 2,        // the game window with a level in play
    TestPlayPlace = 4,     // the test play window
    EditorPlace = 8,       // the maze editor window
    KeysWindowPlace = 16,  // the Keys window itself
    LevelListPlace = 32,   // the level list: its lines are described only, Qt's dialog binds them
    LevelCheckPlace = 64,  // the level check's box: described only, the box binds its copy key itself
    WatchingPlace = 128,   // the game window while a best run is watched
    GamepadPlace = 256,    // a gamepad's buttons: described only, the pad gives them as its keys' commands
};

// What a key does. None marks a line that only describes an action bound elsewhere (the mouse, a dialog's
// own buttons), which no window looks up.
enum class KeyCommand {
    None,
    Step,               // the arrows: turn and step; the input is the arrow's direction
    LayBomb,            // Space
    UndoStep,           // undo of play
    RedoStep,           // redo of play
    Hint,               // F1 in a level
    Nudge,              // Shift+F1 in a level
    ShowKeys,           // opens the Keys window
    LevelList,          // F2
    NextLevel,          // Ctrl+N
    ToggleSteps,        // F3: the steps panel
    Restart,            // Ctrl+R
    EndTestPlay,        // Escape in test play
    EditorUndo,         // undo of the editor
    EditorRedo,         // redo of the editor
    TestPlay,           // F5
    TestPlayAtPointer,  // Shift+F5
    LevelCheck,         // F6
    CancelLevelCheck,   // Escape while a level check runs
    CloseWindow,        // Escape in the Keys window
    CopyText,           // Ctrl+C in the Keys window
    WatchFaster,        // + while a best run is watched
    WatchSlower,        // - while a best run is watched
    ZoomIn,             // Ctrl+Plus: the game window one whole factor larger
    ZoomOut,            // Ctrl+Minus: one whole factor smaller
    ZoomReset,          // Ctrl+0: back to factor 1
    FullScreen,         // F11: full screen and back
};

// One line of the table: a command, its chords (none for a described action, whose label names it), where
// it works and what it does, in a few words.
struct KeyAction {
    KeyCommand command;
    unsigned places;
    std::vector<KeyChord> chords;
    std::string_view label;  // for a line without chords: the mouse action or button it describes
    std::string_view effect;
};

// A note on a file of the game's own, shown below the keys.
struct KeyNote {
    std::string_view file;
    std::string_view text;
};

// One group of lines as the Keys window, the manual page and the description show them: the lines whose
// places are exactly the same, under a heading made from those places.
struct KeyGroup {
    std::string heading;
    std::vector<const KeyAction*> actions;
};

class KeyTable {
public:
    static constexpr std::string_view WindowTitle = "Corridane - Keys";

    // Every line, in the order shown.
    static std::span<const KeyAction> Actions();
    // The notes on the kept editor map and the records.
    static std::span<const KeyNote> Notes();

    // The command chord is bound to in place (one of KeyPlace), or nothing. A chord that names its modifiers
    // exactly comes before one bound whatever the modifiers.
    static std::optional<KeyCommand> CommandFor(KeyPlace place, KeyChord chord);
    // The chords bound in place, each as the table writes it: for a test, or for a window that binds
    // shortcuts one by one.
    static std::vector<std::pair<KeyChord, KeyCommand>> Bindings(KeyPlace place);

    // The lines grouped by their places, in the order the table first names each set of places.
    static std::vector<KeyGroup> Groups();
    // The keys of a line as written: "BackSpace or Ctrl+Z", the four arrows as "Arrow keys", a described
    // line's label.
    static std::string KeysText(const KeyAction& action);
    // One chord as written: "Ctrl+Shift+Z".
    static std::string ChordText(const KeyChord& chord);

    // The Keys window's whole text: a group heading and then one line for each action, the keys in a column
    // of their own, and the notes at the end.
    static std::string HelpText();
};

}  // namespace corridane
