// Work that may block, waited for at most a bounded time.
#include "audio/CallWithin.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>

namespace corridane {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(CallWithin, WorkThatEndsInTimeHasRunWhenTheCallReturns)
{
    int runs = 0;
    EXPECT_TRUE(CallWithin([&runs] { ++runs; }, 10s));
    EXPECT_EQ(runs, 1);
}

TEST(CallWithin, BlockedWorkIsLeftBehindAtTheLimit)
{
    // The work waits for a release that comes only after the call has returned, as a mixer that never lets
    // go would; it then ends on its own.
    auto release = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = release->get_future().share();
    auto ended = std::make_shared<std::promise<void>>();
    std::future<void> workEnded = ended->get_future();

    const auto start = Clock::now();
    EXPECT_FALSE(CallWithin(
        [released, ended] {
            released.wait();
            ended->set_value();
        },
        50ms));
    EXPECT_LT(Clock::now() - start, 5s);

    release->set_value();
    EXPECT_EQ(workEnded.wait_for(10s), std::future_status::ready);
}

}  // namespace
}  // namespace corridane
