// The scripted probe of headless runs: no traffic, each request ends as the script said when it was sent.
#include "runtime/Probe.h"

#include "runtime/EventLoop.h"

namespace kb {

ScriptedProbe::~ScriptedProbe() { cancel(); }

void ScriptedProbe::send(std::function<void(bool ok)> onResult)
{
    cancel();
    ++m_requests;
    auto inFlight = std::make_shared<bool>(true);
    m_inFlight = inFlight;
    switch (m_outcome) {
    case Outcome::Silent:
        return;
    case Outcome::Ok:
    case Outcome::Fail: {
        bool ok = m_outcome == Outcome::Ok;
        EventLoop::current().scheduleAfter(0, [inFlight, onResult = std::move(onResult), ok] {
            if (!*inFlight)
                return;
            *inFlight = false;
            onResult(ok);
        });
        return;
    }
    }
}

void ScriptedProbe::cancel()
{
    if (m_inFlight)
        *m_inFlight = false;
    m_inFlight.reset();
}

} // namespace kb
