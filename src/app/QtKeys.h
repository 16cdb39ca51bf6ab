// The keys of the key table on Qt: a key event as a chord of the table, and a chord as Qt's key combination.
#pragma once

#include "game/KeyTable.h"
#include "rules/PlayInput.h"

#include <QKeyCombination>

#include <optional>

class QKeyEvent;

namespace corridane {

class QtKeys {
public:
    // The chord event stands for, or nothing for a key the table never names. The keypad flag is dropped, and so
    // is Shift held with +, which most layouts type with it.
    static std::optional<KeyChord> ChordOf(const QKeyEvent& event);
    // The command event stands for in place, or nothing.
    static std::optional<KeyCommand> CommandOf(KeyPlace place, const QKeyEvent& event);
    // The chord as Qt writes it, for a shortcut.
    static QKeyCombination Combination(const KeyChord& chord);
    // The input of play an arrow or Space stands for.
    static PlayInput InputOf(BoundKey key);
};

}  // namespace corridane
