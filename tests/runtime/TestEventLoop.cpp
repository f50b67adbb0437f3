// The event loop and timers in virtual time: due order, ties in creation order, cadence, background results.
#include "runtime/EventLoop.h"
#include "runtime/Timer.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <thread>

using namespace kb;

TEST(EventLoop, RunsEventsInDueOrderWithTiesInCreationOrder)
{
    EventLoop loop(EventLoop::ClockKind::Virtual);
    std::string order;
    // Created first but due after the next two, so creation order alone would give the wrong
    // string.
    loop.schedule(20, [&] { order += "c"; });
    loop.schedule(10, [&] { order += "a"; });
    loop.schedule(10, [&] { order += "b"; });
    loop.schedule(30, [&] { order += "late"; });
    loop.runUntil(25);
    EXPECT_EQ(order, "abc");
    // The clock ends at the limit given to runUntil, not at the last event that ran, which was due
    // at 20. The event due at 30 stays pending.
    EXPECT_EQ(loop.nowMs(), 25);
}

TEST(EventLoop, VirtualClockStandsAtEachEventsDueTime)
{
    EventLoop loop(EventLoop::ClockKind::Virtual);
    std::vector<std::int64_t> seen;
    loop.schedule(7, [&] {
        seen.push_back(loop.nowMs());
        // Counted from the handler's own due time: 7 + 3 = 10. An event added while the loop runs
        // is still served by the same runUntil.
        loop.scheduleAfter(3, [&] { seen.push_back(loop.nowMs()); });
    });
    loop.runUntil(100);
    EXPECT_EQ(seen, (std::vector<std::int64_t>{7, 10}));
}

TEST(EventLoop, CancelledEventNeverRunsAndAThrowingHandlerEndsOnlyItself)
{
    EventLoop loop(EventLoop::ClockKind::Virtual);
    int runs = 0;
    EventId cancelled = loop.schedule(5, [&] { ++runs; });
    loop.schedule(5, [] { throw std::runtime_error("boom"); });
    loop.schedule(6, [&] { runs += 10; });
    loop.cancel(cancelled);
    // Cancelling twice must do no harm.
    loop.cancel(cancelled);
    loop.runUntil(10);
    // The sum tells the cases apart: 11 would mean the cancelled event ran, 0 that the exception
    // at 5 kept the event at 6 from running.
    EXPECT_EQ(runs, 10);
}

TEST(EventLoop, BackgroundResultLandsAtItsVirtualTimeBeforeLaterTimers)
{
    EventLoop loop(EventLoop::ClockKind::Virtual);
    std::vector<std::string> order;
    loop.schedule(100, [&] { order.push_back("timer@" + std::to_string(loop.nowMs())); });
    // The job runs off the main thread and returns a continuation, which the loop runs at virtual
    // time 40. The loop has to wait there for the job, or the clock would reach the timer at 100
    // first.
    loop.runInBackground(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30)); // real time; virtual time must wait
            return std::function<void()>([&] { order.push_back("result@" + std::to_string(loop.nowMs())); });
        },
        [&](const std::string& error) { order.push_back("failed: " + error); }, 40);
    loop.runUntil(200);
    EXPECT_EQ(order, (std::vector<std::string>{"result@40", "timer@100"}));
}

TEST(EventLoop, ABackgroundJobThatThrowsTakesItsFailurePathOnTheMainThreadAtItsTime)
{
    // A job that threw once lost its continuation: its caller never heard of it again.
    EventLoop loop(EventLoop::ClockKind::Virtual);
    std::vector<std::string> order;
    std::vector<std::thread::id> threads;
    auto failed = [&](const std::string& error) {
        threads.push_back(std::this_thread::get_id());
        order.push_back(error + "@" + std::to_string(loop.nowMs()));
    };
    loop.schedule(30, [&] { order.push_back("timer@" + std::to_string(loop.nowMs())); });
    // The three throwing jobs cover the three sources of the text: what() of a standard exception,
    // a fixed text for bad_alloc, and a fixed text for a thrown value that is no exception. The
    // fourth job succeeds, so its failure path must stay silent at 60.
    loop.runInBackground([]() -> EventLoop::Continuation { throw std::runtime_error("disk gone"); }, failed, 20);
    loop.runInBackground([]() -> EventLoop::Continuation { throw std::bad_alloc(); }, failed, 40);
    loop.runInBackground([]() -> EventLoop::Continuation { throw 7; }, failed, 50);
    loop.runInBackground([] { return EventLoop::Continuation([] {}); }, failed, 60);
    loop.runUntil(100);
    EXPECT_EQ(order, (std::vector<std::string>{"disk gone@20", "timer@30", "out of memory@40", "unknown error@50"}));
    for (auto thread : threads)
        EXPECT_EQ(thread, std::this_thread::get_id());
    // A failed job must also be taken off the count, or the loop would seem to have work left.
    EXPECT_EQ(loop.pendingCount(), 0u);
}

TEST(Timer, RepeatingTimerKeepsItsCadenceAndStops)
{
    EventLoop loop(EventLoop::ClockKind::Virtual);
    std::vector<std::int64_t> ticks;
    auto timer = Timer::createRepeating(33);
    timer->onTimeout = [&] {
        ticks.push_back(loop.nowMs());
        // Stops the timer from inside its own callback, so the tick due at 132 must not follow
        // even though the loop runs on to 1000.
        if (ticks.size() == 3)
            timer->stop();
    };
    timer->start();
    loop.runUntil(1000);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{33, 66, 99}));
    EXPECT_FALSE(timer->isActive());
}

TEST(Timer, DroppedTimerNeverFires)
{
    EventLoop loop(EventLoop::ClockKind::Virtual);
    int fired = 0;
    {
        // The handle is the only owner, so leaving the block destroys a timer that has already
        // been started, and its pending event must go with it.
        auto timer = Timer::createSingleShot(10, [&] { ++fired; });
        timer->start();
    }
    // Due at the same time as the dropped timer, which proves the loop got there: 100 means only
    // this one fired, 101 would mean both.
    auto kept = Timer::createSingleShot(10, [&] { fired += 100; });
    kept->start();
    loop.runUntil(50);
    EXPECT_EQ(fired, 100);
    EXPECT_FALSE(kept->isActive());
}
