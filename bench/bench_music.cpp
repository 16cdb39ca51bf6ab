// A level set-up with music on beside the same set-up with music off, on the real mixer (the dummy audio
// driver): the music's stop and start at each set-up must cost next to nothing once the soundfont is loaded.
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

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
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

// A program folder of its own with level 1, a board of walls around a corridor, and the game's piece.
struct ProgramFolder {
    ProgramFolder() : path(std::filesystem::temp_directory_path() / ("corridane-bench-music-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(path);
        std::filesystem::copy_file(std::filesystem::path(CORRIDANE_ASSETS_DIR) / "explore.mid", path / "explore.mid",
                                   std::filesystem::copy_options::overwrite_existing);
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

// The game's logic on the real mixer, without a window, the start sound switched off so that the set-up
// does not wait for it: the music is all that differs between the two sides.
struct GameOnMixer {
    explicit GameOnMixer(bool music)
        : game(folder.path), view(surface, sheets), store(false, music),
          audio(ProgramFiles(folder.path), store, backend, backend),
          logic(game, view, GameServices{window, window, audio.Sound(), window})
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
    OptionsInMemory store;
    SdlMixerBackend backend;
    AudioSystem audio;
    fGame logic;
};

void SetUpLevel(benchmark::State& state, bool music)
{
    GameOnMixer game(music);
    game.logic.SetupGame();   // the first set-up loads the soundfont, once for the run
    if (music && !game.backend.MusicPlaying()) state.SkipWithError("no music: no soundfont or no audio device");
    for (auto _ : state) {
        game.logic.SetupGame();
        benchmark::ClobberMemory();
    }
}

void LevelSetUpMusicOff(benchmark::State& state) { SetUpLevel(state, false); }
void LevelSetUpMusicOn(benchmark::State& state) { SetUpLevel(state, true); }

BENCHMARK(LevelSetUpMusicOff)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelSetUpMusicOn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corridane

int main(int argc, char** argv)
{
    // The benchmark needs no sound card: the dummy driver plays in real time like a device.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    return corridane::RunWithRatios(argc, argv, {{"LevelSetUpMusicOn", "LevelSetUpMusicOff", 1.2}});
}
