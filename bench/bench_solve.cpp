// Benchmarks of the level tool's searches: solving and analysing every shipped level against their targets
// of time and memory, a hint from points along each level's solution, and a bounded analysis of a hostile
// board with thousands of boxes and Explosives.
#include "LevelSource.h"
#include "RatioReporter.h"
#include "solver/LevelAnalyzer.h"
#include "solver/LevelHint.h"
#include "solver/LevelSolver.h"

#include "maze/Maze.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

using corridane::CellGrid;
using corridane::LevelData;

constexpr int ShippedLevels = 24;
constexpr double MiB = 1 << 20;

// Shipped level n, read once from its source.
const LevelData& ShippedLevel(int n)
{
    static std::map<int, LevelData> levels;
    const auto known = levels.find(n);
    if (known != levels.end()) return known->second;
    const auto path = std::filesystem::path(CORRIDANE_LEVELS_DIR) / ("Maze" + std::to_string(n) + ".lvl");
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = corridane::LevelSource::Parse(text.str());
    if (!parsed.Level) throw std::runtime_error("cannot read " + path.string());
    return levels.emplace(n, std::move(*parsed.Level)).first->second;
}

// The stored solution of shipped level n, without blanks.
std::string StoredSolution(int n)
{
    std::ifstream in(std::filesystem::path(CORRIDANE_LEVELS_DIR) / ("Maze" + std::to_string(n) + ".solution"));
    std::string keys;
    for (char key; in >> key;) keys += key;
    if (keys.empty()) throw std::runtime_error("no stored solution of level " + std::to_string(n));
    return keys;
}

constexpr int HintPoints = 6;  // the start and 5 points along the solution

// A hint (F1, or the tool's hint) at point p of shipped level n: after p sixths of its stored solution.
void BM_Hint(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::string solution = StoredSolution(n);
    const std::string keys =
        solution.substr(0, solution.size() * static_cast<std::size_t>(state.range(1)) / HintPoints);
    const LevelData& level = ShippedLevel(n);
    corridane::HintAnswer hint;
    for (auto _ : state) {
        hint = corridane::LevelHint::Ask(
            level, 1, [&](std::size_t) { return keys; }, corridane::SearchLimits{});
        benchmark::DoNotOptimize(hint.way.data());
    }
    if (hint.verdict != corridane::HintAnswer::Verdict::Winnable) state.SkipWithError("no hint");
    state.counters["left"] = static_cast<double>(hint.way.size());
}
BENCHMARK(BM_Hint)
    ->ArgsProduct({benchmark::CreateDenseRange(1, ShippedLevels, 1), benchmark::CreateDenseRange(0, HintPoints - 1, 1)})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(1)
    ->Iterations(1);

// Solving a shipped level with the tool's own bounds: at most 2 s of CPU and 128 MB.
void BM_Solve(benchmark::State& state)
{
    const LevelData& level = ShippedLevel(static_cast<int>(state.range(0)));
    corridane::SolveResult result;
    for (auto _ : state) {
        result = corridane::LevelSolver::Solve(level, corridane::SearchLimits{});
        benchmark::DoNotOptimize(result.Keys.data());
    }
    if (!result.Solved) state.SkipWithError("no solution");
    state.counters["states"] = static_cast<double>(result.States);
    state.counters["keys"] = static_cast<double>(result.Keys.size());
    state.counters["peak_MiB"] = static_cast<double>(result.PeakBytes) / MiB;
}
BENCHMARK(BM_Solve)->DenseRange(1, ShippedLevels)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);

// The whole analysis of a shipped level: complete, with no unknown, in at most 30 s of CPU and 512 MB.
void BM_Analyze(benchmark::State& state)
{
    const LevelData& level = ShippedLevel(static_cast<int>(state.range(0)));
    corridane::LevelAnalysis analysis;
    for (auto _ : state) {
        analysis = corridane::LevelAnalyzer::Analyze(level, corridane::SearchLimits{});
        benchmark::DoNotOptimize(analysis.States());
    }
    state.counters["stopped"] = analysis.HitLimit() ? 1 : 0;  // a search stopped at its bound: some answer unknown
    state.counters["states"] = static_cast<double>(analysis.States());
    state.counters["peak_MiB"] = static_cast<double>(analysis.PeakBytes()) / MiB;
}
BENCHMARK(BM_Analyze)->DenseRange(1, ShippedLevels)->Unit(benchmark::kMillisecond)->Repetitions(1)->Iterations(1);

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
    level.Header.EntranceX = level.Header.EntranceY = 1;
    level.Header.ExitX = level.Header.ExitY = 102;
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
    std::vector<corridane::RatioReporter::Limit> times{{"BM_AnalyzeHostileBoard", 1000}};
    std::vector<corridane::RatioReporter::CounterLimit> counters;
    for (int n = 1; n <= ShippedLevels; ++n) {
        const std::string solve = "BM_Solve/" + std::to_string(n);
        const std::string analyze = "BM_Analyze/" + std::to_string(n);
        times.push_back({solve, 2000});
        times.push_back({analyze, 30000});
        counters.push_back({solve, "peak_MiB", 128});
        counters.push_back({analyze, "peak_MiB", 512});
        counters.push_back({analyze, "stopped", 0});
        for (int point = 0; point < HintPoints; ++point)
            times.push_back({"BM_Hint/" + std::to_string(n) + "/" + std::to_string(point), 1000});
    }
    return corridane::RunWithRatios(argc, argv, {}, times, counters);
}
