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
#include <QStandardPaths>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view Usage =
    "Usage: corridane [--help] [--version]\n"
    "A top-down maze game with a built-in maze editor.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Levels, pictures, sounds and music are read from the program's folder. Installed, they are read\n"
    "from $XDG_DATA_HOME/corridane (~/.local/share/corridane) first and then from the shipped files;\n"
    "levels the editor saves go to $XDG_DATA_HOME/corridane.\n";

// Answers --help and --version before any window opens; returns the exit code when one was given.
std::optional<int> AnswerInformationOption(int argc, char* argv[])
{
    if (argc < 2) return std::nullopt;
    const std::string_view option = argv[1];
    if (option == "--help") {
        std::cout << Usage;
        return EXIT_SUCCESS;
    }
    if (option == "--version") {
        std::cout << "corridane " CORRIDANE_VERSION "\n";
        return EXIT_SUCCESS;
    }
    return std::nullopt;
}

// The program's folder: the executable's own when it holds the game's files, otherwise the player's data
// folder over the files installed with the program.
corridane::ProgramFiles FindProgramFiles()
{
    const std::filesystem::path executableFolder = QCoreApplication::applicationDirPath().toStdString();
    const std::filesystem::path playerFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
    return corridane::ProgramFiles::ForExecutable(executableFolder, playerFolder / "corridane",
                                                  executableFolder / CORRIDANE_SHARE_FROM_BIN);
}

}  // namespace

int main(int argc, char* argv[])
{
    using namespace corridane;

    if (const std::optional<int> exitCode = AnswerInformationOption(argc, argv)) return *exitCode;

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

    modGame game(FindProgramFiles());
    QtSettingsStore store(name);
    AudioSystem audio(game.Files, store);
    QtDialogs dialogs;
    QtWindowSystem windowSystem;

    GameWindow window(game, sheets, audio, dialogs, windowSystem);
    dialogs.SetOwner(&window);
    QObject::connect(&window, &GameWindow::quitRequested, &application, [&windowSystem] {
        windowSystem.RequestQuit();
        QCoreApplication::quit();
    });
    window.OpenWindow();
    return QApplication::exec();
}
