// A level set-up with music on beside the same set-up with music off, on the real mixer (the dummy audio
// driver): the music's stop and start at each set-up must cost next to nothing once the soundfont is loaded,
// and the first level start of a run, start sound included, must not wait for the soundfont either.
#include "RatioReporter.h"
#include "audio/AudioSystem.h"
#include "audio/SdlMixerBackend.h"
#include "game/GameView.h"
#include "game/HeadlessServices.h"
#include "game/SpriteSheets.h"
#include "game/fGame.h"
#include "maze/Maze.h"
#include "maze/modGame.h"
#include "maze/modMap.h"
#include "platform/SettingsStore.h"

#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace corridane {
namespace {

// The two options in memory.
class OptionsInMemory final : public SettingsStore {
public:
    OptionsInMemory(bool sounds, bool music)
        : values_{{kEnableSoundsKey, sounds ? "True" : "False"}, {kEnableMusicKey, music ? "True" : "False"}}
    {
    }
    std::string Read(const std::string&, const std::string& key, const std::string& fallback) const override
    {
        const auto found = values_.find(key);
        return found == values_.end() ? fallback : found->second;
    }
    void Write(const std::string&, const std::string& key, const std::string& value) override { values_[key] = value; }

private:
    std::map<std::string, std::string> values_;
};

// A clock that waits out every wait of the game on this thread, as a player waits for the start sound.
class SleepingClock final : public WindowSystem {
public:
    void Schedule(int milliseconds, std::function<void()> next) override
    {
        Pause(milliseconds);
        next();
    }
    void Pause(int milliseconds) override { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
    void SetPointer(PointerShape) override {}
    bool QuitRequested() const override { return false; }
};

// A program folder of its own with level 1, a board of walls around a corridor, the game's piece and its
// start sound.
struct ProgramFolder {
    ProgramFolder()
        : path(std::filesystem::temp_directory_path() / ("corridane-bench-music-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(path);
        for (const char* asset : {"explore.mid", "start.wav"}) {
            std::filesystem::copy_file(std::filesystem::path(CORRIDANE_ASSETS_DIR) / asset, path / asset,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        modGame game(path);
        for (int column = 0; column < CellGrid::Size; ++column) {
            for (int row = 0; row < CellGrid::Size; ++row) game.Maze.Set(column, row, row == 100 ? CellCode::Floor : 0);
        }
        modMap header(game);
        header.Header.EntranceX = 10;
        header.Header.EntranceY = header.Header.ExitY = 100;
        header.Header.ExitX = 190;
        std::int16_t level = 1;
        header.SaveMaze(level);
    }
    ~ProgramFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

// The game's logic on the real mixer, without a window; the music is all that differs between the two
// sides of a ratio.
struct GameOnMixer {
    GameOnMixer(bool music, bool sounds)
        : game(folder.path), view(surface, sheets), store(sounds, music),
          audio(ProgramFiles(folder.path), store, backend, backend),
          logic(game, view, GameServices{window, clock, audio.Sound(), window})
    {
        audio.ReadOptions();
        logic.State.intLevel = 1;
    }

    ProgramFolder folder;
    modGame game;
    Surface surface{GameView::Width, GameView::Height};
    SpriteSheets sheets;
    GameView view;
    HeadlessServices window;
    SleepingClock clock;
    OptionsInMemory store;
    SdlMixerBackend backend;
    AudioSystem audio;
    fGame logic;
};

// Level set-ups after the first, with the start sound switched off so that the set-up does not wait for it.
void SetUpLevel(benchmark::State& state, bool music)
{
    GameOnMixer game(music, false);
    game.logic.PlayLevel(1);  // the first set-up loads the soundfont, once for the run
    if (music && !game.backend.MusicPlaying()) state.SkipWithError("no music: no soundfont or no audio device");
    for (auto _ : state) {
        game.logic.PlayLevel(1);
        benchmark::ClobberMemory();
    }
}

// The first level start of a run, as the player meets it: a fresh device and player, the start sound played
// to its end, then the music started. Each iteration is a run of its own, whose level starts at once after
// the title picture showed, when the game began to prepare the music.
void StartFirstLevel(benchmark::State& state, bool music)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<GameOnMixer> game(std::in_place, music, true);
        game->audio.PrepareMusic();
        state.ResumeTiming();
        game->logic.PlayLevel(1);
        state.PauseTiming();
        if (music && !game->backend.MusicPlaying()) {
            state.SkipWithError("no music: no soundfont or no audio device");
            break;
        }
        game.reset();
        state.ResumeTiming();
    }
}

void LevelSetUpMusicOff(benchmark::State& state)
{
    SetUpLevel(state, false);
}
void LevelSetUpMusicOn(benchmark::State& state)
{
    SetUpLevel(state, true);
}
void FirstLevelStartMusicOff(benchmark::State& state)
{
    StartFirstLevel(state, false);
}
void FirstLevelStartMusicOn(benchmark::State& state)
{
    StartFirstLevel(state, true);
}

BENCHMARK(LevelSetUpMusicOff)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelSetUpMusicOn)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstLevelStartMusicOff)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstLevelStartMusicOn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corridane

int main(int argc, char** argv)
{
    // The benchmark needs no sound card: the dummy driver plays in real time like a device.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The first start is judged on real time: what music adds there is a wait, which CPU time leaves out.
    return corridane::RunWithRatios(
        argc, argv,
        {{"LevelSetUpMusicOn", "LevelSetUpMusicOff", 1.2},
         {"FirstLevelStartMusicOn", "FirstLevelStartMusicOff", 1.05, {}, corridane::RatioReporter::Clock::Real}});
}
