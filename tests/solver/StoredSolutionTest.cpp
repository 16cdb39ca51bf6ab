// Tests of hints answered from a level's stored shortest solution: at once on its way, by the search off it,
// and never from a stored solution that does not win or was made for another level file.
#include "LevelFixture.h"

#include "MazeTool.h"
#include "records/LevelChecksum.h"
#include "solver/LevelHint.h"
#include "solver/SolutionPath.h"

#include <sstream>

namespace corridane {
namespace {

// The long way round through the lower corridor wins; the third push of the box puts it on the exit for good.
const std::string YardSource = RoomSource("########\n#@.$..>#\n#.####.#\n#......#\n########\n");
const std::string Stored = "DDRRRRRUU";  // its only shortest solution

// A bound that stops any search of the yard before it finds a way: an answer under it came without one.
SearchLimits NoSearch()
{
    SearchLimits limits;
    limits.MaxStates = 1;
    return limits;
}

HintAnswer HintAfter(const LevelData& level, const std::string& keys, const SearchLimits& limits, SolutionPath* stored)
{
    return LevelHint::Ask(
        level, keys.size() + 1, [&](std::size_t length) { return keys.substr(0, length); }, limits, stored);
}

class StoredSolutionTest : public LevelFixture {
protected:
    std::string RunHint(const std::vector<std::string>& args)
    {
        std::ostringstream out, err;
        MazeTool::Run(args, out, err);
        return out.str();
    }
};

TEST_F(StoredSolutionTest, AStateOnTheWayIsAnsweredFromItWithoutASearch)
{
    const LevelData yard = Parse(YardSource);
    std::optional<SolutionPath> path = SolutionPath::Of(yard, Stored);
    ASSERT_TRUE(path);
    struct Case {
        std::string keys;
        std::string way;
    };
    const Case cases[] = {
        {"", Stored},        {"DDRR", "RRRUU"}, {"DDRRRRRU", "U"}, {"RL", Stored},  // there and back: the start again
        {"UDDLRRRR", "RUU"},                                                        // bumps on the way
        {"DDRRRRLR", "RUU"},                                                        // a step back and forth
    };
    for (const Case& c : cases) {
        const HintAnswer answer = HintAfter(yard, c.keys, NoSearch(), &*path);
        EXPECT_EQ(answer.verdict, HintAnswer::Verdict::Winnable) << c.keys;
        EXPECT_EQ(answer.way, c.way) << c.keys;
        // The bound alone stops the search that the stored solution spared.
        EXPECT_EQ(HintAfter(yard, c.keys, NoSearch(), nullptr).verdict, HintAnswer::Verdict::Stopped) << c.keys;
    }
}

TEST_F(StoredSolutionTest, AStateOffTheWayIsSearchedForAsWithoutIt)
{
    const LevelData yard = Parse(YardSource);
    std::optional<SolutionPath> path = SolutionPath::Of(yard, Stored);
    ASSERT_TRUE(path);
    EXPECT_EQ(HintAfter(yard, "R", NoSearch(), &*path).verdict, HintAnswer::Verdict::Stopped);
    const HintAnswer searched = HintAfter(yard, "R", SearchLimits{}, &*path);
    ASSERT_EQ(searched.verdict, HintAnswer::Verdict::Winnable);
    EXPECT_EQ(searched.way, "L" + Stored);

    // A lost run: the look back over it finds the same last winnable point with the stored solution.
    const HintAnswer lost = HintAfter(yard, "RRRRRRLL", SearchLimits{}, &*path);
    ASSERT_EQ(lost.verdict, HintAnswer::Verdict::Lost);
    EXPECT_EQ(lost.lastWinnable, 5u);
}

TEST_F(StoredSolutionTest, KeysThatDoNotWinExactlyWithTheirLastAreNoPath)
{
    const LevelData yard = Parse(YardSource);
    for (const char* keys : {"", "DDRRRRRU", "DDRRRRRUUD", "DDRRRRRUX", "RRRRRR"})
        EXPECT_FALSE(SolutionPath::Of(yard, keys)) << keys;
    EXPECT_TRUE(SolutionPath::Of(yard, Stored));
}

// The level tool's hint takes the stored solution from a levels.ini beside a numbered level file only when
// the index entry was made for that very file and its keys win.
TEST_F(StoredSolutionTest, TheToolUsesTheIndexBesideANumberedLevelOnlyWhenItWasMadeForThatLevel)
{
    const std::string answered = "{\"winnable\": true, \"left\": 7, \"next\": \"R\"}\n";
    const std::string searched =
        "{\"winnable\": null, \"reason\": \"the search stopped at the state bound of 1 states\"}\n";
    const std::string otherFloor = "floor #000001" + YardSource.substr(YardSource.find('\n'));
    struct Case {
        const char* name;
        std::string fileName;
        std::string solution;
        bool withChecksum;
        std::string levelNow;  // what the file holds when the hint is asked
        std::string expected;
    };
    const Case cases[] = {
        {"made for this file", "Maze3.mze", Stored, true, YardSource, answered},
        {"the file saved over since", "Maze3.mze", Stored, true, otherFloor, searched},
        {"a stored solution that does not win", "Maze3.mze", "DDRRRRRU", true, YardSource, searched},
        {"no checksum of the level file", "Maze3.mze", Stored, false, YardSource, searched},
        {"no numbered level file", "level3.mze", Stored, true, YardSource, searched},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        const std::filesystem::path file = LevelFile(YardSource, c.fileName);
        const std::optional<std::string> checksum = LevelChecksum::OfFile(file);
        ASSERT_TRUE(checksum);
        TextFile("[Level3]\nTitle=YardSource\nPar=9\nSolution=" + c.solution + "\n" +
                     (c.withChecksum ? "Level=" + *checksum + "\n" : ""),
                 "levels.ini");
        LevelFile(c.levelNow, c.fileName);
        EXPECT_EQ(RunHint({"hint", file.string(), "DD", "--max-states", "1"}), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace corridane
