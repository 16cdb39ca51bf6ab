// Playing a run on a level file without a window.
#include "game/RunCheck.h"

#include "game/HeadlessGame.h"
#include "game/RunFeed.h"

#include <memory>

namespace corridane {

bool RunCheck::Wins(const std::filesystem::path& path, std::string_view run)
{
    // Each check uses a fresh headless session whose folder is the level file's own folder.
    auto session = std::make_unique<HeadlessGame>(path.parent_path(), HeadlessGame::Frames::Counted);
    fGame& logic = session->logic;
    logic.Form_Load();
    session->services.FileToOpen = path.string();
    logic.mmCustom_Click();
    // A file that does not start a level loses before any letter is fed.
    if (logic.State.blnPlaying == False16) return false;
    for (const char letter : run) RunFeed::Feed(logic, letter);
    // Playing back at False16 after the last letter is taken as the win.
    return logic.State.blnPlaying == False16;
}

}  // namespace corridane
