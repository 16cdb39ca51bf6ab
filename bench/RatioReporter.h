// A benchmark reporter that also prints how each measured piece of work compares with its baseline.
#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corridane {

// Prints the usual console table (only the statistics and failures when a benchmark is repeated; colours
// only on a terminal), then one line per (work, baseline) pair: the ratio of the fastest repetitions of
// the two, and for a pair with a target whether the ratio is within it, "met" or "MISSED". A limit is an
// absolute target for the fastest repetition of one benchmark.
//
// The verdict is taken on CPU time, which other programs running on the machine do not lengthen: on a
// busy machine no repetition escapes being descheduled, so its real time says more about the load than
// about the work. The ratio of the fastest real times is shown beside it. A pair whose work is mostly a
// wait (for a sound, for another thread) is judged on real time instead, as its CPU time leaves the wait out.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    enum class Clock { Cpu, Real };
    struct Pair {
        std::string work;
        std::string baseline;
        std::optional<double> target;  // the most the ratio may be; none for a figure shown for information
        std::string note = {};         // what a pair without target shows, e.g. "raw read"
        Clock judgedOn = Clock::Cpu;   // the clock whose ratio is held against the target
    };
    struct Limit {
        std::string work;
        double milliseconds;  // the fastest repetition must take less
    };
    // A ceiling on a counter that a benchmark reports, such as the memory a search took.
    struct CounterLimit {
        std::string work;
        std::string counter;
        double most;  // the largest value over all repetitions must be at most this
    };

    explicit RatioReporter(std::vector<Pair> pairs, std::vector<Limit> limits = {},
                           std::vector<CounterLimit> counterLimits = {})
        : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular), pairs_(std::move(pairs)),
          limits_(std::move(limits)), counterLimits_(std::move(counterLimits))
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        std::vector<Run> shown;
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) Record(run);
            if (run.run_type == Run::RT_Aggregate || run.repetitions <= 1 || run.error_occurred) shown.push_back(run);
        }
        if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const Pair& pair : pairs_) PrintRatio(pair);
        for (const Limit& limit : limits_) PrintLimit(limit);
        for (const CounterLimit& limit : counterLimits_) PrintCounterLimit(limit);
    }

private:
    // The fastest repetition of one benchmark, in nanoseconds per iteration by each clock.
    struct Fastest {
        double cpu = std::numeric_limits<double>::infinity();
        double real = std::numeric_limits<double>::infinity();
        int repetitions = 0;
    };

    // Keeps the fastest repetition of the run's benchmark, named without its repetition and iteration
    // counts, and the largest value of each counter.
    void Record(const Run& run)
    {
        benchmark::BenchmarkName name = run.run_name;
        name.repetitions.clear();
        name.iterations.clear();
        for (const auto& [counter, value] : run.counters) {
            double& largest = largest_[name.str() + " " + counter];
            largest = std::max(largest, static_cast<double>(value));
        }
        Fastest& fastest = fastest_[name.str()];
        const double unit = ToNanoseconds(run.time_unit);
        fastest.cpu = std::min(fastest.cpu, run.GetAdjustedCPUTime() * unit);
        fastest.real = std::min(fastest.real, run.GetAdjustedRealTime() * unit);
        ++fastest.repetitions;
    }

    const Fastest* Find(const std::string& name) const
    {
        const auto found = fastest_.find(name);
        return found == fastest_.end() ? nullptr : &found->second;
    }

    void PrintRatio(const Pair& pair) const
    {
        const Fastest* work = Find(pair.work);
        const Fastest* baseline = Find(pair.baseline);
        if (!work || !baseline || baseline->cpu <= 0 || baseline->real <= 0) {
            std::printf("ratio %s / %s: MISSED (no run of one of them was measured)\n", pair.work.c_str(),
                        pair.baseline.c_str());
            return;
        }
        const bool onRealTime = pair.judgedOn == Clock::Real;
        const double cpuRatio = work->cpu / baseline->cpu;
        const double realRatio = work->real / baseline->real;
        const double ratio = onRealTime ? realRatio : cpuRatio;
        std::printf("ratio %s / %s = %.3g (fastest of %d in %s time: %s / %s; in %s time %.3g; ", pair.work.c_str(),
                    pair.baseline.c_str(), ratio, std::min(work->repetitions, baseline->repetitions),
                    onRealTime ? "real" : "CPU", Time(onRealTime ? work->real : work->cpu).c_str(),
                    Time(onRealTime ? baseline->real : baseline->cpu).c_str(), onRealTime ? "CPU" : "real",
                    onRealTime ? cpuRatio : realRatio);
        if (pair.target)
            std::printf("target at most %g): %s\n", *pair.target, ratio <= *pair.target ? "met" : "MISSED");
        else std::printf("%s%sno target)\n", pair.note.c_str(), pair.note.empty() ? "" : ", ");
    }

    void PrintLimit(const Limit& limit) const
    {
        const Fastest* work = Find(limit.work);
        if (!work) {
            std::printf("time %s: MISSED (no run was measured)\n", limit.work.c_str());
            return;
        }
        const double milliseconds = work->cpu / 1e6;
        std::printf("time %s = %.4f ms (fastest of %d in CPU time; in real time %.4f ms; target under %g ms): %s\n",
                    limit.work.c_str(), milliseconds, work->repetitions, work->real / 1e6, limit.milliseconds,
                    milliseconds < limit.milliseconds ? "met" : "MISSED");
    }

    void PrintCounterLimit(const CounterLimit& limit) const
    {
        const auto found = largest_.find(limit.work + " " + limit.counter);
        if (found == largest_.end()) {
            std::printf("%s %s: MISSED (no run reported it)\n", limit.counter.c_str(), limit.work.c_str());
            return;
        }
        std::printf("%s %s = %.4g (largest of all repetitions; target at most %g): %s\n", limit.counter.c_str(),
                    limit.work.c_str(), found->second, limit.most, found->second <= limit.most ? "met" : "MISSED");
    }

    static std::string Time(double nanoseconds)
    {
        char text[32];
        if (nanoseconds >= 1e6) std::snprintf(text, sizeof text, "%.3f ms", nanoseconds / 1e6);
        else std::snprintf(text, sizeof text, "%.1f us", nanoseconds / 1e3);
        return text;
    }

    static double ToNanoseconds(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kSecond: return 1e9;
        case benchmark::kMillisecond: return 1e6;
        case benchmark::kMicrosecond: return 1e3;
        case benchmark::kNanosecond: return 1;
        }
        return 1;
    }

    std::vector<Pair> pairs_;
    std::vector<Limit> limits_;
    std::vector<CounterLimit> counterLimits_;
    std::map<std::string, Fastest> fastest_;
    std::map<std::string, double> largest_;
};

// How often each benchmark runs unless the command line says otherwise; the repetitions of all
// benchmarks are interleaved at random, so that both sides of a ratio meet the same load on the machine.
inline constexpr int DefaultRepetitions = 7;

// Runs the registered benchmarks with a RatioReporter over pairs and limits; for a benchmark program's main.
inline int RunWithRatios(int argc, char** argv, std::vector<RatioReporter::Pair> pairs,
                         std::vector<RatioReporter::Limit> limits = {},
                         std::vector<RatioReporter::CounterLimit> counterLimits = {})
{
    // The defaults go before the caller's arguments, which override them.
    std::string repetitions = "--benchmark_repetitions=" + std::to_string(DefaultRepetitions);
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments{argv[0], repetitions.data(), interleaving.data()};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);

    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    RatioReporter reporter(std::move(pairs), std::move(limits), std::move(counterLimits));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace corridane
