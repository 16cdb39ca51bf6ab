// The level tool's play with every frame only counted, beside the same play with every frame drawn.
#include "RatioReporter.h"

#include "LevelFile.h"
#include "LevelPlayer.h"
#include "solver/LevelSource.h"

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace corridane {
namespace {

namespace fs = std::filesystem;

constexpr int KeysPerPlay = 2000;

// The final shipped level in a temporary folder, and a fixed walk of arrow keys from its entrance that
// bumps into walls as often as it steps.
struct PlayFixture {
    PlayFixture()
    {
        std::string pattern = (fs::temp_directory_path() / "corridane-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        level = folder / "Maze24.mze";
        std::ifstream in(fs::path(CORRIDANE_LEVELS_DIR) / "Maze24.lvl");
        std::ostringstream text;
        text << in.rdbuf();
        const LevelSourceResult parsed = LevelSource::Parse(text.str());
        if (!parsed.Level || !LevelFile::Write(*parsed.Level, level)) std::abort();
        std::mt19937 random(2026);
        std::uniform_int_distribution<int> arrow(0, 3);
        for (int i = 0; i < KeysPerPlay; ++i) keys += "UDLR"[arrow(random)];
    }
    ~PlayFixture() { fs::remove_all(folder); }

    fs::path folder;
    fs::path level;
    std::string keys;
};

const PlayFixture& Fixture()
{
    static const PlayFixture fixture;
    return fixture;
}

void Play(benchmark::State& state, PlayFrames frames)
{
    const PlayFixture& fixture = Fixture();
    std::string error;
    for (auto _ : state) {
        const auto report = LevelPlayer::Play(fixture.level, fixture.keys, std::nullopt, error, frames);
        if (!report) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(report);
    }
    state.SetItemsProcessed(state.iterations() * KeysPerPlay);  // items: keys played
}

void PlayDrawnFrames(benchmark::State& state)
{
    Play(state, PlayFrames::Drawn);
}
void PlayCountedFrames(benchmark::State& state)
{
    Play(state, PlayFrames::Counted);
}

BENCHMARK(PlayDrawnFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(PlayCountedFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corridane

int main(int argc, char** argv)
{
    // Counting frames must make play at least 20 times faster than drawing them.
    return corridane::RunWithRatios(argc, argv, {{"PlayCountedFrames", "PlayDrawnFrames", 1.0 / 20}});
}
