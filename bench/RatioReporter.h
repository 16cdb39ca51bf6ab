// A benchmark reporter that also prints how each measured piece of work compares with its baseline.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace corridane {

// Prints the usual console table, then one line per (work, baseline) pair: the ratio of their mean real
// times (of the fastest repetition, for a benchmark run several times) and the target it must stay within.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Pair {
        std::string work;
        std::string baseline;
        double target;
    };

    explicit RatioReporter(std::vector<Pair> pairs) : pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const double nanoseconds = run.GetAdjustedRealTime() * ToNanoseconds(run.time_unit);
            const auto [fastest, first] = nanoseconds_.try_emplace(run.benchmark_name(), nanoseconds);
            if (!first) fastest->second = std::min(fastest->second, nanoseconds);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const Pair& pair : pairs_) {
            const auto work = nanoseconds_.find(pair.work);
            const auto baseline = nanoseconds_.find(pair.baseline);
            if (work == nanoseconds_.end() || baseline == nanoseconds_.end() || baseline->second <= 0) continue;
            const double ratio = work->second / baseline->second;
            std::printf("ratio %s / %s = %.3g (target at most %g): %s\n", pair.work.c_str(), pair.baseline.c_str(),
                        ratio, pair.target, ratio <= pair.target ? "met" : "MISSED");
        }
    }

private:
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
    std::map<std::string, double> nanoseconds_;
};

// Runs the registered benchmarks with a RatioReporter over pairs; for a benchmark program's main.
inline int RunWithRatios(int argc, char** argv, std::vector<RatioReporter::Pair> pairs)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace corridane
