// The game window's widgets and menus, and the forwarding of its events to the game logic.
#include "app/GameWindow.h"

#include "app/BestRunPlayer.h"
#include "app/KeysWindow.h"
#include "app/LevelListDialog.h"
#include "app/PackInstaller.h"
#include "app/PackLevels.h"
#include "app/PlayHint.h"
#include "app/QtKeys.h"
#include "app/SurfaceWidget.h"
#include "app/WindowDecorations.h"
#include "app/WindowZoom.h"
#include "app/ZoomView.h"
#include "app/editor/EditorWindow.h"
#include "app/fAbout.h"
#include "audio/AudioSystem.h"
#include "editor/KeptEditorMap.h"
#include "records/RecordsNotice.h"
#include "solver/PackList.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <iostream>

namespace corridane {

namespace {

const QColor Teal(0x00, 0x80, 0x80);           // colour value 0x808000
const QColor CounterColour(0x80, 0xFF, 0xFF);  // colour value 0xFFFF80, light cyan
constexpr int CounterRightEdge = 13 + 11;      // "1x" sits at x 13, 11 wide; longer counts grow left

// Keys pressed alone on the way to another, as Shift on the way to +: while a best run is watched, they
// neither change its pace nor stop it.
bool IsModifierAlone(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock: return true;
    default: return false;
    }
}

void Fill(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// A HUD picture from the compiled pictures, at its place and the size of its picture, ignoring the mouse.
QLabel* AddPicture(QWidget* parent, const char* name, int x, int y)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(QString::fromLatin1(name));
    const QPixmap pixmap(QStringLiteral(":/pictures/%1.png").arg(QString::fromLatin1(name)));
    picture->setPixmap(pixmap);
    picture->setGeometry(x, y, pixmap.width(), pixmap.height());
    // Ignores the mouse without being disabled, which would grey the picture out.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    return picture;
}

// Puts window at the centre of the screen it is on.
void CentreOnScreen(QWidget& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    window.adjustSize();
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

}  // namespace

GameWindow::GameWindow(modGame& game, const SpriteSheets& sheets, AudioSystem& audio, Dialogs& dialogs,
                       WindowSystem& windowSystem)
    : QMainWindow(nullptr, WindowDecorations::FixedWindow), shared_(game), sheets_(sheets), audio_(audio),
      windowSystem_(windowSystem), gameView_(view_, sheets),
      game_(game, gameView_, GameServices{dialogs, windowSystem, audio.Sound(), *this}), kept_(game_, game.Files),
      steps_(game_, game.Files), hint_(new PlayHint(game_, dialogs, windowSystem, this)),
      packs_(new PackInstaller(game.Files, dialogs, windowSystem, this))
{
    setObjectName(QStringLiteral("fGame"));
    setAcceptDrops(true);
    connect(packs_, &PackInstaller::installed, this,
            [this](const QString& name) { ShowLevelList(name.toStdString()); });
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    BuildControls();
    BuildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    bindings_.Read(audio_.Settings(), std::cerr);
    game_.SetStepsListener([this] {
        kept_.StepsChanged();
        ShowStepPanelText();
    });
}

GameWindow::~GameWindow()
{
    game_.SetStepsListener({});  // the panel it writes to goes with the widgets
    // An editor still open at the end goes first, while the services it was given still exist.
    delete editor_.data();
    // The widgets go first, while the view surface they show and the logic they call still exist.
    delete takeCentralWidget();
}

void GameWindow::BuildControls()
{
    // Widgets made later lie above those made earlier: from the view at the bottom up to the counter panel.
    auto* zoomView = new ZoomView(QSize(GameView::Width, GameView::Height), this);
    zoomView->setObjectName(QStringLiteral("ZoomView"));
    setCentralWidget(zoomView);
    zoom_ = std::make_unique<WindowZoom>(*this, *zoomView, audio_.Settings());
    QWidget* area = &zoomView->Area();

    auto* view = new SurfaceWidget(view_, area);
    view->setObjectName(QStringLiteral("GameView"));
    // A frame presented during a wait that holds events back still reaches a zoomed picture.
    connect(view, &SurfaceWidget::presented, zoomView, &ZoomView::RefreshNow);

    auto* statusBar = new QStatusBar(area);
    statusBar->setObjectName(QStringLiteral("StatusBar1"));
    statusBar->setSizeGripEnabled(false);
    statusBar->setGeometry(0, 461, 640, 19);
    // An opaque band like the platform's own status bars: the view never shows through it.
    statusBar->setAutoFillBackground(true);
    statusBar->addWidget(new QLabel(QStringLiteral("Welcome!"), statusBar), 1);
    stepPanel_ = new QLabel(statusBar);
    stepPanel_->setObjectName(QStringLiteral("StepPanel"));
    stepPanel_->setContentsMargins(0, 0, 4, 0);  // clear of the window's right edge
    statusBar->addPermanentWidget(stepPanel_);
    stepPanel_->hide();
    controls_[static_cast<int>(GameControl::StatusBar1)] = statusBar;

    picSplash_ = new QLabel(area);
    picSplash_->setObjectName(QStringLiteral("picSplash"));
    // Exactly over the play area: one row higher would leave its last row uncovered.
    picSplash_->setGeometry(0, 0, 640, 480);
    picSplash_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picSplash_->setFocusPolicy(Qt::StrongFocus);
    Fill(picSplash_, Qt::black);
    controls_[static_cast<int>(GameControl::picSplash)] = picSplash_;
    picSplash_->installEventFilter(this);

    auto* frame1 = new QPushButton(area);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(-5, 0, 650, 31);
    frame1->setEnabled(false);
    frame1->setStyleSheet(
        QStringLiteral("QPushButton { background-color: rgb(0, 128, 128); "
                       "border: 2px outset rgb(0, 160, 160); }"));
    controls_[static_cast<int>(GameControl::Frame1)] = frame1;

    controls_[static_cast<int>(GameControl::picBlue)] = AddPicture(area, "picBlue", 3, 4);
    controls_[static_cast<int>(GameControl::picRed)] = AddPicture(area, "picRed", 32, 4);
    controls_[static_cast<int>(GameControl::picGreen)] = AddPicture(area, "picGreen", 62, 4);
    controls_[static_cast<int>(GameControl::picYellow)] = AddPicture(area, "picYellow", 91, 4);
    controls_[static_cast<int>(GameControl::picBomb)] = AddPicture(area, "picBomb", 609, 4);

    auto* display = new QFrame(area);
    display->setObjectName(QStringLiteral("picDisplay"));
    display->setGeometry(573, 8, 33, 17);
    display->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    display->setLineWidth(1);
    display->setEnabled(false);
    display->setAttribute(Qt::WA_TransparentForMouseEvents);
    Fill(display, Teal);
    controls_[static_cast<int>(GameControl::picDisplay)] = display;

    Label1_ = new QLabel(display);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QPalette palette = Label1_->palette();
    palette.setColor(QPalette::WindowText, CounterColour);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, CounterColour);
    Label1_->setPalette(palette);

    tmrBomb_ = new QTimer(this);
    tmrBomb_->setObjectName(QStringLiteral("tmrBomb"));
    tmrBomb_->setTimerType(Qt::PreciseTimer);
    connect(tmrBomb_, &QTimer::timeout, this, [this] { game_.tmrBomb_Timer(); });

    watcher_ = new BestRunPlayer(game_, this);
    connect(watcher_, &BestRunPlayer::stopped, this, &GameWindow::ResumeBombTimer);
}

QAction* GameWindow::AddItem(QMenu* menu, const char* name, const char* caption)
{
    QAction* item = menu->addAction(QString::fromLatin1(caption));
    item->setObjectName(QString::fromLatin1(name));
    // A command, like a key, cancels a hint's search first: its answer never lands under the command's dialog
    // or on the level the command has just changed.
    connect(item, &QAction::triggered, hint_, &PlayHint::Cancel);
    return item;
}

void GameWindow::BuildMenus()
{
    // No item has a shortcut key or an access letter.
    QMenu* mnuLevel = menuBar()->addMenu(QStringLiteral("File"));
    mnuLevel->setObjectName(QStringLiteral("mnuLevel"));
    mnuRestart_ = AddItem(mnuLevel, "mnuRestart", "Restart Level");
    connect(mnuRestart_, &QAction::triggered, this, [this] { game_.mnuRestart_Click(); });
    connect(AddItem(mnuLevel, "mnuSelect", "Select Level"), &QAction::triggered, this,
            [this] { game_.mnuSelect_Click(); });
    connect(AddItem(mnuLevel, "mmCustom", "Load Custom Level"), &QAction::triggered, this,
            [this] { game_.mmCustom_Click(); });
    mnuLevel->addSeparator();
    connect(AddItem(mnuLevel, "mnuEdit", "Maze Editor"), &QAction::triggered, this, &GameWindow::mnuEdit_Click);
    mnuLevel->addSeparator();
    connect(AddItem(mnuLevel, "mnuQuit", "Quit"), &QAction::triggered, this, &QWidget::close);

    QMenu* mnuOptions = menuBar()->addMenu(QStringLiteral("Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuSounds_ = AddItem(mnuOptions, "mnuSounds", "Sounds");
    mnuSounds_->setCheckable(true);
    connect(mnuSounds_, &QAction::triggered, this, [this] {
        audio_.mnuSounds_Click();
        mnuSounds_->setChecked(audio_.SoundsChecked());
    });
    mnuMusic_ = AddItem(mnuOptions, "mnuMusic", "Music");
    mnuMusic_->setCheckable(true);
    connect(mnuMusic_, &QAction::triggered, this, [this] {
        audio_.mnuMusic_Click();
        mnuMusic_->setChecked(audio_.MusicChecked());
    });

    QMenu* mnuHelp = menuBar()->addMenu(QStringLiteral("Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    // Opening a menu stops a watched run and cancels a hint's search, as a key does: its commands act on the
    // level as it stands, and nothing moves while it is open.
    for (QMenu* menu : {mnuLevel, mnuOptions, mnuHelp}) {
        connect(menu, &QMenu::aboutToShow, watcher_, &BestRunPlayer::Stop);
        connect(menu, &QMenu::aboutToShow, hint_, &PlayHint::Cancel);
    }
    connect(AddItem(mnuHelp, "mnuAbout", "About Product"), &QAction::triggered, this, [this] {
        fAbout box(this);
        box.exec();
    });
}

// ----- opening and closing -----

void GameWindow::OpenWindow()
{
    LoadStep();
    zoom_->ApplyStored();
    CentreOnScreen(*this);
    show();
    raise();
    activateWindow();
}

void GameWindow::LoadStep()
{
    audio_.ReadOptions();
    stepPanel_->setVisible(audio_.StepsShown());
    mnuSounds_->setChecked(audio_.SoundsChecked());
    mnuMusic_->setChecked(audio_.MusicChecked());
    game_.Form_Load();
    view_.SetBackColor(0);  // black
    view_.Present();
    LoadTitlePicture();
    picSplash_->setFocus();
}

void GameWindow::LoadTitlePicture()
{
    // Recognised by its content; a missing or unreadable picture leaves the black area.
    const std::filesystem::path path = shared_.Files.ReadPath(TitlePictureName);
    QImageReader reader(QString::fromStdString(path.string()));
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        picSplash_->clear();
    } else {
        picSplash_->setPixmap(QPixmap::fromImage(picture));
    }
}

void GameWindow::CloseForEditor()
{
    closingForEditor_ = true;
    close();
    closingForEditor_ = false;
}

void GameWindow::mnuEdit_Click()
{
    // The music is closed down before the switch; the editor gets its own copies of the sheets, reads
    // level 1 into the shared grid, and on closing brings this window back at its title picture.
    audio_.StopMusic();
    audio_.CloseMusic();
    game_.ForgetSteps();
    CloseForEditor();
    editor_ = new EditorWindow(shared_, sheets_, editorHistory_, audio_,
                               windowSystem_);  // deletes itself when closed; its dialogs are its own
    connect(editor_, &EditorWindow::closed, this, &GameWindow::OpenWindow);
    CentreOnScreen(*editor_);
    editor_->show();
    editor_->raise();
    editor_->activateWindow();
}

bool GameWindow::KeepEditorMap()
{
    if (editor_) editor_->Logic().EndStep();
    return KeptEditorMap::Keep(shared_.Files, editorHistory_);
}

bool GameWindow::KeepLevelInPlay()
{
    return kept_.Keep(!watcher_->Playing() && !editor_);
}

void GameWindow::ToggleStepPanel()
{
    audio_.ToggleStepsShown();
    stepPanel_->setVisible(audio_.StepsShown());
    ShowStepPanelText();
}

void GameWindow::ShowStepPanelText()
{
    if (!stepPanel_->isHidden()) stepPanel_->setText(QString::fromStdString(steps_.Text()));
}

// ----- window events -----

void GameWindow::keyPressEvent(QKeyEvent* event)
{
    if (watcher_->Playing()) {
        HandleWatchKey(*event);
        return;
    }
    const auto bound = bindings_.CommandFor(Place(), KeyBindings::Pressed(*event));
    if (!bound) hint_->Cancel();
    if (!bound || !Perform(bound->command, bound->key)) QMainWindow::keyPressEvent(event);
}

bool GameWindow::Perform(KeyCommand command, BoundKey key)
{
    // F1 asks for a hint, and holding it down never cancels the search it started; any other key does.
    if (command != KeyCommand::Hint && command != KeyCommand::Nudge) hint_->Cancel();
    return RunKeyCommand(command, key);
}

void GameWindow::RunGivenCommand(KeyCommand command, BoundKey key)
{
    if (watcher_->Playing()) {
        watcher_->Stop();  // as any key that is not a change of pace
        return;
    }
    // The places a command applies in are the key table's, whichever keys the player bound to it.
    const auto bindings = KeyTable::Bindings(Place());
    if (std::ranges::find(bindings, command, [](const auto& bound) { return bound.second; }) != bindings.end())
        Perform(command, key);
    else hint_->Cancel();
}

void GameWindow::RunInActiveWindow(KeyCommand command, BoundKey key)
{
    if (auto* active = qobject_cast<GameWindow*>(QApplication::activeWindow())) active->RunGivenCommand(command, key);
}

KeyPlace GameWindow::Place() const
{
    return game_.Hud().IsVisible(GameControl::picSplash) ? TitlePlace : LevelPlace;
}

bool GameWindow::RunKeyCommand(KeyCommand command, BoundKey key)
{
    switch (command) {
    case KeyCommand::Step:
    case KeyCommand::LayBomb: game_.Form_KeyDown(QtKeys::InputOf(key)); break;
    case KeyCommand::UndoStep: game_.UndoStep(); break;
    case KeyCommand::RedoStep: game_.RedoStep(); break;
    case KeyCommand::Hint: hint_->Ask(); break;
    case KeyCommand::Nudge: hint_->AskNudge(); break;
    case KeyCommand::ShowKeys: ShowKeysWindow(); break;
    case KeyCommand::LevelList: ShowLevelList(); break;
    case KeyCommand::NextLevel:
        if (!kept_.Continue()) PackLevels::PlayNext(game_, shared_.Files);
        break;
    case KeyCommand::ToggleSteps: ToggleStepPanel(); break;
    case KeyCommand::Restart: game_.mnuRestart_Click(); break;
    case KeyCommand::EndTestPlay: close(); break;
    case KeyCommand::ZoomIn: zoom_->ZoomIn(); break;
    case KeyCommand::ZoomOut: zoom_->ZoomOut(); break;
    case KeyCommand::ZoomReset: zoom_->Reset(); break;
    case KeyCommand::FullScreen: zoom_->ToggleFullScreen(); break;
    default: return false;
    }
    return true;
}

void GameWindow::ShowKeysWindow()
{
    KeysWindow keys(shared_.Files.WritePath(KeptEditorMap::FileName).parent_path(), this);
    keys.OfferChanges(bindings_, audio_.Settings());
    keys.exec();
}

void GameWindow::ShowLevelList(const std::string& pack)
{
    std::string notice = RecordsNotice::Now(shared_.Files);
    if (const std::string kept = kept_.Notice(); !kept.empty()) notice += (notice.empty() ? "" : "\n") + kept;
    const std::optional<PackPlace>& inPlay = game_.PackInPlay();
    PackPlace start{pack, 1};
    if (pack.empty() && inPlay) start = *inPlay;
    LevelListDialog list(LevelList::Rows(game_.State.header, shared_.Files), notice,
                         start.pack.empty() ? std::optional(game_.State.intLevel) : std::optional(start.number), this,
                         PackList::Listings(shared_.Files), start.pack);
    if (const std::string line = kept_.ContinueText(); !line.empty()) list.OfferContinue(line);
    if (list.exec() != QDialog::Accepted) return;
    switch (list.Chosen()) {
    case LevelListDialog::Choice::Play: {
        const LevelRow& row = list.ChosenRow();
        // The pack level in play stands at level 1 of the numbered levels: any numbered level is read anew.
        if (!row.pack.empty() || inPlay) PlayRow(row);
        else game_.SelectLevel(row.level);
        break;
    }
    case LevelListDialog::Choice::Watch: WatchBest(list.ChosenRow()); break;
    case LevelListDialog::Choice::Continue: kept_.Continue(); break;
    case LevelListDialog::Choice::Nothing: break;
    }
}

bool GameWindow::PlayRow(const LevelRow& row)
{
    if (row.pack.empty()) return game_.PlayLevel(row.level);
    return PackLevels::Play(game_, shared_.Files, {row.pack, row.level});
}

void GameWindow::WatchBest(const LevelRow& row)
{
    if (!PlayRow(row)) return;
    WatchRun(row.bestKeys);
}

void GameWindow::InstallPack(const std::filesystem::path& file)
{
    packs_->Install(file);
}

// Only a single local pack file is taken: anything else dropped on the window is left to the desktop.
void GameWindow::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.front().isLocalFile() &&
        PackInstaller::IsPackFile(urls.front().toLocalFile().toStdString()))
        event->acceptProposedAction();
}

void GameWindow::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    InstallPack(event->mimeData()->urls().front().toLocalFile().toStdString());
}

void GameWindow::WatchRun(const std::string& run)
{
    tmrBomb_->stop();
    watcher_->Start(run, audio_.WatchPace());
}

void GameWindow::HandleWatchKey(const QKeyEvent& event)
{
    if (IsModifierAlone(event)) return;
    const int pace = audio_.WatchPace();
    switch (QtKeys::CommandOf(WatchingPlace, event).value_or(KeyCommand::None)) {
    case KeyCommand::WatchFaster: audio_.SetWatchPace(BestRunPlayer::FasterPace(pace)); break;
    case KeyCommand::WatchSlower: audio_.SetWatchPace(BestRunPlayer::SlowerPace(pace)); break;
    default: watcher_->Stop(); return;  // the key only stops the run: play goes on from where it is
    }
    watcher_->SetPace(audio_.WatchPace());
}

bool GameWindow::Watching() const
{
    return watcher_->Playing();
}

void GameWindow::ResumeBombTimer()
{
    if (game_.Hud().BombTimerOn()) tmrBomb_->start(GameHud::BombTimerIntervalMs);
}

void GameWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) game_.Form_Resize();
}

void GameWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    zoom_->FollowWindowState();
    game_.Form_Resize();  // minimised, restored, full screen
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picSplash_ && event->type() == QEvent::Paint) {
        picSplash_->removeEventFilter(this);
        // Queued, so that it comes once the painted picture has been handed to the screen.
        QMetaObject::invokeMethod(this, &GameWindow::titleShown, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    watcher_->Stop();
    hint_->Cancel();
    tmrBomb_->stop();
    if (!closingForEditor_) emit quitRequested();
}

// ----- controls -----

void GameWindow::SetVisible(GameControl control, bool visible)
{
    QWidget* widget = controls_[static_cast<int>(control)];
    widget->setVisible(visible);
    // Once the title picture is gone the window itself takes the keys.
    if (control == GameControl::picSplash && !visible) setFocus();
}

void GameWindow::SetCounterText(const std::string& text)
{
    Label1_->setText(QString::fromStdString(text));
    Label1_->adjustSize();
    Label1_->move(CounterRightEdge - Label1_->width(), 0);
}

void GameWindow::SetCaption(const std::string& caption)
{
    setWindowTitle(QString::fromStdString(caption));
}

void GameWindow::SetRestartEnabled(bool enabled)
{
    mnuRestart_->setEnabled(enabled);
}

void GameWindow::SetBombTimer(bool on, int intervalMs)
{
    // While a run is watched its own letters tick the bomb; the timer starts again when it stops.
    if (on && !watcher_->Playing()) {
        tmrBomb_->start(intervalMs);
    } else {
        tmrBomb_->stop();
    }
}

}  // namespace corridane
