// level_music_probe FOLDER: plays level 1 of FOLDER with the game's logic on the real SDL mixer, as the
// damaged music tests need it done in a fresh process. Prints one line per stage on standard output:
// "started" (or "not started"), "music" (or "silent"), "cpu" and the share of one core the process used
// while the level played for half a second, then "stopped" once Restart Level and switching Music off,
// which both stop the music, have returned.
#include "AudioFakes.h"
#include "audio/AudioSystem.h"
#include "audio/SdlMixerBackend.h"
#include "game/GameView.h"
#include "game/HeadlessServices.h"
#include "game/SpriteSheets.h"
#include "game/fGame.h"
#include "maze/modGame.h"
#include "platform/Surface.h"

#include <time.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr auto kWatchWindow = 500ms;

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void Stage(const char* text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace corridane;
    if (argc != 2) return 2;
    const std::filesystem::path folder = argv[1];
    modGame game(folder);
    Surface surface(GameView::Width, GameView::Height);
    SpriteSheets sheets;
    GameView view(surface, sheets);
    HeadlessServices window;
    window.InputAnswer = "1";
    FakeSettingsStore store;
    SdlMixerBackend backend;
    AudioSystem audio(folder, store, backend, backend);
    fGame logic(game, view, GameServices{window, window, audio.Sound(), window});

    logic.mnuSelect_Click();
    Stage(logic.State.blnPlaying == True16 ? "started" : "not started");
    Stage(backend.MusicPlaying() ? "music" : "silent");

    const double cpuBefore = ProcessCpuSeconds();
    const auto realBefore = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(kWatchWindow);
    const std::chrono::duration<double> real = std::chrono::steady_clock::now() - realBefore;
    std::printf("cpu %.4f\n", (ProcessCpuSeconds() - cpuBefore) / real.count());
    std::fflush(stdout);

    logic.mnuRestart_Click();
    audio.mnuMusic_Click();
    Stage("stopped");
    return 0;
}
