// The maze editor window: the editor's controls at their places, forwarding every event to fEditMaze.
#pragma once

#include "app/PlayServices.h"
#include "editor/EditorDialogs.h"
#include "editor/EditorHistory.h"
#include "editor/fEditMaze.h"
#include "game/SpriteSheets.h"
#include "maze/modGame.h"
#include "platform/Dialogs.h"

#include <QMainWindow>

#include <memory>

class QCheckBox;
class QComboBox;
class QScrollBar;
class QTimer;

namespace corridane {

class EditorMapView;
class EditorQtDialogs;
class QtDialogs;
class EditorMiniMap;
class EditorSwatch;
class EditorTileStrip;
class TestPlay;

// A 640 by 480 window holding the editor's logic. Besides its menus and mouse actions, Ctrl+Z undoes and
// Ctrl+Y or Ctrl+Shift+Z redo, and F5 test-plays the map as it stands, wherever the focus lies in the
// window. Construction runs the opening steps (level 1 is read into the shared grid of game and drawn);
// the caller then shows it. The window deletes itself when closed (create it with new): closing by any
// means (close box or File, Return to Game) runs the closing steps and then emits closed(), where the
// caller shows the game window again.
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
    // play window; when test play is over this window comes back as it was, with the focus. Does nothing
    // while a test play is under way.
    void StartTestPlay();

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
    void EndTestPlay();
    // Shows the logic's state in the controls after a handler has run.
    void ShowState();
    // Runs a handler of the logic, then shows the new state.
    template <typename Handler> void Forward(Handler handler);

    modGame& game_;
    std::unique_ptr<QtDialogs> ownDialogs_;
    std::unique_ptr<EditorQtDialogs> ownEditorDialogs_;
    PlayServices play_;
    TestPlay* testPlay_ = nullptr;   // deleted once it has finished, or with this window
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
