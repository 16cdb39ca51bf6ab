// The keys of play the player chooses: defaults as the key table binds them, presets, refused duplicates, the
// [Keys] entries, and a rebound key that plays a level to its win as the arrows do.
#include "DialogAnswerer.h"
#include "GameWindowServices.h"
#include "KeyProbe.h"
#include "app/KeyBindings.h"
#include "app/KeyCaptureDialog.h"
#include "app/KeysWindow.h"
#include "app/QtKeys.h"
#include "maze/Maze.h"
#include "maze/modMap.h"
#include "records/RecordsFile.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

namespace corridane {
namespace {

// Settings kept in a map, so KeyBindings::Read can be fed entries and Write can be checked without
// touching the disk.
class BindingsMemoryStore final : public SettingsStore {
public:
    // Each key joins section and name with a slash, such as "Keys/Right", the same form the tests
    // use to fill and read the map.
    std::map<std::string, std::string> values;

    std::string Read(const std::string& section, const std::string& key, const std::string& fallback) const override
    {
        const auto found = values.find(section + "/" + key);
        // An absent entry gives back the caller's fallback, so an unset command reads as it would
        // from an empty settings file.
        return found == values.end() ? fallback : found->second;
    }
    void Write(const std::string& section, const std::string& key, const std::string& value) override
    {
        values[section + "/" + key] = value;
    }
};

// Position of a command in KeyBindings::Commands(), found by its name; a name that is not there
// gives Commands().size(), one past the end.
std::size_t IndexOf(std::string_view name)
{
    const auto commands = KeyBindings::Commands();
    return static_cast<std::size_t>(std::ranges::find(commands, name, &PlayCommand::name) - commands.begin());
}

// The binding for key with the held modifiers in place; the optional is empty when nothing is
// bound to it there.
std::optional<PlayKey> Press(const KeyBindings& bindings, KeyPlace place, Qt::Key key,
                             Qt::KeyboardModifiers held = Qt::NoModifier)
{
    return bindings.CommandFor(place, QKeyCombination(held, key));
}

// Compares untouched bindings with the QtKeys table for every key and modifier from KeysToTry in
// all three places.
TEST(KeyBindingsTest, UntouchedTheyAnswerEveryKeyAsTheKeyTableDoes)
{
    const KeyBindings bindings;
    for (KeyPlace place : {TitlePlace, LevelPlace, TestPlayPlace}) {
        for (QKeyCombination keys : KeysToTry()) {
            const QKeyEvent event(QEvent::KeyPress, keys.key(), keys.keyboardModifiers());
            // The chord is dereferenced only for Step and LayBomb, the two commands whose key, and
            // not only the command, is compared.
            const auto chord = QtKeys::ChordOf(event);
            const auto expected = QtKeys::CommandOf(place, event);
            const auto found = bindings.CommandFor(place, KeyBindings::Pressed(event));
            const std::string pressed = QKeySequence(keys).toString().toStdString();
            // Both answers must agree on whether the key does anything before the commands
            // themselves are compared.
            ASSERT_EQ(found.has_value(), expected.has_value()) << pressed << " in " << place;
            if (!found) continue;
            EXPECT_EQ(found->command, *expected) << pressed << " in " << place;
            if (*expected == KeyCommand::Step || *expected == KeyCommand::LayBomb) {
                EXPECT_EQ(found->key, chord->key) << pressed << " in " << place;
            }
        }
    }
}

TEST(KeyBindingsTest, PresetsPutLettersBesideTheArrowsAndDefaultPutsEverythingBack)
{
    KeyBindings bindings;
    const PlayKey right{KeyCommand::Step, BoundKey::Right}, down{KeyCommand::Step, BoundKey::Down};
    // Hint is moved to K before any preset, so that the Ijkl preset later has a key to take from
    // another command.
    ASSERT_EQ(bindings.Set(IndexOf("Hint"), {QKeyCombination(Qt::Key_K)}), QString());

    // WASD adds the letters as moves and keeps the arrows working beside them.
    bindings.ApplyPreset(KeyBindings::Preset::Wasd);
    EXPECT_EQ(Press(bindings, LevelPlace, Qt::Key_D), right);
    EXPECT_EQ(Press(bindings, LevelPlace, Qt::Key_D, Qt::ShiftModifier), right) << "held modifiers, as the arrows";
    EXPECT_EQ(Press(bindings, LevelPlace, Qt::Key_Right), right);
    EXPECT_EQ(Press(bindings, TestPlayPlace, Qt::Key_S), down);
    EXPECT_EQ(Press(bindings, LevelPlace, Qt::Key_Z, Qt::ControlModifier)->command, KeyCommand::UndoStep);
    // K stays with the hint because WASD does not use that letter.
    EXPECT_EQ(Press(bindings, LevelPlace, Qt::Key_K)->command, KeyCommand::Hint) << "a key WASD leaves alone";
    EXPECT_FALSE(Press(bindings, TitlePlace, Qt::Key_D)) << "moves are for play";

    // IJKL replaces the WASD letters: D stops moving, and K goes from the hint to the down move,
    // leaving the hint with no key.
    bindings.ApplyPreset(KeyBindings::Preset::Ijkl);
    EXPECT_EQ(Press(bindings, LevelPlace, Qt::Key_K), down) << "the preset takes K from the hint";
    EXPECT_EQ(bindings.KeysOf(IndexOf("Hint")).size(), 0u);
    EXPECT_FALSE(Press(bindings, LevelPlace, Qt::Key_D));

    // The arrows preset drops the letters, and the hint does not get K back.
    bindings.ApplyPreset(KeyBindings::Preset::Arrows);
    EXPECT_FALSE(Press(bindings, LevelPlace, Qt::Key_K));
    EXPECT_EQ(Press(bindings, LevelPlace, Qt::Key_Down), down);

    // Reset brings back every default, including F1 for the hint that had lost K.
    bindings.Reset();
    EXPECT_EQ(Press(bindings, LevelPlace, Qt::Key_F1)->command, KeyCommand::Hint);
}

TEST(KeyBindingsTest, AKeyBoundElsewhereIsRefusedByNameAndChangesNothing)
{
    struct Case {
        std::string_view command;
        std::vector<QKeyCombination> keys;
        QString refusal;
    };
    // Each refusal names the key and what already holds it, and that can be a command or a fixed
    // key such as F11 or Esc; the last two cases give three keys and no key.
    const std::vector<Case> cases = {
        {"Undo", {QKeyCombination(Qt::Key_Right)}, "Right is already bound to Move right."},
        {"Right", {QKeyCombination(Qt::Key_D), QKeyCombination(Qt::Key_F1)}, "F1 is already bound to Hint."},
        {"Hint", {QKeyCombination(Qt::Key_F11)}, "F11 is already bound to full screen."},
        {"Bomb", {QKeyCombination(Qt::Key_Escape)}, "Esc is already bound to the end of test play."},
        {"Left", {Qt::Key_A, Qt::Key_B, Qt::Key_C}, "A command takes one or two keys."},
        {"Left", {}, "A command takes one or two keys."},
    };
    for (const Case& c : cases) {
        // A fresh set of bindings for each case, so every refusal is checked against the defaults
        // only.
        KeyBindings bindings;
        EXPECT_EQ(bindings.Set(IndexOf(c.command), c.keys), c.refusal) << c.command;
        // A refused Set leaves the command's keys as they were; in the second case D is free, but
        // the whole pair is refused because of F1.
        EXPECT_EQ(bindings.KeysOf(IndexOf(c.command)), KeyBindings().KeysOf(IndexOf(c.command))) << c.command;
    }
    // A command's own key again, and a key bound nowhere, are taken; the key given up is free.
    KeyBindings bindings;
    // Giving Right its own key again, together with a free D, is taken.
    EXPECT_EQ(bindings.Set(IndexOf("Right"), {QKeyCombination(Qt::Key_Right), QKeyCombination(Qt::Key_D)}), QString());
    EXPECT_EQ(bindings.Set(IndexOf("Undo"), {QKeyCombination(Qt::Key_U)}), QString());
    // Undo now has only U, so BackSpace, which it gave up, does nothing in a level.
    EXPECT_FALSE(Press(bindings, LevelPlace, Qt::Key_Backspace)) << "BackSpace was given up";
}

TEST(KeyBindingsTest, EntriesAreReadInPortableTextAndAnUnreadableOneKeepsItsDefaultWithAWarning)
{
    BindingsMemoryStore store;
    // The entries are one good pair, an unreadable key, three keys, Undo's own Ctrl+Z given to
    // Bomb, a zoom entry whose keys include a plus sign, and an empty Undo.
    store.values = {{"Keys/Right", "Right,D"}, {"Keys/Up", "Nonsense+Key"},      {"Keys/Left", "A,B,C"},
                    {"Keys/Bomb", "Ctrl+Z"},   {"Keys/ZoomIn", "Ctrl++,Ctrl+="}, {"Keys/Undo", ""}};
    KeyBindings bindings;
    std::ostringstream warnings;
    bindings.Read(store, warnings);
    EXPECT_EQ(bindings.KeysOf(IndexOf("Right")),
              (std::vector<QKeyCombination>{QKeyCombination(Qt::Key_Right), QKeyCombination(Qt::Key_D)}));
    const KeyBindings defaults;
    for (std::string_view kept : {"Up", "Left", "Bomb", "ZoomIn", "Undo"}) {
        EXPECT_EQ(bindings.KeysOf(IndexOf(kept)), defaults.KeysOf(IndexOf(kept))) << kept;
        // A warning names its entry as "[Keys] Name=".
        const bool warned = warnings.str().find("[Keys] " + std::string(kept) + "=") != std::string::npos;
        // Of the entries that keep their defaults, only ZoomIn and the empty Undo do so without a
        // warning.
        EXPECT_EQ(warned, kept != "ZoomIn" && kept != "Undo") << kept << "\n" << warnings.str();
    }
    // A duplicate is refused with the same wording that Set uses, naming the command that holds
    // the key.
    EXPECT_NE(warnings.str().find("Ctrl+Z is already bound to Undo."), std::string::npos) << warnings.str();

    BindingsMemoryStore written;
    // The bindings are written back, including Undo, whose entry was empty and kept its defaults.
    bindings.Write(written);
    EXPECT_EQ(written.values.at("Keys/Right"), "Right,D");
    // Each command is written as its keys joined by commas, in the same text the entries are read
    // in.
    EXPECT_EQ(written.values.at("Keys/Undo"), "Backspace,Ctrl+Z");
    KeyBindings reread;
    std::ostringstream none;
    reread.Read(written, none);
    EXPECT_EQ(none.str(), "");
    // Reading back what was written gives the same keys for every command and no warnings.
    for (std::size_t i = 0; i < KeyBindings::Commands().size(); ++i) EXPECT_EQ(reread.KeysOf(i), bindings.KeysOf(i));
}

TEST(KeyBindingsTest, AnEntryWrittenByHandWithCommasAndNoQuotesReadsWhole)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    // Sends user-scope INI files into the temporary folder, so the hand-written file is the one
    // QtSettingsStore opens.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
    QFile file(config.filePath(QStringLiteral("corridane-hand/corridane-hand.ini")));
    // The folder must exist before the file can be opened for writing.
    ASSERT_TRUE(QDir(config.path()).mkdir(QStringLiteral("corridane-hand")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // An unquoted value with a comma, which QSettings reads as a list of strings and not as one
    // string.
    file.write("[Keys]\nRight=Right,D\n");
    file.close();
    const QtSettingsStore store(QStringLiteral("corridane-hand"));
    // The store gives back the whole entry, commas included, as one string.
    EXPECT_EQ(store.Read("Keys", "Right", ""), "Right,D");
}

// A level won by two steps right: the entrance at (10, 10), the exit at (12, 10).
class ReboundKeysTest : public ::testing::Test, protected GameWindowServices {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Prepare());
        // Every cell of the grid becomes floor, so two steps right from the entrance reach the
        // exit with nothing in the way.
        for (int c = 0; c < CellGrid::Size; ++c)
            for (int r = 0; r < CellGrid::Size; ++r) game.Maze.Set(c, r, CellCode::Floor);
        modMap header(game);
        header.Header.EntranceX = 10;
        header.Header.EntranceY = 10;
        header.Header.ExitX = 12;
        header.Header.ExitY = 10;
        std::int16_t level = 1;
        ASSERT_EQ(header.SaveMaze(level), 0);
        // Cleared so the window loads the level from its file and does not start from the maze
        // already held in memory.
        game.Maze.Fill(0);
    }

    // Plays level 1 pressing key twice; the record it leaves.
    LevelRecord WinWith(Qt::Key key)
    {
        auto window = OpenWindow();
        // Keys go straight to the window, and each press must settle before the next, so no press
        // is lost in a move's animation.
        QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
        EXPECT_TRUE(Settled(window->Game()));
        QTest::keyClick(window.get(), key);
        QTest::keyClick(window.get(), key);
        EXPECT_TRUE(Settled(window->Game()));
        EXPECT_EQ(window->Game().State.blnPlaying, False16);
        const auto records = RecordsFile::Load(game.Files).records;
        // A level that was never won gives an empty record, which differs from any record of a
        // win.
        return records.contains(1) ? records.at(1) : LevelRecord{};
    }
};

TEST_F(ReboundKeysTest, AKeyBoundToAMoveWinsTheLevelAsTheArrowDoes)
{
    const LevelRecord byArrow = WinWith(Qt::Key_Right);
    ASSERT_EQ(byArrow.wins, 1);
    ASSERT_EQ(byArrow.BestSteps(), 2);
    // The records file is removed so that the second win starts again from no record and can equal
    // the first.
    ASSERT_TRUE(QFile::remove(QString::fromStdString((game.Files.WritePath(RecordsFile::FileName)).string())));

    // The binding is stored before WinWith opens its window, so that window reads D as the move
    // right.
    store->Write("Keys", "Right", "D");
    const LevelRecord byLetter = WinWith(Qt::Key_D);
    // Equal records show the win by D was recorded exactly as the win by the arrow.
    EXPECT_EQ(byLetter, byArrow);
}

TEST_F(ReboundKeysTest, TheKeysWindowChangesACommandsKeysRefusesADuplicateAndKeepsThemInTheSettings)
{
    auto window = OpenWindow();
    KeysWindow keys({}, window.get());
    // The window's own bindings and the fixture's store are handed over, so a change shows in
    // both.
    keys.OfferChanges(window->Bindings(), *store);
    auto* change = keys.findChild<QPushButton*>(QStringLiteral("ChangeRight"));
    ASSERT_NE(change, nullptr);

    // The first attempt presses the hint's F1 and is refused; the second presses D and Right.
    DialogAnswerer<QMessageBox> refusal([](QMessageBox* box) {
        EXPECT_EQ(box->text(), QStringLiteral("F1 is already bound to Hint."));
        box->accept();
    });
    int attempts = 0;
    // Runs once the capture dialog opened by the click below is showing; the same dialog takes
    // both attempts, first F1, which is refused, and then D and Right.
    QTimer::singleShot(0, [&] {
        auto* capture = keys.findChild<KeyCaptureDialog*>();
        ASSERT_NE(capture, nullptr);
        QTest::keyClick(capture, Qt::Key_F1);
        // Accepting with F1 makes the keys window raise the refusal box, and the answerer above
        // closes it.
        capture->accept();
        ++attempts;
        QTest::keyClick(capture, Qt::Key_D);
        QTest::keyClick(capture, Qt::Key_Right);
        capture->accept();
        ++attempts;
    });
    // The click returns only when the capture dialog has closed, so both attempts are counted by
    // then.
    change->click();
    EXPECT_EQ(attempts, 2);
    EXPECT_TRUE(refusal.Answered());
    // The label lists the keys in the order they were pressed and joins them with "or", while the
    // setting joins them with a comma.
    EXPECT_EQ(keys.findChild<QLabel*>(QStringLiteral("KeysRight"))->text(), QStringLiteral("D or Right"));
    EXPECT_EQ(store->Read("Keys", "Right", ""), "D,Right");

    keys.findChild<QPushButton*>(QStringLiteral("PresetWASD"))->click();
    // A preset is saved as soon as its button is clicked.
    EXPECT_EQ(store->Read("Keys", "Up", ""), "Up,W");
    keys.findChild<QPushButton*>(QStringLiteral("PresetDefault"))->click();
    EXPECT_EQ(store->Read("Keys", "Right", ""), "Right");
    // Default brings back both of Undo's keys, BackSpace first.
    EXPECT_EQ(keys.findChild<QLabel*>(QStringLiteral("KeysUndo"))->text(), QStringLiteral("Backspace or Ctrl+Z"));
}

}  // namespace
}  // namespace corridane
