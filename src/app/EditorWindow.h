// The maze editor window: the editor's controls at their places, forwarding every event to fEditMaze.
#pragma once

#include "editor/EditorDialogs.h"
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

// A 640 by 480 window holding the editor's logic. Besides its menus and mouse actions, Ctrl+Z undoes and
// Ctrl+Y or Ctrl+Shift+Z redo, wherever the focus lies in the window. Construction runs the opening steps (level 1 is read
// into the shared grid of game and drawn); the caller then shows it. The window deletes itself when closed
// (create it with new): closing by any means (close box or File, Return to Game) runs the closing steps and
// then emits closed(), where the caller shows the game window again.
class EditorWindow : public QMainWindow {
    Q_OBJECT

public:
    // Copies sheets; game must outlive the window. Every dialog is Qt's own and belongs to this window.
    EditorWindow(modGame& game, const SpriteSheets& sheets, QWidget* parent = nullptr);
    // The same with the editor's extra dialogs supplied by the caller; editorDialogs must outlive the window.
    EditorWindow(modGame& game, const SpriteSheets& sheets, Dialogs& dialogs, EditorDialogs& editorDialogs,
                 QWidget* parent = nullptr);
    ~EditorWindow() override;

    // The logic behind the window, for a caller that inspects it.
    fEditMaze& Logic() { return *editor_; }

signals:
    // The window has closed and its closing steps have run.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Uses the dialogs given, else Qt's own belonging to this window, which the window keeps.
    EditorWindow(modGame& game, const SpriteSheets& sheets, Dialogs* dialogs, EditorDialogs* editorDialogs,
                 QWidget* parent);
    void BuildControls();
    void BuildMenus();
    void BuildShortcuts();
    // Shows the logic's state in the controls after a handler has run.
    void ShowState();
    // Runs a handler of the logic, then shows the new state.
    template <typename Handler> void Forward(Handler handler);

    std::unique_ptr<QtDialogs> ownDialogs_;
    std::unique_ptr<EditorQtDialogs> ownEditorDialogs_;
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
