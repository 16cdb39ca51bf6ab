// Benchmarks of the level solver on the hardest shipped level, beside a flood fill of the same board, and
// of a bounded analysis of a hostile board with thousands of boxes and Explosives.
#include "solver/LevelAnalyzer.h"
#include "solver/LevelSolver.h"
#include "LevelSource.h"
#include "RatioReporter.h"

#include "maze/Maze.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

using corridane::CellGrid;
using corridane::LevelData;

// Level 24, the labyrinth: the largest board and the longest solution of the shipped set.
const LevelData& HardestLevel()
{
    static const LevelData level = [] {
        const auto path = std::filesystem::path(CORRIDANE_LEVELS_DIR) / "Maze24.lvl";
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        auto parsed = corridane::LevelSource::Parse(text.str());
        if (!parsed.Level) throw std::runtime_error("cannot read " + path.string());
        return std::move(*parsed.Level);
    }();
    return level;
}

// Baseline: the walking distances from the entrance over the same board with every door, item and box
// taken as floor, which is the area the solver walks.
std::vector<int> FloodFill(const LevelData& level)
{
    std::vector<int> distance(CellGrid::CellCount, -1);
    std::vector<int> frontier{level.EntranceX * CellGrid::Size + level.EntranceY};
    distance[static_cast<std::size_t>(frontier[0])] = 0;
    for (std::size_t next = 0; next < frontier.size(); ++next) {
        const int cell = frontier[next];
        const int x = cell / CellGrid::Size, y = cell % CellGrid::Size;
        for (const auto& [dx, dy] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
            const std::int16_t code = level.Cells.ValueOr(x + dx, y + dy, 0);
            if (code >= 0 && (code < corridane::CellCode::BlueDoor || code > corridane::CellCode::Explosive)) continue;
            const int neighbour = (x + dx) * CellGrid::Size + y + dy;
            if (distance[static_cast<std::size_t>(neighbour)] >= 0) continue;
            distance[static_cast<std::size_t>(neighbour)] = distance[static_cast<std::size_t>(cell)] + 1;
            frontier.push_back(neighbour);
        }
    }
    return distance;
}

void BM_FloodFillBaseline(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(FloodFill(HardestLevel()).data());
}
BENCHMARK(BM_FloodFillBaseline)->Unit(benchmark::kMillisecond);

void BM_SolveHardestLevel(benchmark::State& state)
{
    const LevelData& level = HardestLevel();
    corridane::SolveResult result;
    for (auto _ : state) {
        result = corridane::LevelSolver::Solve(level, 20'000'000);
        benchmark::DoNotOptimize(result.Keys.data());
    }
    if (!result.Solved) state.SkipWithError("no solution");
    state.counters["states"] = static_cast<double>(result.States);
    state.counters["keys"] = static_cast<double>(result.Keys.size());
}
BENCHMARK(BM_SolveHardestLevel)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);

// An open 201 by 201 board with a box on every 4th cell in both directions, an Explosive on every 10th
// where no box stands, and the exit walled in by boxes: a move offers thousands of pushes and blasts.
LevelData HostileBoard()
{
    LevelData level;
    for (int x = 0; x < CellGrid::Size; ++x) {
        for (int y = 0; y < CellGrid::Size; ++y) {
            if (x % 4 == 0 && y % 4 == 0) level.Cells.Set(x, y, corridane::CellCode::MoveableBox);
            else if (x % 10 == 0 && y % 10 == 0) level.Cells.Set(x, y, corridane::CellCode::Explosive);
        }
    }
    level.EntranceX = level.EntranceY = 1;
    level.ExitX = level.ExitY = 102;
    for (const auto& [dx, dy] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}})
        level.Cells.Set(102 + dx, 102 + dy, corridane::CellCode::MoveableBox);
    return level;
}

void BM_AnalyzeHostileBoard(benchmark::State& state)
{
    const LevelData level = HostileBoard();
    corridane::SearchLimits limits;
    limits.MaxStates = 1000;
    corridane::LevelAnalysis analysis;
    for (auto _ : state) {
        analysis = corridane::LevelAnalyzer::Analyze(level, limits);
        benchmark::DoNotOptimize(analysis.States());
    }
    state.counters["states"] = static_cast<double>(analysis.States());
    state.counters["peak_MiB"] = static_cast<double>(analysis.PeakBytes()) / (1 << 20);
}
BENCHMARK(BM_AnalyzeHostileBoard)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    return corridane::RunWithRatios(argc, argv, {{"BM_SolveHardestLevel", "BM_FloodFillBaseline", std::nullopt}});
}
