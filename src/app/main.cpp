// Start-up: the sprite sheets, the shared grid, the services, and the game window at its title picture.
#include "app/GameWindow.h"
#include "app/GamepadInput.h"
#include "app/PackInstaller.h"
#include "app/QtDialogs.h"
#include "app/QtSettingsStore.h"
#include "app/QtWindowSystem.h"
#include "app/TerminationSignals.h"
#include "app/XdgEnvironment.h"
#include "audio/AudioSystem.h"
#include "maze/modGame.h"
#include "sprites/SpriteSheetLoader.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QSessionManager>
#include <QStandardPaths>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>

namespace {

constexpr int BadUsage = 2;  // the exit code of a command line the program does not take

constexpr std::string_view Usage =
    "Usage: corridane [--help] [--version] [FILE.corridane-pack]\n"
    "A top-down maze game with a built-in maze editor.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "  FILE.corridane-pack\n"
    "             check every solution of the pack and install it for play (the level list shows it)\n"
    "\n"
    "Levels, pictures, sounds and music are read from the program's folder. Installed, they are read\n"
    "from $XDG_DATA_HOME/corridane (~/.local/share/corridane) first and then from the shipped files;\n"
    "levels the editor saves go to $XDG_DATA_HOME/corridane.\n";

// Answers the command line before any window opens, and before Qt could abort on an option it does not know
// when there is no display: --help and --version are answered, a pack file alone is left for the window to
// install, anything else is refused with the usage. Returns the exit code when the program is to end.
std::optional<int> AnswerCommandLine(int argc, char* argv[])
{
    if (argc < 2) return std::nullopt;
    const std::string_view option = argv[1];
    if (argc == 2 && corridane::PackInstaller::IsPackFile(std::filesystem::path(option))) return std::nullopt;
    if (argc == 2 && option == "--help") {
        std::cout << Usage;
        return EXIT_SUCCESS;
    }
    if (argc == 2 && option == "--version") {
        std::cout << "corridane " CORRIDANE_VERSION "\n";
        return EXIT_SUCCESS;
    }
    // The first argument that is not understood: an answered option takes nothing after it.
    const bool answered = option == "--help" || option == "--version";
    const std::string_view refused = answered ? std::string_view(argv[2]) : option;
    std::cerr << "corridane: unknown option '" << refused << "'\n" << Usage;
    return BadUsage;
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

    if (const std::optional<int> exitCode = AnswerCommandLine(argc, argv)) return *exitCode;
    XdgEnvironment::ForgetRelativeBaseFolders();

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
    const auto quit = [&windowSystem] {
        windowSystem.RequestQuit();
        QCoreApplication::quit();
    };
    QObject::connect(&window, &GameWindow::quitRequested, &application, quit);
    // A session's end, whether its manager asks first or it sends SIGTERM, ends the program as Quit does.
    TerminationSignals endingSignals;
    QObject::connect(&endingSignals, &TerminationSignals::endRequested, &application, quit);
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &window, [&window](QSessionManager&) {
        window.KeepEditorMap();
        window.KeepLevelInPlay();
    });
    // The editor's unsaved work and the level in play are kept for the next run whenever the program ends normally.
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &window, [&window] {
        window.KeepEditorMap();
        window.KeepLevelInPlay();
    });
    // With Music on, the soundfont loads in the background once the title is on screen, so that neither the
    // start-up nor the first level start waits for it.
    QObject::connect(&window, &GameWindow::titleShown, &application, [&audio] { audio.PrepareMusic(); });
    // Gamepads are looked for once the title is on screen too; their buttons reach the game or test play
    // window that the keyboard reaches.
    GamepadInput pads;
    QObject::connect(&window, &GameWindow::titleShown, &pads, &GamepadInput::Start);
    QObject::connect(&pads, &GamepadInput::commandGiven, &application, &GameWindow::RunInActiveWindow);
    window.OpenWindow();
    if (argc == 2) window.InstallPack(std::filesystem::path(argv[1]));
    return QApplication::exec();
}
