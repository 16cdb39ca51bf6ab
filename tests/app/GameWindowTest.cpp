// The game window offscreen: start-up, levels chosen through the menus and dialogs, keys, HUD and reopening.
#include "DialogAnswerer.h"
#include "GameWindowServices.h"
#include "KeyProbe.h"
#include "app/GameWindow.h"
#include "app/KeysWindow.h"
#include "app/QtDialogs.h"
#include "app/QtKeys.h"
#include "app/QtSettingsStore.h"
#include "app/QtWindowSystem.h"
#include "app/editor/EditorWindow.h"
#include "app/fAbout.h"
#include "audio/AudioSystem.h"
#include "maze/Maze.h"
#include "maze/modMap.h"
#include "sprites/SpriteSheetLoader.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QIcon>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

namespace corridane {
namespace {

// Packs red into the low byte and blue into the high one: Rgb(40, 60, 80) is 80 * 65536 + 60 * 256
// + 40 = 0x503C28. The window shows that level colour as 0x283C50 in the play area, as the floor
// checks below expect.
constexpr std::int32_t Rgb(int red, int green, int blue)
{
    return blue * 65536 + green * 256 + red;
}

// The level every test plays: floor around the entrance (10, 10), a wall of tile 25 at (12, 9) that the
// first step right reveals, an Explosive below the entrance, the exit far away.
constexpr int EntranceX = 10, EntranceY = 10;
// The wall sits two cells right of the entrance and one up, so it is out of sight at the start and
// the first step right brings it into view.
constexpr int WallX = 12, WallY = 9, WallTile = 25;
constexpr QRgb TitleColour = 0xC81E5A;  // the title picture's fill, (200, 30, 90)

// The services come in as members, so folder, game, sheets and the rest are used directly; SetUp
// prepares them itself and leaves the store and the audio layer to Open.
class GameWindowTest : public ::testing::Test, protected GameWindowServices {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(config.isValid());
        // QSettings in INI format at user scope now reads and writes under the temporary config
        // folder, so no test sees or changes the real user's options.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
        // Load returns an empty text on success, so comparing it with QString() puts the loader's
        // message into the failure.
        ASSERT_EQ(SpriteSheetLoader().Load(sheets), QString());
        WriteLevel();
    }

    void WriteLevel()
    {
        // Every cell is floor first, so the only wall and item in the level are the two set next.
        for (int c = 0; c < CellGrid::Size; ++c)
            for (int r = 0; r < CellGrid::Size; ++r) game.Maze.Set(c, r, CellCode::Floor);
        game.Maze.Set(WallX, WallY, WallTile);
        game.Maze.Set(EntranceX, EntranceY + 1, CellCode::Explosive);
        modMap header(game);
        header.Header.EntranceX = EntranceX;
        header.Header.EntranceY = EntranceY;
        // An exit at (100, 100) lies far beyond any step a test takes, so no test wins by
        // accident.
        header.Header.ExitX = 100;
        header.Header.ExitY = 100;
        header.Header.lgMazeColor = Rgb(40, 60, 80);
        std::int16_t level = 1;
        // SaveMaze returns 0 on success; level 1 is what the tests select through the menus.
        ASSERT_EQ(header.SaveMaze(level), 0);
        // The custom folder must exist before SaveCustomMaze writes into it; the custom level test
        // opens its file dialog there.
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("custom")));
        // The first read folder is the temporary one, since the custom folder made just above is
        // the one that receives Test.mze.
        std::string custom = (game.Files.ReadFolders().front() / "custom" / "Test.mze").string();
        ASSERT_EQ(header.SaveCustomMaze(custom), 0);
        // The grid is cleared after saving, so whatever a test later sees of the level has come
        // back through the window's own loading.
        game.Maze.Fill(0);
    }

    // An empty format writes bytes that are no picture to title.pic; any other format is passed to
    // save, which then ignores the unusual .pic suffix.
    void WriteTitle(const QByteArray& format)
    {
        QImage title(640, 480, QImage::Format_RGB32);
        title.fill(TitleColour);
        // One green pixel at (5, 6) shows whether the picture is drawn unshifted; the start-up
        // test reads it back at the same place.
        title.setPixel(5, 6, 0x00FF00);
        const QString path = folder.filePath(QStringLiteral("title.pic"));
        if (format.isEmpty()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not a picture");
        } else {
            ASSERT_TRUE(title.save(path, format.constData()));
        }
    }

    // Each call builds a fresh window on a fresh store and audio layer, so options stored earlier
    // are read again as at program start.
    GameWindow& Open()
    {
        // The window is built on *audio and the audio layer on *store, so they are dropped in that
        // order before the store is replaced.
        window.reset();
        audio.reset();
        store = std::make_unique<QtSettingsStore>(QStringLiteral("corridane-test"));
        audio = std::make_unique<AudioSystem>(game.Files, *store);
        window = std::make_unique<GameWindow>(game, sheets, *audio, dialogs, windowSystem);
        window->OpenWindow();
        return *window;
    }

    // A missing object name is reported with the name and nullptr is returned; Control does the
    // same for widgets.
    QAction* Item(const char* name) const
    {
        auto* item = window->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(item, nullptr) << name;
        return item;
    }
    QWidget* Control(const char* name) const
    {
        auto* control = window->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // Whether the window system is given the program's icon for window.
    static ::testing::AssertionResult WearsTheProgramIcon(const QWidget& window)
    {
        // Before the window is shown there is no window handle, so no icon can be read.
        if (!window.windowHandle()) return ::testing::AssertionFailure() << "the window is not shown";
        const QImage expected = QImage(QStringLiteral(":/pictures/icon.png")).convertToFormat(QImage::Format_ARGB32);
        const QImage shown =
            window.windowHandle()->icon().pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32);
        if (shown != expected) return ::testing::AssertionFailure() << "the window's icon is not the program icon";
        return ::testing::AssertionSuccess();
    }

    // What the play area shows, HUD included, as 0x00RRGGBB words.
    QImage PlayArea() const { return window->centralWidget()->grab().toImage(); }
    // The alpha byte is masked off so pixels compare with 0xRRGGBB constants: 0xFF008080 reads as
    // 0x008080.
    static QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

    // Chooses File > Select Level and types answer into the input box.
    void SelectLevel(const QString& answer)
    {
        DialogAnswerer<QInputDialog> input([&](QInputDialog* box) {
            box->setTextValue(answer);
            box->accept();
        });
        Item("mnuSelect")->trigger();
        ASSERT_TRUE(input.Answered());
        // Checks are made only after Settled holds for the game.
        ASSERT_TRUE(Settled(window->Game()));
    }

    // Every pixel that the figure's mask for facing makes opaque shows the figure's colour at (320, 240).
    ::testing::AssertionResult FigureAt320x240(int facing) const
    {
        const QImage view = Control("GameView")->grab().toImage();
        int opaque = 0;
        for (int y = 0; y < 25; ++y) {
            for (int x = 0; x < 25; ++x) {
                const int column = facing * 25 + x;
                // A mask pixel of 0 marks the figure as opaque there; any other value lets the
                // background show, so that pixel is not checked.
                if (sheets.picMan.GetPixel(column, 25 + y) != 0) continue;
                ++opaque;
                // Bits is row-major with Width() pixels per row, so this is the figure's own
                // colour at (column, y).
                const std::uint32_t figure = sheets.picMan.Bits()[y * sheets.picMan.Width() + column];
                if (At(view, 320 + x, 240 + y) != figure) {
                    return ::testing::AssertionFailure()
                           << "pixel " << x << "," << y << " of the figure facing " << facing << " is " << std::hex
                           << At(view, 320 + x, 240 + y) << ", not " << figure;
                }
            }
        }
        // Counting opaque pixels keeps an empty mask from passing with nothing checked.
        if (opaque == 0) return ::testing::AssertionFailure() << "the mask of facing " << facing << " is empty";
        return ::testing::AssertionSuccess();
    }

    std::unique_ptr<GameWindow> window;
};

TEST_F(GameWindowTest, StartsOnTheTitlePictureWithTheInitialControls)
{
    WriteTitle("PNG");
    GameWindow& shown = Open();

    EXPECT_EQ(shown.windowTitle(), QStringLiteral("Corridane"));
    EXPECT_EQ(shown.centralWidget()->size(), QSize(640, 480));
    EXPECT_EQ(shown.minimumSize(), shown.maximumSize()) << "the window must not be resizable";
    // Without the maximise button and with equal minimum and maximum sizes, the 640 by 480 play
    // area cannot change.
    EXPECT_FALSE(shown.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(Item("mnuRestart")->isEnabled());
    EXPECT_TRUE(Item("mnuSounds")->isChecked()) << "an empty store reads as on";
    EXPECT_TRUE(Item("mnuMusic")->isChecked());
    for (const char* hidden : {"Frame1", "picBlue", "picRed", "picGreen", "picYellow", "picBomb", "picDisplay"})
        EXPECT_FALSE(Control(hidden)->isVisible()) << hidden;
    EXPECT_EQ(shown.focusWidget(), Control("picSplash")) << "the title picture holds the keyboard focus";

    // The title picture covers the play area and the status bar beneath it.
    const QImage area = PlayArea();
    EXPECT_EQ(At(area, 5, 6), 0x00FF00u);
    EXPECT_EQ(At(area, 320, 240), TitleColour);
    EXPECT_TRUE(Control("StatusBar1")->isVisible());
    // In a level the status bar takes the band from about y 462 down, so y 470 proves that the
    // title picture lies over it.
    EXPECT_EQ(At(area, 100, 470), TitleColour);
}

// The shipped title picture lies exactly over the play area: no row of it under the menu bar, none of the
// play area left uncovered, at start-up and again after a win.
TEST_F(GameWindowTest, TheTitlePictureCoversThePlayAreaPixelForPixel)
{
    const QString path = folder.filePath(QStringLiteral("title.pic"));
    // The shipped picture is copied to title.pic in the temporary folder, where WriteTitle also
    // puts its pictures.
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(CORRIDANE_ASSETS_DIR "/title.pic"), path));
    const QImage title = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(title.size(), QSize(640, 480));
    // The whole grab must equal the picture, so a shift of a single row or column fails.
    const auto shows = [&](const char* when) {
        EXPECT_EQ(PlayArea().convertToFormat(QImage::Format_RGB32), title) << when;
    };
    Open();
    shows("at start-up");

    // Level 1 again with the exit beside the entrance: one step right wins (without sounds, which the win
    // would wait for), and the title picture comes back over the level.
    game.Maze.Fill(CellCode::Floor);
    modMap header(game);
    header.Header.EntranceX = EntranceX;
    header.Header.EntranceY = EntranceY;
    header.Header.ExitX = EntranceX + 1;
    header.Header.ExitY = EntranceY;
    header.Header.lgMazeColor = Rgb(40, 60, 80);
    std::int16_t level = 1;
    ASSERT_EQ(header.SaveMaze(level), 0);
    // Both items start checked, as the start-up test shows, so one trigger each turns them off.
    Item("mnuSounds")->trigger();
    Item("mnuMusic")->trigger();
    SelectLevel(QStringLiteral("1"));
    // A blnPlaying other than False16 means a level is in play; after the winning step it must
    // read False16.
    ASSERT_NE(window->Game().State.blnPlaying, False16);
    QTest::keyClick(window.get(), Qt::Key_Right);
    ASSERT_TRUE(Settled(window->Game()));
    ASSERT_EQ(window->Game().State.blnPlaying, False16) << "the step onto the exit wins";
    shows("after a win");
}

// The title's first paint is when work that can wait for it begins (the soundfont's load, in the program);
// later paints begin nothing more.
TEST_F(GameWindowTest, TheTitlePicturesFirstPaintIsSignalledOnce)
{
    Open();
    // The spy is made only after Open returns, so the signal has to come from a later pass of the
    // event loop; one sent inside OpenWindow would be missed and wait would fail.
    QSignalSpy shown(window.get(), &GameWindow::titleShown);
    ASSERT_TRUE(shown.wait(5000)) << "the title picture's paint was not signalled";

    // repaint paints at once, and processEvents delivers anything that paint queued, so a second
    // signal would be counted here.
    Control("picSplash")->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.count(), 1);
}

TEST_F(GameWindowTest, AMissingOrUnreadableTitlePictureLeavesABlackArea)
{
    // On the first pass no title.pic exists, since SetUp writes none; on the second it holds bytes
    // that are no picture.
    for (const bool unreadable : {false, true}) {
        if (unreadable) WriteTitle({});
        Open();
        EXPECT_EQ(At(PlayArea(), 320, 240), 0x000000u) << (unreadable ? "unreadable" : "missing");
    }
}

TEST_F(GameWindowTest, KeysOnTheTitlePictureDoNotReachTheGame)
{
    GameWindow& shown = Open();
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Space}) QTest::keyClick(&shown, key);
    QTest::keyClick(Control("picSplash"), Qt::Key_Up);
    // PlayerX -25 is the value found at the title picture with no level in play, as in the reopen
    // test, so no key moved the figure.
    EXPECT_EQ(shown.Game().State.PlayerX, -25);
    EXPECT_EQ(shown.Game().State.intFacing, 0);
}

// F1 at the title picture opens the Keys window over the game window: Ctrl+C copies its whole text, Escape
// closes it, and the title picture is still there with no level in play.
TEST_F(GameWindowTest, F1AtTheTitleOpensTheKeysWindowWhichCopiesItsTextAndClosesOnEscape)
{
    GameWindow& shown = Open();
    // The clipboard is cleared so the copied text can come only from Ctrl+C in the Keys window.
    QGuiApplication::clipboard()->clear();
    QString title, text, copied;
    QWidget* owner = nullptr;
    bool closedByEscape = false;
    DialogAnswerer<KeysWindow> answer([&](KeysWindow* keys) {
        title = keys->windowTitle();
        text = keys->Text();
        owner = keys->parentWidget();
        QTest::keyClick(keys, Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
        QTest::keyClick(keys, Qt::Key_Escape);
        closedByEscape = !keys->isVisible();
        // If Escape left the window open, reject ends its modal loop so the test can go on and
        // report the failure.
        if (!closedByEscape) keys->reject();
    });
    QTest::keyClick(Control("picSplash"), Qt::Key_F1);
    ASSERT_TRUE(answer.Answered());
    EXPECT_EQ(title, QStringLiteral("Corridane - Keys"));
    EXPECT_EQ(owner, &shown);
    // These parts name each place the keys apply to and the files the window tells of.
    for (const char* part : {"At the title picture", "In a level and in test play", "In test play\n",
                             "In the maze editor\n", "records.ini", "editor-map.mze"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part;
    EXPECT_TRUE(text.contains(folder.path())) << "the Keys window says where the game's own files are";
    EXPECT_EQ(copied, text);
    EXPECT_TRUE(closedByEscape);
    EXPECT_TRUE(Control("picSplash")->isVisible());
}

// At the title picture and in a level, the window takes exactly the keys that the key table binds there: an
// unbound key is passed on and changes nothing, and every bound one is taken (those that open dialogs, which
// are closed at once, included; the next level last, as it leaves the level).
TEST_F(GameWindowTest, TheWindowTakesExactlyTheKeysTheKeyTableBindsAtTheTitleAndInALevel)
{
    GameWindow& shown = Open();
    for (KeyPlace place : {TitlePlace, LevelPlace}) {
        // The first pass stays at the title picture; the second starts level 1 and checks the
        // level's keys.
        if (place == LevelPlace) SelectLevel(QStringLiteral("1"));
        ASSERT_EQ(Control("picSplash")->isVisible(), place == TitlePlace);
        ModalCloser closer;
        // Position, facing, level and window title together show whether an unbound key changed
        // anything.
        const auto state = [&] {
            const GameState& s = shown.Game().State;
            return std::tuple(s.PlayerX, s.PlayerY, s.intFacing, s.intLevel, shown.windowTitle());
        };
        std::vector<std::pair<QKeyCombination, KeyCommand>> bound;
        for (QKeyCombination keys : KeysToTry()) {
            const QKeyEvent probe(QEvent::KeyPress, keys.key(), keys.keyboardModifiers());
            // Bound keys are only collected here and tried later, since some of them open dialogs
            // or change the level; unbound ones are tried at once and must leave the state as it
            // was.
            if (const auto command = QtKeys::CommandOf(place, probe)) {
                bound.emplace_back(keys, *command);
                continue;
            }
            const auto before = state();
            EXPECT_FALSE(Taken(shown, keys)) << QKeySequence(keys).toString().toStdString() << " in " << place;
            ASSERT_TRUE(Settled(shown.Game()));
            EXPECT_EQ(state(), before) << QKeySequence(keys).toString().toStdString() << " in " << place;
        }
        // Each binding in the key table must be among the keys tried, or the checks above would
        // miss it.
        for (const auto& [chord, command] : KeyTable::Bindings(place))
            EXPECT_NE(std::ranges::find(bound, QtKeys::Combination(chord), [](const auto& b) { return b.first; }),
                      bound.end())
                << KeyTable::ChordText(chord) << " is never tried";
        // A stable partition moves NextLevel to the end and keeps the other bound keys in the
        // order they were found.
        std::ranges::stable_partition(bound, [](const auto& b) { return b.second != KeyCommand::NextLevel; });
        for (const auto& [keys, command] : bound) {
            EXPECT_TRUE(Taken(shown, keys)) << QKeySequence(keys).toString().toStdString() << " in " << place;
            ASSERT_TRUE(Settled(shown.Game()));
        }
    }
}

TEST_F(GameWindowTest, SelectLevelThroughTheMenuStartsTheLevel)
{
    Open();
    DialogAnswerer<QInputDialog> input([](QInputDialog* box) {
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Change Level"));
        EXPECT_EQ(box->labelText(), QStringLiteral("Please type in a level:"));
        // The input box opens with 0, the level in the state before any level is chosen.
        EXPECT_EQ(box->textValue(), QStringLiteral("0"));
        box->setTextValue(QStringLiteral("1"));
        box->accept();
    });
    Item("mnuSelect")->trigger();
    ASSERT_TRUE(input.Answered());
    ASSERT_TRUE(Settled(window->Game()));

    EXPECT_EQ(window->windowTitle(), QStringLiteral("Corridane - Level 1"));
    EXPECT_TRUE(Item("mnuRestart")->isEnabled());
    EXPECT_FALSE(Control("picSplash")->isVisible());
    EXPECT_TRUE(Control("Frame1")->isVisible());
    EXPECT_TRUE(Control("StatusBar1")->isVisible());
    // Facing 2 is how the figure stands on entering a level.
    EXPECT_TRUE(FigureAt320x240(2));
    const QImage area = PlayArea();
    EXPECT_EQ(At(area, 320, 20), 0x008080u) << "the teal top bar";
    EXPECT_EQ(At(area, 100, 200), 0x283C50u) << "the level's floor colour";
    // The status bar is an opaque band over the view: the floor never shows through it.
    const QRgb statusBarColour = Control("StatusBar1")->palette().color(QPalette::Window).rgb() & 0xFFFFFFu;
    // The status bar colour must differ from the floor, or the pixel checks below could not tell
    // them apart.
    EXPECT_NE(statusBarColour, 0x283C50u);
    // Both points lie in the bottom band: one at its top left, one near the right edge of the last
    // rows.
    for (const QPoint& point : {QPoint(1, 462), QPoint(630, 478)})
        EXPECT_EQ(At(area, point.x(), point.y()), statusBarColour) << point.x() << "," << point.y();
}

TEST_F(GameWindowTest, ArrowKeysTurnAndMoveTheFigureOnScreen)
{
    Open();
    SelectLevel(QStringLiteral("1"));
    QWidget* view = Control("GameView");
    // The wall two cells right of the entrance and one up is not revealed yet: floor shows there.
    EXPECT_EQ(At(view->grab().toImage(), 370 + 5, 215 + 5), 0x283C50u);

    QTest::keyClick(window.get(), Qt::Key_Right);

    EXPECT_EQ(window->Game().State.PlayerX, EntranceX + 1);
    EXPECT_TRUE(FigureAt320x240(1));
    // One step right reveals the wall, now one cell right of the figure and one up.
    EXPECT_EQ(At(view->grab().toImage(), 345 + 5, 215 + 5), sheets.picTileset.Bits()[5 * 575 + WallTile + 5]);

    QTest::keyClick(window.get(), Qt::Key_Left);
    EXPECT_TRUE(FigureAt320x240(3));
}

TEST_F(GameWindowTest, TakingAndLayingABombDrivesTheHudAndTheBombTimer)
{
    Open();
    SelectLevel(QStringLiteral("1"));
    QTest::keyClick(window.get(), Qt::Key_Down);  // takes the Explosive below
    EXPECT_TRUE(Control("picBomb")->isVisible());
    EXPECT_TRUE(Control("picDisplay")->isVisible());
    auto* counter = window->findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(counter, nullptr);
    // The counter reads the number of bombs carried followed by x.
    EXPECT_EQ(counter->text(), QStringLiteral("1x"));
    // The icon shows its picture as it is, at (609, 4).
    const QImage icon(QStringLiteral(":/pictures/picBomb.png"));
    ASSERT_FALSE(icon.isNull());
    const QImage area = PlayArea();
    for (const QPoint& point : {QPoint(1, 1), QPoint(13, 12), QPoint(25, 23)})
        EXPECT_EQ(At(area, 609 + point.x(), 4 + point.y()), icon.pixel(point) & 0xFFFFFFu)
            << point.x() << "," << point.y();

    auto* timer = window->findChild<QTimer*>(QStringLiteral("tmrBomb"));
    ASSERT_NE(timer, nullptr);
    // The timer stays off until a bomb is laid.
    EXPECT_FALSE(timer->isActive());
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_EQ(counter->text(), QStringLiteral("0x"));
    EXPECT_TRUE(timer->isActive());
    // While a bomb burns the timer runs every 15 milliseconds.
    EXPECT_EQ(timer->interval(), 15);

    // Minimising and restoring each draw a frame, which burns one unit of the fuse.
    const std::int16_t fuse = window->Game().State.bombFuse;
    window->setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(window->Game().State.bombFuse, fuse - 1);
    window->setWindowState(Qt::WindowNoState);
    EXPECT_EQ(window->Game().State.bombFuse, fuse - 2);
}

// Steps taken back with BackSpace and Ctrl+Z show the play area, HUD included, exactly as it was before
// each of them; Ctrl+Y and Ctrl+Shift+Z show it again as it was after each.
TEST_F(GameWindowTest, UndoAndRedoKeysShowThePlayAreaAsItWasPixelForPixel)
{
    Open();
    SelectLevel(QStringLiteral("1"));
    auto* timer = window->findChild<QTimer*>(QStringLiteral("tmrBomb"));
    ASSERT_NE(timer, nullptr);
    // The Explosive taken (bomb icon and counter), a step that reveals the wall, a step that moves it up
    // the view, then the bomb laid (counter 0x, timer on).
    const Qt::Key steps[] = {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Space};
    // shown[0] is before any step and shown[k] after step k, so five pictures in all.
    std::vector<QImage> shown{PlayArea()};
    for (const Qt::Key key : steps) {
        QTest::keyClick(window.get(), key);
        shown.push_back(PlayArea());
        // Each step must change the picture, or the undo and redo comparisons could pass without
        // showing anything.
        EXPECT_NE(shown.back(), shown[shown.size() - 2]) << "each step shows a change";
    }
    ASSERT_TRUE(timer->isActive());

    const std::pair<Qt::Key, Qt::KeyboardModifiers> undos[] = {{Qt::Key_Backspace, Qt::NoModifier},
                                                               {Qt::Key_Z, Qt::ControlModifier},
                                                               {Qt::Key_Backspace, Qt::NoModifier},
                                                               {Qt::Key_Z, Qt::ControlModifier}};
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(window.get(), undos[i].first, undos[i].second);
        // After four steps undo i + 1 brings back shown[3 - i]: the first shows shown[3], the
        // fourth shows shown[0].
        EXPECT_TRUE(PlayArea() == shown[3 - i]) << "after undo " << i + 1;
        if (i == 0) {
            // The first undo takes back the laying of the bomb, so its timer must stop.
            EXPECT_FALSE(timer->isActive()) << "the bomb is not laid";
        }
    }
    const std::pair<Qt::Key, Qt::KeyboardModifiers> redos[] = {{Qt::Key_Y, Qt::ControlModifier},
                                                               {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
                                                               {Qt::Key_Y, Qt::ControlModifier},
                                                               {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}};
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(window.get(), redos[i].first, redos[i].second);
        // Redo i + 1 brings back shown[i + 1], ending at the picture after the bomb was laid.
        EXPECT_TRUE(PlayArea() == shown[i + 1]) << "after redo " << i + 1;
    }
    EXPECT_TRUE(timer->isActive()) << "the bomb burns again";
}

// Ctrl+R is a step: BackSpace right after it shows the play area as it was before the restart, and the next
// BackSpace the step before that.
TEST_F(GameWindowTest, BackSpaceAfterCtrlRShowsThePlayAreaAsItWasBeforeTheRestart)
{
    Open();
    SelectLevel(QStringLiteral("1"));
    QTest::keyClick(window.get(), Qt::Key_Down);  // the Explosive taken
    const QImage beforeLastStep = PlayArea();
    QTest::keyClick(window.get(), Qt::Key_Right);
    const QImage beforeRestart = PlayArea();

    QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(Settled(window->Game()));
    // The restart must change the picture, or the BackSpace checks would prove nothing.
    EXPECT_NE(PlayArea(), beforeRestart) << "the level started again";
    QTest::keyClick(window.get(), Qt::Key_Backspace);
    EXPECT_TRUE(PlayArea() == beforeRestart);
    // A second BackSpace goes past the restart to the step right before it.
    QTest::keyClick(window.get(), Qt::Key_Backspace);
    EXPECT_TRUE(PlayArea() == beforeLastStep);
}

TEST_F(GameWindowTest, AnUnknownLevelIsReportedInAnInformationBox)
{
    Open();
    QString shownText;
    // Made before SelectLevel, this answerer meets the Oops box that comes after the input box is
    // closed; each answerer looks for its own kind of dialog.
    DialogAnswerer<QMessageBox> message([&](QMessageBox* box) {
        shownText = box->text();
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Oops!"));
        EXPECT_EQ(box->icon(), QMessageBox::Information);
        box->accept();
    });
    SelectLevel(QStringLiteral("7"));
    ASSERT_TRUE(message.Answered());
    EXPECT_EQ(shownText, QStringLiteral("Cannot find level 7."));
    // A level that cannot be found leaves the title picture in place.
    EXPECT_TRUE(Control("picSplash")->isVisible());
}

TEST_F(GameWindowTest, LoadCustomLevelOpensTheFileDialogInTheCustomFolder)
{
    Open();
    const QString level = folder.filePath(QStringLiteral("custom/Test.mze"));
    DialogAnswerer<QFileDialog> files([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Load Custom Level..."));
        EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("Maze *.mze* (*.mze*)")});
        // Comparing absolute paths keeps differences in the form of the folder path from failing
        // the check.
        EXPECT_EQ(dialog->directory().absolutePath(), QDir(folder.filePath(QStringLiteral("custom"))).absolutePath());
        dialog->selectFile(level);
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides its accept() from callers
    });
    Item("mmCustom")->trigger();
    ASSERT_TRUE(files.Answered());
    ASSERT_TRUE(Settled(window->Game()));
    // A custom level plays under the level number 999.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Corridane - Level 999"));
    EXPECT_TRUE(FigureAt320x240(2));
}

TEST_F(GameWindowTest, ReopeningRunsTheLoadStepAgainAndKeepsTheGameState)
{
    WriteTitle("PNG");
    Open();
    SelectLevel(QStringLiteral("1"));
    // The sounds option is turned off here, so reopening must read it back as off.
    Item("mnuSounds")->trigger();
    EXPECT_FALSE(Item("mnuSounds")->isChecked());
    QSignalSpy quit(window.get(), &GameWindow::quitRequested);

    // Closing for the editor only hides the window; quitRequested must not be sent.
    window->CloseForEditor();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(quit.count(), 0) << "closing for the editor must not end the program";
    window->OpenWindow();

    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Corridane"));
    EXPECT_FALSE(Item("mnuRestart")->isEnabled());
    EXPECT_FALSE(Item("mnuSounds")->isChecked()) << "the stored option is read again";
    EXPECT_TRUE(Item("mnuMusic")->isChecked());
    EXPECT_TRUE(Control("picSplash")->isVisible());
    EXPECT_FALSE(Control("Frame1")->isVisible());
    EXPECT_EQ(At(PlayArea(), 320, 240), TitleColour);
    // Back at the title the figure is off the grid at -25, while the level number and the playing
    // flag are kept.
    EXPECT_EQ(window->Game().State.PlayerX, -25);
    EXPECT_EQ(window->Game().State.intLevel, 1);
    EXPECT_NE(window->Game().State.blnPlaying, 0);
}

TEST_F(GameWindowTest, TheMazeEditorReplacesTheWindowAndItsCloseBringsTheTitleBack)
{
    WriteTitle("PNG");
    Open();
    SelectLevel(QStringLiteral("1"));
    QTest::keyClick(window.get(), Qt::Key_Right);
    QSignalSpy quit(window.get(), &GameWindow::quitRequested);

    // The game window hides and an editor opens; the editor is not reachable through the window,
    // so it is looked for among the visible top-level widgets.
    Item("mnuEdit")->trigger();
    EXPECT_FALSE(window->isVisible());
    EditorWindow* editor = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<EditorWindow*>(top); found && found->isVisible()) editor = found;
    }
    ASSERT_NE(editor, nullptr) << "no editor window is shown";
    EXPECT_TRUE(WearsTheProgramIcon(*editor));

    editor->close();
    EXPECT_EQ(quit.count(), 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Corridane"));
    EXPECT_FALSE(Item("mnuRestart")->isEnabled());
    EXPECT_EQ(At(PlayArea(), 320, 240), TitleColour);
    const GameState& state = window->Game().State;
    EXPECT_EQ(state.PlayerX, -25);
    EXPECT_EQ(state.PlayerY, EntranceY) << "the rest of the game state is kept";
    // Facing 1 is the facing left by the step right before the editor opened, which is kept.
    EXPECT_EQ(state.intFacing, 1);
    EXPECT_EQ(state.intLevel, 1);
    EXPECT_NE(state.blnPlaying, 0);
}

TEST_F(GameWindowTest, QuitAndTheCloseBoxAskToEndTheProgram)
{
    Open();
    QSignalSpy quit(window.get(), &GameWindow::quitRequested);
    // Quit both hides the window and sends quitRequested once.
    Item("mnuQuit")->trigger();
    EXPECT_EQ(quit.count(), 1);
    EXPECT_FALSE(window->isVisible());

    window->OpenWindow();
    // After reopening, the close box sends quitRequested again, making the count 2.
    window->close();
    EXPECT_EQ(quit.count(), 2);
}

TEST_F(GameWindowTest, AboutProductShowsTheModalAboutBoxUntilCloseIsPressed)
{
    Open();
    EXPECT_TRUE(WearsTheProgramIcon(*window));
    DialogAnswerer<fAbout> about([&](fAbout* box) {
        EXPECT_EQ(box->windowTitle(), QStringLiteral("About"));
        EXPECT_EQ(box->size(), QSize(318, 123));
        EXPECT_EQ(box->parentWidget(), window.get());
        // Without a close button and with Escape ignored, the Close button is the only way out.
        EXPECT_FALSE(box->windowFlags() & Qt::WindowCloseButtonHint);
        // No icon, neither the owner's nor an application-wide one the window system would fall back on.
        EXPECT_TRUE(box->windowIcon().isNull());
        ASSERT_NE(box->windowHandle(), nullptr);
        EXPECT_TRUE(box->windowHandle()->icon().isNull());
        QStringList texts;
        for (const QLabel* label : box->findChildren<QLabel*>()) texts << label->text();
        for (const QLineEdit* address : box->findChildren<QLineEdit*>()) {
            EXPECT_TRUE(address->isReadOnly());
            texts << address->text();
        }
        for (const char* text : {"Corridane version 2.0", "Homepage: ", "E-Mail: ", fAbout::Homepage, fAbout::EMail})
            EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text;

        QTest::keyClick(box, Qt::Key_Escape);
        EXPECT_TRUE(box->isVisible()) << "Escape must do nothing";
        auto* close = qobject_cast<QPushButton*>(box->focusWidget());
        ASSERT_NE(close, nullptr) << "the Close button must have the focus";
        EXPECT_EQ(close->text(), QStringLiteral("Close"));
        // Space presses the focused Close button, as a key on the keyboard would.
        QTest::keyClick(close, Qt::Key_Space);
        if (box->isVisible()) {
            ADD_FAILURE() << "Close did not close the box";
            // If the box stays open, done(0) ends its modal loop so the test does not hang.
            box->done(0);
        }
    });
    Item("mnuAbout")->trigger();
    EXPECT_TRUE(about.Answered());
}

}  // namespace
}  // namespace corridane
