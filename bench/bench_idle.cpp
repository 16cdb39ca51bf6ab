// The game window idle at its title picture, with no gamepad and with a virtual pad attached: the CPU time
// the program spends in half a second of doing nothing. With no pad it must stay next to nothing; a pad
// adds only its polling.
#include "RatioReporter.h"
#include "TemporaryFolder.h"
#include "app/GameWindow.h"
#include "app/GamepadInput.h"
#include "app/QtDialogs.h"
#include "app/QtWindowSystem.h"
#include "audio/AudioSystem.h"
#include "audio/Options.h"
#include "maze/modGame.h"
#include "platform/SettingsStore.h"
#include "sprites/SpriteSheetLoader.h"

#include <SDL.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <cstdlib>
#include <optional>
#include <string>

namespace corridane {
namespace {

constexpr int IdleMs = 500;

// Sounds and music off, so that no audio device runs beside the idle window.
class QuietOptions final : public SettingsStore {
public:
    std::string Read(const std::string&, const std::string& key, const std::string& fallback) const override
    {
        return key == kEnableSoundsKey || key == kEnableMusicKey ? "False" : fallback;
    }
    void Write(const std::string&, const std::string&, const std::string&) override {}
};

// The game window at its title picture, with the program's gamepad reader started.
struct IdleGame {
    IdleGame() : game(folder.Path()), audio(game.Files, options)
    {
        SpriteSheetLoader().Load(sheets);
        window.emplace(game, sheets, audio, dialogs, windowSystem);
        window->OpenWindow();
        pads.Start();
    }

    TemporaryFolder folder;
    modGame game;
    QuietOptions options;
    AudioSystem audio;
    SpriteSheets sheets;
    QtDialogs dialogs;
    QtWindowSystem windowSystem;
    std::optional<GameWindow> window;
    GamepadInput pads;
};

// A pad attached through SDL's virtual joysticks, as a real one would be found.
int AttachVirtualPad()
{
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "virtual pad";
    return SDL_JoystickAttachVirtualEx(&desc);
}

void IdleAtTitle(benchmark::State& state, bool withPad)
{
    IdleGame idle;
    const int device = withPad ? AttachVirtualPad() : -1;
    idle.pads.Rescan();
    if (idle.pads.Polling() != withPad) state.SkipWithError(withPad ? "the virtual pad is not polled" : "polled");
    QEventLoop loop;
    QApplication::processEvents();  // the title's first paint and the start's own events are no idling
    for (auto _ : state) {
        QTimer::singleShot(IdleMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (device >= 0) SDL_JoystickDetachVirtual(device);
}

void IdleNoPad(benchmark::State& state)
{
    IdleAtTitle(state, false);
}
void IdleVirtualPad(benchmark::State& state)
{
    IdleAtTitle(state, true);
}

// The whole process's CPU time, with the repetitions of half a second each.
BENCHMARK(IdleNoPad)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(IdleVirtualPad)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace corridane

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    QApplication application(argc, argv);
    // Half a second idle with no pad may take at most 2.5 ms of CPU, half a percent of one core; with a pad
    // polled, 25 ms.
    return corridane::RunWithRatios(
        argc, argv, {}, {{"IdleNoPad/process_time/real_time", 2.5}, {"IdleVirtualPad/process_time/real_time", 25}});
}
