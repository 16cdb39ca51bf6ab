// The phases of event handlings on a clock stepped by hand: which handling goes on, which waits, and which
// events wait for a handling that holds them.
#include "game/PhaseRunner.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace corridane {
namespace {

// A clock whose wake-ups wait until the test steps it, in the order they were asked for.
class HandClock final : public WindowSystem {
public:
    void Schedule(int /*milliseconds*/, std::function<void()> next) override { due_.push_back(std::move(next)); }
    void Pause(int) override {}
    void SetPointer(PointerShape) override {}
    bool QuitRequested() const override { return false; }

    // Runs the oldest wake-up; false when none waits.
    bool Step()
    {
        if (due_.empty()) return false;
        std::function<void()> next = std::move(due_.front());
        due_.pop_front();
        next();
        return true;
    }
    void RunOut()
    {
        while (Step()) {
        }
    }

private:
    std::deque<std::function<void()>> due_;
};

class PhaseRunnerTest : public ::testing::Test {
protected:
    // A handling that writes "<name>(" and ")" around a wait of the given kind.
    Phase Waiting(std::string name, bool holds)
    {
        trace += name + "(";
        if (holds) {
            co_await runner->Hold(50);
        } else {
            co_await runner->Pump(0);
        }
        trace += ")";
    }
    Phase Instant(std::string name)
    {
        trace += name;
        co_return;
    }
    void Deliver(std::function<Phase()> handle, PhaseRunner::EventKind kind = PhaseRunner::EventKind::Other)
    {
        runner->Deliver(std::move(handle), kind);
    }

    HandClock clock;
    std::unique_ptr<PhaseRunner> runner = std::make_unique<PhaseRunner>(clock);
    std::string trace;
};

TEST_F(PhaseRunnerTest, AnEventAtAPumpIsHandledOnTopAndTheHandlingBelowWaitsForItsEnd)
{
    Deliver([this] { return Waiting("A", false); });
    Deliver([this] { return Waiting("B", false); });  // comes while A lets events run
    EXPECT_EQ(trace, "A(B(");
    EXPECT_EQ(runner->Depth(), 2);

    clock.Step();  // A's wait is over, but B is still under way above it
    EXPECT_EQ(trace, "A(B(");
    clock.Step();
    EXPECT_EQ(trace, "A(B())");
    EXPECT_FALSE(runner->Busy());
}

TEST_F(PhaseRunnerTest, EventsDuringAHoldWaitInOrderAndMergeTheirTicks)
{
    Deliver([this] { return Waiting("A", true); });
    Deliver([this] { return Instant("k"); });
    Deliver([this] { return Instant("t"); }, PhaseRunner::EventKind::Tick);
    Deliver([this] { return Instant("T"); }, PhaseRunner::EventKind::Tick);  // merged into the tick held
    Deliver([this] { return Instant("m"); });
    EXPECT_EQ(trace, "A(");
    EXPECT_TRUE(runner->Busy());

    clock.RunOut();
    EXPECT_EQ(trace, "A()ktm");
    EXPECT_FALSE(runner->Busy());
}

TEST_F(PhaseRunnerTest, EventsHeldByAHoldAreHandledAtTheNextPumpOfTheHandlingBelow)
{
    // A lets events run; B, handled there, holds them; what comes meanwhile goes at A's event point, before
    // A goes on.
    Deliver([this] { return Waiting("A", false); });
    Deliver([this] { return Waiting("B", true); });
    Deliver([this] { return Instant("k"); });
    EXPECT_EQ(trace, "A(B(");
    clock.RunOut();
    EXPECT_EQ(trace, "A(B()k)");
}

TEST_F(PhaseRunnerTest, WhenIdleWaitsForEveryHandlingAndHeldEvent)
{
    bool idle = false;
    Deliver([this] { return Waiting("A", true); });
    Deliver([this] { return Instant("k"); });
    runner->WhenIdle([&] {
        idle = true;
        EXPECT_EQ(trace, "A()k");
    });
    EXPECT_FALSE(idle);
    clock.RunOut();
    EXPECT_TRUE(idle);

    bool atOnce = false;
    runner->WhenIdle([&] { atOnce = true; });
    EXPECT_TRUE(atOnce);
}

TEST_F(PhaseRunnerTest, ARunnerGoneWhileHandlingsWaitLeavesItsWakeUpsHarmless)
{
    Deliver([this] { return Waiting("A", true); });
    Deliver([this] { return Waiting("B", false); });  // held
    runner.reset();
    clock.RunOut();
    EXPECT_EQ(trace, "A(") << "nothing went on after the runner was gone";
}

}  // namespace
}  // namespace corridane
