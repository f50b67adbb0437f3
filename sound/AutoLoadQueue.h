// The throttle of on-demand file loads: at most `maxLoading` begun by the queue at a time.
#pragma once

#include "sound/Forward.h"

#include <deque>
#include <memory>
#include <string>

/// Sounds handed out by get and getPinned wait here, first in first out, until fewer than `maxLoading` loads
/// are counted in flight. Each prepared sound's settle handler lowers the count (not below 0), also for a
/// sound whose load a play began before the queue reached it; the queue later drops such a settled sound
/// without counting it. Held through a shared pointer: a sound that settles after the queue is gone changes
/// nothing.
class AutoLoadQueue : public std::enable_shared_from_this<AutoLoadQueue> {
public:
    static constexpr int DEFAULT_MAX_LOADING = 3;

    static std::shared_ptr<AutoLoadQueue> create();

    /// Prepares `sound` with `url` and the queue's settle handler, queues it and starts what may start. A null
    /// sound or an empty url does nothing.
    void enqueue(const ManagedSoundPtr& sound, const std::string& url);
    int maxLoading() const { return m_maxLoading; }
    /// Below 1 becomes 1; then starts what may start.
    void setMaxLoading(int maxLoading);
    int inFlight() const { return m_inFlight; }
    int queued() const { return static_cast<int>(m_waiting.size()); }
    /// Empties the waiting list only; a sound dropped from it loads when it is first played.
    void clear() { m_waiting.clear(); }

private:
    AutoLoadQueue() = default;
    void startWhatMayStart();
    void soundSettled();

    int m_maxLoading = DEFAULT_MAX_LOADING;
    int m_inFlight = 0;
    std::deque<ManagedSoundPtr> m_waiting;
};
