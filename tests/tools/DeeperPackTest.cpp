// Tests of the shipped pack Deeper's sources: each states the verdict the analysis gives it, and they come in
// rising order of difficulty, which weighs the states a shortest solution takes to find as well as its par.
#include "LevelFixture.h"

#include "solver/LevelAnalyzer.h"

#include <algorithm>
#include <cmath>

namespace corridane {
namespace {

namespace fs = std::filesystem;

// Every source of the pack, in the order of their names, which is the pack's order.
std::vector<fs::path> DeeperSources()
{
    std::vector<fs::path> sources;
    for (const auto& entry : fs::directory_iterator(CORRIDANE_DEEPER_DIR))
        if (entry.path().extension() == ".lvl") sources.push_back(entry.path());
    std::sort(sources.begin(), sources.end());
    return sources;
}

// The verdict a source states on its "; analyze:" line, as the analysis words it.
std::string StatedVerdict(const std::string& source)
{
    constexpr std::string_view Mark = "; analyze: ";
    const std::size_t at = source.find(Mark);
    if (at == std::string::npos) return "";
    return source.substr(at + Mark.size(), source.find('\n', at) - at - Mark.size());
}

std::string VerdictOf(const LevelAnalysis& analysis)
{
    Mechanics needed;
    for (const MechanicAnalysis& verdict : analysis.ByMechanic)
        if (verdict.Needed == Verdict::Yes) needed.Add(verdict.Which);
    return "par " + std::to_string(analysis.Shortest.Keys.size()) + " keys; needs " + needed.Names() + "; " +
           (analysis.Unwinnable == Verdict::Yes ? "can be lost" : "cannot be lost");
}

using DeeperPackTest = LevelFixture;

TEST_F(DeeperPackTest, EachLevelStatesItsVerdictAndTheyRiseInDifficulty)
{
    const auto sources = DeeperSources();
    ASSERT_EQ(sources.size(), 12u);
    double easier = 0;
    for (const fs::path& path : sources) {
        const std::string source = ReadText(path);
        const LevelData level = Parse(source);
        const LevelAnalysis analysis = LevelAnalyzer::Analyze(level, SearchLimits{});
        ASSERT_TRUE(analysis.Shortest.Solved) << path;
        EXPECT_EQ(StatedVerdict(source), VerdictOf(analysis)) << path;
        // The difficulty: the par, weighed by how hard a shortest way is to find.
        const double difficulty = static_cast<double>(analysis.Shortest.Keys.size()) *
                                  std::log2(1.0 + static_cast<double>(analysis.Shortest.States));
        EXPECT_GT(difficulty, easier) << path << " is easier than the level before it";
        easier = difficulty;
    }
}

}  // namespace
}  // namespace corridane
