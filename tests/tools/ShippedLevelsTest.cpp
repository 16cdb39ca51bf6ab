// Every shipped level builds clean, can be solved, its stored solution wins on the game's own logic, and it
// needs exactly the mechanics it declares that it teaches.
#include "LevelFixture.h"

#include "LevelAnalyzer.h"
#include "LevelCheck.h"
#include "LevelPlayer.h"
#include "LevelSolver.h"

#include <algorithm>
#include <cctype>

namespace corridane {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t SolverBound = 10'000'000;
constexpr std::size_t AnalyzerBound = 2'000'000;
constexpr int NumberedLevels = 24;
constexpr int FirstOfTheSecondSet = 13;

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

TEST_P(ShippedLevelsTest, IsCleanSolvableAndWonByItsStoredSolution)
{
    const fs::path& source = GetParam();
    const LevelData level = Parse(ReadText(source));
    EXPECT_EQ(LevelCheck::Findings(level), std::vector<std::string>{});

    const SolveResult solved = LevelSolver::Solve(level, SolverBound);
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
}

TEST_P(ShippedLevelsTest, NeedsExactlyTheMechanicsItTeaches)
{
    const fs::path& source = GetParam();
    const LevelSourceResult parsed = LevelSource::Parse(ReadText(source));
    ASSERT_TRUE(parsed.Level) << parsed.Error;
    ASSERT_TRUE(parsed.Teaches) << source << " has no teaches line";
    const LevelAnalysis analysis = LevelAnalyzer::Analyze(*parsed.Level, AnalyzerBound);
    ASSERT_TRUE(analysis.Shortest.Solved) << source;
    for (const MechanicAnalysis& verdict : analysis.ByMechanic) {
        EXPECT_FALSE(verdict.HitLimit) << source << ": the search without " << Mechanics::NameOf(verdict.Which)
                                       << " reached its bound";
        EXPECT_EQ(verdict.Needed == Verdict::Yes, parsed.Teaches->Has(verdict.Which))
            << source << " " << Mechanics::NameOf(verdict.Which) << ":\n" << analysis.ToText();
    }
}

std::string NameOf(const ::testing::TestParamInfo<fs::path>& info)
{
    std::string name = info.param.stem().string();
    std::replace_if(name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelsTest, ::testing::ValuesIn(Sources(CORRIDANE_LEVELS_DIR)), NameOf);
INSTANTIATE_TEST_SUITE_P(Custom, ShippedLevelsTest, ::testing::ValuesIn(Sources(CORRIDANE_CUSTOM_DIR)), NameOf);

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

}  // namespace
}  // namespace corridane
