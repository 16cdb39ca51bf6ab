// One test play of the editor's map: a copy of it played in the test play window, then back to the editor.
#pragma once

#include "app/PlayServices.h"
#include "app/editor/TestPlayWindow.h"
#include "maze/LevelHeader.h"
#include "maze/modGame.h"

#include <QObject>

#include <string>

namespace corridane {

// Owns everything a test play needs: a board of its own holding a copy of the edited grid, and the test play
// window with its game logic. The level is the edited header's entrance, exit and floor colour as a custom
// level. Nothing is read from or written to disk but the game's sounds, music and title picture.
class TestPlay final : public QObject {
    Q_OBJECT
public:
    // Copies the grid of edited, and header: the entrance, exit and floor colour to play. sheets and the
    // services must outlive this object. Nothing is shown until Start.
    TestPlay(const modGame& edited, const LevelHeader& header, const SpriteSheets& sheets, PlayServices services);
    // Deleted before it has finished, it stops and closes the music as every end of test play does.
    ~TestPlay() override;

    // Opens the test play window and starts the level as Load Custom Level starts one: the first frame,
    // the start sound to its end, the music. A level whose player does not stand on the board cannot be
    // played: test play then ends once the set-up is over. With a run to watch, the run then plays at the
    // pace of Watch best, as the level list's "Watch best" plays a best run.
    void Start(const std::string& watch = {});

    // The run that won the level, in the letters of RunLetters; empty while it has not been won.
    const std::string& WonRun() { return window_.Game().LastWinRun(); }

    TestPlayWindow& Window() { return window_; }

signals:
    // Test play is over (Escape, the close box, the win after its sound, or a level that cannot be
    // played), the game logic has returned from everything it was doing, the music is stopped and the
    // window is closed. The receiver may delete this object, with deleteLater.
    void finished();

private:
    void End();
    // What every end of test play leaves behind: the default pointer and the music stopped and closed.
    void Quieten();

    modGame board_;
    WindowSystem& windowSystem_;
    AudioSystem& audio_;
    TestPlayWindow window_;
    bool ending_ = false;
    bool finished_ = false;  // Quieten has run
};

}  // namespace corridane
