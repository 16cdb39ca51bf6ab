// Reading and writing a full level file, each beside the plain file operation it rests on.
#include "RatioReporter.h"
#include "maze/modMap.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

namespace corridane {
namespace {

namespace fs = std::filesystem;

// A folder holding one level of mixed codes: floor of several negative codes, wall tiles, items.
struct LevelFixture {
    LevelFixture() : game(MakeFolder())
    {
        std::mt19937 random(2026);
        std::uniform_int_distribution<int> kind(0, 2), tile(0, 22), item(1, 12), floor(1, 3);
        for (std::int16_t& cell : game.Maze.Cells()) {
            switch (kind(random)) {
            case 0: cell = static_cast<std::int16_t>(-floor(random)); break;
            case 1: cell = static_cast<std::int16_t>(25 * tile(random)); break;
            default: cell = static_cast<std::int16_t>(1000 * item(random)); break;
            }
        }
        header.EntranceX = 100;
        header.EntranceY = 17;
        header.ExitX = 3;
        header.ExitY = 199;
        header.lgMazeColor = 0x406080;
        path = (game.Files.ReadFolders().front() / "Maze1.mze").string();
        bytes = header.ToFileText();
        if (header.SaveCustomMaze(path) != 0) std::abort();
    }
    ~LevelFixture() { fs::remove_all(game.Files.ReadFolders().front()); }

    static fs::path MakeFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "corridane-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return pattern;
    }

    modGame game;
    modMap header{game};
    std::string path;
    std::string bytes;
};

LevelFixture& Fixture()
{
    static LevelFixture fixture;
    return fixture;
}

void ReadFileBytes(benchmark::State& state)
{
    const std::string& path = Fixture().path;
    std::string buffer;
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        buffer.resize(static_cast<std::size_t>(::lseek(fd, 0, SEEK_END)));
        ::lseek(fd, 0, SEEK_SET);
        if (::read(fd, buffer.data(), buffer.size()) != static_cast<ssize_t>(buffer.size())) state.SkipWithError("read");
        ::close(fd);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buffer.size()));
}

void LoadCustomMaze(benchmark::State& state)
{
    LevelFixture& fixture = Fixture();
    modMap reader(fixture.game);
    for (auto _ : state)
        if (reader.LoadCustomMaze(fixture.path) != 0) state.SkipWithError("load");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture.bytes.size()));
}

void WriteNewFile(benchmark::State& state)
{
    LevelFixture& fixture = Fixture();
    const std::string path = (fixture.game.Files.ReadFolders().front() / "plain.mze").string();
    for (auto _ : state) {
        ::unlink(path.c_str());
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (::write(fd, fixture.bytes.data(), fixture.bytes.size()) != static_cast<ssize_t>(fixture.bytes.size()))
            state.SkipWithError("write");
        ::close(fd);
    }
}

void SaveCustomMaze(benchmark::State& state)
{
    LevelFixture& fixture = Fixture();
    std::string path = (fixture.game.Files.ReadFolders().front() / "saved.mze").string();
    for (auto _ : state)
        if (fixture.header.SaveCustomMaze(path) != 0) state.SkipWithError("save");
}

BENCHMARK(ReadFileBytes);
BENCHMARK(LoadCustomMaze);
BENCHMARK(WriteNewFile);
BENCHMARK(SaveCustomMaze);

}  // namespace
}  // namespace corridane

int main(int argc, char** argv)
{
    return corridane::RunWithRatios(argc, argv, {{"LoadCustomMaze", "ReadFileBytes", 8.0},
                                                 {"SaveCustomMaze", "WriteNewFile", 3.0}});
}
