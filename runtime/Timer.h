// Repeating timers and one-shot timeouts on the current event loop, at millisecond resolution.
#pragma once

#include "runtime/EventLoop.h"

#include <functional>
#include <memory>

namespace kb {

/// A timer that runs `onTimeout` every `intervalMs` (repeating) or once (single shot) after `start()`.
/// The loop holds only a weak reference: a timer that nobody holds any more is stopped, never fires again.
/// A repeating timer keeps its cadence: each tick is due one interval after the previous one was due.
class Timer : public std::enable_shared_from_this<Timer> {
public:
    static std::shared_ptr<Timer> createRepeating(std::int64_t intervalMs, std::function<void()> onTimeout = {});
    static std::shared_ptr<Timer> createSingleShot(std::int64_t intervalMs, std::function<void()> onTimeout = {});
    ~Timer();

    /// Starts (or restarts) counting from now.
    void start();
    /// Stops; a stopped timer never fires until started again. Stopping a stopped timer does nothing.
    void stop();
    bool isActive() const { return m_active; }
    bool isSingleShot() const { return m_singleShot; }
    std::int64_t interval() const { return m_intervalMs; }
    void setInterval(std::int64_t intervalMs) { m_intervalMs = intervalMs; }
    /// Ticks fired since the last start.
    int currentCount() const { return m_count; }

    std::function<void()> onTimeout;

private:
    Timer(std::int64_t intervalMs, bool singleShot) : m_intervalMs(intervalMs), m_singleShot(singleShot) {}
    void scheduleNext(std::int64_t dueMs);
    void fire();

    std::int64_t m_intervalMs;
    bool m_singleShot;
    bool m_active = false;
    int m_count = 0;
    std::int64_t m_dueMs = 0;
    EventId m_event = 0;
};

} // namespace kb
