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
#include <QIcon>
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
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));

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
    QObject::connect(&window, &GameWindow::quitRequested, &application, [&windowSystem] {
        windowSystem.RequestQuit();
        QCoreApplication::quit();
    });
    window.OpenWindow();
    return QApplication::exec();
}
