// One test play of the editor's map: a copy of it played in the test play window, then back to the editor.
#include "app/editor/TestPlay.h"

#include "audio/AudioSystem.h"

#include <QTimer>

namespace corridane {

TestPlay::TestPlay(const modGame& edited, const LevelHeader& header, const SpriteSheets& sheets, PlayServices services)
    : board_(edited.Files), windowSystem_(services.windowSystem), audio_(services.audio),
      window_(board_, sheets, services.audio, services.dialogs, windowSystem_)
{
    // The one copy of a grid in the program: play must leave the editor's map as it is.
    board_.Maze.Cells() = edited.Maze.Cells();
    // What Load Custom Level reads from a level file besides the grid.
    window_.Game().State.header.Header = header;
    connect(&window_, &GameWindow::quitRequested, this, &TestPlay::End);
}

TestPlay::~TestPlay()
{
    // Deleted before it finished, with the editor that started it (closed by the window manager or at the
    // session's end): the music of test play must not go on over what comes next.
    if (!finished_) Quieten();
}

void TestPlay::Start(const std::string& watch)
{
    window_.OpenWindow();
    fGame& game = window_.Game();
    game.StartCustomLevel();
    game.WhenIdle([this, watch] {
        const fGame& started = window_.Game();
        if (started.State.blnPlaying == False16 || !CellGrid::OnBoard(started.State.PlayerX, started.State.PlayerY))
            window_.close();
        else if (!watch.empty()) window_.WatchRun(watch);
    });
}

void TestPlay::End()
{
    if (ending_) return;
    ending_ = true;
    // A set-up, a blast or a win still under way goes on drawing into the window's surface: the window
    // lives on until it has ended. Never from inside the close that asked for the end.
    QTimer::singleShot(0, this, [this] {
        window_.Game().WhenIdle([this] {
            Quieten();
            emit finished();
        });
    });
}

void TestPlay::Quieten()
{
    finished_ = true;
    windowSystem_.SetPointer(PointerShape::Default);
    audio_.StopMusic();
    audio_.CloseMusic();
}

}  // namespace corridane
