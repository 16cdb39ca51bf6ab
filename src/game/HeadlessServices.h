// Services for running the game logic without a window: dialogs answer from fields, nothing waits.
#pragma once

#include "game/GameControls.h"
#include "game/GameServices.h"
#include "platform/Dialogs.h"
#include "platform/SoundService.h"
#include "platform/WindowSystem.h"

#include <filesystem>
#include <string>
#include <vector>

namespace corridane {

// One wave the logic asked for.
struct WaveRequest {
    std::filesystem::path path;
    WaveMode mode;
};

// Every service of the game logic, doing nothing: no event is ever pending, so the clock calls back at
// once, pauses return at once, and nothing is shown or heard. Dialogs answer with the fields below; the
// check marks are the fields Sounds and Music; wave requests are only written down, those through PlayWave
// only with Sounds on, as the game's own PlayWave does. Used by command-line tools.
class HeadlessServices final : public Dialogs, public WindowSystem, public SoundService, public GameControls {
public:
    std::string InputAnswer;                  // the text every input box returns ("" is Cancel)
    std::string FileToOpen;                   // the path every file-open dialog returns ("" is Cancel)
    bool Sounds = true;                       // the Sounds check mark
    bool Music = true;                        // the Music check mark
    std::vector<WaveRequest> WavesRequested;  // every wave request, in order

    // This object as the four services of the game logic.
    GameServices Services() { return GameServices{*this, *this, *this, *this}; }

    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultAnswer) override;
    void ShowInformation(const std::string& text, const std::string& title) override;
    bool AskYesNo(const std::string& text, const std::string& title) override;
    std::string OpenFile(const std::string& title, const FileFilter& filter,
                         const std::filesystem::path& startFolder) override;

    void Schedule(int milliseconds, std::function<void()> next) override;
    void Pause(int milliseconds) override;
    void SetPointer(PointerShape shape) override;
    bool QuitRequested() const override { return false; }

    void PlayWave(const std::filesystem::path& path) override;
    int PlayWaveFile(const std::filesystem::path& path, WaveMode mode) override;
    void StopMusic() override {}
    void StartMusic() override {}
    bool SoundsChecked() const override { return Sounds; }
    bool MusicChecked() const override { return Music; }

    void SetVisible(GameControl control, bool visible) override;
    void SetCounterText(const std::string& text) override;
    void SetCaption(const std::string& caption) override;
    void SetRestartEnabled(bool enabled) override;
    void SetBombTimer(bool on, int intervalMs) override;
};

}  // namespace corridane
