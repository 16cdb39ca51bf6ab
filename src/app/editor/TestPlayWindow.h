// The game window without its menus, titled "Corridane - Test Play", for playing the editor's map.
#pragma once

#include "app/GameWindow.h"
#include "app/PlayServices.h"

namespace corridane {

// The game window itself (play area, heads-up display, keys, timer, sounds), over a board of its own and
// without a menu bar, so the client area stays 640 by 480. Its caption stays "Corridane - Test Play"
// whatever the level set-up names. Escape closes it as its close box does; so does the game's return to
// the title picture once a level has started (after the win sound, or a set-up that found no level).
// Every close emits quitRequested(), which here means: test play is over.
class TestPlayWindow final : public GameWindow {
    Q_OBJECT
public:
    static constexpr const char* Title = "Corridane - Test Play";

    // board, sheets and the services must outlive the window. Nothing is shown until OpenWindow.
    TestPlayWindow(modGame& board, const SpriteSheets& sheets, AudioSystem& audio, Dialogs& dialogs,
                   WindowSystem& windowSystem);

protected:
    // Test play plays the editor's map alone: the keys of play and Escape, but no level list, next level or
    // restart from its file.
    KeyPlace Place() const override { return TestPlayPlace; }

private:
    void SetVisible(GameControl control, bool visible) override;
    void SetCaption(const std::string& caption) override;
};

}  // namespace corridane
