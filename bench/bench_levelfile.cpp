// Reading and writing a full level file, each beside the plainest code that does the same job and beside
// the bare file operation it rests on.
#include "RatioReporter.h"
#include "maze/CellGrid.h"
#include "maze/modMap.h"

#include <fcntl.h>
#include <unistd.h>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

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
        header.Header.EntranceX = 100;
        header.Header.EntranceY = 17;
        header.Header.ExitX = 3;
        header.Header.ExitY = 199;
        header.Header.lgMazeColor = 0x406080;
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

// Reads the whole file at path into buffer; false when that fails.
bool ReadWholeFile(const std::string& path, std::string& buffer)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    buffer.resize(static_cast<std::size_t>(::lseek(fd, 0, SEEK_END)));
    ::lseek(fd, 0, SEEK_SET);
    const bool read = ::read(fd, buffer.data(), buffer.size()) == static_cast<ssize_t>(buffer.size());
    ::close(fd);
    return read;
}

// Writes bytes to a new file at path; false when that fails.
bool WriteNewFileAt(const std::string& path, const std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return false;
    const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    return ::close(fd) == 0 && written;
}

// Raw read: the file's bytes into memory, nothing more.
void ReadFileBytes(benchmark::State& state)
{
    std::string buffer;
    for (auto _ : state) {
        if (!ReadWholeFile(Fixture().path, buffer)) state.SkipWithError("read");
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buffer.size()));
}

// Reading's baseline: the file's bytes into memory, then a plain std::from_chars per line into a grid and
// the header's five values.
void ParseLinesWithFromChars(benchmark::State& state)
{
    std::string buffer;
    std::vector<std::int16_t> cells(CellGrid::CellCount);
    std::array<std::int16_t, 4> places{};
    std::int32_t colour = 0;
    for (auto _ : state) {
        if (!ReadWholeFile(Fixture().path, buffer)) state.SkipWithError("read");
        const char* line = buffer.data();
        const char* const end = line + buffer.size();
        bool parsed = true;
        auto parseLine = [&](auto& value) {
            const auto [stop, error] = std::from_chars(line, end, value);
            const auto* lineEnd =
                static_cast<const char*>(std::memchr(stop, '\n', static_cast<std::size_t>(end - stop)));
            parsed = parsed && error == std::errc() && lineEnd;
            line = lineEnd ? lineEnd + 1 : end;
        };
        for (std::int16_t& cell : cells) parseLine(cell);
        for (std::int16_t& place : places) parseLine(place);
        parseLine(colour);
        if (!parsed) state.SkipWithError("parse");
        benchmark::DoNotOptimize(cells.data());
        benchmark::DoNotOptimize(places.data());
        benchmark::DoNotOptimize(colour);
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

// Raw write: the same bytes into a new file.
void WriteNewFile(benchmark::State& state)
{
    LevelFixture& fixture = Fixture();
    const std::string path = (fixture.game.Files.ReadFolders().front() / "plain.mze").string();
    for (auto _ : state) {
        ::unlink(path.c_str());
        if (!WriteNewFileAt(path, fixture.bytes)) state.SkipWithError("write");
    }
}

// Saving's baseline: the same bytes into a temporary file that is then renamed over an existing file.
void WriteTemporaryAndRename(benchmark::State& state)
{
    LevelFixture& fixture = Fixture();
    const std::string path = (fixture.game.Files.ReadFolders().front() / "renamed.mze").string();
    const std::string temporary = (fixture.game.Files.ReadFolders().front() / ".renamed.mze.tmp").string();
    if (!fs::exists(path) && !WriteNewFileAt(path, fixture.bytes)) state.SkipWithError("write");
    for (auto _ : state) {
        if (!WriteNewFileAt(temporary, fixture.bytes) || ::rename(temporary.c_str(), path.c_str()) != 0)
            state.SkipWithError("write");
    }
}

// Saving over an existing level, as the editor's Save does.
void SaveCustomMaze(benchmark::State& state)
{
    LevelFixture& fixture = Fixture();
    std::string path = (fixture.game.Files.ReadFolders().front() / "saved.mze").string();
    if (fixture.header.SaveCustomMaze(path) != 0) state.SkipWithError("save");
    for (auto _ : state)
        if (fixture.header.SaveCustomMaze(path) != 0) state.SkipWithError("save");
}

BENCHMARK(ReadFileBytes);
BENCHMARK(ParseLinesWithFromChars);
BENCHMARK(LoadCustomMaze);
BENCHMARK(WriteNewFile);
BENCHMARK(WriteTemporaryAndRename);
BENCHMARK(SaveCustomMaze);

}  // namespace
}  // namespace corridane

int main(int argc, char** argv)
{
    return corridane::RunWithRatios(argc, argv,
                                    {{"LoadCustomMaze", "ParseLinesWithFromChars", 1.5},
                                     {"SaveCustomMaze", "WriteTemporaryAndRename", 1.5},
                                     {"LoadCustomMaze", "ReadFileBytes", std::nullopt, "raw read"},
                                     {"SaveCustomMaze", "WriteNewFile", std::nullopt, "raw write"}});
}
