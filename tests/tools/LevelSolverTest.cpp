// Tests of the solver's model of the rules, each solution checked by playing it on the game's own logic.
#include "LevelFixture.h"

#include "LevelPlayer.h"
#include "PlainSearch.h"
#include "RandomLevel.h"
#include "solver/LevelSolver.h"

#include <random>

namespace corridane {
namespace {

class LevelSolverTest : public LevelFixture {
protected:
    static constexpr std::size_t Plenty = 1'000'000;

    // Solves the one-row-per-string map and, when solved, plays the solution on the game.
    SolveResult SolveAndPlay(const std::string& map)
    {
        const std::string source = "floor #000000\nat 20 20\nwall # 0\nmap\n" + map;
        const SolveResult result = LevelSolver::Solve(Parse(source), Plenty);
        if (result.Solved) {
            std::string error;
            const auto report = LevelPlayer::Play(LevelFile(source), result.Keys, std::nullopt, error);
            EXPECT_TRUE(report && report->Won) << map << "\nkeys " << result.Keys << "\n" << error;
        }
        return result;
    }
};

TEST_F(LevelSolverTest, FindsTheShortestKeyStringUnderEachRuleAndNamesTheMechanicsItUses)
{
    const std::string ticks(LevelSolver::FuseTicks, 'T');
    struct Case {
        const char* name;
        const char* map;
        std::string keys;
        const char* used;
    };
    const Case cases[] = {
        {"walk", "#####\n#@..#\n###>#\n#####\n", "RRD", ""},
        {"take a key, then walk into its cell", "#####\n#@b>#\n#####\n", "RRR", ""},
        {"a door opens with its key and empties", "######\n#@bB>#\n######\n", "RRRRR", "keys"},
        {"fetch the key behind, then open", "#######\n#r.@R>#\n#######\n", "LLRRRR", "keys"},
        {"a box is pushed onto floor", "#####\n#@$.#\n##>##\n", "RRD", "boxes"},
        {"a box against a wall needs a bomb", "#####\n#@*$#\n###>#\n#####\n", "RRB" + ticks + "RD", "bombs"},
        {"one blast clears every box around it", "######\n#@*$$#\n###$>#\n######\n", "RRB" + ticks + "RDR", "bombs"},
    };
    for (const Case& c : cases) {
        const SolveResult result = SolveAndPlay(std::string(c.map));
        EXPECT_TRUE(result.Solved) << c.name;
        EXPECT_EQ(result.Keys, c.keys) << c.name;
        EXPECT_EQ(result.Used.Names(), c.used) << c.name;
        EXPECT_FALSE(result.HitLimit) << c.name;
    }
}

TEST_F(LevelSolverTest, KeysPressedWhileTheFuseBurnsCountTowardsTheBlast)
{
    // The bomb laid beside the box must go off before the box cell can be walked; the red key far to the
    // left is fetched while it burns. Waiting the fuse out first costs 60 keys.
    const char* map = "#########\n#r.*@$R>#\n#########\n";
    const SolveResult result = SolveAndPlay(map);
    ASSERT_TRUE(result.Solved);
    EXPECT_EQ(result.Keys.size(), 55u) << result.Keys;
    EXPECT_EQ(result.Used.Names(), "keys bombs");
    const std::string waited = "LLLLRRB" + std::string(LevelSolver::FuseTicks, 'T') + "RRRR";
    std::string error;
    const auto report = LevelPlayer::Play(LevelFile(std::string("floor #000000\nat 20 20\nwall # 0\nmap\n") + map),
                                          waited, std::nullopt, error);
    ASSERT_TRUE(report) << error;
    EXPECT_TRUE(report->Won) << "the fixture's slower solution must win too";
    EXPECT_EQ(waited.size(), 60u);
}

TEST_F(LevelSolverTest, SaysWhenEveryStateFailsWithoutHittingItsBound)
{
    const char* unsolvable[] = {
        "#######\n#@rRR>#\n#######\n",     // one key opens one door
        "########\n#@rrRR>#\n########\n",  // a key taken while one of its colour is held is lost
        "#####\n#@$>#\n#####\n",           // the box can only be pushed onto the exit, then sticks there
        "#######\n#@*$$>#\n#######\n",     // the bomb cannot reach the second box
        "###\n#@#\n###\n#>#\n###\n",       // walled in
    };
    for (const char* map : unsolvable) {
        const SolveResult result = SolveAndPlay(map);
        EXPECT_FALSE(result.Solved) << map << " solved with " << result.Keys;
        EXPECT_FALSE(result.HitLimit) << map;
    }
    EXPECT_TRUE(SolveAndPlay("########\n#@rRrR>#\n########\n").Solved);
}

TEST_F(LevelSolverTest, StopsAtItsBound)
{
    const LevelData level = Parse("floor #000000\nmap\n@.........>\n");
    const SolveResult bounded = LevelSolver::Solve(level, 5);
    EXPECT_FALSE(bounded.Solved);
    EXPECT_TRUE(bounded.HitLimit);
    EXPECT_EQ(bounded.Stop, SearchStop::States);
    EXPECT_EQ(bounded.States, 5u);
    SearchLimits tight;
    tight.MaxBytes = 1024;
    const SolveResult starved = LevelSolver::Solve(level, tight);
    EXPECT_FALSE(starved.Solved);
    EXPECT_EQ(starved.Stop, SearchStop::Memory);
    EXPECT_GT(starved.PeakBytes, tight.MaxBytes);
    EXPECT_EQ(LevelSolver::Solve(level, Plenty).Keys, "RRRRRRRRRR");
}

TEST_F(LevelSolverTest, StartingOnTheExitIsWonBySpaceReachingTheExitTest)
{
    LevelData level = Parse("floor #000000\nwall # 0\nmap\n###\n#@#\n###\n>\n");
    level.Header.ExitX = level.Header.EntranceX;
    level.Header.ExitY = level.Header.EntranceY;
    const SolveResult result = LevelSolver::Solve(level, Plenty);
    EXPECT_EQ(result.Keys, "B");
    const auto path = folder / "onexit.mze";
    ASSERT_TRUE(corridane::LevelFile::Write(level, path));
    std::string error;
    const auto report = LevelPlayer::Play(path, result.Keys, std::nullopt, error);
    ASSERT_TRUE(report) << error;
    EXPECT_TRUE(report->Won);
}

TEST_F(LevelSolverTest, AnExitOffTheBoardHasNoSolution)
{
    LevelData level = Parse("floor #000000\nmap\n@>\n");
    level.Header.ExitX = 201;
    EXPECT_FALSE(LevelSolver::Solve(level, Plenty).Solved);
}

// The solver walks a burning bomb's keys as one edge and offers only bombs that clear a box; the plain
// search offers every key in every state. Both must find the same shortest length, from the start and from
// states that random keys leave, a bomb burning or wasted included, and every solution must win.
TEST_F(LevelSolverTest, FindsThePlainSearchsShortestLengthOnSeededLevels)
{
    LevelMix mix;
    mix.walls = 15;
    mix.boxes = 16;
    mix.explosives = 8;
    mix.keys = 2;
    mix.doors = 2;
    int compared = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        const LevelData level = RandomLevel(seed, 6, 4, mix);
        std::mt19937 random(seed);
        std::string prefix;
        for (int i = 0, length = static_cast<int>(random() % 12); i < length; ++i) prefix += "UDLRBTT"[random() % 7];
        PlainSearch plain(level, prefix);
        if (!plain.Explore(100'000)) continue;
        ++compared;
        SCOPED_TRACE("seed " + std::to_string(seed) + " after " + prefix);
        const SolveResult solved = LevelSolver::SolveAfter(level, prefix, SearchLimits{});
        EXPECT_FALSE(solved.HitLimit);
        ASSERT_EQ(solved.Solved, plain.Shortest().has_value());
        if (!solved.Solved) continue;
        EXPECT_EQ(solved.Keys.size(), *plain.Shortest());
        const auto file = folder / "seeded.mze";
        ASSERT_TRUE(LevelFile::Write(level, file));
        std::string error;
        const auto report = LevelPlayer::Play(file, prefix + solved.Keys, std::nullopt, error);
        ASSERT_TRUE(report) << error;
        EXPECT_TRUE(report->Won) << solved.Keys;
    }
    EXPECT_GE(compared, 20);
}

}  // namespace
}  // namespace corridane
