// Every shipped level builds clean, can be solved, its stored solution wins on the game's own logic, and it
// needs exactly the mechanics it declares that it teaches; levels 9 to 24 come in rising order of par. The
// levels of the shipped pack Deeper are held to the same.
#include "LevelFixture.h"

#include "LevelPlayer.h"
#include "solver/LevelAnalyzer.h"
#include "solver/LevelCheck.h"
#include "solver/LevelSolver.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>

namespace corridane {
namespace {

namespace fs = std::filesystem;

// The tool's own bounds: every shipped level must be settled within what the tool gives a search.
SearchLimits Bound()
{
    return SearchLimits{};
}
constexpr int NumberedLevels = 24;
constexpr int FirstOfTheSecondSet = 13;
constexpr int FirstAfterTheLessons = 9;

// Every level source of a folder, in name order.
std::vector<fs::path> Sources(const fs::path& folder)
{
    std::vector<fs::path> sources;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".lvl") sources.push_back(entry.path());
    }
    std::sort(sources.begin(), sources.end());
    return sources;
}

class ShippedLevelsTest : public LevelFixture, public ::testing::WithParamInterface<fs::path> {};

// Analyses the level: it is solved as short as its stored solution, both solutions win on the game's own
// logic, it needs exactly the mechanics it teaches (a complete search that never uses one of them finds no
// solution, and every other is left out by some solution), and the analysis is complete, any way of getting
// stuck it names really leaving no win.
TEST_P(ShippedLevelsTest, IsCleanSolvableWonByItsStoredSolutionAndNeedsWhatItTeaches)
{
    const fs::path& source = GetParam();
    const LevelSourceResult parsed = LevelSource::Parse(ReadText(source));
    ASSERT_TRUE(parsed.Level) << parsed.Error;
    ASSERT_TRUE(parsed.Teaches) << source << " has no teaches line";
    const LevelData& level = *parsed.Level;
    EXPECT_EQ(LevelCheck::Findings(level), std::vector<std::string>{});

    const LevelAnalysis analysis = LevelAnalyzer::Analyze(level, Bound());
    EXPECT_FALSE(analysis.HitLimit()) << analysis.ToText();
    const SolveResult& solved = analysis.Shortest;
    ASSERT_TRUE(solved.Solved) << source << (solved.HitLimit ? ": bound reached" : ": no solution");

    fs::path solutionFile = source;
    solutionFile.replace_extension(".solution");
    std::string stored = ReadText(solutionFile);
    stored.erase(std::remove(stored.begin(), stored.end(), '\n'), stored.end());
    EXPECT_EQ(stored.size(), solved.Keys.size()) << "the stored solution of " << source << " is not a shortest one";

    const fs::path file = folder / "level.mze";
    ASSERT_TRUE(LevelFile::Write(level, file));
    for (const std::string& keys : {stored, solved.Keys}) {
        std::string error;
        const auto report = LevelPlayer::Play(file, keys, std::nullopt, error);
        ASSERT_TRUE(report) << error;
        EXPECT_TRUE(report->Won) << source << " not won by " << keys.substr(0, 60) << "...";
    }

    for (const MechanicAnalysis& verdict : analysis.ByMechanic)
        EXPECT_EQ(verdict.Needed == Verdict::Yes, parsed.Teaches->Has(verdict.Which))
            << source << " " << Mechanics::NameOf(verdict.Which) << " used by the shortest: " << verdict.UsedByShortest;

    ASSERT_NE(analysis.Unwinnable, Verdict::Unknown);
    if (analysis.Unwinnable == Verdict::Yes) {
        std::string error;
        const auto report = LevelPlayer::Play(file, analysis.UnwinnableKeys, std::nullopt, error);
        ASSERT_TRUE(report) << error;
        EXPECT_FALSE(report->Won) << analysis.UnwinnableKeys;
        const SolveResult rest = LevelSolver::SolveAfter(level, analysis.UnwinnableKeys, Bound());
        EXPECT_FALSE(rest.Solved || rest.HitLimit) << source << " still won after " << analysis.UnwinnableKeys;
    }
}

std::string NameOf(const ::testing::TestParamInfo<fs::path>& info)
{
    std::string name = info.param.stem().string();
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelsTest, ::testing::ValuesIn(Sources(CORRIDANE_LEVELS_DIR)), NameOf);
INSTANTIATE_TEST_SUITE_P(Custom, ShippedLevelsTest, ::testing::ValuesIn(Sources(CORRIDANE_CUSTOM_DIR)), NameOf);
INSTANTIATE_TEST_SUITE_P(Deeper, ShippedLevelsTest, ::testing::ValuesIn(Sources(CORRIDANE_DEEPER_DIR)), NameOf);

using ShippedLevelSetTest = LevelFixture;

TEST_F(ShippedLevelSetTest, HasTwentyFourNumberedLevelsAndTwoSamples)
{
    const auto levels = Sources(CORRIDANE_LEVELS_DIR);
    for (int n = 1; n <= NumberedLevels; ++n)
        EXPECT_TRUE(fs::exists(fs::path(CORRIDANE_LEVELS_DIR) / ("Maze" + std::to_string(n) + ".lvl"))) << n;
    EXPECT_EQ(levels.size(), static_cast<std::size_t>(NumberedLevels));
    EXPECT_EQ(Sources(CORRIDANE_CUSTOM_DIR).size(), 2u);
}

TEST_F(ShippedLevelSetTest, EachLevelOfTheSecondSetTeachesTwoMechanicsAtLeast)
{
    for (int n = FirstOfTheSecondSet; n <= NumberedLevels; ++n) {
        const fs::path source = fs::path(CORRIDANE_LEVELS_DIR) / ("Maze" + std::to_string(n) + ".lvl");
        const LevelSourceResult parsed = LevelSource::Parse(ReadText(source));
        ASSERT_TRUE(parsed.Teaches) << source;
        EXPECT_GE(parsed.Teaches->Count(), 2) << source;
    }
}

// The ranks of values, ties sharing the mean of their places.
std::vector<double> Ranks(const std::vector<double>& values)
{
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i;
        while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]]) ++j;
        for (std::size_t k = i; k <= j; ++k) ranks[order[k]] = (static_cast<double>(i + j) / 2) + 1;
        i = j + 1;
    }
    return ranks;
}

double RankCorrelation(const std::vector<double>& a, const std::vector<double>& b)
{
    const auto ra = Ranks(a), rb = Ranks(b);
    const double meanA = std::accumulate(ra.begin(), ra.end(), 0.0) / static_cast<double>(ra.size());
    const double meanB = std::accumulate(rb.begin(), rb.end(), 0.0) / static_cast<double>(rb.size());
    double product = 0, squaresA = 0, squaresB = 0;
    for (std::size_t i = 0; i < ra.size(); ++i) {
        product += (ra[i] - meanA) * (rb[i] - meanB);
        squaresA += (ra[i] - meanA) * (ra[i] - meanA);
        squaresB += (rb[i] - meanB) * (rb[i] - meanB);
    }
    return product / std::sqrt(squaresA * squaresB);
}

TEST_F(ShippedLevelSetTest, TheLessonsComeFirstAndParRisesOverTheRest)
{
    // The stored solutions are shortest ones (checked above), so their lengths are the pars.
    std::vector<double> numbers, pars;
    for (int n = FirstAfterTheLessons; n <= NumberedLevels; ++n) {
        std::string stored = ReadText(fs::path(CORRIDANE_LEVELS_DIR) / ("Maze" + std::to_string(n) + ".solution"));
        stored.erase(std::remove(stored.begin(), stored.end(), '\n'), stored.end());
        numbers.push_back(n);
        pars.push_back(static_cast<double>(stored.size()));
    }
    EXPECT_GE(RankCorrelation(numbers, pars), 0.8);
    EXPECT_NEAR(RankCorrelation({1, 2, 3, 4}, {10, 30, 20, 40}), 0.8, 1e-9);

    // Keys, then boxes, then bombs.
    const char* lessons[] = {"", "keys", "keys", "keys", "boxes", "boxes", "boxes bombs", "boxes bombs"};
    for (int n = 1; n < FirstAfterTheLessons; ++n) {
        const LevelSourceResult parsed =
            LevelSource::Parse(ReadText(fs::path(CORRIDANE_LEVELS_DIR) / ("Maze" + std::to_string(n) + ".lvl")));
        ASSERT_TRUE(parsed.Teaches) << n;
        EXPECT_EQ(parsed.Teaches->Names(), lessons[n - 1]) << n;
    }
}

}  // namespace
}  // namespace corridane
