// Benchmarks of the level tool's searches against their targets: a hint from seeded random states of every
// shipped level, solving and analysing every shipped level, a hint on a designer's board of chained copies
// of the hardest level and the level tool's peak memory there, and a bounded analysis of a hostile board.
#include "DesignerBoard.h"
#include "HostileBoard.h"
#include "LevelFile.h"
#include "RatioReporter.h"
#include "TemporaryFolder.h"
#include "solver/LevelAnalyzer.h"
#include "solver/LevelHint.h"
#include "solver/LevelRules.h"
#include "solver/LevelSolver.h"
#include "solver/LevelSource.h"
#include "solver/SolutionPath.h"

#include "maze/Maze.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <vector>

namespace {

using corridane::LevelData;
using corridane::LevelRules;
using corridane::PlayState;
using corridane::RunLetters;
using corridane::SearchLimits;
namespace CellCode = corridane::CellCode;

constexpr int ShippedLevels = 24;
constexpr double MB = 1e6;       // the memory targets are in MB of the searches' own tables
constexpr double MiB = 1 << 20;  // the child's resident set is in MiB, as --max-memory counts
constexpr double TargetSeconds = 0.25;
constexpr double TargetMB = 32;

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

// ----- hints from random states, asked as F1 asks them -----

// The seed of the random states, printed with the results; --seed=N on the command line repeats a run.
std::uint64_t hintSeed = 0;
constexpr int HintStatesPerLevel = 20;
constexpr int ShortestWalk = 20;
constexpr int LongestWalk = 300;

// Plays key on state as the game does; false (and state unchanged) when the key wins.
bool PlayKey(LevelRules& rules, PlayState& state, char key)
{
    const corridane::StepOutcome outcome = rules.Outcome(state, *RunLetters::InputOf(key));
    const PlayState next = rules.StateAfter(state, outcome);
    if (outcome.wins) return false;
    state = next;
    return true;
}

bool SameState(const PlayState& a, const PlayState& b)
{
    return LevelRules::KeyOf(a) == LevelRules::KeyOf(b);
}

// A state F1 can be asked in: keys from the start, as the game keeps them.
struct HintState {
    std::string keys;
    bool onStoredWay;  // a prefix of the stored solution, else a random walk
};

// A prefix of the stored solution that ends with no bomb burning (F1 waits for a burning fuse).
HintState StoredPrefix(int n, std::mt19937_64& random)
{
    const std::string stored = StoredSolution(n);
    LevelRules rules(ShippedLevel(n));
    PlayState state = rules.Start();
    std::vector<std::size_t> calm{0};
    for (std::size_t i = 0; i + 1 < stored.size(); ++i) {
        PlayKey(rules, state, stored[i]);
        if (state.Fuse == 0) calm.push_back(i + 1);
    }
    return {stored.substr(0, calm[std::uniform_int_distribution<std::size_t>(0, calm.size() - 1)(random)]), true};
}

// A walk of 20 to 300 keys from the start that change the state (a bump changes nothing and the game
// keeps no step of it), arrows and now and then Space, never the winning key, then the ticks that a bomb
// still burning needs to go off.
HintState RandomWalk(int n, std::mt19937_64& random)
{
    static constexpr std::array<char, 5> Keys{RunLetters::Up, RunLetters::Down, RunLetters::Left, RunLetters::Right,
                                              RunLetters::Space};
    const int length = std::uniform_int_distribution<int>(ShortestWalk, LongestWalk)(random);
    std::discrete_distribution<int> pick({6, 6, 6, 6, 1});
    LevelRules rules(ShippedLevel(n));
    PlayState state = rules.Start();
    std::string keys;
    for (int tries = 0; static_cast<int>(keys.size()) < length && tries < 100 * LongestWalk; ++tries) {
        const char key = Keys[static_cast<std::size_t>(pick(random))];
        PlayState next = state;
        if (!PlayKey(rules, next, key) || SameState(next, state)) continue;
        state = next;
        keys += key;
    }
    while (state.Fuse > 0 && PlayKey(rules, state, LevelRules::TickKey)) keys += LevelRules::TickKey;
    return {keys, false};
}

// The states of level n for a seed: prefixes of the stored solution and random walks, in turn.
std::vector<HintState> HintStates(int n, std::uint64_t seed)
{
    std::seed_seq sequence{seed, static_cast<std::uint64_t>(n)};
    std::mt19937_64 random(sequence);
    std::vector<HintState> states;
    for (int k = 0; k < HintStatesPerLevel; ++k)
        states.push_back(k % 2 == 0 ? StoredPrefix(n, random) : RandomWalk(n, random));
    return states;
}

// The run cut into the steps the game keeps: each key, followed by the ticks after it.
std::vector<std::string> StepsOf(const std::string& keys)
{
    std::vector<std::string> steps;
    for (const char key : keys) {
        if (key == LevelRules::TickKey && !steps.empty()) steps.back() += key;
        else steps.emplace_back(1, key);
    }
    return steps;
}

// F1 as PlayHint asks it: the stored solution of the level's index entry as a path, the limits it sets.
corridane::HintAnswer AskAsF1(const LevelData& level, const std::string& stored, const std::string& keys)
{
    static const std::stop_source notCancelled;
    SearchLimits limits;
    limits.Stop = notCancelled.get_token();
    limits.MaxSeconds = SearchLimits::InPlaySeconds;
    std::optional<corridane::SolutionPath> path =
        stored.empty() ? std::nullopt : corridane::SolutionPath::Of(level, stored);
    return corridane::LevelHint::AskAfterSteps(level, StepsOf(keys), limits, path ? &*path : nullptr);
}

// The slowest hint of all levels, for the summary line.
struct WorstHint {
    double seconds = 0;
    int level = 0;
    int state = 0;
    HintState keys;
};
WorstHint worstHint;
int hintsAsked = 0;

// Every seeded state of shipped level n, each hint timed on the thread's CPU clock.
void BM_Hint(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const LevelData& level = ShippedLevel(n);
    const std::string stored = StoredSolution(n);
    const std::vector<HintState> states = HintStates(n, hintSeed);
    double worst = 0;
    int worstState = 0, stopped = 0;
    for (auto _ : state) {
        for (std::size_t k = 0; k < states.size(); ++k) {
            const double start = SearchLimits::ThreadSeconds();
            const corridane::HintAnswer answer = AskAsF1(level, stored, states[k].keys);
            const double seconds = SearchLimits::ThreadSeconds() - start;
            ++hintsAsked;
            if (answer.verdict == corridane::HintAnswer::Verdict::Stopped) ++stopped;
            if (seconds > worst) worst = seconds, worstState = static_cast<int>(k);
            if (seconds > worstHint.seconds) worstHint = {seconds, n, static_cast<int>(k), states[k]};
        }
    }
    state.counters["worst_ms"] = worst * 1e3;
    state.counters["worst_state"] = worstState;
    state.counters["worst_keys"] = static_cast<double>(states[static_cast<std::size_t>(worstState)].keys.size());
    state.counters["stopped"] = stopped;
}
BENCHMARK(BM_Hint)->DenseRange(1, ShippedLevels)->Unit(benchmark::kMillisecond)->Repetitions(1)->Iterations(1);

// ----- solve and analyze of every shipped level -----

void BM_Solve(benchmark::State& state)
{
    const LevelData& level = ShippedLevel(static_cast<int>(state.range(0)));
    corridane::SolveResult result;
    for (auto _ : state) {
        result = corridane::LevelSolver::Solve(level, SearchLimits{});
        benchmark::DoNotOptimize(result.Keys.data());
    }
    if (!result.Solved) state.SkipWithError("no solution");
    state.counters["states"] = static_cast<double>(result.States);
    state.counters["keys"] = static_cast<double>(result.Keys.size());
    state.counters["peak_MB"] = static_cast<double>(result.PeakBytes) / MB;
}
BENCHMARK(BM_Solve)->DenseRange(1, ShippedLevels)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);

// The whole analysis: complete, with no unknown.
void BM_Analyze(benchmark::State& state)
{
    const LevelData& level = ShippedLevel(static_cast<int>(state.range(0)));
    corridane::LevelAnalysis analysis;
    for (auto _ : state) {
        analysis = corridane::LevelAnalyzer::Analyze(level, SearchLimits{});
        benchmark::DoNotOptimize(analysis.States());
    }
    state.counters["stopped"] = analysis.HitLimit() ? 1 : 0;  // a search stopped at its bound: some answer unknown
    state.counters["states"] = static_cast<double>(analysis.States());
    state.counters["peak_MB"] = static_cast<double>(analysis.PeakBytes()) / MB;
}
BENCHMARK(BM_Analyze)->DenseRange(1, ShippedLevels)->Unit(benchmark::kMillisecond)->Repetitions(1)->Iterations(1);

// ----- a designer's board -----

// The shipped level whose solve settles the most states, found once.
int HardestLevel()
{
    static const int hardest = [] {
        int level = 1;
        std::size_t most = 0;
        for (int n = 1; n <= ShippedLevels; ++n) {
            const std::size_t states = corridane::LevelSolver::Solve(ShippedLevel(n), SearchLimits{}).States;
            if (states > most) most = states, level = n;
        }
        return level;
    }();
    return hardest;
}

const LevelData& DesignersBoard()
{
    static const LevelData board = corridane::DesignerBoard(ShippedLevel(HardestLevel())).Level();
    return board;
}

// F1 from the board's start: it answers or says that it stopped, within the time a person waits.
void BM_HintDesignerBoard(benchmark::State& state)
{
    const LevelData& board = DesignersBoard();
    corridane::HintAnswer answer;
    for (auto _ : state) answer = AskAsF1(board, "", "");
    state.counters["copied_level"] = HardestLevel();
    state.counters["stopped"] = answer.verdict == corridane::HintAnswer::Verdict::Stopped ? 1 : 0;
}
BENCHMARK(BM_HintDesignerBoard)->Unit(benchmark::kMillisecond)->Repetitions(1)->Iterations(1);

// What a run of the level tool as a child process printed and its peak resident memory.
struct ChildRun {
    std::string out;
    double peakMiB = 0;
};

// Runs the level tool under GNU time, which reports the tool's own peak: a child spawned from this program
// would count this program's memory in its ru_maxrss too, as it shares it until the tool starts.
ChildRun RunLevelTool(std::vector<std::string> args, const std::filesystem::path& folder)
{
    const std::filesystem::path outFile = folder / "out", peakFile = folder / "peak";
    args.insert(args.begin(), {"/usr/bin/time", "-f", "%M", "-o", peakFile.string(), CORRIDANE_MAZE_PROGRAM});
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed) throw std::runtime_error("cannot run the level tool under /usr/bin/time");
    ::waitpid(child, nullptr, 0);
    std::ifstream in(outFile), peak(peakFile);
    std::string out;
    std::getline(in, out);
    // The figure is the last line: a tool that exits with 1 (a search stopped) is named on a line before it.
    std::string line, last;
    while (std::getline(peak, line))
        if (!line.empty()) last = line;
    if (last.empty() || last.find_first_not_of("0123456789") != std::string::npos)
        throw std::runtime_error("no peak memory from /usr/bin/time");
    return {out, std::stod(last) * 1024 / MiB};
}

// The level tool's hint on the board under --max-memory 64M, against the same program's peak on a trivial level.
void BM_HintDesignerBoardMemory(benchmark::State& state)
{
    const corridane::TemporaryFolder folder;
    LevelData trivial;
    trivial.Cells.Fill(corridane::DesignerBoard::Wall);
    trivial.Cells.Set(1, 1, CellCode::Floor);
    trivial.Cells.Set(2, 1, CellCode::Floor);
    trivial.Header.EntranceX = trivial.Header.EntranceY = trivial.Header.ExitY = 1;
    trivial.Header.ExitX = 2;
    const auto trivialFile = folder.Path() / "trivial.mze", boardFile = folder.Path() / "board.mze";
    if (!corridane::LevelFile::Write(trivial, trivialFile) || !corridane::LevelFile::Write(DesignersBoard(), boardFile))
        throw std::runtime_error("cannot write the boards");
    ChildRun baseline, board;
    for (auto _ : state) {
        baseline = RunLevelTool({"hint", trivialFile.string(), "--max-memory", "64M"}, folder.Path());
        board = RunLevelTool({"hint", boardFile.string(), "--max-memory", "64M"}, folder.Path());
    }
    state.SetLabel(board.out);
    state.counters["baseline_MiB"] = baseline.peakMiB;
    state.counters["peak_MiB"] = board.peakMiB;
    state.counters["above_baseline_MiB"] = board.peakMiB - baseline.peakMiB;
}
BENCHMARK(BM_HintDesignerBoardMemory)->Unit(benchmark::kMillisecond)->Repetitions(1)->Iterations(1);

// ----- a hostile board -----

void BM_AnalyzeHostileBoard(benchmark::State& state)
{
    const LevelData level = corridane::HostileBoard();
    SearchLimits limits;
    limits.MaxStates = 1000;
    corridane::LevelAnalysis analysis;
    for (auto _ : state) {
        analysis = corridane::LevelAnalyzer::Analyze(level, limits);
        benchmark::DoNotOptimize(analysis.States());
    }
    state.counters["states"] = static_cast<double>(analysis.States());
    state.counters["peak_MB"] = static_cast<double>(analysis.PeakBytes()) / MB;
}
BENCHMARK(BM_AnalyzeHostileBoard)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);

// Takes --seed=N out of the arguments, or draws a seed.
std::uint64_t TakeSeed(int& argc, char** argv)
{
    std::optional<std::uint64_t> seed;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.starts_with("--seed=")) seed = std::stoull(arg.substr(7));
        else argv[kept++] = argv[i];
    }
    argc = kept;
    return seed ? *seed : std::random_device()();
}

void PrintWorstHint()
{
    const double target = TargetSeconds * 1e3;
    std::printf(
        "hint, the slowest of %d random states (seed %llu, --seed=%llu repeats them): level %d, state %d, %s"
        " of %zu keys, %.1f ms of CPU (target at most %g ms): %s\n",
        hintsAsked, static_cast<unsigned long long>(hintSeed), static_cast<unsigned long long>(hintSeed),
        worstHint.level, worstHint.state,
        worstHint.keys.onStoredWay ? "a prefix of the stored solution" : "a random walk", worstHint.keys.keys.size(),
        worstHint.seconds * 1e3, target, worstHint.seconds * 1e3 <= target ? "met" : "MISSED");
    std::printf("  its keys: %s\n", worstHint.keys.keys.c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    hintSeed = TakeSeed(argc, argv);
    std::printf("random hint states from seed %llu\n", static_cast<unsigned long long>(hintSeed));
    const double milliseconds = TargetSeconds * 1e3;
    std::vector<corridane::RatioReporter::Limit> times{{"BM_AnalyzeHostileBoard", 1000},
                                                       {"BM_HintDesignerBoard", 1500}};
    std::vector<corridane::RatioReporter::CounterLimit> counters{
        {"BM_HintDesignerBoardMemory", "above_baseline_MiB", 64}};
    for (int n = 1; n <= ShippedLevels; ++n) {
        const std::string solve = "BM_Solve/" + std::to_string(n);
        const std::string analyze = "BM_Analyze/" + std::to_string(n);
        times.push_back({solve, milliseconds});
        times.push_back({analyze, milliseconds});
        counters.push_back({solve, "peak_MB", TargetMB});
        counters.push_back({analyze, "peak_MB", TargetMB});
        counters.push_back({analyze, "stopped", 0});
        counters.push_back({"BM_Hint/" + std::to_string(n), "worst_ms", milliseconds});
    }
    const int status = corridane::RunWithRatios(argc, argv, {}, times, counters);
    if (hintsAsked > 0) PrintWorstHint();
    return status;
}
