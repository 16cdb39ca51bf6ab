// Tests of the solver's model of the rules, each solution checked by playing it on the game's own logic.
#include "HostileBoard.h"
#include "LevelFixture.h"

#include "LevelPlayer.h"
#include "PlainSearch.h"
#include "RandomLevel.h"
#include "solver/LevelSolver.h"

#include <algorithm>
#include <filesystem>
#include <random>

namespace corridane {
namespace {

class LevelSolverTest : public LevelFixture {
protected:
    static constexpr std::size_t Plenty = 1'000'000;

    // Solves the one-row-per-string map and, when solved, plays the solution on the game.
    SolveResult SolveAndPlay(const std::string& map)
    {
        const std::string source = RoomSource(map);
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
    const auto report = LevelPlayer::Play(LevelFile(RoomSource(map)), waited, std::nullopt, error);
    ASSERT_TRUE(report) << error;
    EXPECT_TRUE(report->Won) << "the fixture's slower solution must win too";
    EXPECT_EQ(waited.size(), 60u);
}

// A bomb is offered only where a box can come into its blast before it goes off. The box in the loop's top
// row moves only along it, and only pushes from its far side bring it to the bomb laid in the corner; a push
// leaves the player where it stood, so each push but the last needs a step after it. The walk round the loop
// and the pushes take 48 of the fuse's 49 frames, and playing them clears the box. A box that walls hold on
// every side never moves, so a bomb two cells from it is not offered.
TEST_F(LevelSolverTest, OffersABombOnlyWhereABoxCanComeIntoItsBlastInTime)
{
    constexpr int Width = 23, Box = 5;  // the loop's inner width and the box's column; the blast reaches column 2
    std::string map = std::string(Width + 2, '#') + "\n";
    map += "#@" + std::string(Box - 2, '.') + "$" + std::string(Width - Box, '.') + "#\n";
    map += "#*>" + std::string(Width - 3, '#') + ".#\n";
    map += "#" + std::string(Width, '.') + "#\n" + std::string(Width + 2, '#') + "\n";
    const auto spaceOffered = [](const std::string& room) {
        LevelRules rules(Parse(RoomSource(room)), {}, LevelRules::Bombs::Useful);
        const std::optional<PlayState> armed = rules.After("D");  // takes the Explosive below
        EXPECT_TRUE(armed && rules.WorldAt(armed->World).Bombs == 1) << room;
        const std::vector<PlayMove> moves = armed ? rules.Moves(*armed) : std::vector<PlayMove>{};
        return std::any_of(moves.begin(), moves.end(),
                           [](const PlayMove& move) { return move.Key == LevelRules::SpaceKey; });
    };
    EXPECT_TRUE(spaceOffered(map));
    EXPECT_FALSE(spaceOffered("######\n#@.$##\n#*>###\n######\n"));

    const int frames = 2 * Width + Box - 3;
    std::string keys = "DBDD" + std::string(Width - 1, 'R') + "UU" + std::string(Width + Box - 6, 'L');
    ASSERT_EQ(static_cast<int>(keys.size()) - 2, frames);
    LevelRules rules(Parse(RoomSource(map)));
    const std::optional<PlayState> pushed = rules.After(keys);
    ASSERT_TRUE(pushed);
    const int target = LevelRules::IndexOf(22, 21);  // beside the bomb in the corner (21, 21)
    EXPECT_EQ(rules.CodeAt(rules.WorldAt(pushed->World), target), CellCode::MoveableBox);
    const std::optional<PlayState> blasted = rules.After(keys + std::string(LevelSolver::FuseTicks - frames, 'T'));
    ASSERT_TRUE(blasted);
    EXPECT_EQ(blasted->Fuse, 0);
    EXPECT_EQ(rules.CodeAt(rules.WorldAt(blasted->World), target), CellCode::Floor);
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
// states that random keys leave, a bomb burning or wasted included, and every solution must win; the search
// for any win must find one exactly where they do.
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
        // The search for any win finds one exactly when a win exists, and its keys win.
        const SolveResult any = LevelSolver::AnyWinAfter(level, prefix, SearchLimits{});
        EXPECT_FALSE(any.HitLimit);
        EXPECT_EQ(any.Solved, solved.Solved);
        if (any.Solved) {
            EXPECT_GE(any.Keys.size(), solved.Keys.size());
            EXPECT_FALSE(LevelRules(level).After(prefix + any.Keys)) << any.Keys << " does not win";
        }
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

// Small rooms, 3 to 8 cells a side, dense with keys, doors, boxes and Explosives, drawn for many seeds. A
// search that gives up on a short win, or answers with keys that do not win or are not the shortest, fails
// here: the plain search meets every state of each room.
TEST_F(LevelSolverTest, FindsThePlainSearchsShortestWinInSmallRoomsDenseWithItems)
{
    int compared = 0;
    for (std::uint32_t seed = 1; seed <= 320; ++seed) {
        std::mt19937 random(seed * 7919u);
        const int width = 3 + static_cast<int>(random() % 6), height = 3 + static_cast<int>(random() % 6);
        LevelMix mix;
        mix.walls = 10 + static_cast<int>(random() % 15);
        mix.boxes = 8 + static_cast<int>(random() % 15);
        mix.explosives = 4 + static_cast<int>(random() % 10);
        mix.keys = 1 + static_cast<int>(random() % 4);
        mix.doors = 1 + static_cast<int>(random() % 4);
        const LevelData level = RandomLevel(seed, width, height, mix);
        PlainSearch plain(level, "");
        if (!plain.Explore(60'000)) continue;
        ++compared;
        SCOPED_TRACE("seed " + std::to_string(seed));
        const SolveResult solved = LevelSolver::Solve(level, SearchLimits{});
        ASSERT_FALSE(solved.HitLimit) << solved.States << " states";
        ASSERT_EQ(solved.Solved, plain.Shortest().has_value());
        if (!solved.Solved) continue;
        EXPECT_EQ(solved.Keys.size(), *plain.Shortest()) << solved.Keys;
        EXPECT_FALSE(LevelRules(level).After(solved.Keys)) << solved.Keys << " does not win";
    }
    EXPECT_GE(compared, 140);
}

// A room of three Explosives, keys, doors and boxes whose shortest win, 15 keys, lays no bomb: the bombs'
// burns must not swamp the search.
TEST_F(LevelSolverTest, FindsAShortWinThatLaysNoBombInARoomFullOfExplosivesWithinAFewStates)
{
    const LevelFileResult file =
        corridane::LevelFile::Read(std::filesystem::path(CORRIDANE_SOLVER_DATA_DIR) / "short-room-bound.mze");
    ASSERT_TRUE(file.Level);
    SearchLimits limits;
    limits.MaxStates = 100'000;
    const SolveResult solved = LevelSolver::Solve(*file.Level, limits);
    ASSERT_TRUE(solved.Solved) << solved.States << " states";
    EXPECT_EQ(solved.Keys.size(), 15u);
    EXPECT_FALSE(LevelRules(*file.Level).After(solved.Keys)) << solved.Keys << " does not win";
}

// The hostile board holds far more states than any bound: each bound stops the search as it says, the memory
// one near its figure.
TEST_F(LevelSolverTest, StopsAtItsTimeAndMemoryBoundsOnAHostileBoard)
{
    const LevelData level = HostileBoard();

    SearchLimits timed;
    timed.MaxSeconds = 0.2;
    const SolveResult outOfTime = LevelSolver::Solve(level, timed);
    EXPECT_FALSE(outOfTime.Solved);
    EXPECT_EQ(outOfTime.Stop, SearchStop::Time);

    SearchLimits small;
    small.MaxBytes = 16u << 20;
    const SolveResult outOfMemory = LevelSolver::Solve(level, small);
    EXPECT_FALSE(outOfMemory.Solved);
    EXPECT_EQ(outOfMemory.Stop, SearchStop::Memory);
    EXPECT_LE(outOfMemory.PeakBytes, small.MaxBytes + small.MaxBytes / 10);
}

}  // namespace
}  // namespace corridane
