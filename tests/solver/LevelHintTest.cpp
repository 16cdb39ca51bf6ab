// Tests of the hint: the way on from any state, the last winnable point of a lost run, and its bounds.
#include "LevelFixture.h"

#include "LevelPlayer.h"
#include "MazeTool.h"
#include "RandomLevel.h"
#include "solver/LevelHint.h"
#include "solver/LevelSolver.h"

#include <sstream>
#include <stop_token>

namespace corridane {
namespace {

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

ToolRun RunTool(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int status = MazeTool::Run(args, out, err);
    return {status, out.str(), err.str()};
}

// Keys can take the long way round through the lower corridor; pushing the box three times (a push moves
// the box, not the player) puts it on the exit for good.
const char* const Yard = "########\n#@.$..>#\n#.####.#\n#......#\n########\n";

class LevelHintTest : public LevelFixture {};

TEST_F(LevelHintTest, FollowingNextFromTheStartWinsInExactlyParKeysWithLeftDroppingByOneEachKey)
{
    const LevelMix mix{.walls = 15, .boxes = 16, .explosives = 8, .keys = 2, .doors = 2};
    int solvedLevels = 0;
    for (std::uint32_t seed = 1; seed <= 16; ++seed) {
        const LevelData level = RandomLevel(seed, 6, 4, mix);
        const SolveResult par = LevelSolver::Solve(level, 200'000);
        if (!par.Solved) continue;
        ++solvedLevels;
        std::string keys;
        std::size_t left = par.Keys.size();
        for (;;) {
            const HintAnswer hint = LevelHint::Ask(
                level, 1, [&](std::size_t) { return keys; }, SearchLimits{});
            ASSERT_EQ(hint.verdict, HintAnswer::Verdict::Winnable) << "seed " << seed << " after " << keys;
            ASSERT_EQ(hint.way.size(), left) << "seed " << seed << " after " << keys;
            if (hint.way.empty()) break;
            keys += hint.way.front();
            --left;
        }
        EXPECT_EQ(keys.size(), par.Keys.size()) << "seed " << seed;
        // The keys win on the game's own logic too.
        const auto path = folder / "random.mze";
        ASSERT_TRUE(corridane::LevelFile::Write(level, path));
        std::string error;
        const auto report = LevelPlayer::Play(path, keys, std::nullopt, error);
        EXPECT_TRUE(report && report->Won) << "seed " << seed << ": " << keys << " " << error;
    }
    EXPECT_GE(solvedLevels, 4) << "too few of the seeded levels can be won to show anything";
}

TEST_F(LevelHintTest, TheToolGivesTheKeysLeftAndTheNextKeyAndLeftZeroAfterAWin)
{
    const std::string path = LevelFile(RoomSource(Yard)).string();
    EXPECT_EQ(RunTool({"hint", path}).out, "{\"winnable\": true, \"left\": 9, \"next\": \"D\"}\n");
    EXPECT_EQ(RunTool({"hint", path, "DDRRRRR"}).out, "{\"winnable\": true, \"left\": 2, \"next\": \"U\"}\n");
    const ToolRun won = RunTool({"hint", path, "DDRRRRRUU"});
    EXPECT_EQ(won.status, MazeTool::Success);
    EXPECT_EQ(won.out, "{\"winnable\": true, \"left\": 0}\n");
}

// last_winnable counts keys, a key that changes nothing included; steps_back counts the undo steps back to the
// last winnable state as the game's F1 counts them, where such a key is no step.
TEST_F(LevelHintTest, ALostRunGivesTheLongestPrefixOfItsKeysAfterWhichTheLevelCouldStillBeWonAndTheStepsBack)
{
    struct Case {
        const char* name;
        const char* map;
        const char* keys;
        const char* lastWinnable;
        const char* stepsBack;
    };
    const Case cases[] = {
        // The only bomb, laid where its blast can reach no box; the ticks after it belong to its step.
        {"a wasted bomb", "#########\n#@*...$>#\n#########\n",
         "RRB"
         "TTTTTTTTTT",
         "2", "1"},
        // The box pushed onto the exit, then steps back along the corridor.
        {"a sealed corridor", Yard, "RRRRRRLL", "5", "3"},
        // The blue key spent on the door down the dead end instead of the one before the exit.
        {"a key spent on the wrong door", "#########\n#.b.B..>#\n#@#######\n#B#######\n#.#######\n#########\n", "URLDD",
         "4", "1"},
        // Undone steps are part of the keys: the prefix counts them, the steps back do not.
        {"with bumps and an undo", Yard, "RRURRZRRRR", "8", "2"},
        // A second bump into the wall already faced changes nothing, so it is no step.
        {"with wall bumps", Yard, "RRUURRRRUUDD", "7", "3"},
        // The box can only go onto the exit: lost before any key.
        {"lost from the start", "#####\n#@$>#\n#####\n", "L", "null", "null"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool({"hint", LevelFile(RoomSource(c.map)).string(), c.keys});
        EXPECT_EQ(run.status, MazeTool::Success) << c.name << "\n" << run.err;
        EXPECT_EQ(run.out, std::string("{\"winnable\": false, \"last_winnable\": ") + c.lastWinnable +
                               ", \"steps_back\": " + c.stepsBack + "}\n")
            << c.name;
    }
}

TEST_F(LevelHintTest, TheStepHistoryGivesTheNumberOfStepsThatLeadBackToTheLastWinnableState)
{
    const LevelData yard = Parse(RoomSource(Yard));
    // Two pushes and walks, the fatal push, two steps back: winnable after the first five steps.
    const HintAnswer lost = LevelHint::AskAfterSteps(yard, {"R", "R", "R", "R", "R", "R", "L", "L"}, SearchLimits{});
    ASSERT_EQ(lost.verdict, HintAnswer::Verdict::Lost);
    EXPECT_EQ(lost.lastWinnable, 5u);
    const HintAnswer stillWinnable = LevelHint::AskAfterSteps(yard, {"R", "R", "R", "R", "R"}, SearchLimits{});
    ASSERT_EQ(stillWinnable.verdict, HintAnswer::Verdict::Winnable);
    EXPECT_EQ(stillWinnable.way.front(), 'L');
}

TEST_F(LevelHintTest, ABoundOrTheCancelFlagStopsTheSearchWithoutAVerdict)
{
    const std::string path = LevelFile(RoomSource(Yard)).string();
    const ToolRun bounded = RunTool({"hint", path, "--max-states", "2"});
    EXPECT_EQ(bounded.status, MazeTool::Findings);
    EXPECT_EQ(bounded.out, "{\"winnable\": null, \"reason\": \"the search stopped at the state bound of 2 states\"}\n");
    // A bound met while looking back over a lost run stops the answer too.
    EXPECT_EQ(RunTool({"hint", path, "RRRRRR", "--max-states", "2"}).status, MazeTool::Findings);

    std::stop_source cancel;
    cancel.request_stop();
    SearchLimits limits;
    limits.Stop = cancel.get_token();
    const HintAnswer cancelled = LevelHint::AskAfterSteps(Parse(RoomSource(Yard)), {"R"}, limits);
    EXPECT_EQ(cancelled.verdict, HintAnswer::Verdict::Stopped);
    EXPECT_EQ(cancelled.stop, SearchStop::Cancelled);
}

TEST_F(LevelHintTest, BadArgumentsExitWithTwo)
{
    const std::string path = LevelFile(RoomSource(Yard)).string();
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"hint"},
                                               {"hint", path, "RQ"},
                                               {"hint", path, "--max-states", "0"},
                                               {"hint", path, "R", "--bogus"},
                                               {"hint", (folder / "missing.mze").string()}})
        EXPECT_EQ(RunTool(args).status, MazeTool::BadArguments) << args.back();
}

}  // namespace
}  // namespace corridane
