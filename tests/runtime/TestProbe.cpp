// The probe: the libcurl GET against a local server, cancellation by a new send, the scripted headless
// probe, the configured address and which probe is current.
#include "runtime/Probe.h"

#include "runtime/EventLoop.h"
#include "tests/support/TinyHttpServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using namespace kb;
using test::TinyHttpServer;

namespace {

// Runs the real-clock loop until `done` holds or `timeoutMs` passes; false on time-out.
template <typename Condition>
bool pumpUntil(EventLoop& loop, Condition done, std::int64_t timeoutMs)
{
    std::int64_t deadline = loop.nowMs() + timeoutMs;
    // The condition is tested before the time, so one that already holds gives true even with no
    // time left. One that never holds, as some tests pass, turns this into a pause of `timeoutMs`
    // in which the loop keeps running.
    while (!done()) {
        std::int64_t left = deadline - loop.nowMs();
        if (left <= 0)
            return false;
        // Waiting in slices of at most 20 ms lets `done` be tested again even if nothing is
        // posted. With 50 ms left the waits are up to 20, 20 and 10 ms.
        loop.waitForPost(std::min<std::int64_t>(left, 20));
        loop.runDueNow();
    }
    return true;
}

// The loop belongs to the fixture and not to the test body, so it is still there when the probes,
// locals of the body, are destroyed.
class CurlProbeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // No proxy from the environment may see these requests: they go to 127.0.0.1 and nowhere else.
        for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            ::unsetenv(name);
        ::setenv("no_proxy", "*", 1);
        ::setenv("NO_PROXY", "*", 1);
    }

    // Sends once and pumps until the result comes; nullopt when none came within `timeoutMs`.
    std::optional<bool> sendAndWait(Probe& probe, std::int64_t timeoutMs)
    {
        std::optional<bool> result;
        probe.send([&](bool ok) { result = ok; });
        EXPECT_FALSE(result.has_value()) << "a result never runs inside send()";
        pumpUntil(m_loop, [&] { return result.has_value(); }, timeoutMs);
        // An optional compared with a bool is equal only if it holds that value. A missing result
        // is therefore not taken for false, and the tests tell failure from silence.
        return result;
    }

    EventLoop m_loop{EventLoop::ClockKind::Real};
};

} // namespace

TEST_F(CurlProbeTest, AnswersBelow400AreSuccessAndTheRestFailure)
{
    struct Row {
        int status;
        bool expectedOk;
    };
    const Row rows[] = {
        {200, true},  {204, true},  {302, true}, // A redirect is an answer: it is not followed.
        {399, true},  {400, false}, {404, false}, {500, false}, {503, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status);
        TinyHttpServer server({row.status});
        ASSERT_TRUE(server.isValid());
        auto probe = makeCurlProbe(server.url(), 3000);
        // The pump waits longer than the probe's own 3000 ms, so a time-out would show as false
        // and not as a missing result.
        EXPECT_EQ(sendAndWait(*probe, 5000), row.expectedOk);
        // A second connection would mean that the redirect was followed or the request repeated.
        EXPECT_EQ(server.connectionCount(), 1);
    }
}

TEST_F(CurlProbeTest, ARefusedConnectionIsFailure)
{
    int port = 0;
    {
        // The server lives only inside the braces. It lends the test a port number on which it no
        // longer listens when the probe connects.
        TinyHttpServer closed({200});
        ASSERT_TRUE(closed.isValid());
        port = closed.port();
    }
    auto probe = makeCurlProbe("http://127.0.0.1:" + std::to_string(port) + "/", 3000);
    EXPECT_EQ(sendAndWait(*probe, 5000), false);
}

TEST_F(CurlProbeTest, AServerThatNeverAnswersTimesOutAsFailure)
{
    TinyHttpServer server({TinyHttpServer::NEVER_ANSWER});
    ASSERT_TRUE(server.isValid());
    auto probe = makeCurlProbe(server.url(), 300);
    std::int64_t sentAt = m_loop.nowMs();
    EXPECT_EQ(sendAndWait(*probe, 5000), false);
    EXPECT_GE(m_loop.nowMs() - sentAt, 250) << "failure came from the time-out, not from the connection";
}

TEST_F(CurlProbeTest, ANewSendCancelsTheOneInFlight)
{
    TinyHttpServer server({TinyHttpServer::NEVER_ANSWER, 200});
    ASSERT_TRUE(server.isValid());
    auto probe = makeCurlProbe(server.url(), 1500);
    int firstResults = 0;
    std::optional<bool> second;
    // Kept so that the last pump ends 1800 ms after the first send however long the steps between
    // take: 300 ms past the first request's time-out of 1500.
    std::int64_t sentAt = m_loop.nowMs();
    probe->send([&](bool) { ++firstResults; });
    // The first request has to reach the server before the second send, or there would be no open
    // connection to see aborted.
    ASSERT_TRUE(TinyHttpServer::waitFor([&] { return server.connectionCount() == 1; }, 3000));

    probe->send([&](bool ok) { second = ok; });
    ASSERT_TRUE(pumpUntil(m_loop, [&] { return second.has_value(); }, 5000));
    EXPECT_TRUE(*second);
    EXPECT_TRUE(TinyHttpServer::waitFor([&] { return server.closedByClientCount() == 1; }, 500))
        << "the cancelled transfer is aborted at once, long before its time-out";

    // Past the first request's time-out: its result still never comes.
    pumpUntil(m_loop, [] { return false; }, sentAt + 1800 - m_loop.nowMs());
    EXPECT_EQ(firstResults, 0);
}

TEST_F(CurlProbeTest, CancelAndDestructionDropTheRequestInFlight)
{
    TinyHttpServer server({TinyHttpServer::NEVER_ANSWER});
    ASSERT_TRUE(server.isValid());
    int results = 0;
    auto cancelled = makeCurlProbe(server.url(), 400);
    cancelled->send([&](bool) { ++results; });
    auto destroyed = makeCurlProbe(server.url(), 400);
    destroyed->send([&](bool) { ++results; });
    ASSERT_TRUE(TinyHttpServer::waitFor([&] { return server.connectionCount() == 2; }, 3000));
    cancelled->cancel();
    destroyed.reset();
    EXPECT_TRUE(TinyHttpServer::waitFor([&] { return server.closedByClientCount() == 2; }, 500));
    // 600 ms goes past the 400 ms time-out, so a failure still reported for a dropped request
    // would be counted.
    pumpUntil(m_loop, [] { return false; }, 600);
    EXPECT_EQ(results, 0);
}

TEST_F(CurlProbeTest, AnEmptyAddressSendsAndDeliversNothing)
{
    auto probe = makeCurlProbe("", 300);
    bool delivered = false;
    probe->send([&](bool) { delivered = true; });
    EXPECT_EQ(m_loop.pendingCount(), 0u);
    pumpUntil(m_loop, [] { return false; }, 100);
    EXPECT_FALSE(delivered);
}

TEST(ScriptedProbe, EachRequestEndsAsTheScriptSaidWhenItWasSent)
{
    struct Row {
        const char* name;
        ScriptedProbe::Outcome outcome;
        std::optional<bool> expected;
    };
    const Row rows[] = {
        {"ok", ScriptedProbe::Outcome::Ok, true},
        {"fail", ScriptedProbe::Outcome::Fail, false},
        {"silent", ScriptedProbe::Outcome::Silent, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EventLoop loop(EventLoop::ClockKind::Virtual);
        // Starting at 70 ms makes the delivery time tell something: it has to equal the time of
        // the send, not 0.
        loop.runUntil(70);
        ScriptedProbe probe;
        probe.setOutcome(row.outcome);
        std::optional<bool> result;
        std::int64_t resultAt = -1;
        probe.send([&](bool ok) {
            result = ok;
            resultAt = loop.nowMs();
        });
        probe.setOutcome(ScriptedProbe::Outcome::Fail); // Too late for the request already sent.
        EXPECT_FALSE(result.has_value()) << "a result never runs inside send()";
        loop.runDueNow();
        EXPECT_EQ(result, row.expected);
        if (row.expected) {
            EXPECT_EQ(resultAt, 70);
        }
        // Running on for nearly a minute gives a late result every chance to appear for the silent
        // row.
        loop.runUntil(60000);
        EXPECT_EQ(result, row.expected);
        EXPECT_EQ(probe.requestCount(), 1);
    }
}

TEST(ScriptedProbe, ANewSendOrCancelDropsTheRequestInFlight)
{
    EventLoop loop(EventLoop::ClockKind::Virtual);
    ScriptedProbe probe;
    probe.setOutcome(ScriptedProbe::Outcome::Ok);
    std::vector<std::string> results;
    probe.send([&](bool) { results.push_back("first"); });
    probe.send([&](bool) { results.push_back("second"); });
    loop.runDueNow();
    EXPECT_EQ(results, std::vector<std::string>{"second"});

    probe.send([&](bool) { results.push_back("cancelled"); });
    probe.cancel();
    {
        // Goes out of scope with its request undelivered, before the loop runs again.
        ScriptedProbe destroyed;
        destroyed.setOutcome(ScriptedProbe::Outcome::Ok);
        destroyed.send([&](bool) { results.push_back("destroyed"); });
    }
    loop.runUntil(1000);
    EXPECT_EQ(results, std::vector<std::string>{"second"});
    // Dropped requests count too: first, second and cancelled make 3, while the fourth belonged to
    // the other probe.
    EXPECT_EQ(probe.requestCount(), 3);
}

TEST(Probe, TheProbeMadeLastIsCurrent)
{
    // Holds only if the tests run before this one in the same process left no probe alive.
    EXPECT_FALSE(Probe::hasCurrent());
    ScriptedProbe first;
    EXPECT_EQ(&Probe::current(), &first);
    {
        auto second = makeCurlProbe("", 100);
        EXPECT_EQ(&Probe::current(), second.get());
    }
    // `first` is still alive here, yet it does not become current again: destroying the later
    // probe leaves none.
    EXPECT_FALSE(Probe::hasCurrent());
}

TEST(Probe, TheEnvironmentOverridesTheBuildTimeAddress)
{
    const char* saved = std::getenv("KELVITBELT_PROBE_URL");
    // Copied because setenv() and unsetenv() may invalidate what getenv() returned. The optional
    // keeps unset apart from set but empty, so the last line can restore either.
    std::optional<std::string> savedValue = saved ? std::optional<std::string>(saved) : std::nullopt;

    ::unsetenv("KELVITBELT_PROBE_URL");
    EXPECT_EQ(configuredProbeUrl(), BUILD_PROBE_URL);
    ::setenv("KELVITBELT_PROBE_URL", "http://127.0.0.1:9/elsewhere", 1);
    EXPECT_EQ(configuredProbeUrl(), "http://127.0.0.1:9/elsewhere");
    ::setenv("KELVITBELT_PROBE_URL", "", 1);
    EXPECT_EQ(configuredProbeUrl(), "") << "set but empty is an empty address: no probing";

    savedValue ? ::setenv("KELVITBELT_PROBE_URL", savedValue->c_str(), 1) : ::unsetenv("KELVITBELT_PROBE_URL");
}
