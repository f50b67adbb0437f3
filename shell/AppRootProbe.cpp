// AppRoot's connectivity check: one probe request every other 5000 ms tick, counted only inside its window.
#include "shell/AppRoot.h"

#include "runtime/Probe.h"

void AppRoot::setUpProbe()
{
    m_isConnectNetwork = false;
    m_url = kb::configuredProbeUrl();
    // NOTE: the interval is never cleared; it runs on both screens for the whole run.
    std::weak_ptr<kb::Clip> weak = weak_from_this();
    m_probeTimer = kb::Timer::createRepeating(PROBE_INTERVAL_MS, [weak] {
        if (auto self = weak.lock())
            static_cast<AppRoot&>(*self).checkConnection();
    });
    m_probeTimer->start();
}

kb::Probe* AppRoot::urlLoader()
{
    return kb::Probe::hasCurrent() ? &kb::Probe::current() : nullptr;
}

void AppRoot::checkConnection()
{
    if (m_isConnectNetwork) {
        // The window is over: a result that comes now is not looked at.
        m_isConnectNetwork = false;
        return;
    }
    // A new send cancels the request in flight, so only the request of this window can answer.
    std::uint64_t request = ++m_requestNumber;
    std::weak_ptr<kb::Clip> weak = weak_from_this();
    if (kb::Probe* probe = urlLoader()) {
        probe->send([weak, request](bool ok) {
            auto self = std::static_pointer_cast<AppRoot>(weak.lock());
            if (!self || !self->m_isConnectNetwork || self->m_requestNumber != request)
                return;
            if (ok)
                self->onComplete();
            else
                self->onError();
        });
    }
    m_isConnectNetwork = true;
}

void AppRoot::onComplete() { showNetworkNotice("none"); }

void AppRoot::onError() { showNetworkNotice("active"); }

void AppRoot::showNetworkNotice(const char* label)
{
    // A screen without the notice has nothing to show.
    if (kb::Clip::Ptr notice = findChild("areaNetwork"))
        notice->gotoAndStop(label);
}
