// Due-time queue with a virtual or wall clock, a thread-safe inbox and a worker pool for background jobs.
#include "runtime/EventLoop.h"

#include "runtime/HandlerGuard.h"

#include <cassert>
#include <chrono>
#include <exception>
#include <new>

namespace kb {

// Runs events in order of due time on one thread and lets worker threads feed results back. The
// queue and its id index belong to the loop's thread and take no lock; m_inboxMutex guards the
// inbox, the job list, the outstanding due times and the stop flag. A background result travels
// from the job list through a worker to the inbox, and draining the inbox turns it into an
// ordinary scheduled event. Under a virtual clock the loop blocks for outstanding results before
// it lets time pass them.
static constexpr int WORKER_THREADS = 4;

static EventLoop*& currentSlot()
{
    static EventLoop* s_current = nullptr;
    return s_current;
}

static std::int64_t wallClockMs()
{
    using namespace std::chrono;
    // The steady clock ignores changes to the system's time of day, so due times never jump; only
    // differences from m_realStart mean anything.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

EventLoop::EventLoop(ClockKind kind) : m_kind(kind), m_realStart(wallClockMs())
{
    currentSlot() = this;
}

EventLoop::~EventLoop()
{
    {
        std::lock_guard lock(m_inboxMutex);
        // Set under the mutex so that a worker between testing its condition and falling asleep
        // cannot miss the signal.
        m_stopping = true;
    }
    m_jobSignal.notify_all();
    // Workers finish the jobs still queued before they exit, so this can block for as long as
    // those take.
    for (auto& worker : m_workers)
        worker.join();
    if (currentSlot() == this)
        currentSlot() = nullptr;
}

EventLoop& EventLoop::current()
{
    assert(currentSlot() && "an EventLoop must exist");
    return *currentSlot();
}

bool EventLoop::hasCurrent() { return currentSlot() != nullptr; }

std::int64_t EventLoop::nowMs() const
{
    if (m_kind == ClockKind::Virtual)
        return m_virtualNow;
    return wallClockMs() - m_realStart;
}

EventId EventLoop::schedule(std::int64_t dueMs, std::function<void()> handler)
{
    // The sequence doubles as the event's id and breaks ties: two events due at 40 run in the
    // order they were scheduled.
    Key key{dueMs, m_nextSequence++};
    m_queue.emplace(key, std::move(handler));
    m_keysById.emplace(key.sequence, key);
    return key.sequence;
}

void EventLoop::cancel(EventId id)
{
    auto found = m_keysById.find(id);
    if (found == m_keysById.end())
        return;
    m_queue.erase(found->second);
    m_keysById.erase(found);
}

void EventLoop::post(std::function<void()> handler)
{
    {
        std::lock_guard lock(m_inboxMutex);
        m_inbox.push_back({std::nullopt, std::move(handler)});
    }
    // Wakes all waiters, since waitForPost() and waitForBackgroundBefore() share this signal with
    // different conditions.
    m_inboxSignal.notify_all();
}

static std::string describeError(std::exception_ptr error)
{
    try {
        // Rethrowing is the way to get at the exception's type; bad_alloc comes first because it
        // is also a std::exception.
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return "out of memory";
    } catch (const std::exception& thrown) {
        return thrown.what();
    } catch (...) {
        return "unknown error";
    }
}

void EventLoop::runInBackground(std::function<Continuation()> job, JobFailure onFailure, std::int64_t latencyMs)
{
    assert(onFailure && "every background job needs a failure path");
    // Fixed at the call, not when the job ends: called at 1000 with a latency of 50, the result is
    // due at 1050 however long the work takes.
    std::int64_t due = nowMs() + latencyMs;
    std::lock_guard lock(m_inboxMutex);
    if (m_workers.empty()) {
        for (int index = 0; index < WORKER_THREADS; ++index)
            m_workers.emplace_back([this] { workerMain(); });
    }
    // The iterator stays valid while other entries come and go, and erasing by it removes this
    // job's entry alone when several share a due time.
    auto dueIterator = m_backgroundDue.insert(due);
    m_jobs.push_back([this, job = std::move(job), onFailure = std::move(onFailure), due, dueIterator]() mutable {
        Continuation continuation;
        try {
            continuation = job();
        } catch (...) {
            // The text is taken here, on the worker; the failure path itself runs on the main thread.
            continuation = [onFailure = std::move(onFailure), error = describeError(std::current_exception())] { onFailure(error); };
        }
        // What the job and its failure path hold (a sound, say) goes before the result is published: once the
        // main thread runs the continuation, nothing of the job may still be alive on this worker.
        job = nullptr;
        onFailure = nullptr;
        {
            std::lock_guard lock(m_inboxMutex);
            m_inbox.push_back({due, std::move(continuation)});
            // Done under the same lock as the push, so the loop never sees the due time gone while
            // the result is still missing from the inbox.
            m_backgroundDue.erase(dueIterator);
        }
        m_inboxSignal.notify_all();
    });
    m_jobSignal.notify_one();
}

void EventLoop::workerMain()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_inboxMutex);
            m_jobSignal.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping && m_jobs.empty())
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        job();
    }
}

void EventLoop::drainInbox()
{
    std::vector<Posted> posted;
    {
        std::lock_guard lock(m_inboxMutex);
        // Takes the whole batch at once, so posting threads are not held up while it is scheduled.
        posted.swap(m_inbox);
    }
    for (auto& item : posted) {
        // A job may return an empty continuation; there is then nothing to run.
        if (!item.handler)
            continue;
        // A background result due earlier than now (a real clock moved on meanwhile) runs now.
        std::int64_t due = item.due ? std::max(*item.due, nowMs()) : nowMs();
        schedule(due, std::move(item.handler));
    }
}

void EventLoop::waitForBackgroundBefore(std::int64_t limitMs)
{
    if (m_kind != ClockKind::Virtual)
        return;
    std::unique_lock lock(m_inboxMutex);
    m_inboxSignal.wait(lock, [&] { return m_backgroundDue.empty() || *m_backgroundDue.begin() > limitMs; });
}

void EventLoop::runUntil(std::int64_t limitMs)
{
    for (;;) {
        // NOTE: wait before looking at the queue, so a background result due inside the limit is never
        // overtaken by a later timer.
        if (m_kind == ClockKind::Virtual) {
            // With a limit of 100 and a timer at 40 the horizon is 40: a job due at 30 is waited
            // for, one due at 60 is left for a later round.
            std::int64_t horizon = m_queue.empty() ? limitMs : std::min(limitMs, m_queue.begin()->first.due);
            waitForBackgroundBefore(horizon);
        }
        drainInbox();
        if (m_queue.empty() || m_queue.begin()->first.due > limitMs)
            break;
        auto first = m_queue.begin();
        Key key = first->first;
        auto handler = std::move(first->second);
        // Removed from both maps before it runs, so the handler can schedule or cancel freely, and
        // cancelling its own id does nothing.
        m_queue.erase(first);
        m_keysById.erase(key.sequence);
        // An event scheduled in the past runs without turning the clock back.
        if (m_kind == ClockKind::Virtual && key.due > m_virtualNow)
            m_virtualNow = key.due;
        guardHandler(handler);
    }
    if (m_kind == ClockKind::Virtual && limitMs > m_virtualNow)
        m_virtualNow = limitMs;
}

std::optional<std::int64_t> EventLoop::nextDueMs()
{
    drainInbox();
    std::optional<std::int64_t> next;
    if (!m_queue.empty())
        next = m_queue.begin()->first.due;
    std::lock_guard lock(m_inboxMutex);
    // A job still running counts too: with a timer at 50 and a result due at 20, the answer is 20.
    if (!m_backgroundDue.empty() && (!next || *m_backgroundDue.begin() < *next))
        next = *m_backgroundDue.begin();
    return next;
}

void EventLoop::waitForPost(std::int64_t timeoutMs)
{
    std::unique_lock lock(m_inboxMutex);
    // Testing the inbox makes a post that arrived before the wait return at once.
    m_inboxSignal.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !m_inbox.empty(); });
}

std::size_t EventLoop::pendingCount()
{
    // Counts posted work as well, but not jobs whose result has yet to reach the inbox.
    drainInbox();
    return m_queue.size();
}

EventId setTimeout(std::int64_t delayMs, std::function<void()> handler)
{
    return EventLoop::current().scheduleAfter(delayMs, std::move(handler));
}

void clearTimeout(EventId id) { EventLoop::current().cancel(id); }

} // namespace kb
