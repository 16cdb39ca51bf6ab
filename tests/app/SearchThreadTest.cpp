// The searches' thread: a job's result comes back on the helper's own thread, never that of a stopped run.
#include "app/SearchThread.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace corridane {
namespace {

using namespace std::chrono_literals;

// Waits until a stop of the job is requested, at most 20 s; whether it was.
bool UntilStopped(const std::stop_token& stop)
{
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (!stop.stop_requested() && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(1ms);
    return stop.stop_requested();
}

class SearchThreadTest : public ::testing::Test {
protected:
    // A job answering number, at once or once its stop is requested; it holds ticket until its thread lets
    // it go, which is after the thread has handed its result on.
    static auto Job(int number, bool untilStopped, std::shared_ptr<void> ticket = nullptr)
    {
        return [number, untilStopped, ticket = std::move(ticket)](std::stop_token stop) {
            if (untilStopped) UntilStopped(stop);
            return number;
        };
    }

    auto Take()
    {
        return [this](int number) { taken.push_back(number); };
    }

    ::testing::AssertionResult WaitForATake()
    {
        if (!QTest::qWaitFor([this] { return !taken.empty(); }, 20000))
            return ::testing::AssertionFailure() << "no result was taken";
        return ::testing::AssertionSuccess();
    }

    std::vector<int> taken;
};

// Each run answers 1 and is stopped, running or with its result already queued, by Cancel or by the next
// Start; the next run's 2 is taken, and the events queued before it, the first run's result among them,
// have been handled by then.
TEST_F(SearchThreadTest, TheResultOfAStoppedRunIsNeverTaken)
{
    struct Case {
        const char* what;
        bool endsFirst;  // the run has ended and queued its result before its stop
        bool cancel;     // stopped by Cancel, else by the next Start
    };
    const Case cases[] = {
        {"Cancel while it runs", false, true},
        {"Cancel once its result is queued", true, true},
        {"the next Start while it runs", false, false},
        {"the next Start once its result is queued", true, false},
    };
    for (const Case& c : cases) {
        taken.clear();
        SearchThread search;
        std::promise<void> released;
        std::future<void> threadDone = released.get_future();
        std::shared_ptr<void> ticket(nullptr, [&released](std::nullptr_t) { released.set_value(); });
        search.Start(Job(1, !c.endsFirst, std::move(ticket)), Take());
        if (c.endsFirst) {
            ASSERT_EQ(threadDone.wait_for(20s), std::future_status::ready) << c.what;
        }
        if (c.cancel) search.Cancel();
        search.Start(Job(2, false), Take());
        ASSERT_TRUE(WaitForATake()) << c.what;
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(taken, std::vector<int>{2}) << c.what;
    }
}

TEST_F(SearchThreadTest, TheJobRunsOnAThreadOfItsOwnAndItsResultIsTakenOnTheHelpersThreadFromItsEventLoop)
{
    SearchThread search;
    std::atomic<std::thread::id> jobThread;
    std::thread::id takeThread;
    search.Start(
        [&jobThread](std::stop_token) {
            jobThread = std::this_thread::get_id();
            return 7;
        },
        [this, &takeThread](int number) {
            takeThread = std::this_thread::get_id();
            taken.push_back(number);
        });
    EXPECT_TRUE(taken.empty()) << "taken before the event loop ran";
    ASSERT_TRUE(WaitForATake());
    EXPECT_EQ(taken, std::vector<int>{7});
    EXPECT_NE(jobThread.load(), std::this_thread::get_id());
    EXPECT_EQ(takeThread, std::this_thread::get_id());
}

// The job, once stopped, still takes a while to end: a helper that did not wait for it would be gone first.
TEST_F(SearchThreadTest, DestroyingTheHelperStopsTheRunningJobAndWaitsForItsEnd)
{
    struct Seen {
        std::atomic<bool> stop{false};
        std::atomic<bool> ended{false};
    };
    const auto seen = std::make_shared<Seen>();
    std::promise<void> started;
    auto search = std::make_unique<SearchThread>();
    search->Start(
        [seen, &started](std::stop_token stop) {
            started.set_value();
            seen->stop = UntilStopped(stop);
            std::this_thread::sleep_for(50ms);
            seen->ended = true;
            return 1;
        },
        Take());
    started.get_future().wait();
    search.reset();
    EXPECT_TRUE(seen->stop) << "the job never saw its stop";
    EXPECT_TRUE(seen->ended) << "the helper was destroyed before its job ended";
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(taken.empty());
}

}  // namespace
}  // namespace corridane
