// The nudge: the first thing a shortest way uses, found by playing the way with the rules.
#include "LevelFixture.h"

#include "solver/LevelNudge.h"
#include "solver/LevelSolver.h"

namespace corridane {
namespace {

// Checks the nudge that LevelNudge::Along builds from a level, the steps already played and the
// keys of a shortest way: it names the first thing that way uses and how many presses away it is.
// Each case plays its steps, asks the solver for a shortest way from the state they leave, then
// hands Along the same steps with that way and compares the nudge's text. A way that is no run, or
// that ends without a win, gives no nudge.
class LevelNudgeTest : public LevelFixture {};

TEST_F(LevelNudgeTest, NamesTheFirstThingTheShortestWayUsesAndHowManyPressesAway)
{
    struct Case {
        const char* name;
        const char* map;
        std::vector<std::string> steps;  // played before the nudge is asked
        const char* text;
    };
    const Case cases[] = {
        {"a key, then its door", "#######\n#@.r.R>#\n#######\n", {}, "Next: the red key, 2 steps away."},
        // Taking the key leaves the player where it stood.
        {"the door, once the key is held",
         "#######\n#@.r.R>#\n#######\n",
         {"R", "R"},
         "Next: the red door, 3 steps away."},
        {"a box", "######\n#@$..#\n##...#\n##>..#\n######\n", {}, "Next: a box to push, 1 step away."},
        {"the exit alone", "#####\n#@..#\n###>#\n#####\n", {"R"}, "Next: the exit, 2 steps away."},
        {"one step away", "####\n#@>#\n####\n", {}, "Next: the exit, 1 step away."},
        {"an Explosive", "#######\n#@*.$>#\n#######\n", {}, "Next: an Explosive to take, 1 step away."},
        {"the bomb it gives", "#######\n#@*.$>#\n#######\n", {"R", "R"}, "Next: a bomb to lay, 2 steps away."},
        {"the exit past the blast, its ticks left out of the count",
         "#######\n#@*.$>#\n#######\n",
         {"R", "R", "R", "B"},
         "Next: the exit, 2 steps away."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelData level = Parse(RoomSource(c.map));
        std::string played;
        // SolveAfter takes the played keys as one string, while Along takes them step by step, so
        // the steps are joined here.
        for (const std::string& step : c.steps) played += step;
        const SolveResult way = LevelSolver::SolveAfter(level, played, SearchLimits{});
        ASSERT_TRUE(way.Solved);
        // Along must get the same steps the solver started from, or the way's keys would be played
        // from the wrong state.
        const std::optional<Nudge> nudge = LevelNudge::Along(level, c.steps, way.Keys);
        ASSERT_TRUE(nudge);
        // The way's keys go into the message, so a wrong text shows which way it was read from.
        EXPECT_EQ(nudge->Text(), c.text) << way.Keys;
    }
}

TEST_F(LevelNudgeTest, NothingForAWayThatIsNoRunOrWinsNothing)
{
    const LevelData level = Parse(RoomSource("######\n#@..>#\n######\n"));
    // "RX" is no run, "R" stops one cell short of the exit, and the empty way wins nothing.
    EXPECT_FALSE(LevelNudge::Along(level, {}, "RX"));
    EXPECT_FALSE(LevelNudge::Along(level, {}, "R")) << "one step short of the exit";
    EXPECT_FALSE(LevelNudge::Along(level, {}, ""));
}

}  // namespace
}  // namespace corridane
