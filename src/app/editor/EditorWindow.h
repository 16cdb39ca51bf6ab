// The maze editor window: the editor's controls at their places, forwarding every event to fEditMaze.
#pragma once

#include "app/PlayServices.h"
#include "editor/EditorDialogs.h"
#include "editor/EditorHistory.h"
#include "editor/fEditMaze.h"
#include "game/KeyTable.h"
#include "game/SpriteSheets.h"
#include "maze/modGame.h"
#include "platform/Dialogs.h"

#include <QMainWindow>

#include <memory>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QScrollBar;
class QShortcut;
class QTimer;

namespace corridane {

class EditorMapView;
class EditorQtDialogs;
class QtDialogs;
class EditorMiniMap;
class EditorSwatch;
class EditorTileStrip;
class LevelCheckRun;
class TestPlay;

// A 640 by 480 window holding the editor's logic. Besides its menus and mouse actions, it binds the editor's
// keys of the key table (KeyTable, EditorPlace) wherever the focus lies in the window: Ctrl+Z undoes and
// Ctrl+Y or Ctrl+Shift+Z redo, F1 shows the Keys window, F5 test-plays the map as it stands, Shift+F5
// test-plays it from the cell under the pointer, and F6 checks the map (Escape cancels the check). Construction
// runs the opening steps (level 1 is read into the shared grid of game and drawn); the caller then shows it. The window
// deletes itself when closed (create it with new): closing by any means (close box or File, Return to Game) runs the
// closing steps and then emits closed(), where the caller shows the game window again.
class EditorWindow : public QMainWindow {
    Q_OBJECT

public:
    // Copies sheets; game, history and the services must outlive the window, and history goes on from
    // one window to the next. Every dialog is Qt's own and belongs to this window; test play sounds through
    // audio.
    EditorWindow(modGame& game, const SpriteSheets& sheets, EditorHistory& history, AudioSystem& audio,
                 WindowSystem& windowSystem, QWidget* parent = nullptr);
    // The same with every dialog supplied by the caller: play.dialogs and editorDialogs must outlive the window.
    EditorWindow(modGame& game, const SpriteSheets& sheets, EditorHistory& history, PlayServices play,
                 EditorDialogs& editorDialogs, QWidget* parent = nullptr);
    ~EditorWindow() override;

    // The logic behind the window, for a caller that inspects it.
    fEditMaze& Logic() { return *editor_; }

    // F5: hides this window and plays a copy of the map, its entrance, exit and floor colour in the test
    // play window; when test play is over this window comes back as it was, with the focus. A map that
    // cannot start (the entrance off the board or on a blocking cell) is not played: a message box says
    // why. Does nothing while a test play is under way; a level check under way is given up.
    void StartTestPlay();
    // Shift+F5: test play as F5, with the figure starting on the cell under the pointer as if the entrance
    // were there (the editor's entrance stays where it is). With the pointer outside the map view's drawing
    // area, or over a cell off the board or a blocking one, a message box says why, as F5's does.
    void StartTestPlayAtPointer();

    // F6: checks the map as it stands on a thread of its own, with the hourglass pointer, while the window
    // goes on; then shows the check's plain words in a box titled MapCheck::Title, whose "Show" centres the
    // map on the cell the losing move names and whose "Watch" plays the shortest win in test play from the
    // entrance. Does nothing while a check or a test play is under way.
    void StartLevelCheck();
    // Escape while a check runs: the check stops and nothing is shown.
    void CancelLevelCheck();
    // True while a level check is under way.
    bool LevelCheckRunning() const { return levelCheck_ != nullptr; }

    // The test play under way, or nothing.
    TestPlay* CurrentTestPlay() const { return testPlay_; }

signals:
    // The window has closed and its closing steps have run.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Uses the dialogs given, else Qt's own belonging to this window, which the window keeps.
    EditorWindow(modGame& game, const SpriteSheets& sheets, EditorHistory& history, AudioSystem& audio,
                 WindowSystem& windowSystem, Dialogs* dialogs, EditorDialogs* editorDialogs, QWidget* parent);
    void BuildControls();
    void BuildMenus();
    void BuildShortcuts();
    // Carries out a command of the key table bound in the editor.
    void RunKeyCommand(KeyCommand command);
    // F1: the Keys window, modal.
    void ShowKeysWindow();
    void EndTestPlay();
    // Test play with the figure starting on cell; with a run to watch, that run plays at Watch best's pace.
    void StartTestPlayAt(MapCell cell, const std::string& watch = {});
    // Shows the answer of the check that ended, unless it was cancelled, and does what its box was left by.
    void ShowLevelCheck(const PlainLevelCheck& answer);
    // Stops a check under way, if any, and shows nothing; the pointer goes back to normal.
    void DiscardLevelCheck();
    // Shows the logic's state in the controls after a handler has run.
    void ShowState();
    // Runs a handler of the logic, then shows the new state.
    template <typename Handler>
    void Forward(Handler handler);

    modGame& game_;
    std::unique_ptr<QtDialogs> ownDialogs_;
    std::unique_ptr<EditorQtDialogs> ownEditorDialogs_;
    EditorDialogs& editorDialogs_;
    PlayServices play_;
    TestPlay* testPlay_ = nullptr;  // deleted once it has finished, or with this window
    // The map as the test play under way from the entrance started: a win of it is the map's solution.
    std::optional<LevelData> playedFromEntrance_;
    LevelCheckRun* levelCheck_ = nullptr;  // the check under way, deleted once it has ended
    QShortcut* cancelCheckKey_ = nullptr;  // Escape, enabled while a check runs
    std::unique_ptr<fEditMaze> editor_;
    EditorTileStrip* tileStrip_ = nullptr;
    QScrollBar* hScroll2_ = nullptr;
    EditorSwatch* swatch_ = nullptr;
    QComboBox* list1_ = nullptr;
    QCheckBox* check1_ = nullptr;
    EditorMiniMap* miniMap_ = nullptr;
    EditorMapView* mapView_ = nullptr;
    QScrollBar* vScroll1_ = nullptr;
    QScrollBar* hScroll1_ = nullptr;
    QTimer* tmrUpdate_ = nullptr;
};

}  // namespace corridane
