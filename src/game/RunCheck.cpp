// Playing a run on a level file without a window.
#include "game/RunCheck.h"

#include "game/GameView.h"
#include "game/HeadlessServices.h"
#include "game/RunLetters.h"
#include "game/SpriteSheets.h"
#include "game/fGame.h"

#include <memory>

namespace corridane {
namespace {

// Everything one headless play needs; large enough (two grids) to live on the heap.
struct Session {
    explicit Session(const std::filesystem::path& folder) : game(folder), logic(game, gameView, services.Services()) {}

    modGame game;
    HeadlessServices services;
    Surface view{0, 0};  // no pixels: every drawing step is cut away while the logic runs as in the window
    SpriteSheets sheets;
    GameView gameView{view, sheets};
    fGame logic;
};

}  // namespace

bool RunCheck::Wins(const std::filesystem::path& path, std::string_view run)
{
    auto session = std::make_unique<Session>(path.parent_path());
    fGame& logic = session->logic;
    logic.Form_Load();
    session->services.FileToOpen = path.string();
    logic.mmCustom_Click();
    if (logic.State.blnPlaying == False16) return false;
    for (const char letter : run) RunLetters::Feed(logic, letter);
    return logic.State.blnPlaying == False16;
}

}  // namespace corridane
