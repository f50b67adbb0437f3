// The connectivity probe: one reusable GET request to the configured address, success or failure posted to
// the main loop.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace kb {

/// The probe of the run; the one made last (and not yet destroyed) is current. A new send cancels one still
/// in flight, whose result is then never delivered. Success is an HTTP answer below 400; anything else
/// (refused, no such host, timed out after 5 s, an answer of 400 or more) is failure. An empty address sends
/// nothing and delivers nothing. Results run on the main thread inside the handler boundary, never during
/// send(); destroying a probe cancels its request.
class Probe {
public:
    virtual ~Probe();
    static Probe& current();
    static bool hasCurrent();

    virtual void send(std::function<void(bool ok)> onResult) = 0;
    /// Drops the request in flight, if any: its result is never delivered.
    virtual void cancel() = 0;

protected:
    Probe();
};

/// The address: KELVITBELT_PROBE_URL if set in the environment, else the build-time setting.
std::string configuredProbeUrl();
/// The libcurl probe of the window app (a real-clock loop): the transfer runs on a worker of the current
/// EventLoop, and a cancelled transfer is aborted at once.
std::unique_ptr<Probe> makeCurlProbe(std::string url, long timeoutMs = 5000);

/// The headless probe: sends nothing; each request ends as the script said when it was sent ("probe
/// ok|fail|silent"): ok and fail land on the next turn of the loop at the same virtual time, silent never.
class ScriptedProbe : public Probe {
public:
    enum class Outcome { Ok, Fail, Silent };
    ~ScriptedProbe() override;
    void setOutcome(Outcome outcome) { m_outcome = outcome; }
    Outcome outcome() const { return m_outcome; }
    int requestCount() const { return m_requests; }
    void send(std::function<void(bool ok)> onResult) override;
    void cancel() override;

private:
    Outcome m_outcome = Outcome::Silent;
    int m_requests = 0;
    std::shared_ptr<bool> m_inFlight;
};

} // namespace kb
