// Tests of the solver's lower bound on the keys left: the detours that closed doors force, and that no key
// lowers it by more than the key costs.
#include "LevelFixture.h"
#include "RandomLevel.h"
#include "solver/ExitBound.h"

#include <random>

namespace corridane {
namespace {

class ExitBoundTest : public LevelFixture {};

// The bound at the start of one-row levels: a closed door costs the walk to its key and back, a door of a
// colour with no key left is a wall, and a key already held goes straight through.
TEST_F(ExitBoundTest, CountsTheDetourToTheKeyOfEachClosedDoor)
{
    struct Case {
        const char* name;
        const char* map;
        std::uint32_t bound;
    };
    const Case cases[] = {
        {"nothing in the way", "#@....>#\n", 5},
        {"the key on the way", "#@.r.R.>#\n", 7},
        {"the key behind", "#r.@.R.>#\n", 7},
        {"two doors, keys behind", "#gr.@.R.G.>#\n", 12},
        {"a door without its key", "#@.R.>#\n", ExitBound::Unreachable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string wall(std::string(c.map).size() - 1, '#');
        LevelRules rules(Parse(RoomSource(wall + "\n" + c.map + wall + "\n")));
        ExitBound bound(rules);
        EXPECT_EQ(bound.Of(rules.Start()), c.bound);
    }
}

// On rooms dense with keys, doors, boxes and Explosives, every key pressed from every state met on random
// walks lowers the bound by at most what it costs, so the search never has to look at a state twice for it.
TEST_F(ExitBoundTest, NoKeyLowersTheBoundByMoreThanItCosts)
{
    int keysChecked = 0;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        LevelMix mix;
        mix.walls = 12;
        mix.keys = 4;
        mix.doors = 4;
        const LevelData level = RandomLevel(seed, 7, 5, mix);
        LevelRules rules(level);
        ExitBound bound(rules);
        std::mt19937 random(seed);
        PlayState state = rules.Start();
        for (int step = 0; step < 200; ++step) {
            const std::vector<PlayMove> moves = rules.Moves(state);
            if (moves.empty()) break;
            const std::uint32_t before = bound.Of(state);
            for (const PlayMove& move : moves) {
                if (move.Wins || before == ExitBound::Unreachable) continue;
                ++keysChecked;
                const std::uint32_t after = bound.Of(move.To);
                EXPECT_LE(before, after == ExitBound::Unreachable ? before : after + move.Presses)
                    << "seed " << seed << " step " << step << " key " << move.Key;
            }
            const PlayMove& taken = moves[random() % moves.size()];
            if (taken.Wins) break;
            state = taken.To;
        }
    }
    EXPECT_GT(keysChecked, 1000);
}

}  // namespace
}  // namespace corridane
