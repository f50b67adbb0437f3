// The event loop and timers in virtual time: due order, ties in creation order, cadence, background results.
#include "runtime/EventLoop.h"
#include "runtime/Timer.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

using namespace kb;

TEST(EventLoop, RunsEventsInDueOrderWithTiesInCreationOrder)
{
    EventLoop loop(EventLoop::ClockKind::Virtual);
    std::string order;
    loop.schedule(20, [&] { order += "c"; });
    loop.schedule(10, [&] { order += "a"; });
    loop.schedule(10, [&] { order += "b"; });
    loop.schedule(30, [&] { order += "late"; });
    loop.runUntil(25);
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(loop.nowMs(), 25);
}

TEST(EventLoop, VirtualClockStandsAtEachEventsDueTime)
{
    EventLoop loop(EventLoop::ClockKind::Virtual);
    std::vector<std::int64_t> seen;
    loop.schedule(7, [&] {
        seen.push_back(loop.nowMs());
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
    loop.cancel(cancelled);
    loop.runUntil(10);
    EXPECT_EQ(runs, 10);
}

TEST(EventLoop, BackgroundResultLandsAtItsVirtualTimeBeforeLaterTimers)
{
    EventLoop loop(EventLoop::ClockKind::Virtual);
    std::vector<std::string> order;
    loop.schedule(100, [&] { order.push_back("timer@" + std::to_string(loop.nowMs())); });
    loop.runInBackground(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30)); // real time; virtual time must wait
            return std::function<void()>([&] { order.push_back("result@" + std::to_string(loop.nowMs())); });
        },
        40);
    loop.runUntil(200);
    EXPECT_EQ(order, (std::vector<std::string>{"result@40", "timer@100"}));
}

TEST(Timer, RepeatingTimerKeepsItsCadenceAndStops)
{
    EventLoop loop(EventLoop::ClockKind::Virtual);
    std::vector<std::int64_t> ticks;
    auto timer = Timer::createRepeating(33);
    timer->onTimeout = [&] {
        ticks.push_back(loop.nowMs());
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
        auto timer = Timer::createSingleShot(10, [&] { ++fired; });
        timer->start();
    }
    auto kept = Timer::createSingleShot(10, [&] { fired += 100; });
    kept->start();
    loop.runUntil(50);
    EXPECT_EQ(fired, 100);
    EXPECT_FALSE(kept->isActive());
}
