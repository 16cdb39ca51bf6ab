// The game window without its menus, titled "Corridane - Test Play", for playing the editor's map.
#include "app/editor/TestPlayWindow.h"

#include <QMenuBar>

namespace corridane {

TestPlayWindow::TestPlayWindow(modGame& board, const SpriteSheets& sheets, AudioSystem& audio, Dialogs& dialogs,
                               WindowSystem& windowSystem)
    : GameWindow(board, sheets, audio, dialogs, windowSystem)
{
    setObjectName(QStringLiteral("TestPlay"));
    setWindowTitle(QString::fromLatin1(Title));
    menuBar()->hide();
}

void TestPlayWindow::SetVisible(GameControl control, bool visible)
{
    GameWindow::SetVisible(control, visible);
    // The title picture comes back once a level has started only when the game is over.
    if (control == GameControl::picSplash && visible && Game().Hud().KeysReachGame()) close();
}

void TestPlayWindow::SetCaption(const std::string& /*caption*/) {}

}  // namespace corridane
