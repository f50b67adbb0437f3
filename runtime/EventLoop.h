// The main loop's queue of due events: timers, timeouts and results posted from other threads, run in order of
// due time (ties in order of creation) on the one thread that runs everything the app sees.
#pragma once

#include <condition_variable>
#include <deque>
#include <set>
#include <string>
#include <thread>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace kb {

using EventId = std::uint64_t;

/// The process's event queue. The window app runs it on the wall clock; headless runs and tests run it on a
/// virtual clock that jumps straight to the next due time, so that a script of minutes runs in milliseconds.
///
/// Every handler runs inside guardHandler: an error ends that handler and nothing else. At most one loop is
/// current at a time (`EventLoop::current()`); timers and platform services use the current one.
class EventLoop {
public:
    enum class ClockKind { Virtual, Real };

    explicit EventLoop(ClockKind kind);
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    /// The loop made last and not yet destroyed. Asserts that there is one.
    static EventLoop& current();
    static bool hasCurrent();

    bool isVirtual() const { return m_kind == ClockKind::Virtual; }

    /// Milliseconds since the loop was made: virtual time, or the wall clock.
    std::int64_t nowMs() const;

    /// Runs `handler` on the main thread at `dueMs` (now, if that is past). Main thread only.
    EventId schedule(std::int64_t dueMs, std::function<void()> handler);
    /// Runs `handler` `delayMs` from now. Main thread only.
    EventId scheduleAfter(std::int64_t delayMs, std::function<void()> handler) { return schedule(nowMs() + delayMs, std::move(handler)); }
    /// Drops a scheduled event; an id that already ran or was cancelled does nothing.
    void cancel(EventId id);

    /// Queues `handler` to run on the main thread as soon as possible. Safe from any thread.
    void post(std::function<void()> handler);

    /// What a background job gives back to run on the main thread.
    using Continuation = std::function<void()>;
    /// Told, on the main thread, why a background job failed (the text of what it threw).
    using JobFailure = std::function<void(const std::string& error)>;

    /// Runs `job` on a worker thread; the continuation it returns is then run on the main thread, `latencyMs`
    /// after the moment of the call. When the job throws, `onFailure` runs there in its place with the error's
    /// text, so that every job ends in its caller's success or failure path and none goes silent. On a virtual
    /// clock the loop never moves time past a moment at which such a continuation is still to come, so
    /// background results land at exact, repeatable virtual times.
    void runInBackground(std::function<Continuation()> job, JobFailure onFailure, std::int64_t latencyMs = 0);

    /// Runs, in order, every event due at or before `limitMs`, including those that handlers schedule inside
    /// the limit. A virtual clock moves to each event's due time and ends at `limitMs`; a real clock only runs
    /// what is due by then and does not wait.
    void runUntil(std::int64_t limitMs);

    /// Runs what is due now (posted results included) without moving a virtual clock.
    void runDueNow() { runUntil(nowMs()); }

    /// The due time of the earliest scheduled event, if any (posted work counts as due now).
    std::optional<std::int64_t> nextDueMs();

    /// Blocks until something is posted from another thread or `timeoutMs` passes (real clock only).
    void waitForPost(std::int64_t timeoutMs);

    /// Number of events scheduled and not yet run, for tests.
    std::size_t pendingCount();

private:
    struct Key {
        std::int64_t due;
        std::uint64_t sequence;
        bool operator<(const Key& other) const { return due != other.due ? due < other.due : sequence < other.sequence; }
    };

    void drainInbox();
    void waitForBackgroundBefore(std::int64_t limitMs);

    ClockKind m_kind;
    std::int64_t m_virtualNow = 0;
    std::int64_t m_realStart = 0;
    std::uint64_t m_nextSequence = 1;
    std::map<Key, std::function<void()>> m_queue;
    std::unordered_map<EventId, Key> m_keysById;

    std::mutex m_inboxMutex;
    std::condition_variable m_inboxSignal;
    struct Posted {
        std::optional<std::int64_t> due;
        std::function<void()> handler;
    };
    std::vector<Posted> m_inbox;
    // Background jobs whose continuation has not been posted yet, by the virtual time it is due at.
    std::multiset<std::int64_t> m_backgroundDue;

    // A small pool of worker threads for runInBackground, joined when the loop goes.
    void workerMain();
    std::deque<std::function<void()>> m_jobs;
    std::condition_variable m_jobSignal;
    bool m_stopping = false;
    std::vector<std::thread> m_workers;
};

/// Runs `handler` once, `delayMs` from now, on the current loop (a one-shot timeout nobody needs to hold).
EventId setTimeout(std::int64_t delayMs, std::function<void()> handler);
void clearTimeout(EventId id);

} // namespace kb
