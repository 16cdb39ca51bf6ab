// Undo and redo of one step of play on the last shipped level, and the memory that 10,000 kept steps take.
#include "RatioReporter.h"

#include "LevelFile.h"
#include "solver/LevelSource.h"

#include "game/HeadlessGame.h"

#include <malloc.h>

#include <unistd.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <random>
#include <sstream>
#include <string>

namespace {

// Bytes the program holds on the heap right now, kept by the allocation functions below.
std::atomic<long long> heapBytes{0};

}  // namespace

void* operator new(std::size_t size)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block) throw std::bad_alloc();
    heapBytes += static_cast<long long>(malloc_usable_size(block));
    return block;
}

void operator delete(void* block) noexcept
{
    if (!block) return;
    heapBytes -= static_cast<long long>(malloc_usable_size(block));
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    operator delete(block);
}

namespace corridane {
namespace {

namespace fs = std::filesystem;

constexpr int StepsKept = 10000;
constexpr double MemoryTargetMegabytes = 5.0;

[[noreturn]] void Fail(const char* why)
{
    std::fprintf(stderr, "bench_undo: %s\n", why);
    std::abort();
}

// Level 12 in a temporary folder, started as Load Custom Level starts it, on a drawn 640 by 480 view.
class LevelInPlay {
public:
    LevelInPlay() : folder_(MakeFolder()), play_(folder_, HeadlessGame::Frames::Drawn)
    {
        const fs::path level = folder_ / "Maze24.mze";
        std::ifstream in(fs::path(CORRIDANE_LEVELS_DIR) / "Maze24.lvl");
        std::ostringstream text;
        text << in.rdbuf();
        const LevelSourceResult parsed = LevelSource::Parse(text.str());
        if (!parsed.Level || !LevelFile::Write(*parsed.Level, level))
            Fail("cannot make the labyrinth (level 24) from its source");
        play_.services.Sounds = false;  // no wave requests written down: only the steps use memory
        play_.services.FileToOpen = level.string();
        play_.view.SetPresentHook([](const Surface& shown) { benchmark::DoNotOptimize(shown.Bits()); });
        play_.logic.Form_Load();
        play_.logic.mmCustom_Click();
        if (play_.logic.State.blnPlaying == False16) Fail("the labyrinth (level 24) does not start");
    }
    ~LevelInPlay() { fs::remove_all(folder_); }

    // Presses count arrow keys at random, each other than the one before, so that every press turns the
    // figure at least and is kept as a step. Aborts if the level is won on the way.
    void PressArrows(int count, unsigned seed)
    {
        constexpr PlayInput Arrows[] = {PlayInput::Up, PlayInput::Down, PlayInput::Left, PlayInput::Right};
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> other(1, 3);
        int arrow = 0;
        for (int i = 0; i < count; ++i) {
            arrow = (arrow + other(random)) % 4;
            play_.logic.Form_KeyDown(Arrows[arrow]);
        }
        if (play_.logic.State.blnPlaying == False16) Fail("the arrows won the labyrinth (level 24): no steps are kept");
    }

    fGame& Logic() { return play_.logic; }

private:
    static fs::path MakeFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "corridane-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) Fail("no temporary folder");
        return pattern;
    }

    fs::path folder_;
    HeadlessGame play_;
};

// One undo and one redo of the newest step, each with its redraw of the whole frame.
void UndoAndRedoOneStep(benchmark::State& state)
{
    LevelInPlay play;
    play.PressArrows(500, 2026);
    for (auto _ : state) {
        play.Logic().UndoStep();
        play.Logic().RedoStep();
    }
}
BENCHMARK(UndoAndRedoOneStep)->Unit(benchmark::kMicrosecond);

// The heap that the steps of a long game take: the level started first, then 10,000 steps taken and kept.
double MegabytesForKeptSteps()
{
    LevelInPlay play;
    const long long before = heapBytes;
    play.PressArrows(StepsKept, 12);
    return static_cast<double>(heapBytes - before) / (1024.0 * 1024.0);
}

}  // namespace
}  // namespace corridane

int main(int argc, char** argv)
{
    const int status = corridane::RunWithRatios(argc, argv, {}, {{"UndoAndRedoOneStep", 1.0}});
    const double megabytes = corridane::MegabytesForKeptSteps();
    std::printf("memory %d steps kept = %.2f MB (target under %g MB): %s\n", corridane::StepsKept, megabytes,
                corridane::MemoryTargetMegabytes, megabytes < corridane::MemoryTargetMegabytes ? "met" : "MISSED");
    return status;
}
