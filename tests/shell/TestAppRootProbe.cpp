// The connectivity probe in virtual time: a request on every other 5000 ms tick, its result counted only
// before the next tick, and the no-network notice following the counted results.
#include "tests/shell/AppRootFixture.h"

#include <gtest/gtest.h>

using namespace shelltest;

namespace {

using Outcome = FakeProbe::Outcome;
constexpr std::int64_t TICK = AppRoot::PROBE_INTERVAL_MS;

struct AppRootProbeTest : ::testing::Test {
    AppRootFixture fixture;
    AppRoot* app = nullptr;

    void SetUp() override { app = &fixture.start(); }
    std::string notice() const { return app->child("areaNetwork")->currentLabel(); }
};

} // namespace

TEST_F(AppRootProbeTest, OddTicksSendAndHookEvenTicksUnhook)
{
    fixture.runLoopUntil(TICK - 1);
    EXPECT_EQ(fixture.probe.requestCount, 0);
    EXPECT_FALSE(app->isConnectNetwork());
    struct Step {
        std::int64_t at;
        int requests;
        bool hooked;
    };
    const Step steps[] = {
        {TICK, 1, true}, {2 * TICK, 1, false}, {3 * TICK, 2, true}, {4 * TICK, 2, false}, {5 * TICK, 3, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.at);
        fixture.runLoopUntil(step.at);
        EXPECT_EQ(fixture.probe.requestCount, step.requests);
        EXPECT_EQ(app->isConnectNetwork(), step.hooked);
    }
}

TEST(AppRootProbe, OnlyAResultInsideItsWindowMovesTheNotice)
{
    struct Row {
        Outcome outcome;
        std::int64_t latencyMs;
        const char* expected; // the notice after three windows
        const char* why;
    };
    const Row rows[] = {
        {Outcome::Fail, 0, "active", "a failure at once"},
        {Outcome::Fail, 4999, "active", "a failure within 5 s"},
        {Outcome::Fail, 6000, "none", "a failure after 6 s lands after the window"},
        {Outcome::Fail, 11000, "none", "a result in the next window belongs to a cancelled request"},
        {Outcome::Silent, 0, "none", "no answer at all leaves the notice as it was"},
        {Outcome::Ok, 100, "none", "a success"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        AppRootFixture local;
        AppRoot& root = local.start();
        local.probe.outcome = row.outcome;
        local.probe.latencyMs = row.latencyMs;
        local.runLoopUntil(6 * TICK);
        EXPECT_EQ(root.child("areaNetwork")->currentLabel(), row.expected);
        EXPECT_EQ(local.runtime.droppedErrors, 0);
    }
}

TEST_F(AppRootProbeTest, LateResultOfAnEarlierRequestNeverCountsEvenIfTheProbeDeliversIt)
{
    // A probe that does not cancel: the first request's failure lands at 16 s, inside the second window.
    fixture.probe.cancelsInFlight = false;
    fixture.probe.outcome = Outcome::Fail;
    fixture.probe.latencyMs = 11000;
    fixture.runLoopUntil(TICK);
    fixture.probe.outcome = Outcome::Silent;
    fixture.runLoopUntil(4 * TICK);
    EXPECT_EQ(fixture.probe.requestCount, 2);
    EXPECT_EQ(notice(), "none");
}

TEST_F(AppRootProbeTest, LostAndFoundNetwork)
{
    fixture.probe.outcome = Outcome::Fail;
    fixture.probe.latencyMs = 300;
    fixture.runLoopUntil(TICK + 300);
    EXPECT_EQ(notice(), "active");

    // The network comes back at 7 s: the notice stays until the next request, sent at 15 s, succeeds.
    fixture.runLoopUntil(7000);
    fixture.probe.outcome = Outcome::Ok;
    fixture.runLoopUntil(3 * TICK + 299);
    EXPECT_EQ(notice(), "active");
    fixture.runLoopUntil(3 * TICK + 300);
    EXPECT_EQ(notice(), "none");

    // Lost again: the next counted failure shows it once more; a success keeps it hidden meanwhile.
    fixture.probe.outcome = Outcome::Fail;
    fixture.runLoopUntil(5 * TICK + 300);
    EXPECT_EQ(notice(), "active");
}

TEST_F(AppRootProbeTest, ProbeGoesOnOnTheMainScreen)
{
    fixture.runtime.runFrames(90);
    fixture.tapOn(*app->child("playButton"));
    ASSERT_EQ(app->currentFrame(), 2);
    fixture.probe.outcome = Outcome::Fail;
    fixture.runLoopUntil(3 * TICK);
    EXPECT_EQ(notice(), "active");
}
