// The keys of play the player may choose: each command's keys, the presets, and their place in the settings.
#pragma once

#include "game/KeyTable.h"
#include "platform/SettingsStore.h"

#include <QKeyCombination>
#include <QString>

#include <array>
#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class QKeyEvent;

namespace corridane {

// One command of play whose keys the player chooses. A move is Step with its arrow as input, and a key bound
// to it goes through the very path of that arrow.
struct PlayCommand {
    std::string_view name;     // its entry in [Keys]
    std::string_view caption;  // as the Keys window names it
    KeyCommand command;
    BoundKey input;  // the arrow of a move, Space for the bomb; unused by the others
};

// A command of the key table as a key press asks for it: the command, and the key whose input it plays.
struct PlayKey {
    KeyCommand command;
    BoundKey key;
    bool operator==(const PlayKey&) const = default;
};

// The keys bound to each PlayCommand, starting as the key table binds them. Every other key of the table stays
// as the table has it. A key bound to a move or the bomb without modifiers works whatever modifiers are
// held, as the arrows do, unless another binding names them exactly.
class KeyBindings {
public:
    static constexpr std::size_t MaxKeys = 2;  // a command takes up to two keys
    static constexpr const char* Section = "Keys";

    enum class Preset { Arrows, Wasd, Ijkl };

    // Every command that can be rebound, in the order the Keys window lists them.
    static std::span<const PlayCommand> Commands();

    KeyBindings();

    // The keys of Commands()[index].
    const std::vector<QKeyCombination>& KeysOf(std::size_t index) const { return keys_[index]; }
    // Binds keys (at most MaxKeys, none empty) to Commands()[index]. A key bound to another command where this
    // one works, or to a fixed key of the table there, is refused: the answer names it, "Ctrl+Z is already
    // bound to Undo.", and nothing changes. An empty answer means done.
    QString Set(std::size_t index, const std::vector<QKeyCombination>& keys);
    // The moves on the preset's keys (the arrows and, for WASD and IJKL, those letters beside them); the rest
    // stays. The keys of every other command are put back by Reset, which the "Default" button does.
    void ApplyPreset(Preset preset);
    void Reset();

    // What a press asks for in place: a chosen key first, then the table's own keys of commands that cannot be
    // rebound. Nothing for a key bound to neither.
    std::optional<PlayKey> CommandFor(KeyPlace place, QKeyCombination pressed) const;
    // The press as a key combination: the keypad flag dropped, and Shift dropped from +, which most layouts
    // type with it.
    static QKeyCombination Pressed(const QKeyEvent& event);

    // Reads every [Keys] entry present: its keys in QKeySequence's portable text, comma-separated. An entry
    // that cannot be read (an unknown key, more than MaxKeys, a key bound elsewhere) is ignored with a line on
    // warnings, and its command keeps its key from before.
    void Read(const SettingsStore& store, std::ostream& warnings);
    // Writes one entry for every command.
    void Write(SettingsStore& store) const;

    // The keys as written in [Keys] and shown in the Keys window: "Right,D".
    static QString Text(const std::vector<QKeyCombination>& keys);

private:
    // The command other than index bound to key in places, as its caption, or nothing.
    std::optional<QString> Holder(QKeyCombination key, unsigned places, std::size_t index) const;

    std::vector<std::vector<QKeyCombination>> keys_;
};

}  // namespace corridane
