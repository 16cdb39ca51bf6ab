// Services for running the game logic without a window.
#include "game/HeadlessServices.h"

namespace corridane {

// Prompt, title and default answer are ignored: every call returns the current InputAnswer, so a
// caller that needs different answers in turn must change the field between calls.
std::string HeadlessServices::InputBox(const std::string&, const std::string&, const std::string&)
{
    return InputAnswer;
}

void HeadlessServices::ShowInformation(const std::string&, const std::string&) {}

bool HeadlessServices::AskYesNo(const std::string&, const std::string&)
{
    return false;
}

std::string HeadlessServices::OpenFile(const std::string&, const FileFilter&, const std::filesystem::path&)
{
    return FileToOpen;
}

// Runs next at once, inside this call, so the caller's code after Schedule runs only once the
// whole chain that next starts has returned.
void HeadlessServices::Schedule(int, std::function<void()> next)
{
    next();
}

void HeadlessServices::Pause(int) {}

void HeadlessServices::SetPointer(PointerShape) {}

void HeadlessServices::PlayWave(const std::filesystem::path& path)
{
    if (Sounds) WavesRequested.push_back(WaveRequest{path, WaveMode::Async});
}

int HeadlessServices::PlayWaveFile(const std::filesystem::path& path, WaveMode mode)
{
    // Recorded whatever Sounds says, unlike PlayWave, and always reported as 0.
    WavesRequested.push_back(WaveRequest{path, mode});
    return 0;
}

void HeadlessServices::SetVisible(GameControl, bool) {}

void HeadlessServices::SetCounterText(const std::string&) {}

void HeadlessServices::SetCaption(const std::string&) {}

void HeadlessServices::SetRestartEnabled(bool) {}

void HeadlessServices::SetBombTimer(bool, int) {}

}  // namespace corridane
