// Starts queued loads as the in-flight count allows.
#include "sound/AutoLoadQueue.h"

#include "sound/ManagedSound.h"

#include <algorithm>

// Loads sounds a few at a time: enqueue gives a sound its settle handler and puts it in line, and
// each settling lowers the shared in-flight count and starts the next in line.
std::shared_ptr<AutoLoadQueue> AutoLoadQueue::create() { return std::shared_ptr<AutoLoadQueue>(new AutoLoadQueue()); }

void AutoLoadQueue::enqueue(const ManagedSoundPtr& sound, const std::string& url)
{
    if (!sound || url.empty())
        return;
    // Weak, so that a sound waiting to settle does not keep the queue alive.
    std::weak_ptr<AutoLoadQueue> weakSelf = weak_from_this();
    sound->prepare(url, [weakSelf](const ManagedSoundPtr&) {
        if (auto self = weakSelf.lock())
            self->soundSettled();
    });
    m_waiting.push_back(sound);
    startWhatMayStart();
}

void AutoLoadQueue::setMaxLoading(int maxLoading)
{
    m_maxLoading = std::max(maxLoading, 1);
    startWhatMayStart();
}

void AutoLoadQueue::startWhatMayStart()
{
    while (m_inFlight < m_maxLoading && !m_waiting.empty()) {
        ManagedSoundPtr sound = std::move(m_waiting.front());
        m_waiting.pop_front();
        if (sound->isSettled())
            continue;
        // Counted before the call, because a load that fails to start settles inside beginLoad and
        // re-enters this loop through soundSettled.
        ++m_inFlight;
        sound->beginLoad();
    }
}

void AutoLoadQueue::soundSettled()
{
    m_inFlight = std::max(m_inFlight - 1, 0);
    startWhatMayStart();
}
