// Timers as self-rescheduling events of the current loop.
#include "runtime/Timer.h"

#include "runtime/HandlerGuard.h"

#include <algorithm>

namespace kb {

std::shared_ptr<Timer> Timer::createRepeating(std::int64_t intervalMs, std::function<void()> onTimeout)
{
    std::shared_ptr<Timer> timer(new Timer(intervalMs, false));
    timer->onTimeout = std::move(onTimeout);
    return timer;
}

std::shared_ptr<Timer> Timer::createSingleShot(std::int64_t intervalMs, std::function<void()> onTimeout)
{
    std::shared_ptr<Timer> timer(new Timer(intervalMs, true));
    timer->onTimeout = std::move(onTimeout);
    return timer;
}

Timer::~Timer()
{
    if (m_active && EventLoop::hasCurrent())
        EventLoop::current().cancel(m_event);
}

void Timer::start()
{
    stop();
    m_active = true;
    m_count = 0;
    scheduleNext(EventLoop::current().nowMs() + std::max<std::int64_t>(m_intervalMs, 0));
}

void Timer::stop()
{
    if (!m_active)
        return;
    m_active = false;
    EventLoop::current().cancel(m_event);
    m_event = 0;
}

void Timer::scheduleNext(std::int64_t dueMs)
{
    m_dueMs = dueMs;
    std::weak_ptr<Timer> weak = weak_from_this();
    m_event = EventLoop::current().schedule(dueMs, [weak] {
        if (auto timer = weak.lock())
            timer->fire();
    });
}

void Timer::fire()
{
    if (!m_active)
        return;
    ++m_count;
    if (m_singleShot) {
        m_active = false;
        m_event = 0;
    } else {
        // NOTE: an interval of 0 would spin the loop at one moment forever; one millisecond is the floor.
        scheduleNext(m_dueMs + std::max<std::int64_t>(m_intervalMs, 1));
    }
    // Keep this timer alive while its handler runs, even if the handler drops the last reference.
    auto self = shared_from_this();
    if (onTimeout)
        guardHandler(onTimeout);
}

} // namespace kb
