// The chosen keys of play: defaults from the key table, the presets, refusals, look-up and the [Keys] entries.
#include "app/KeyBindings.h"

#include "app/QtKeys.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QStringList>

#include <algorithm>
#include <ostream>

namespace corridane {

namespace {

// The rebindable commands. An entry's index is also its index in keys_, in Commands() and among
// the Keys window's rows, so reordering entries moves the saved keys to other commands. Entries
// other than the four moves and the bomb carry Space only to fill input.
constexpr std::array<PlayCommand, 14> PlayCommands = {{
    {"Left", "Move left", KeyCommand::Step, BoundKey::Left},
    {"Up", "Move up", KeyCommand::Step, BoundKey::Up},
    {"Right", "Move right", KeyCommand::Step, BoundKey::Right},
    {"Down", "Move down", KeyCommand::Step, BoundKey::Down},
    {"Bomb", "Lay a bomb", KeyCommand::LayBomb, BoundKey::Space},
    {"Undo", "Undo", KeyCommand::UndoStep, BoundKey::Space},
    {"Redo", "Redo", KeyCommand::RedoStep, BoundKey::Space},
    {"Hint", "Hint", KeyCommand::Hint, BoundKey::Space},
    {"Nudge", "Nudge", KeyCommand::Nudge, BoundKey::Space},
    {"Restart", "Restart", KeyCommand::Restart, BoundKey::Space},
    {"NextLevel", "Next level", KeyCommand::NextLevel, BoundKey::Space},
    {"LevelList", "Level list", KeyCommand::LevelList, BoundKey::Space},
    {"ZoomIn", "Zoom in", KeyCommand::ZoomIn, BoundKey::Space},
    {"ZoomOut", "Zoom out", KeyCommand::ZoomOut, BoundKey::Space},
}};

// A fixed key of the table blocks a chosen key only where its places meet these, so a key fixed
// only in some other place can still be chosen for play.
constexpr unsigned PlayPlaces = TitlePlace | LevelPlace | TestPlayPlace;

// True for any command listed in PlayCommands. The table's chords for such a command give way to
// keys_, so the fixed-key look-ups skip them.
bool Rebindable(KeyCommand command)
{
    return std::ranges::any_of(PlayCommands, [command](const PlayCommand& c) { return c.command == command; });
}

// Only a move or the bomb: an unmodified key bound to one of these also answers a press with
// modifiers held, in CommandFor's loose passes.
bool Loose(const PlayCommand& command)
{
    return command.command == KeyCommand::Step || command.command == KeyCommand::LayBomb;
}

// The result of find is dereferenced without a check, so every command passed here must have a
// line in KeyTable::Actions().
const KeyAction& LineOf(KeyCommand command)
{
    const auto actions = KeyTable::Actions();
    return *std::ranges::find(actions, command, &KeyAction::command);
}

// Where a chosen key of the command works: the places of its table line.
unsigned PlacesOf(const PlayCommand& command)
{
    return LineOf(command.command).places;
}

// The table's chords of the command: a move's own arrow alone.
std::vector<QKeyCombination> DefaultKeys(const PlayCommand& command)
{
    // A Step line in the table holds the chords of all four arrows, so each move keeps only the
    // chords whose key is its own input; for example, the Left entry keeps only the Left chord.
    // Every other command takes all its chords.
    std::vector<QKeyCombination> keys;
    for (const KeyChord& chord : LineOf(command.command).chords)
        if (command.command != KeyCommand::Step || chord.key == command.input)
            keys.push_back(QtKeys::Combination(chord));
    return keys;
}

// The string_view is not null-terminated, so its length is passed explicitly.
QString CaptionOf(const PlayCommand& command)
{
    return QString::fromUtf8(command.caption.data(), static_cast<qsizetype>(command.caption.size()));
}

// The name of a command whose keys stay as the table binds them, for a refusal.
QString FixedName(KeyCommand command)
{
    // Only four fixed commands have a name of their own; a clash with any other fixed key is
    // reported as "another command".
    switch (command) {
    case KeyCommand::ShowKeys: return QStringLiteral("the Keys window");
    case KeyCommand::EndTestPlay: return QStringLiteral("the end of test play");
    case KeyCommand::ZoomReset: return QStringLiteral("zoom back to 1");
    case KeyCommand::FullScreen: return QStringLiteral("full screen");
    default: return QStringLiteral("another command");
    }
}

bool HasModifiers(QKeyCombination key)
{
    return key.keyboardModifiers() != Qt::NoModifier;
}

}  // namespace

std::span<const PlayCommand> KeyBindings::Commands()
{
    return PlayCommands;
}

KeyBindings::KeyBindings()
{
    Reset();
}

// Rebuilds one key list per PlayCommand in table order, which keeps keys_[i] matched to
// PlayCommands[i] for KeysOf, Set and CommandFor.
void KeyBindings::Reset()
{
    keys_.clear();
    for (const PlayCommand& command : PlayCommands) keys_.push_back(DefaultKeys(command));
}

// The check runs in two passes. First come the other chosen commands whose places meet places;
// index itself is skipped, so a command may be given its own key again. After that come the fixed
// chords of the table.
std::optional<QString> KeyBindings::Holder(QKeyCombination key, unsigned places, std::size_t index) const
{
    for (std::size_t other = 0; other < PlayCommands.size(); ++other)
        if (other != index && (PlacesOf(PlayCommands[other]) & places) && std::ranges::count(keys_[other], key) > 0)
            return CaptionOf(PlayCommands[other]);
    for (const KeyAction& action : KeyTable::Actions()) {
        // Lines with no command are skipped. A fixed line counts only where its places meet both
        // the asked places and PlayPlaces.
        if (Rebindable(action.command) || action.command == KeyCommand::None || !(action.places & places & PlayPlaces))
            continue;
        for (const KeyChord& chord : action.chords)
            if (QtKeys::Combination(chord) == key) return FixedName(action.command);
    }
    return std::nullopt;
}

// Each key is checked in turn, and the first clash names both the key and its holder. Because the
// whole list is refused on a clash, a command never keeps half of the new keys.
QString KeyBindings::Set(std::size_t index, const std::vector<QKeyCombination>& keys)
{
    if (keys.empty() || keys.size() > MaxKeys) return QStringLiteral("A command takes one or two keys.");
    for (QKeyCombination key : keys)
        if (const auto holder = Holder(key, PlacesOf(PlayCommands[index]), index))
            return QStringLiteral("%1 is already bound to %2.")
                .arg(QKeySequence(key).toString(QKeySequence::NativeText), *holder);
    // Reached only when every key passed Holder.
    keys_[index] = keys;
    return {};
}

// Every move is first reset to its arrow, and the preset's letter is then added beside it. For
// example, the Left entry finds Left at position 1 of arrows, so WASD adds wasd[1], which is A.
// The Arrows preset adds nothing and takes nothing away.
void KeyBindings::ApplyPreset(Preset preset)
{
    // Up, Left, Down, Right: the letters beside each arrow.
    constexpr std::array<Qt::Key, 4> wasd = {Qt::Key_W, Qt::Key_A, Qt::Key_S, Qt::Key_D};
    constexpr std::array<Qt::Key, 4> ijkl = {Qt::Key_I, Qt::Key_J, Qt::Key_K, Qt::Key_L};
    constexpr std::array<BoundKey, 4> arrows = {BoundKey::Up, BoundKey::Left, BoundKey::Down, BoundKey::Right};
    for (std::size_t i = 0; i < PlayCommands.size(); ++i) {
        if (PlayCommands[i].command != KeyCommand::Step) continue;
        keys_[i] = DefaultKeys(PlayCommands[i]);
        // Every Step entry's input is one of these four arrows, so the position found always
        // indexes into the letter arrays.
        const auto arrow = std::ranges::find(arrows, PlayCommands[i].input) - arrows.begin();
        if (preset == Preset::Wasd) keys_[i].emplace_back(wasd[static_cast<std::size_t>(arrow)]);
        if (preset == Preset::Ijkl) keys_[i].emplace_back(ijkl[static_cast<std::size_t>(arrow)]);
    }
    // A letter the preset takes leaves any other command that had it.
    const std::span<const Qt::Key> taken = preset == Preset::Wasd   ? std::span<const Qt::Key>(wasd)
                                           : preset == Preset::Ijkl ? std::span<const Qt::Key>(ijkl)
                                                                    : std::span<const Qt::Key>();
    // Only unmodified uses of the letters are removed, so a Ctrl+ combination of one stays. A
    // command whose only key was such a letter is left with no key.
    for (std::size_t i = 0; i < PlayCommands.size(); ++i) {
        if (PlayCommands[i].command == KeyCommand::Step) continue;
        std::erase_if(keys_[i], [&](QKeyCombination key) {
            return !HasModifiers(key) && std::ranges::count(taken, key.key()) > 0;
        });
    }
}

// The keypad flag is dropped so that a keypad key matches the same key on the main block. For
// example, a press that Qt reports as Shift with Key_Plus is stored as a plain +.
QKeyCombination KeyBindings::Pressed(const QKeyEvent& event)
{
    Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_Plus) modifiers &= ~Qt::ShiftModifier;
    return QKeyCombination(modifiers, static_cast<Qt::Key>(event.key()));
}

// There are four passes: exact chosen keys, exact fixed keys, loose chosen keys, loose fixed keys.
// An exact binding therefore wins over a loose one. For example, Shift+Left runs whatever names
// Shift+Left exactly, and moves left only when nothing does.
std::optional<PlayKey> KeyBindings::CommandFor(KeyPlace place, QKeyCombination pressed) const
{
    // A chosen key returns its entry's own input, so a letter bound to a move plays that move's
    // arrow.
    const auto chosen = [&](bool loose) -> std::optional<PlayKey> {
        for (std::size_t i = 0; i < PlayCommands.size(); ++i) {
            if (!(PlacesOf(PlayCommands[i]) & place)) continue;
            for (QKeyCombination key : keys_[i]) {
                const bool exact = key == pressed;
                const bool anyHeld =
                    loose && Loose(PlayCommands[i]) && !HasModifiers(key) && key.key() == pressed.key();
                if (exact || anyHeld) return PlayKey{PlayCommands[i].command, PlayCommands[i].input};
            }
        }
        return std::nullopt;
    };
    // The loose pass applies only to chords the table marks anyModifiers; the key returned is the
    // chord's own.
    const auto fixed = [&](bool loose) -> std::optional<PlayKey> {
        for (const KeyAction& action : KeyTable::Actions()) {
            if (Rebindable(action.command) || !(action.places & place)) continue;
            for (const KeyChord& chord : action.chords) {
                const QKeyCombination key = QtKeys::Combination(chord);
                const bool anyHeld = loose && chord.anyModifiers && key.key() == pressed.key();
                if (key == pressed || anyHeld) return PlayKey{action.command, chord.key};
            }
        }
        return std::nullopt;
    };
    if (auto found = chosen(false)) return found;
    if (auto found = fixed(false)) return found;
    if (auto found = chosen(true)) return found;
    return fixed(true);
}

// Uses QKeySequence's portable text, joined with commas; an empty list gives an empty string.
QString KeyBindings::Text(const std::vector<QKeyCombination>& keys)
{
    QStringList texts;
    for (QKeyCombination key : keys) texts.push_back(QKeySequence(key).toString(QKeySequence::PortableText));
    return texts.join(QLatin1Char(','));
}

// Entries are read in table order, and each goes through Set. A clash is therefore judged against
// the entries already read and against the keys the later commands still hold.
void KeyBindings::Read(const SettingsStore& store, std::ostream& warnings)
{
    for (std::size_t i = 0; i < PlayCommands.size(); ++i) {
        const std::string name(PlayCommands[i].name);
        const std::string text = store.Read(Section, name, {});
        if (text.empty()) continue;
        std::vector<QKeyCombination> keys;
        bool readable = true;
        for (const QString& part : QString::fromStdString(text).split(QLatin1Char(','))) {
            const QKeySequence sequence = QKeySequence::fromString(part.trimmed(), QKeySequence::PortableText);
            // After the first part that is not exactly one known key, the entry stays unreadable
            // and no later part is added.
            readable = readable && sequence.count() == 1 && sequence[0].key() != Qt::Key_unknown;
            if (readable) keys.push_back(sequence[0]);
        }
        const QString refused = readable ? Set(i, keys) : QStringLiteral("it names no key it can read.");
        if (!refused.isEmpty())
            warnings << "corridane: [Keys] " << name << "=" << text << " ignored: " << refused.toStdString()
                     << " The key stays " << Text(keys_[i]).toStdString() << ".\n";
    }
}

// Every command is written, including those still on their defaults. A command with no keys is
// written as an empty entry, which Read skips, leaving that command as it was before.
void KeyBindings::Write(SettingsStore& store) const
{
    for (std::size_t i = 0; i < PlayCommands.size(); ++i)
        store.Write(Section, std::string(PlayCommands[i].name), Text(keys_[i]).toStdString());
}

}  // namespace corridane
