// The game window: a fixed 640 by 480 play area, zoomed by whole factors, with its heads-up display and menus,
// forwarding to fGame.
#pragma once

#include "app/KeyBindings.h"
#include "editor/EditorHistory.h"
#include "game/GameControls.h"
#include "game/GameView.h"
#include "game/KeptLevel.h"
#include "game/KeyTable.h"
#include "game/SpriteSheets.h"
#include "game/StepPanel.h"
#include "game/fGame.h"
#include "platform/Dialogs.h"
#include "platform/Surface.h"
#include "platform/WindowSystem.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QKeyEvent;
class QLabel;
class QTimer;

namespace corridane {

class AudioSystem;
class BestRunPlayer;
class PackInstaller;
class PlayHint;
struct LevelRow;
class EditorWindow;
class WindowZoom;

// The window lives for the whole run; closing it for the editor (File > Maze Editor) only hides it until the
// editor closes, and every opening runs the load step again, so the controls start afresh while the game
// state in fGame keeps its values. It holds no game rule: key presses, menu commands, timer ticks and size
// changes go to fGame, and fGame's control changes come back through GameControls. Every control and menu
// item carries its name as objectName.
class GameWindow : public QMainWindow, private GameControls {
    Q_OBJECT
public:
    static constexpr const char* TitlePictureName = "title.pic";

    // game, sheets and the services must outlive the window; Qt dialogs are to be given it as their owner.
    // Nothing is shown until OpenWindow.
    GameWindow(modGame& game, const SpriteSheets& sheets, AudioSystem& audio, Dialogs& dialogs,
               WindowSystem& windowSystem);
    ~GameWindow() override;

    // Shows the game window: runs its load step (options, player off the board, black view, title picture
    // in front holding the keyboard focus), centres it on the screen, shows it and brings it to the front.
    void OpenWindow();

    // Closes the window without ending the program, for the switch to the editor.
    void CloseForEditor();

    // The game logic behind the window.
    fGame& Game() { return game_; }

    // Whether a best run is being watched (from the level list's "Watch best").
    bool Watching() const;
    // Plays run (letters of RunLetters) on the level in play at the pace of Watch best, as "Watch best" does:
    // + and - change the pace, any other key stops it and play goes on from there.
    void WatchRun(const std::string& run);
    // For the program's normal end: when the editor holds work that no save has written (the open editor's
    // step under way included), writes that map, entrance, exit, floor colour and caption to the kept map
    // file (KeptEditorMap::Keep). Returns false only when a write was needed and failed.
    bool KeepEditorMap();

    // For the program's normal end: writes the level in play to in-play.ini, unless a best run is watched or
    // the editor is open (KeptLevel::Keep). Returns whether that worked.
    bool KeepLevelInPlay();

    // Carries out a command of play as a key bound to it does, whatever device asked: key is the arrow of a
    // move, Space for the bomb. Cancels a hint's search first unless the command asks for one. False for a
    // command this window does not carry out.
    bool Perform(KeyCommand command, BoundKey key);

    // The keys of play the player has chosen, read from [Keys] when the window is made.
    KeyBindings& Bindings() { return bindings_; }

    // F1's hint, worked out off the window's thread.
    PlayHint& Hint() { return *hint_; }

    // A command given by another device than the keyboard (a gamepad): stops a watched run as a key does,
    // else Perform where the window stands has the command.
    void RunGivenCommand(KeyCommand command, BoundKey key);
    // RunGivenCommand in the game or test play window that is active, the one the keyboard's presses reach;
    // nothing when another window is active or none.
    static void RunInActiveWindow(KeyCommand command, BoundKey key);
    // Installs the pack file at file (PackInstaller), as a drop of it on the window does; once installed, the
    // level list opens on it.
    void InstallPack(const std::filesystem::path& file);
    // The installer of dropped packs, for a caller that waits for its check.
    const PackInstaller& Packs() const { return *packs_; }

signals:
    // File > Quit was chosen or the window was closed by its close box: the program should end.
    void quitRequested();

    // The title picture has been painted for the first time, once in the window's life: work that can wait
    // until the player sees the game may start now.
    void titleShown();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A pack file dragged over the window is taken; dropped, it is installed.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Watches the title picture for its first paint.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // GameControls: the logic's control changes mirrored onto the widgets.
    void SetVisible(GameControl control, bool visible) override;
    void SetCounterText(const std::string& text) override;
    void SetCaption(const std::string& caption) override;
    void SetRestartEnabled(bool enabled) override;
    void SetBombTimer(bool on, int intervalMs) override;

    // Where the keys are looked up in the key table: at the title picture, or in a level.
    virtual KeyPlace Place() const;

private:
    void BuildControls();
    void BuildMenus();
    QAction* AddItem(QMenu* menu, const char* name, const char* caption);
    void LoadStep();
    void LoadTitlePicture();
    void mnuEdit_Click();
    // Carries out a command of the key table for key; false for a command this window does not have.
    bool RunKeyCommand(KeyCommand command, BoundKey key);
    // F1 at the title picture: the Keys window, modal.
    void ShowKeysWindow();
    // A key pressed while a best run is watched: the table's + and - change and remember its pace, a
    // modifier pressed alone does nothing, and any other key stops the run.
    void HandleWatchKey(const QKeyEvent& event);
    // F2, starting on the pack called pack when one is given, else on the level in play.
    void ShowLevelList(const std::string& pack = {});
    // Plays the level of row, numbered or of a pack; false when it could not be read.
    bool PlayRow(const LevelRow& row);
    void WatchBest(const LevelRow& row);
    void ResumeBombTimer();
    // The steps panel at the right end of the status bar, shown or hidden with F3 (remembered with the options).
    void ToggleStepPanel();
    void ShowStepPanelText();

    modGame& shared_;
    const SpriteSheets& sheets_;
    AudioSystem& audio_;
    WindowSystem& windowSystem_;
    // The editor's undo history lives as long as the game window, so it outlives each opening of the editor.
    EditorHistory editorHistory_;
    QPointer<EditorWindow> editor_;  // the editor window while it is open
    Surface view_{GameView::Width, GameView::Height};
    GameView gameView_;
    fGame game_;
    KeptLevel kept_;
    StepPanel steps_;
    QLabel* stepPanel_ = nullptr;

    std::array<QWidget*, GameHud::ControlCount> controls_{};
    QLabel* picSplash_ = nullptr;
    QLabel* Label1_ = nullptr;
    QTimer* tmrBomb_ = nullptr;
    QAction* mnuRestart_ = nullptr;
    QAction* mnuSounds_ = nullptr;
    QAction* mnuMusic_ = nullptr;
    BestRunPlayer* watcher_ = nullptr;
    PlayHint* hint_ = nullptr;
    std::unique_ptr<WindowZoom> zoom_;
    KeyBindings bindings_;
    PackInstaller* packs_ = nullptr;
    bool closingForEditor_ = false;
};

}  // namespace corridane
