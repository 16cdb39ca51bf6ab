// The maze editor window: the editor's controls at their places, forwarding every event to fEditMaze.
#include "app/editor/EditorWindow.h"

#include "app/KeysWindow.h"
#include "app/QtDialogs.h"
#include "app/QtKeys.h"
#include "app/WindowDecorations.h"
#include "app/editor/EditorMapView.h"
#include "app/editor/EditorMiniMap.h"
#include "app/editor/EditorQtDialogs.h"
#include "app/editor/EditorSwatch.h"
#include "app/editor/EditorTileStrip.h"
#include "app/editor/LevelCheckRun.h"
#include "app/editor/TestPlay.h"
#include "app/editor/TestPlayWindow.h"
#include "editor/KeptEditorMap.h"
#include "game/KeyTable.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>

#include <variant>

namespace corridane {

namespace {

// The client area is 640 by 480. The status bar at its foot ends exactly on the bottom edge: 461 +
// 19 = 480.
constexpr int ClientWidth = 640;
constexpr int ClientHeight = 480;
// The timer starts in the constructor and after each test play; it stops while a play runs and on
// close.
constexpr int MiniMapInterval = 1000;  // milliseconds between mini-map refreshes
// This is set as a pixel size, so the text's height does not follow the screen's dots per inch.
constexpr int SmallFontPixels = 11;
constexpr int HintStretch = 85;  // per cent: the hints are narrowed to fit their labels whatever the font
constexpr int ListStretch = 80;  // per cent: the item list's names are narrowed to fit its text area

// Places a titled group box at geometry in parent's coordinates; the controls inside it are placed
// in the box's own coordinates.
QGroupBox* Frame(const char* title, QRect geometry, QWidget* parent)
{
    auto* frame = new QGroupBox(QString::fromLatin1(title), parent);
    frame->setGeometry(geometry);
    return frame;
}

QScrollBar* ScrollBar(Qt::Orientation orientation, int maximum, QRect geometry, QWidget* parent)
{
    auto* bar = new QScrollBar(orientation, parent);
    bar->setGeometry(geometry);
    bar->setRange(0, maximum);
    bar->setSingleStep(fEditMaze::SmallChange);
    // Arrows move the value by SmallChange and trough clicks by LargeChange.
    bar->setPageStep(fEditMaze::LargeChange);
    // The value changes on an arrow, a trough click or the release of the thumb, never while it is dragged.
    bar->setTracking(false);
    return bar;
}

// Shows value on bar. A bar whose value already matches is left alone: setting it again would pull a
// thumb that the user is dragging back to the value, and the drag would be lost at its release.
void ShowValue(QScrollBar* bar, int value)
{
    if (bar->value() != value) bar->setValue(value);
}

}  // namespace

// Used for the editor on its own: no dialogs are given, so the window makes Qt ones and owns them.
EditorWindow::EditorWindow(modGame& game, const SpriteSheets& sheets, EditorHistory& history, AudioSystem& audio,
                           WindowSystem& windowSystem, QWidget* parent)
    : EditorWindow(game, sheets, history, audio, windowSystem, nullptr, nullptr, parent)
{
}

// Shares the play services' dialogs and takes the given editor dialogs; the window owns neither.
EditorWindow::EditorWindow(modGame& game, const SpriteSheets& sheets, EditorHistory& history, PlayServices play,
                           EditorDialogs& editorDialogs, QWidget* parent)
    : EditorWindow(game, sheets, history, play.audio, play.windowSystem, &play.dialogs, &editorDialogs, parent)
{
}

// Any dialogs not given are made here with this window as their owner, and the references then
// point at whichever set is in use.
EditorWindow::EditorWindow(modGame& game, const SpriteSheets& sheets, EditorHistory& history, AudioSystem& audio,
                           WindowSystem& windowSystem, Dialogs* dialogs, EditorDialogs* editorDialogs, QWidget* parent)
    : QMainWindow(parent, WindowDecorations::FixedWindow), game_(game),
      ownDialogs_(dialogs != nullptr ? nullptr : std::make_unique<QtDialogs>(this)),
      ownEditorDialogs_(editorDialogs != nullptr ? nullptr : std::make_unique<EditorQtDialogs>(this)),
      editorDialogs_(editorDialogs != nullptr ? *editorDialogs : *ownEditorDialogs_),
      play_{audio, dialogs != nullptr ? *dialogs : *ownDialogs_, windowSystem}
{
    // The logic is made first because the controls built next read its pictures and values.
    editor_ = std::make_unique<fEditMaze>(game, sheets, play_.dialogs, editorDialogs_, history);
    // With this attribute, closing the window also deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    BuildControls();
    BuildMenus();
    BuildShortcuts();
    // Save retitles the window before its question, which must stand under the new title.
    editor_->SetCaptionHook([this](const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); });
    // Form_Load runs once the controls exist, and ShowState then copies the loaded state onto
    // them.
    editor_->Form_Load();
    ShowState();
    tmrUpdate_->start();
}

EditorWindow::~EditorWindow()
{
    // A test play draws from the logic's sheets, and the views hold present hooks into its surfaces: let
    // them go before the logic does.
    DiscardLevelCheck();
    delete testPlay_;
    // Qt deletes child widgets only in QWidget's destructor, which runs after members such as
    // editor_ are destroyed. Deleting the central widget here removes the views first.
    delete centralWidget();
}

template <typename Handler>
void EditorWindow::Forward(Handler handler)
{
    // Every control event runs through here, so the controls show the logic's state after each
    // one.
    handler(*editor_);
    ShowState();
}

void EditorWindow::BuildControls()
{
    auto* client = new QWidget(this);
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);
    // The controls' fixed sizes are made for a small dialog font: the hints must fit their 162 pixels.
    QFont small = client->font();
    small.setPixelSize(SmallFontPixels);
    client->setFont(small);
    // With this constraint the window takes the client's fixed size plus its menu bar and cannot
    // be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    auto* frame2 = Frame("Tile", {2, 2, 136, 64}, client);
    tileStrip_ = new EditorTileStrip(
        editor_->picTileset(), [this](int x) { Forward([x](fEditMaze& e) { e.picTileset_MouseDown(x); }); }, frame2);
    tileStrip_->setGeometry(3, 14, fEditMaze::TileWindowWidth, 29);
    // The strip's bar takes its maximum from the logic here, and again in every ShowState.
    hScroll2_ = ScrollBar(Qt::Horizontal, editor_->HScroll2Max(), {4, 45, 125, 15}, frame2);
    connect(hScroll2_, &QScrollBar::valueChanged, this,
            [this](int value) { Forward([value](fEditMaze& e) { e.HScroll2_Change(value); }); });

    auto* frame3 = Frame("Floor Color", {142, 2, 73, 64}, client);
    swatch_ = new EditorSwatch([this] { Forward([](fEditMaze& e) { e.Image1_Click(); }); }, frame3);
    swatch_->setGeometry(9, 17, 50, 42);

    auto* frame1 = Frame("Entrance/Exit", {221, 2, 175, 64}, client);
    QFont narrow = client->font();
    narrow.setStretch(HintStretch);
    for (const auto& [text, top] :
         {std::pair{"Shift + Button 1:  Place Entrance", 18}, std::pair{"Shift + Button 2:  Place Exit", 38}}) {
        auto* hint = new QLabel(QString::fromLatin1(text), frame1);
        hint->setFont(narrow);
        hint->setGeometry(5, top, 162, 15);
    }

    auto* frame4 = Frame("Items", {400, 2, 105, 64}, client);
    check1_ = new QCheckBox(QStringLiteral("Item Mode"), frame4);
    check1_->setGeometry(6, 47, 88, 15);
    connect(check1_, &QCheckBox::toggled, this,
            [this](bool on) { Forward([on](fEditMaze& e) { e.Check1_Click(on); }); });
    // The list is a child of the client, not of the Items frame, so its geometry is in client
    // coordinates and lies over the frame.
    list1_ = new QComboBox(client);
    // List indices follow the order of ItemNames; list1_Click and SelectedItem use those indices.
    for (const char* name : fEditMaze::ItemNames) list1_->addItem(QString::fromLatin1(name));
    list1_->setGeometry(407, 19, 91, 21);
    // Narrowed like the hints, a little more, so that "Moveable Box" fits beside the arrow.
    QFont narrower = client->font();
    narrower.setStretch(ListStretch);
    list1_->setFont(narrower);
    // activated fires only on the user's choice, never on the setCurrentIndex calls in ShowState.
    connect(list1_, &QComboBox::activated, this,
            [this](int index) { Forward([index](fEditMaze& e) { e.list1_Click(index); }); });

    miniMap_ = new EditorMiniMap(
        [this] { return editor_->MiniMapShown(); },
        [this](int button, int x, int y) { Forward([=](fEditMaze& e) { e.picMiniMap_MouseDown(button, x, y); }); },
        [this](int buttons, int x, int y) { Forward([=](fEditMaze& e) { e.picMiniMap_MouseMove(buttons, x, y); }); },
        client);
    miniMap_->setGeometry(508, 6, fEditMaze::MiniMapOuterWidth, fEditMaze::MiniMapOuterHeight);
    // When the hook is called, the mini-map repaints at once instead of waiting for the event
    // loop, as update would.
    editor_->picMiniMap().SetPresentHook([this](const Surface&) { miniMap_->repaint(); });

    mapView_ = new EditorMapView(
        editor_->picMap(),
        [this](int button, int shift, int x, int y) {
            Forward([=](fEditMaze& e) { e.picMap_MouseDown(button, shift, x, y); });
        },
        [this](int buttons, int shift, int x, int y) {
            Forward([=](fEditMaze& e) { e.picMap_MouseMove(buttons, shift, x, y); });
        },
        [this] { Forward([](fEditMaze& e) { e.picMap_MouseUp(); }); },
        [this](int deltaX, int deltaY, int shift) {
            Forward([=](fEditMaze& e) { e.picMap_MouseWheel(deltaX, deltaY, shift); });
        },
        client);
    // The map view is placed at (1, 71), just under the 64-pixel-high frames that start at y 2.
    mapView_->setGeometry(1, 71, fEditMaze::MapOuterWidth, fEditMaze::MapOuterHeight);

    // The map's two bars have fixed ranges; only the tile strip's maximum is reset in ShowState.
    vScroll1_ = ScrollBar(Qt::Vertical, fEditMaze::VScroll1Max, {620, 4, 17, 438}, client);
    connect(vScroll1_, &QScrollBar::valueChanged, this,
            [this](int value) { Forward([value](fEditMaze& e) { e.VScroll1_Change(value); }); });
    hScroll1_ = ScrollBar(Qt::Horizontal, fEditMaze::HScroll1Max, {0, 442, 620, 17}, client);
    connect(hScroll1_, &QScrollBar::valueChanged, this,
            [this](int value) { Forward([value](fEditMaze& e) { e.HScroll1_Change(value); }); });

    auto* statusBar1 = new QStatusBar(client);
    statusBar1->setSizeGripEnabled(false);
    statusBar1->setGeometry(0, 461, ClientWidth, 19);
    // A stretch of 1 on each label splits the bar's width evenly between the two.
    statusBar1->addWidget(new QLabel(QStringLiteral("Left-Click to place a tile ")), 1);
    statusBar1->addWidget(new QLabel(QStringLiteral("Right-Click to remove tile ")), 1);

    tmrUpdate_ = new QTimer(this);
    tmrUpdate_->setInterval(MiniMapInterval);
    // Each tick goes through Forward, so the controls are also refreshed once a second.
    connect(tmrUpdate_, &QTimer::timeout, this, [this] { Forward([](fEditMaze& e) { e.tmrUpdate_Timer(); }); });
}

void EditorWindow::BuildMenus()
{
    // Adds a menu entry whose click forwards handler to the logic; handler is copied into the
    // connection.
    const auto item = [this](QMenu* menu, const char* text, auto handler) {
        connect(menu->addAction(QString::fromLatin1(text)), &QAction::triggered, this,
                [this, handler] { Forward(handler); });
    };
    QMenu* mnuFile = menuBar()->addMenu(QStringLiteral("File"));
    item(mnuFile, "Load", [](fEditMaze& e) { e.mnuLoad_Click(); });
    item(mnuFile, "Save", [](fEditMaze& e) { e.mnuSave_Click(); });
    mnuFile->addSeparator();
    item(mnuFile, "Load Custom", [](fEditMaze& e) { e.mmLoadCustom_Click(); });
    item(mnuFile, "Save Custom", [](fEditMaze& e) { e.mmSaveCustom_Click(); });
    mnuFile->addSeparator();
    // Return to Game closes the window, which runs closeEvent and then deletes the window.
    connect(mnuFile->addAction(QStringLiteral("Return to Game")), &QAction::triggered, this, &QWidget::close);
    QMenu* mnuEdit = menuBar()->addMenu(QStringLiteral("Edit"));
    item(mnuEdit, "Clear", [](fEditMaze& e) { e.mnuClear_Click(); });
}

// Every key of the editor comes from the key table and works wherever the focus lies in the window.
void EditorWindow::BuildShortcuts()
{
    for (const auto& [chord, command] : KeyTable::Bindings(EditorPlace)) {
        auto* shortcut = new QShortcut(QKeySequence(QtKeys::Combination(chord)), this);
        shortcut->setContext(Qt::WindowShortcut);
        // command is captured by value, so each shortcut runs the command of its own binding.
        connect(shortcut, &QShortcut::activated, this, [this, command] { RunKeyCommand(command); });
        if (command == KeyCommand::CancelLevelCheck) {
            cancelCheckKey_ = shortcut;
            cancelCheckKey_->setEnabled(false);  // only while a check runs
        }
    }
}

void EditorWindow::RunKeyCommand(KeyCommand command)
{
    switch (command) {
    case KeyCommand::EditorUndo: Forward([](fEditMaze& e) { e.Undo(); }); break;
    case KeyCommand::EditorRedo: Forward([](fEditMaze& e) { e.Redo(); }); break;
    case KeyCommand::TestPlay: StartTestPlay(); break;
    case KeyCommand::TestPlayAtPointer: StartTestPlayAtPointer(); break;
    case KeyCommand::LevelCheck: StartLevelCheck(); break;
    case KeyCommand::CancelLevelCheck: CancelLevelCheck(); break;
    case KeyCommand::ShowKeys: ShowKeysWindow(); break;
    // Commands that are not listed here are ignored.
    default: break;
    }
}

void EditorWindow::ShowKeysWindow()
{
    // The keys window opens modally on the folder that the kept editor map is written to.
    KeysWindow(game_.Files.WritePath(KeptEditorMap::FileName).parent_path(), this).exec();
}

void EditorWindow::StartTestPlay()
{
    // Only one test play runs at a time; a start requested while one runs does nothing.
    if (testPlay_ != nullptr) return;
    const LevelHeader& header = editor_->Header().Header;
    const MapCell entrance{header.EntranceX, header.EntranceY};
    // A returned reason means no play can start at the entrance, and the reason is shown instead.
    if (const auto why = editor_->WhyTestPlayCannotStartAt(entrance)) {
        play_.dialogs.ShowInformation(*why, TestPlayWindow::Title);
        return;
    }
    StartTestPlayAt(entrance);
}

void EditorWindow::StartTestPlayAtPointer()
{
    if (testPlay_ != nullptr) return;
    // The pointer's position is measured from the picture inside the border, the same way the
    // mouse handlers pass it: a pointer at (Border + 10, Border + 10) in the view gives (10, 10).
    const QPoint at = mapView_->mapFromGlobal(QCursor::pos()) - QPoint(fEditMaze::Border, fEditMaze::Border);
    const std::variant<MapCell, std::string> start = editor_->TestPlayStartAt(at.x(), at.y());
    // The variant holds either the cell to start on or the reason there is none.
    if (const auto* why = std::get_if<std::string>(&start)) {
        play_.dialogs.ShowInformation(*why, TestPlayWindow::Title);
        return;
    }
    StartTestPlayAt(std::get<MapCell>(start));
}

void EditorWindow::StartTestPlayAt(MapCell cell, const std::string& watch)
{
    // A running check is dropped first, because the editor hides for the play.
    DiscardLevelCheck();
    // The copy starts on cell; the editor's own entrance stays.
    LevelHeader played = editor_->Header().Header;
    played.EntranceX = static_cast<std::int16_t>(cell.column);
    played.EntranceY = static_cast<std::int16_t>(cell.row);
    playedFromEntrance_.reset();
    // The kept copy is set only when cell is the editor's own entrance, that is, when the changed
    // header still equals the original. From any other cell it stays empty.
    if (played == editor_->Header().Header) playedFromEntrance_ = LevelData{game_.Maze, played};
    // The play works on the header copy and the logic's sheets, with the same services.
    testPlay_ = new TestPlay(game_, played, editor_->Sheets(), play_);
    connect(testPlay_, &TestPlay::finished, this, &EditorWindow::EndTestPlay);
    // Nothing in the editor changes while it is away, the mini-map included.
    tmrUpdate_->stop();
    // The editor window comes back in EndTestPlay.
    hide();
    testPlay_->Start(watch);
}

void EditorWindow::EndTestPlay()
{
    // Only a win from the map's own entrance proves the map: its run becomes the solution Save Custom writes.
    if (playedFromEntrance_) editor_->KeepTestPlayRun(*playedFromEntrance_, testPlay_->WonRun());
    playedFromEntrance_.reset();
    // deleteLater is used because this runs from the play's own finished signal; the play is
    // deleted once control is back in the event loop.
    testPlay_->deleteLater();
    testPlay_ = nullptr;
    show();
    raise();
    activateWindow();
    tmrUpdate_->start();
}

void EditorWindow::StartLevelCheck()
{
    // Only one check runs at a time, and none starts during a test play.
    if (levelCheck_ != nullptr || testPlay_ != nullptr) return;
    levelCheck_ = new LevelCheckRun(editor_->NewMapCheck(), this);
    connect(levelCheck_, &LevelCheckRun::finished, this, &EditorWindow::ShowLevelCheck);
    // The cancel key works only from here until the check ends or is dropped.
    cancelCheckKey_->setEnabled(true);
    // The hourglass stays up until ShowLevelCheck or DiscardLevelCheck puts the default pointer
    // back.
    play_.windowSystem.SetPointer(PointerShape::Hourglass);
}

void EditorWindow::CancelLevelCheck()
{
    if (levelCheck_ != nullptr) levelCheck_->Cancel();
}

void EditorWindow::ShowLevelCheck(const PlainLevelCheck& answer)
{
    // This is read while the run still exists, before it is let go below.
    const bool cancelled = levelCheck_->Cancelled();
    // Its thread has ended, or, cancelled, ends as soon as its searches next look at their stop: deleting it
    // later waits for nothing or for that.
    levelCheck_->deleteLater();
    levelCheck_ = nullptr;
    cancelCheckKey_->setEnabled(false);
    play_.windowSystem.SetPointer(PointerShape::Default);
    // A cancelled check ends without showing a box.
    if (cancelled) return;
    const LevelHeader& header = editor_->Header().Header;
    const MapCell entrance{header.EntranceX, header.EntranceY};
    // Watch is offered only when the check found keys to play and the entrance can start a test
    // play.
    const bool canWatch = !answer.ShortestKeys.empty() && !editor_->WhyTestPlayCannotStartAt(entrance);
    // Show is offered only when a losing cell was found, so the Show branch can read that cell
    // without a check.
    switch (editorDialogs_.ShowLevelCheck(answer, MapCheck::Title, answer.LosingCell.has_value(), canWatch)) {
    case EditorDialogs::CheckChoice::Show:
        Forward([cell = *answer.LosingCell](fEditMaze& e) { e.ShowCell({cell.x, cell.y}); });
        break;
    // Watch replays ShortestKeys from the editor's own entrance, so a win there is kept as the
    // map's solution in EndTestPlay.
    case EditorDialogs::CheckChoice::Watch: StartTestPlayAt(entrance, answer.ShortestKeys); break;
    case EditorDialogs::CheckChoice::Close: break;
    }
}

void EditorWindow::DiscardLevelCheck()
{
    if (levelCheck_ == nullptr) return;
    // The run is deleted at once, unlike in ShowLevelCheck, because the callers go on to start a
    // play, close the window or destroy it.
    delete levelCheck_;
    levelCheck_ = nullptr;
    cancelCheckKey_->setEnabled(false);
    play_.windowSystem.SetPointer(PointerShape::Default);
}

void EditorWindow::ShowState()
{
    setWindowTitle(QString::fromStdString(editor_->Caption()));
    swatch_->SetColor(editor_->SwatchColor());
    tileStrip_->ShowState(editor_->HScroll2Value(), editor_->TileCursorX());
    // The blockers stop the values set below from emitting signals that would loop back through
    // Forward into ShowState. They lift when the array goes out of scope at the end.
    const QSignalBlocker blockers[] = {QSignalBlocker(hScroll2_), QSignalBlocker(hScroll1_), QSignalBlocker(vScroll1_),
                                       QSignalBlocker(list1_), QSignalBlocker(check1_)};
    // The maximum is set before the value, because a value past the old maximum would be clamped.
    hScroll2_->setMaximum(editor_->HScroll2Max());
    ShowValue(hScroll2_, editor_->HScroll2Value());
    ShowValue(hScroll1_, editor_->HScroll1Value());
    ShowValue(vScroll1_, editor_->VScroll1Value());
    list1_->setCurrentIndex(editor_->SelectedItem());
    check1_->setChecked(editor_->ItemMode());
    // The viewport outline may have moved with the map.
    miniMap_->update();
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    // The running check is dropped, the timer stopped and the logic unloaded, all before the
    // window goes.
    DiscardLevelCheck();
    tmrUpdate_->stop();
    editor_->Form_Unload();
    event->accept();
    // closed is emitted once the close is accepted; because of WA_DeleteOnClose the window is
    // deleted after this.
    emit closed();
}

}  // namespace corridane
