// The editor window offscreen: its controls, and mouse, wheel, key, scroll bar, menu and close events reaching
// the logic.
#include "AudioFakes.h"
#include "DialogAnswerer.h"
#include "EditorFixture.h"
#include "KeyProbe.h"
#include "SettledGame.h"
#include "app/KeysWindow.h"
#include "app/QtKeys.h"
#include "app/QtWindowSystem.h"
#include "app/editor/EditorWindow.h"
#include "app/editor/TestPlay.h"
#include "audio/AudioSystem.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <tuple>

namespace corridane::editortest {
namespace {

// Writes down the name of every wave played and runs whilePlaying, when set, inside each.
class ScriptedWavePlayer final : public WavePlayer {
public:
    std::vector<std::string> played;
    std::function<void(const std::string&)> whilePlaying;

    int Play(const std::filesystem::path& path, WaveMode /*mode*/) override
    {
        played.push_back(path.filename().string());
        if (whilePlaying) whilePlaying(played.back());
        return 0;
    }
};

class EditorWindowTest : public EditorTest {
protected:
    EditorWindowTest() : audio(game.Files, settings, wavePlayer, midiPlayer), window(NewWindow()) {}
    ~EditorWindowTest() override { delete window.data(); }

    // An editor window over the window's history, as the game window opens one.
    EditorWindow* NewWindow()
    {
        return new EditorWindow(game, SyntheticSheets(), windowHistory, PlayServices{audio, dialogs, windowSystem},
                                dialogs);
    }

    // The control whose top left corner lies at (x, y) of the client area, with a few pixels in.
    QWidget* ControlAt(int x, int y) const { return window->centralWidget()->childAt(x + 3, y + 3); }
    QWidget* MapView() const { return ControlAt(1, 71); }
    QWidget* MiniMap() const { return ControlAt(508, 6); }
    QScrollBar* Bar(int x, int y) const { return qobject_cast<QScrollBar*>(ControlAt(x, y)); }

    // A move over the map view with buttons held, at (x, y) of its drawing area.
    void Drag(Qt::MouseButtons buttons, int x, int y)
    {
        const QPointF at(x + fEditMaze::Border, y + fEditMaze::Border);
        QMouseEvent move(QEvent::MouseMove, at, MapView()->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(MapView(), &move);
    }

    // A turn of the wheel over the middle of the map view.
    void Wheel(QPoint angleDelta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPointF at(300, 180);
        QWheelEvent turn(at, MapView()->mapToGlobal(at), QPoint(), angleDelta, Qt::NoButton, modifiers,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(MapView(), &turn);
    }

    // The colour value (blue * 65536 + green * 256 + red) that widget shows at (x, y).
    static std::int32_t Shown(QWidget* widget, int x, int y)
    {
        const QColor colour = widget->grab().toImage().pixelColor(x, y);
        return colour.red() + (colour.green() << 8) + (colour.blue() << 16);
    }

    QAction* Action(const QString& text) const
    {
        for (QAction* action : window->menuBar()->findChildren<QAction*>())
            if (action->text() == text) return action;
        return nullptr;
    }

    FakeSettingsStore settings;
    ScriptedWavePlayer wavePlayer;
    FakeMidiPlayer midiPlayer;
    AudioSystem audio;
    QtWindowSystem windowSystem;
    EditorHistory windowHistory;  // the window's, apart from the fixture's own editor
    QPointer<EditorWindow> window;
};

TEST_F(EditorWindowTest, OpensWithTheControlsMenusAndCaptionOfTheEditor)
{
    EXPECT_EQ(window->windowTitle(), "Maze Editor [Level1]");
    EXPECT_EQ(window->centralWidget()->size(), QSize(640, 480));
    ASSERT_NE(Bar(0, 442), nullptr);
    ASSERT_NE(Bar(620, 4), nullptr);
    EXPECT_EQ(Bar(0, 442)->maximum(), 4382);
    EXPECT_EQ(Bar(620, 4)->maximum(), 4630);
    EXPECT_EQ(Bar(0, 442)->pageStep(), 100);
    EXPECT_EQ(Bar(0, 442)->singleStep(), 25);
    auto* list1 = qobject_cast<QComboBox*>(ControlAt(407, 19));
    ASSERT_NE(list1, nullptr);
    ASSERT_EQ(list1->count(), 10);
    EXPECT_EQ(list1->itemText(8), "Moveable Box");
    EXPECT_EQ(list1->currentIndex(), 0);

    QStringList menus;
    for (QAction* menu : window->menuBar()->actions()) {
        menus << menu->text();
        for (QAction* item : menu->menu()->actions()) menus << (item->isSeparator() ? "-" : item->text());
    }
    EXPECT_EQ(menus.join('|'), "File|Load|Save|-|Load Custom|Save Custom|-|Return to Game|Edit|Clear");

    QStringList panels;
    for (QLabel* label : window->centralWidget()->findChild<QStatusBar*>()->findChildren<QLabel*>())
        panels << label->text();
    EXPECT_EQ(panels.join('|'), "Left-Click to place a tile |Right-Click to remove tile ");

    const auto* timer = window->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
}

TEST_F(EditorWindowTest, MousePressesAndDragsOverTheMapPaintAndShowTheResult)
{
    QTest::mouseClick(ControlAt(3 + 2, 14 + 2), Qt::LeftButton, {}, QPoint(2 + 30, 10));  // tile 1
    EXPECT_EQ(window->Logic().TileCursorX(), 25);

    QWidget* map = MapView();
    QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(2 + 87, 2 + 62));  // cell 3, 2
    EXPECT_EQ(Cell(3, 2), 25);
    EXPECT_EQ(Shown(map, 2 + 80, 2 + 55), TileColour(1));  // tile 1 on screen

    QTest::mouseClick(map, Qt::RightButton, Qt::ShiftModifier, QPoint(2 + 112, 2 + 12));  // the exit to 4, 0
    EXPECT_EQ(window->Logic().Header().Header.ExitX, 4);

    Drag(Qt::LeftButton, 12, 137);
    Drag(Qt::LeftButton, 37, 137);
    EXPECT_EQ(Cell(0, 5), 25);
    EXPECT_EQ(Cell(1, 5), 25);
    Drag(Qt::RightButton, 12, 137);
    EXPECT_EQ(Cell(0, 5), -1);
}

// The sunken borders frame the strip and the map; a press on them would pick a tile before the strip or
// paint a cell hidden behind the border.
TEST_F(EditorWindowTest, PressesOnTheSunkenBordersPickAndPaintNothing)
{
    QWidget* strip = ControlAt(3 + 2, 14 + 2);
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(2 + 30, 10));  // tile 1
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(0, 10));
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(1, 10));
    EXPECT_EQ(window->Logic().TileCursorX(), 25);

    Bar(0, 442)->setValue(25);
    Bar(620, 4)->setValue(25);
    game.Maze.Set(0, 0, 500);
    QWidget* map = MapView();
    QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(1, 1));  // over cell 0, 0, which lies above and left
    QTest::mouseClick(map, Qt::RightButton, {}, QPoint(0, 0));
    QTest::mouseClick(map, Qt::LeftButton, Qt::ShiftModifier, QPoint(617, 30));  // right border, cell 25, 1
    EXPECT_EQ(Cell(0, 0), 500);
    EXPECT_EQ(window->Logic().Header().Header.EntranceX, 0);
    QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(3, 3));  // just inside: cell 1, 1
    EXPECT_EQ(Cell(1, 1), 25);
}

// A tick of the mini-map timer while a thumb is held must leave the thumb where the user put it.
TEST_F(EditorWindowTest, ADraggedThumbSurvivesATimerTickAndSetsTheOriginWhenReleased)
{
    QScrollBar* bar = Bar(0, 442);
    bar->setSliderDown(true);
    bar->setSliderPosition(500);
    EXPECT_EQ(window->Logic().Header().MapX, 0);  // the view does not follow the thumb
    ASSERT_TRUE(QMetaObject::invokeMethod(window->findChild<QTimer*>(), "timeout"));
    EXPECT_EQ(bar->sliderPosition(), 500);
    bar->setSliderDown(false);
    EXPECT_EQ(window->Logic().Header().MapX, 500);
}

// The wheel moves the scroll bars, the origin, the picture and the mini-map's outline together.
TEST_F(EditorWindowTest, TheWheelOverTheMapScrollsThroughTheScrollBars)
{
    game.Maze.Set(2, 10, 50);
    Wheel({0, -10 * 120});  // ten notches towards the user
    EXPECT_EQ(Bar(620, 4)->value(), 250);
    EXPECT_EQ(window->Logic().Header().MapY, 250);
    EXPECT_EQ(Shown(MapView(), 2 + 50, 2 + 0), TileColour(2));  // row 10 now at the top
    // The outline, 3 mini-map pixels down, inverts the white of a mini-map not yet refreshed.
    EXPECT_EQ(Shown(MiniMap(), 2 + 5, 2 + 3), 0);
    EXPECT_EQ(Shown(MiniMap(), 2 + 5, 2 + 0), White);

    Wheel({0, 120});
    EXPECT_EQ(Bar(620, 4)->value(), 225);
    Wheel({0, -2 * 120}, Qt::ShiftModifier);
    EXPECT_EQ(Bar(0, 442)->value(), 50);
    Wheel({-120, 0});
    EXPECT_EQ(Bar(0, 442)->value(), 75);
    EXPECT_EQ(window->Logic().Header().MapX, 75);
    EXPECT_EQ(window->Logic().Header().MapY, 225);
}

TEST_F(EditorWindowTest, APressAndADragOnTheMiniMapCentreTheMapView)
{
    QWidget* mini = MiniMap();
    QTest::mousePress(mini, Qt::RightButton, {}, QPoint(2 + 50, 2 + 30));
    QTest::mouseRelease(mini, Qt::RightButton, {}, QPoint(2 + 50, 2 + 30));
    EXPECT_EQ(Bar(0, 442)->value(), 0);

    QTest::mousePress(mini, Qt::LeftButton, {}, QPoint(2 + 50, 2 + 30));
    EXPECT_EQ(Bar(0, 442)->value(), 2218);  // 50 * 50 + 25 - 614 / 2
    EXPECT_EQ(Bar(620, 4)->value(), 2359);  // 25 * 305 / 3 - 366 / 2, to the nearest
    EXPECT_EQ(window->Logic().Header().MapX, 2218);
    EXPECT_EQ(window->Logic().Header().MapY, 2359);
    EXPECT_EQ(Shown(mini, 2 + 44, 2 + 28), 0);  // the outline's corner, inverted white

    const QPointF to(2 + 20, 2 + 10);
    QMouseEvent drag(QEvent::MouseMove, to, mini->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mini, &drag);
    QTest::mouseRelease(mini, Qt::LeftButton, {}, to.toPoint());
    EXPECT_EQ(Bar(0, 442)->value(), 718);  // 20 * 50 + 25 - 307
    EXPECT_EQ(Bar(620, 4)->value(), 692);  // 875 - 183
    EXPECT_EQ(window->Logic().Header().MapX, 718);
    EXPECT_EQ(Shown(mini, 2 + 44, 2 + 28), White);
}

// Ctrl+Z takes back a whole stroke and Ctrl+Y or Ctrl+Shift+Z make it again, wherever the focus lies.
TEST_F(EditorWindowTest, CtrlZUndoesAStrokeCellForCellAndCtrlYRedoesIt)
{
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* strip = ControlAt(3 + 2, 14 + 2);
    QWidget* map = MapView();
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(2 + 30, 10));     // tile 1
    QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(2 + 37, 2 + 137));  // cell 1, 5: a step of its own
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(2 + 10, 10));     // tile 0
    const auto before = game.Maze.Cells();

    QTest::mousePress(map, Qt::LeftButton, {}, QPoint(2 + 12, 2 + 137));  // cell 0, 5
    Drag(Qt::LeftButton, 37, 137);
    Drag(Qt::LeftButton, 62, 137);
    Drag(Qt::LeftButton, 62, 162);
    QTest::mouseRelease(map, Qt::LeftButton, {}, QPoint(2 + 62, 2 + 162));
    const auto painted = game.Maze.Cells();
    ASSERT_EQ(Cell(1, 5), 0);
    ASSERT_EQ(Cell(2, 6), 0);

    auto* list1 = qobject_cast<QComboBox*>(ControlAt(407, 19));
    list1->setFocus();
    QTest::keyClick(list1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(game.Maze.Cells() == before);
    EXPECT_EQ(Cell(1, 5), 25);
    EXPECT_EQ(Shown(map, 2 + 25, 2 + 125), TileColour(1));  // cell 1, 5 shows tile 1 again
    EXPECT_EQ(Shown(map, 2 + 50, 2 + 150), Floor);

    Bar(620, 4)->setFocus();
    QTest::keyClick(Bar(620, 4), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(game.Maze.Cells() == painted);
    EXPECT_EQ(Shown(map, 2 + 50, 2 + 150), TileColour(0));

    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(game.Maze.Cells() == before);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(game.Maze.Cells() == painted);
}

TEST_F(EditorWindowTest, ScrollBarsMenusAndClosingReachTheLogic)
{
    Bar(0, 442)->setValue(100);
    Bar(620, 4)->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(window->Logic().Header().MapX, 100);
    EXPECT_EQ(window->Logic().Header().MapY, 100);

    dialogs.colourAnswer = 0x00AA00;
    QTest::mouseClick(ControlAt(142 + 9, 2 + 17), Qt::LeftButton);  // the floor colour swatch
    EXPECT_EQ(window->Logic().Header().Header.lgMazeColor, 0x00AA00);

    game.Maze.Set(7, 7, 9000);
    ASSERT_NE(Action("Clear"), nullptr);
    Action("Clear")->trigger();
    EXPECT_EQ(Cell(7, 7), -1);

    dialogs.inputAnswers = {"3"};
    Action("Load")->trigger();
    EXPECT_EQ(window->windowTitle(), "Maze Editor [Level3]");

    // Save retitles the window before it asks, so the question stands under the new title.
    std::string titleWhileAsking;
    dialogs.whileAsking = [&] { titleWhileAsking = window->windowTitle().toStdString(); };
    dialogs.inputAnswers = {"4"};
    Action("Save")->trigger();
    EXPECT_EQ(titleWhileAsking, "Maze Editor [Level4]");

    bool closed = false;
    QObject::connect(window.data(), &EditorWindow::closed, [&closed] { closed = true; });
    Action("Return to Game")->trigger();
    EXPECT_TRUE(closed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

// ----- test play -----

// Level 1 on disk: a walled 5 by 5 room with a blue key in the middle, the entrance at 1, 1 and the exit at
// 3, 3. Each test opens the editor on it, edits it, and test-plays the edited map.
class TestPlayTest : public EditorWindowTest {
protected:
    TestPlayTest()
    {
        LevelRows room;
        room.rows = {"#####", "#...#", "#.K.#", "#...#", "#####"};
        room.entranceX = room.entranceY = 1;
        room.exitX = room.exitY = 3;
        WriteLevel(1, room);
        delete window.data();
        window = NewWindow();
        window->show();
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // The editor as its user sees it, besides its pixels.
    struct EditorLook {
        QString caption;
        int entranceX, entranceY, exitX, exitY, colour, mapX, mapY, tile, item;
        bool itemMode;
        bool operator==(const EditorLook&) const = default;
    };
    EditorLook Look() const
    {
        const fEditMaze& e = window->Logic();
        const modMap& h = e.Header();
        return {window->windowTitle(),
                h.Header.EntranceX,
                h.Header.EntranceY,
                h.Header.ExitX,
                h.Header.ExitY,
                h.Header.lgMazeColor,
                h.MapX,
                h.MapY,
                e.TileCursorX(),
                e.SelectedItem(),
                e.ItemMode()};
    }

    // Edits through the controls: tile 3 painted at 2, 1 (beside the entrance), the floor colour, the exit
    // moved to 2, 2 (the key's cell), the view scrolled by one cell and Item Mode on.
    void EditTheRoom()
    {
        QTest::mouseClick(ControlAt(3 + 2, 14 + 2), Qt::LeftButton, {}, QPoint(2 + 80, 10));  // tile 3
        QTest::mouseClick(MapView(), Qt::LeftButton, {}, QPoint(2 + Centre(2), 2 + Centre(1)));
        dialogs.colourAnswer = EditedFloor;
        QTest::mouseClick(ControlAt(151, 19), Qt::LeftButton);
        QTest::mouseClick(MapView(), Qt::RightButton, Qt::ShiftModifier, QPoint(2 + Centre(2), 2 + Centre(2)));
        Bar(620, 4)->setValue(25);
        QTest::mouseClick(ControlAt(406, 49), Qt::LeftButton);
        ASSERT_EQ(Cell(2, 1), 75);
        ASSERT_EQ(window->Logic().Header().Header.lgMazeColor, EditedFloor);
        ASSERT_EQ(window->Logic().Header().MapY, 25);
        ASSERT_TRUE(window->Logic().ItemMode());
    }

    TestPlayWindow* PlayWindow() const
    {
        return window && window->CurrentTestPlay() ? &window->CurrentTestPlay()->Window() : nullptr;
    }

    // Lets the events waiting run, test play's end and its deletion among them: test play ends once its
    // game has nothing under way.
    void RunPendingEvents() const
    {
        if (TestPlayWindow* play = PlayWindow()) {
            EXPECT_TRUE(Settled(play->Game()));
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // F5 (with modifiers), and the set-up of test play run to its end.
    void StartTestPlay(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window, Qt::Key_F5, modifiers);
        if (TestPlayWindow* play = PlayWindow()) {
            ASSERT_TRUE(Settled(play->Game()));
        }
    }

    // The colour value at (x, y) of the test play window's play area, HUD included.
    std::int32_t PlayPixel(int x, int y) const { return Shown(PlayWindow()->centralWidget(), x, y); }

    static constexpr std::int32_t EditedFloor = 0x00AA00;
};

TEST_F(TestPlayTest, F5PlaysTheEditedMapInAMenuLessGameWindowAndEscapeGivesBackTheEditorAsItWas)
{
    EditTheRoom();
    const QImage editorBefore = window->grab().toImage();
    const EditorLook lookBefore = Look();
    const auto cellsBefore = game.Maze.Cells();

    StartTestPlay();
    TestPlayWindow* play = PlayWindow();
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->isVisible());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(play->windowTitle(), "Corridane - Test Play");
    EXPECT_FALSE(play->menuBar()->isVisible());
    EXPECT_EQ(play->centralWidget()->geometry(), QRect(0, 0, 640, 480));
    EXPECT_EQ(play->size(), QSize(640, 480));
    EXPECT_EQ(wavePlayer.played, std::vector<std::string>{"start.wav"});

    // The start frame: the player on the edited entrance at 320, 240, the tile painted beside it, the
    // edited floor colour; the heads-up display back after the start sound.
    const fGame& logic = play->Game();
    EXPECT_EQ(logic.State.PlayerX, 1);
    EXPECT_EQ(logic.State.PlayerY, 1);
    EXPECT_EQ(PlayPixel(320 + 25 + 12, 240 + 12), TileColour(3));
    EXPECT_EQ(PlayPixel(100, 300), EditedFloor);
    EXPECT_EQ(PlayPixel(320 + 12, 240 + 25 + 12), EditedFloor) << "the key at 2, 2 is not revealed yet";
    EXPECT_TRUE(play->findChild<QWidget*>(QStringLiteral("Frame1"))->isVisible());
    EXPECT_TRUE(play->findChild<QWidget*>(QStringLiteral("StatusBar1"))->isVisible());
    EXPECT_EQ(midiPlayer.calls.back(), "PlayLooped") << "the music started as at a level's start";

    // Play changes the test play's own board only.
    QTest::keyClick(play, Qt::Key_Down);
    QTest::keyClick(play, Qt::Key_Right);  // takes the blue key at 2, 2
    EXPECT_EQ(logic.State.HasKey[KeyColour::Blue], True16);
    EXPECT_TRUE(game.Maze.Cells() == cellsBefore);
    EXPECT_EQ(window->Logic().Header().Header.ExitX, 2);

    QTest::keyClick(play, Qt::Key_Escape);
    RunPendingEvents();
    EXPECT_EQ(window->CurrentTestPlay(), nullptr);
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << "the editor takes the focus back";
    EXPECT_TRUE(game.Maze.Cells() == cellsBefore);
    EXPECT_EQ(Look(), lookBefore);
    EXPECT_EQ(window->grab().toImage(), editorBefore) << "the editor comes back pixel for pixel";
    EXPECT_EQ(std::vector<std::string>(midiPlayer.calls.end() - 2, midiPlayer.calls.end()),
              (std::vector<std::string>{"Stop", "Close"}));

    // The history is the editor's as before: the painted tile is the latest stroke but one.
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->Logic().Header().Header.ExitX, 3);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Cell(2, 1), -1);
}

// The exit on the key's cell: the key is taken in place and the next step onto the emptied cell wins.
// Test play takes exactly the keys that the key table binds there: an unbound key (the level commands F2,
// Ctrl+N and Ctrl+R among them) is passed on and moves nothing, and every bound one is taken, Escape last,
// which ends test play.
TEST_F(TestPlayTest, TestPlayTakesExactlyTheKeysTheKeyTableBindsThere)
{
    // The exit moves out of the room, so that no run of arrows wins and ends test play early.
    QTest::mouseClick(MapView(), Qt::RightButton, Qt::ShiftModifier, QPoint(2 + Centre(6), 2 + Centre(6)));
    ASSERT_EQ(window->Logic().Header().Header.ExitX, 6);
    StartTestPlay();
    TestPlayWindow* play = PlayWindow();
    ASSERT_NE(play, nullptr);
    const auto state = [play] {
        const GameState& s = play->Game().State;
        return std::tuple(s.PlayerX, s.PlayerY, s.intFacing, s.intLevel);
    };
    std::vector<std::pair<QKeyCombination, KeyCommand>> bound;
    for (QKeyCombination keys : KeysToTry()) {
        const QKeyEvent probe(QEvent::KeyPress, keys.key(), keys.keyboardModifiers());
        if (const auto command = QtKeys::CommandOf(TestPlayPlace, probe)) {
            bound.emplace_back(keys, *command);
            continue;
        }
        const auto before = state();
        EXPECT_FALSE(Taken(*play, keys)) << QKeySequence(keys).toString().toStdString();
        ASSERT_TRUE(Settled(play->Game()));
        EXPECT_EQ(state(), before) << QKeySequence(keys).toString().toStdString();
    }
    for (const auto& [chord, command] : KeyTable::Bindings(TestPlayPlace))
        EXPECT_NE(std::ranges::find(bound, QtKeys::Combination(chord), [](const auto& b) { return b.first; }),
                  bound.end())
            << KeyTable::ChordText(chord) << " is never tried";
    std::ranges::stable_partition(bound, [](const auto& b) { return b.second != KeyCommand::EndTestPlay; });
    for (const auto& [keys, command] : bound) {
        ASSERT_EQ(PlayWindow(), play) << "test play ended before " << QKeySequence(keys).toString().toStdString();
        EXPECT_TRUE(Taken(*play, keys)) << QKeySequence(keys).toString().toStdString();
        ASSERT_TRUE(Settled(play->Game()));
    }
    QTRY_VERIFY(window->CurrentTestPlay() == nullptr);
}

TEST_F(TestPlayTest, TheWinEndsTestPlayOnceTheWinSoundHasPlayed)
{
    EditTheRoom();
    const QImage editorBefore = window->grab().toImage();
    const EditorLook lookBefore = Look();
    StartTestPlay();
    TestPlayWindow* play = PlayWindow();
    ASSERT_NE(play, nullptr);
    bool shownDuringWinSound = false;
    wavePlayer.whilePlaying = [&](const std::string& wave) {
        if (wave == "win.wav") shownDuringWinSound = play->isVisible() && !window->isVisible();
    };

    QTest::keyClick(play, Qt::Key_Down);
    QTest::keyClick(play, Qt::Key_Right);
    QTest::keyClick(play, Qt::Key_Right);
    ASSERT_TRUE(Settled(play->Game()));
    ASSERT_EQ(wavePlayer.played.back(), "win.wav");
    EXPECT_TRUE(shownDuringWinSound);
    EXPECT_FALSE(play->isVisible());
    RunPendingEvents();
    EXPECT_EQ(window->CurrentTestPlay(), nullptr);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(Cell(2, 2), 2000);
    EXPECT_EQ(Look(), lookBefore);
    EXPECT_EQ(window->grab().toImage(), editorBefore);
}

// A win from the entrance is the map's solution, which Save Custom writes beside the map; a win from the
// pointer's cell (Shift+F5) proves nothing of the map.
TEST_F(TestPlayTest, AWinFromTheEntranceBecomesTheSolutionThatSaveCustomWritesBesideTheMap)
{
    const auto saveCustom = [this](const std::string& name) {
        dialogs.fileAnswers = {(folder / "custom" / name).string()};
        Action("Save Custom")->trigger();
        return std::filesystem::exists(folder / "custom" / (name + ".solution"));
    };
    QCursor::setPos(MapView()->mapToGlobal(QPoint(2 + Centre(3), 2 + Centre(2))));
    StartTestPlay(Qt::ShiftModifier);
    ASSERT_NE(PlayWindow(), nullptr);
    QTest::keyClick(PlayWindow(), Qt::Key_Down);
    RunPendingEvents();
    ASSERT_EQ(window->CurrentTestPlay(), nullptr);
    EXPECT_FALSE(saveCustom("pointer"));

    StartTestPlay();
    ASSERT_NE(PlayWindow(), nullptr);
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down})
        QTest::keyClick(PlayWindow(), key);
    RunPendingEvents();
    ASSERT_EQ(window->CurrentTestPlay(), nullptr);
    EXPECT_TRUE(saveCustom("room"));
    std::ifstream solution(folder / "custom" / "room.solution", std::ios::binary);
    std::string text;
    std::getline(solution, text);
    EXPECT_EQ(text, "RLRRDD");
}

// Test play is the game's own window: its step undo and redo work there too, on the test play's board.
TEST_F(TestPlayTest, StepsOfTestPlayAreUndoneAndRedoneLikeTheGames)
{
    EditTheRoom();
    StartTestPlay();
    TestPlayWindow* play = PlayWindow();
    ASSERT_NE(play, nullptr);
    const fGame& logic = play->Game();
    QTest::keyClick(play, Qt::Key_Down);
    const QImage beforeTaking = play->centralWidget()->grab().toImage();
    QTest::keyClick(play, Qt::Key_Right);  // takes the blue key at 2, 2
    ASSERT_EQ(logic.State.HasKey[KeyColour::Blue], True16);
    const QImage afterTaking = play->centralWidget()->grab().toImage();

    QTest::keyClick(play, Qt::Key_Backspace);
    EXPECT_EQ(logic.State.HasKey[KeyColour::Blue], False16);
    EXPECT_EQ(play->centralWidget()->grab().toImage(), beforeTaking);
    QTest::keyClick(play, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(logic.State.HasKey[KeyColour::Blue], True16);
    EXPECT_EQ(play->centralWidget()->grab().toImage(), afterTaking);
    EXPECT_EQ(PlayWindow(), play) << "undo and redo do not end test play";
}

// A map that cannot start is not played: one message box over the editor says why.
TEST_F(TestPlayTest, AMapWhoseEntranceIsOffTheBoardOrOnABlockingCellIsNotPlayedAndABoxSaysWhy)
{
    struct Case {
        std::int16_t entranceX, entranceY;
        const char* message;
    };
    const Case cases[] = {
        {250, 1, "Test play cannot start: the entrance (250, 1) is off the board."},
        {0, 1, "Test play cannot start: the entrance (0, 1) is on a blocking cell."},
        {2, 2, "Test play cannot start: the entrance (2, 2) is on a blocking cell."},  // the blue key
    };
    for (const Case& c : cases) {
        LevelRows room;
        room.rows = {"#####", "#...#", "#.K.#", "#...#", "#####"};
        room.entranceX = c.entranceX;
        room.entranceY = c.entranceY;
        WriteLevel(2, room);
        dialogs.inputAnswers = {"2"};
        Action("Load")->trigger();
        dialogs.log.clear();

        StartTestPlay();
        EXPECT_EQ(dialogs.log,
                  std::vector<std::string>{std::string("Message ") + c.message + "|Corridane - Test Play"});
        EXPECT_EQ(window->CurrentTestPlay(), nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(wavePlayer.played.empty()) << "no set-up ran";
    }
}

// Shift+F5 starts the figure on the floor cell under the pointer; over a wall, or outside the map view, a
// message box says why and nothing is played.
TEST_F(TestPlayTest, ShiftF5StartsOnThePointersCellAndSaysWhyItCannotOffTheMap)
{
    const auto pointAt = [this](QWidget* widget, QPoint at) {
        QCursor::setPos(widget->mapToGlobal(at));
        ASSERT_EQ(QCursor::pos(), widget->mapToGlobal(at));
    };
    pointAt(MapView(), QPoint(2 + Centre(3), 2 + Centre(2)));
    StartTestPlay(Qt::ShiftModifier);
    TestPlayWindow* play = PlayWindow();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->Game().State.PlayerX, 3);
    EXPECT_EQ(play->Game().State.PlayerY, 2);
    EXPECT_EQ(window->Logic().Header().Header.EntranceX, 1) << "the editor's entrance stays";
    EXPECT_EQ(window->Logic().Header().Header.EntranceY, 1);
    QTest::keyClick(play, Qt::Key_Escape);
    RunPendingEvents();
    ASSERT_EQ(window->CurrentTestPlay(), nullptr);

    wavePlayer.played.clear();
    dialogs.log.clear();
    const std::string notOverTheMap = "Message Test play cannot start: the pointer is not over the map.";
    const struct {
        QWidget* widget;
        QPoint at;
        std::string message;
    } refused[] = {
        {MapView(), QPoint(2 + Centre(4), 2 + Centre(2)),
         "Message Test play cannot start: the start under the pointer (4, 2) is on a blocking cell."},
        {MapView(), QPoint(1, 100), notOverTheMap},  // the sunken border
        {MiniMap(), QPoint(30, 30), notOverTheMap},
    };
    for (const auto& pointer : refused) {
        pointAt(pointer.widget, pointer.at);
        StartTestPlay(Qt::ShiftModifier);
        EXPECT_EQ(dialogs.log, std::vector<std::string>{pointer.message + "|Corridane - Test Play"});
        EXPECT_EQ(window->CurrentTestPlay(), nullptr);
        dialogs.log.clear();
    }
    EXPECT_TRUE(wavePlayer.played.empty());
}

// Escape pressed while the start sound plays is handled at the set-up's last event point: test play ends
// only once the set-up has ended, so the music it starts last is stopped too.
TEST_F(TestPlayTest, EscapeDuringTheSetUpEndsTestPlayOnceTheSetUpHasEnded)
{
    wavePlayer.whilePlaying = [&](const std::string&) {
        QCoreApplication::postEvent(PlayWindow(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    };
    QTest::keyClick(window, Qt::Key_F5);
    ASSERT_NE(PlayWindow(), nullptr);
    EXPECT_TRUE(PlayWindow()->Game().Busy()) << "the set-up goes on on the clock";
    EXPECT_FALSE(window->isVisible());

    RunPendingEvents();
    EXPECT_EQ(window->CurrentTestPlay(), nullptr);
    EXPECT_TRUE(window->isVisible());
    ASSERT_GE(midiPlayer.calls.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(midiPlayer.calls.end() - 3, midiPlayer.calls.end()),
              (std::vector<std::string>{"PlayLooped", "Stop", "Close"}));
}

// Escape pressed during a blast waits for the blast's end, four frames later: the test play and its window
// live on until then.
TEST_F(TestPlayTest, EscapeDuringABlastEndsTestPlayOnceTheBlastHasEnded)
{
    fEditMaze& editor = window->Logic();
    editor.list1_Click(9);  // Explosive
    editor.Check1_Click(true);
    editor.picMap_MouseDown(LeftButton, 0, Centre(1), Centre(2));
    StartTestPlay();
    TestPlayWindow* play = PlayWindow();
    ASSERT_NE(play, nullptr);
    QTest::keyClick(play, Qt::Key_Down);   // takes the Explosive
    QTest::keyClick(play, Qt::Key_Space);  // lays it
    wavePlayer.whilePlaying = [&](const std::string& wave) {
        if (wave == "bomb.wav")
            QCoreApplication::postEvent(play, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    };
    fGame& logic = play->Game();
    for (int tick = 0; tick < fGame::BombFuseFrames && logic.State.bombFuse > 0; ++tick) logic.tmrBomb_Timer();
    ASSERT_EQ(wavePlayer.played.back(), "bomb.wav");
    ASSERT_NE(window->CurrentTestPlay(), nullptr) << "ended while the blast was still under way";
    EXPECT_TRUE(logic.Busy()) << "the blast goes on on the clock";
    EXPECT_FALSE(window->isVisible());

    RunPendingEvents();
    EXPECT_EQ(window->CurrentTestPlay(), nullptr);
    EXPECT_TRUE(window->isVisible());
}

// Every way out of test play, the editor's own end among them, stops and closes the music as Escape does:
// after the music of test play started, the player hears nothing more of it.
// The ways test play ends once it has started (a map that cannot start never opens it: the editor says why).
enum class WayOut { Escape, CloseBox, Win, EditorClosed, EditorDeleted };

class TestPlayEndTest : public TestPlayTest, public ::testing::WithParamInterface<WayOut> {
protected:
    // Starts test play and leaves it the given way, then lets every event waiting run.
    void PlayAndLeave(WayOut way)
    {
        EditTheRoom();
        StartTestPlay();
        TestPlayWindow* play = PlayWindow();
        ASSERT_NE(play, nullptr);
        switch (way) {
        case WayOut::Escape: QTest::keyClick(play, Qt::Key_Escape); break;
        case WayOut::CloseBox: play->close(); break;
        case WayOut::Win:
            for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right}) QTest::keyClick(play, key);
            ASSERT_TRUE(Settled(play->Game()));
            ASSERT_EQ(wavePlayer.played.back(), "win.wav");
            break;
        case WayOut::EditorClosed: window->close(); break;
        case WayOut::EditorDeleted: delete window.data(); break;
        }
        RunPendingEvents();
    }

    // The music player's last two calls since test play started its music (the win stops it once before).
    std::vector<std::string> LastCallsSinceTheMusicStarted() const
    {
        const auto started = std::find(midiPlayer.calls.rbegin(), midiPlayer.calls.rend(), "PlayLooped");
        return {std::max(started.base(), midiPlayer.calls.end() - 2), midiPlayer.calls.end()};
    }
};

TEST_P(TestPlayEndTest, StopsAndClosesTheMusic)
{
    PlayAndLeave(GetParam());
    ASSERT_NE(std::find(midiPlayer.calls.begin(), midiPlayer.calls.end(), "PlayLooped"), midiPlayer.calls.end());
    EXPECT_EQ(LastCallsSinceTheMusicStarted(), (std::vector<std::string>{"Stop", "Close"}));
    if (window) {  // test play over, the editor back
        EXPECT_EQ(window->CurrentTestPlay(), nullptr);
        EXPECT_TRUE(window->isVisible());
    }
}

std::string NameOf(const ::testing::TestParamInfo<WayOut>& way)
{
    constexpr const char* Names[] = {"Escape", "CloseBox", "Win", "EditorClosed", "EditorDeleted"};
    return Names[static_cast<int>(way.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, TestPlayEndTest,
                         ::testing::Values(WayOut::Escape, WayOut::CloseBox, WayOut::Win, WayOut::EditorClosed,
                                           WayOut::EditorDeleted),
                         NameOf);

TEST_F(TestPlayTest, TheHistoryOutlivesTheWindowAndCtrlZAfterReopeningBringsBackTheMapAtClosing)
{
    EditTheRoom();
    const auto closing = game.Maze.Cells();
    dialogs.inputAnswers = {"5"};
    dialogs.yesNoAnswers = {false};
    Action("Save")->trigger();
    Action("Return to Game")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(window.isNull());
    game.Maze.Fill(9000);  // the game plays meanwhile

    window = NewWindow();
    ASSERT_EQ(Cell(2, 1), -1) << "level 1 read again";
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(game.Maze.Cells() == closing);
    EXPECT_EQ(window->windowTitle(), "Maze Editor [Level5]");
    EXPECT_EQ(window->Logic().Header().Header.lgMazeColor, EditedFloor);
}

// ----- keys -----

// The editor binds exactly the editor's keys of the key table: a shortcut the table does not name, or a line
// of the table with no shortcut, fails.
TEST_F(EditorWindowTest, TheEditorsShortcutsAreTheKeyTablesEditorKeys)
{
    std::vector<QKeyCombination> bound;
    for (const QShortcut* shortcut : window->findChildren<QShortcut*>()) bound.push_back(shortcut->key()[0]);
    std::vector<QKeyCombination> table;
    for (const auto& [chord, command] : KeyTable::Bindings(EditorPlace)) table.push_back(QtKeys::Combination(chord));
    const auto order = [](QKeyCombination a, QKeyCombination b) { return a.toCombined() < b.toCombined(); };
    std::ranges::sort(bound, order);
    std::ranges::sort(table, order);
    EXPECT_EQ(bound, table);
}

// F1 opens the Keys window over the editor; Ctrl+C there copies its whole text and Escape closes it.
TEST_F(EditorWindowTest, F1OpensTheKeysWindowWhichCopiesItsTextAndClosesOnEscape)
{
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QGuiApplication::clipboard()->clear();
    QString title, text, copied;
    bool closedByEscape = false;
    DialogAnswerer<KeysWindow> answer([&](KeysWindow* keys) {
        title = keys->windowTitle();
        text = keys->Text();
        QTest::keyClick(keys, Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
        QTest::keyClick(keys, Qt::Key_Escape);
        closedByEscape = !keys->isVisible();
        if (!closedByEscape) keys->reject();
    });
    QTest::keyClick(window, Qt::Key_F1);
    ASSERT_TRUE(answer.Answered());
    EXPECT_EQ(title, QStringLiteral("Corridane - Keys"));
    EXPECT_TRUE(text.contains(QStringLiteral("In the maze editor\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("editor-map.mze"))) << text.toStdString();
    EXPECT_EQ(copied, text);
    EXPECT_TRUE(closedByEscape);
}

// ----- level check -----

// The editor's level check beside the level tool run on the same map saved to a file.
class LevelCheckTest : public EditorWindowTest {
protected:
    LevelCheckTest()
    {
        window->show();
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Loads rows as level 2 with the changes of cells made to the map, the editor's way of drawing a level.
    void LoadLevel(const LevelRows& level, const std::vector<std::tuple<int, int, std::int16_t>>& cells)
    {
        WriteLevel(2, level);
        dialogs.inputAnswers = {"2"};
        Action("Load")->trigger();
        for (const auto& [column, row, code] : cells) game.Maze.Set(column, row, code);
        dialogs.log.clear();
    }

    // What the level tool prints for `check NAME` and then `analyze NAME`, NAME a file in a folder of its own
    // holding the editor's map.
    std::string ToolOutput(const std::string& name) const
    {
        const auto toolFolder = folder / "tool";
        std::filesystem::create_directories(toolFolder);
        std::ofstream(toolFolder / name, std::ios::binary) << window->Logic().Header().ToFileText();
        std::string output;
        for (const char* command : {"check", "analyze"}) {
            QProcess tool;
            tool.setWorkingDirectory(QString::fromStdString(toolFolder.string()));
            tool.start(QStringLiteral(CORRIDANE_MAZE_PROGRAM),
                       {QString::fromLatin1(command), QString::fromStdString(name)});
            EXPECT_TRUE(tool.waitForFinished(120000));
            output += tool.readAllStandardOutput().toStdString();
        }
        return output;
    }

    // Waits for the check under way to end.
    void WaitForTheCheck() const { QTRY_VERIFY_WITH_TIMEOUT(!window->LevelCheckRunning(), 120000); }
};

// A clean corridor, one whose blue door has no key, and one where taking the key and opening the wrong door
// leaves no way to the exit: the box speaks plainly, and what it copies ends in what the tool prints.
TEST_F(LevelCheckTest, F6SaysInPlainWordsWhatTheLevelToolsCheckAndAnalysisPrintForTheSameMap)
{
    struct Case {
        const char* what;
        std::vector<std::tuple<int, int, std::int16_t>> cells;
        const char* expected;  // a line the tool's text must hold, so each map shows what it stands for
        const char* shown;     // the box's words and buttons
    };
    const Case cases[] = {
        {"clean",
         {},
         "unwinnable: no",
         "Check Can it be won? Yes, in 5 keys at best.\nIt needs nothing but walking.\nIt cannot be lost: a win "
         "stays open from everywhere play can reach.\n|Corridane - Level Check|Watch"},
        {"a door with no key",
         {{3, 1, 1000}},
         "Level2: Blue Door at (3, 1), but no Blue Key",
         "Check Level2: Blue Door at (3, 1), but no Blue Key\nCan it be won? No: walls, doors without a key and "
         "boxes that can never move shut the exit off from the entrance.\n|Corridane - Level Check"},
        {"a key wasted on the wrong door",
         {{1, 1, 1000}, {3, 1, 2000}, {5, 1, 1000}},
         "unwinnable: yes",
         "Check Can it be won? Yes, in 7 keys at best.\nIt needs keys: every win opens a door.\nIt can be lost: "
         "opening the blue door at (1, 1) seals the way to the exit.\n|Corridane - Level Check|Show|Watch"},
    };
    for (const Case& c : cases) {
        LevelRows corridor;
        corridor.rows = {"#########", "#.......#", "#########"};
        corridor.entranceX = 2;
        corridor.entranceY = 1;
        corridor.exitX = 7;
        corridor.exitY = 1;
        LoadLevel(corridor, c.cells);
        if (c.cells.size() == 3) game.Maze.Set(0, 1, -1);  // the wrong door opens onto a dead end

        QTest::keyClick(window, Qt::Key_F6);
        ASSERT_TRUE(window->LevelCheckRunning()) << c.what;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        WaitForTheCheck();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        ASSERT_EQ(dialogs.log.size(), 1u) << c.what;
        EXPECT_EQ(dialogs.log.front(), c.shown);
        const std::string tool = ToolOutput("Level2");
        ASSERT_GE(dialogs.copied.size(), tool.size()) << c.what;
        EXPECT_EQ(dialogs.copied.substr(dialogs.copied.size() - tool.size()), tool) << c.what;
        EXPECT_NE(tool.find(c.expected), std::string::npos) << c.what << ": " << tool;
    }
}

// The wrong door of a corridor far from the board's corner: "Show" centres the map on it, and "Watch" plays the
// shortest win in test play, whose win then is the map's solution.
TEST_F(LevelCheckTest, ShowCentresTheMapOnTheLosingMoveAndWatchPlaysTheShortestWin)
{
    LevelRows far;
    far.rows.assign(101, "");
    far.rows[100] = std::string(100, ' ') + "#########";
    far.rows.push_back(std::string(100, ' ') + "#.......#");
    far.rows.push_back(std::string(100, ' ') + "#########");
    far.entranceX = 102;
    far.entranceY = 101;
    far.exitX = 107;
    far.exitY = 101;
    LoadLevel(far, {{101, 101, 1000}, {103, 101, 2000}, {105, 101, 1000}});

    dialogs.checkAnswers = {EditorDialogs::CheckChoice::Show};
    QTest::keyClick(window, Qt::Key_F6);
    WaitForTheCheck();
    ASSERT_EQ(dialogs.log.size(), 1u);
    EXPECT_NE(dialogs.log.front().find("opening the blue door at (101, 101)"), std::string::npos) << dialogs.log[0];
    fEditMaze& editor = window->Logic();
    EXPECT_EQ(editor.CellAt(editor.picMap().Width() / 2, editor.picMap().Height() / 2), (MapCell{101, 101}));
    EXPECT_EQ(Bar(0, 442)->value(), editor.HScroll1Value()) << "the scroll bars show the new origin";

    const std::string marker = "Shortest win: ";
    dialogs.checkAnswers = {EditorDialogs::CheckChoice::Watch};
    QTest::keyClick(window, Qt::Key_F6);
    WaitForTheCheck();
    const auto from = dialogs.copied.find(marker);
    ASSERT_NE(from, std::string::npos);
    const std::string shortest =
        dialogs.copied.substr(from + marker.size(), dialogs.copied.find('\n', from) - from - marker.size());
    ASSERT_NE(window->CurrentTestPlay(), nullptr);
    EXPECT_FALSE(window->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(window->CurrentTestPlay() == nullptr, 60000);
    ASSERT_TRUE(window->Logic().Solution());
    EXPECT_EQ(window->Logic().Solution()->Run(), shortest);
}

TEST_F(LevelCheckTest, EscapeCancelsTheCheckAndNothingIsShown)
{
    QTest::keyClick(window, Qt::Key_F6);
    ASSERT_TRUE(window->LevelCheckRunning());
    QTest::keyClick(window, Qt::Key_Escape);
    WaitForTheCheck();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogs.log.empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Escape with no check under way is nothing; the next F6 answers again.
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::keyClick(window, Qt::Key_F6);
    WaitForTheCheck();
    ASSERT_EQ(dialogs.log.size(), 1u);
    EXPECT_TRUE(dialogs.log.front().starts_with("Check Can it be won? Yes"));
}

}  // namespace
}  // namespace corridane::editortest

int main(int argc, char** argv)
{
    // Offscreen, with a private runtime folder and settings folder, so no test touches a display or the user.
    QTemporaryDir runtime;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 0);
    setenv("XDG_CONFIG_HOME", runtime.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
