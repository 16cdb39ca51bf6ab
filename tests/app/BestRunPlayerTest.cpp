// Watch best's pace: the ladder that + and - climb, and the wait before each letter of a run.
#include "app/BestRunPlayer.h"
#include "game/GameHud.h"

#include <gtest/gtest.h>

namespace corridane {
namespace {

TEST(BestRunPlayerPace, PlusAndMinusClimbTheLadderAndStopAtItsEnds)
{
    struct Case {
        int from, faster, slower;
    };
    for (const Case c : {Case{10, 12, 8}, Case{2, 3, 2}, Case{60, 60, 40}, Case{7, 8, 6}, Case{1, 2, 2}}) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(BestRunPlayer::FasterPace(c.from), c.faster);
        EXPECT_EQ(BestRunPlayer::SlowerPace(c.from), c.slower);
    }
}

TEST(BestRunPlayerPace, AStepWaitsForThePaceAndATickForTheBombTimer)
{
    EXPECT_EQ(BestRunPlayer::WaitBefore('R', 10), 100);
    EXPECT_EQ(BestRunPlayer::WaitBefore('B', 2), 500);
    EXPECT_EQ(BestRunPlayer::WaitBefore('U', 60), 17);
    EXPECT_EQ(BestRunPlayer::WaitBefore('T', 2), GameHud::BombTimerIntervalMs);
    EXPECT_EQ(BestRunPlayer::WaitBefore('T', 60), GameHud::BombTimerIntervalMs);
}

}  // namespace
}  // namespace corridane
