// The table's keys mapped onto Qt's.
#include "app/QtKeys.h"

#include <QKeyEvent>

#include <algorithm>
#include <array>

namespace corridane {

namespace {

// One binding of a table key to a Qt key; the list below is searched by either side, Qt's for
// events and the table's for shortcuts.
struct KeyPair {
    BoundKey key;
    Qt::Key qtKey;
};
constexpr std::array<KeyPair, 22> KeyPairs = {{
    {BoundKey::Left, Qt::Key_Left},     {BoundKey::Up, Qt::Key_Up},       {BoundKey::Right, Qt::Key_Right},
    {BoundKey::Down, Qt::Key_Down},     {BoundKey::Space, Qt::Key_Space}, {BoundKey::Backspace, Qt::Key_Backspace},
    {BoundKey::Escape, Qt::Key_Escape}, {BoundKey::F1, Qt::Key_F1},       {BoundKey::F2, Qt::Key_F2},
    {BoundKey::F3, Qt::Key_F3},         {BoundKey::F5, Qt::Key_F5},       {BoundKey::F6, Qt::Key_F6},
    {BoundKey::C, Qt::Key_C},           {BoundKey::N, Qt::Key_N},         {BoundKey::R, Qt::Key_R},
    {BoundKey::Y, Qt::Key_Y},           {BoundKey::Z, Qt::Key_Z},         {BoundKey::Plus, Qt::Key_Plus},
    {BoundKey::Minus, Qt::Key_Minus},   {BoundKey::Equal, Qt::Key_Equal}, {BoundKey::F11, Qt::Key_F11},
    {BoundKey::Zero, Qt::Key_0},
}};

// One KeyMods bit and the Qt modifier that stands for it.
struct ModifierPair {
    unsigned modifier;
    Qt::KeyboardModifier qtModifier;
};
constexpr std::array<ModifierPair, 4> ModifierPairs = {{
    {KeyMods::Shift, Qt::ShiftModifier},
    {KeyMods::Ctrl, Qt::ControlModifier},
    {KeyMods::Alt, Qt::AltModifier},
    {KeyMods::Meta, Qt::MetaModifier},
}};

}  // namespace

std::optional<KeyChord> QtKeys::ChordOf(const QKeyEvent& event)
{
    // event.key() is an int, so each Qt key is compared as an int and the first match wins.
    // Qt::KeypadModifier has no pair below, so it never reaches the chord.
    const auto pair = std::ranges::find(KeyPairs, event.key(), [](const KeyPair& p) { return int{p.qtKey}; });
    if (pair == KeyPairs.end()) return std::nullopt;
    KeyChord chord{pair->key};
    // Each of the four Qt modifiers held sets its own bit; for example, Ctrl+Shift+Z gives Z with
    // Shift|Ctrl.
    for (const ModifierPair& modifier : ModifierPairs)
        if (event.modifiers() & modifier.qtModifier) chord.modifiers |= modifier.modifier;
    // Qt reports + typed as Shift+= as Key_Plus with ShiftModifier, which becomes {Plus, no
    // modifiers} and so matches a binding written without Shift.
    if (chord.key == BoundKey::Plus) chord.modifiers &= ~KeyMods::Shift;
    return chord;
}

std::optional<KeyCommand> QtKeys::CommandOf(KeyPlace place, const QKeyEvent& event)
{
    const auto chord = ChordOf(event);
    // An unknown key gives nothing before the table is asked.
    return chord ? KeyTable::CommandFor(place, *chord) : std::nullopt;
}

QKeyCombination QtKeys::Combination(const KeyChord& chord)
{
    const auto pair = std::ranges::find(KeyPairs, chord.key, &KeyPair::key);
    Qt::KeyboardModifiers modifiers;
    for (const ModifierPair& modifier : ModifierPairs)
        if (chord.modifiers & modifier.modifier) modifiers |= modifier.qtModifier;
    return QKeyCombination(modifiers, pair->qtKey);
}

PlayInput QtKeys::InputOf(BoundKey key)
{
    // Only the four arrows have inputs of their own; every other key gives Space.
    switch (key) {
    case BoundKey::Left: return PlayInput::Left;
    case BoundKey::Up: return PlayInput::Up;
    case BoundKey::Right: return PlayInput::Right;
    case BoundKey::Down: return PlayInput::Down;
    default: return PlayInput::Space;
    }
}

}  // namespace corridane
