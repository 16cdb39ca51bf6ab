// Start-up: the sprite sheets, the shared grid, the services, and the game window at its title picture.
#include "app/GameWindow.h"
#include "app/QtDialogs.h"
#include "app/QtSettingsStore.h"
#include "app/QtWindowSystem.h"
#include "app/SpriteSheetLoader.h"
#include "audio/AudioSystem.h"
#include "maze/modGame.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdlib>

int main(int argc, char* argv[])
{
    using namespace corridane;

    QApplication application(argc, argv);
    // The settings are kept under the executable's own name; the game window's close ends the program.
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QCoreApplication::setOrganizationName(name);
    QCoreApplication::setApplicationName(name);
    QApplication::setQuitOnLastWindowClosed(false);
    // No application-wide icon: the window system would hand it to the about box, which shows none. The game
    // and editor windows carry the program icon themselves.

    SpriteSheets sheets;
    const QString sheetError = SpriteSheetLoader().Load(sheets);
    if (!sheetError.isEmpty()) {
        QMessageBox::critical(nullptr, QStringLiteral("Corridane"), sheetError);
        return EXIT_FAILURE;
    }

    modGame game(QCoreApplication::applicationDirPath().toStdString());
    QtSettingsStore store(name);
    AudioSystem audio(game.ProgramFolder, store);
    QtDialogs dialogs;
    QtWindowSystem windowSystem;

    GameWindow window(game, sheets, audio, dialogs, windowSystem);
    QObject::connect(&window, &GameWindow::quitRequested, &application, &QCoreApplication::quit);
    window.OpenWindow();
    return QApplication::exec();
}
