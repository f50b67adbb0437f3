// The batch loader behind preload jobs: one batch of ids at a time, at most `maxLoading` loads in flight.
#pragma once

#include "sound/Forward.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Called once when one id's load has ended: a sound, or none and an error text (none: "unknown error").
using LoadDone = std::function<void(PlayableSoundPtr sound, std::optional<std::string> error)>;
/// A load strategy: begins the load of `id` and calls `done` once, at once or later.
using LoadFn = std::function<void(const std::string& id, LoadDone done)>;

/// Loads a batch through `loadFn`. A pump starts at most `maxLoading` ids and never runs inside itself; when
/// every load of a pump ended at once (embedded loads do) and ids are left, the next pump runs 1 ms later.
/// Each load carries its batch, so the ends of an aborted batch's loads change nothing in a later one; a
/// loader that is gone ignores them too. Main thread only.
class SoundLoader : public std::enable_shared_from_this<SoundLoader> {
public:
    static constexpr int DEFAULT_MAX_LOADING = 3;

    using OnLoaded = std::function<void(const std::string& id, const PlayableSoundPtr& sound)>;
    using OnProgress = std::function<void(int completed, int total)>;
    using OnComplete = std::function<void()>;

    static std::shared_ptr<SoundLoader> create();

    /// Starts a batch. Refused with a trace while a batch runs ("[SoundLoader] load ignored: a batch is already
    /// running.") or without a strategy ("[SoundLoader] load ignored: no loadFn set."). An empty batch reports
    /// progress (0, 0) and completes at once.
    void load(std::vector<std::string> ids, OnLoaded onLoaded = {}, OnProgress onProgress = {}, OnComplete onComplete = {});
    /// Drops the ids left and the callbacks without calling any; loads already begun run on, ignored.
    void abort();

    bool isRunning() const { return m_running; }
    int inFlight() const { return m_inFlight; }
    int total() const { return m_total; }
    int completed() const { return m_completed; }
    int maxLoading() const { return m_maxLoading; }
    /// Below 1 becomes 1.
    void setMaxLoading(int maxLoading);

    LoadFn loadFn;

private:
    SoundLoader() = default;
    void pump();
    void loadEnded(std::uint64_t batch, const std::string& id, const PlayableSoundPtr& sound, const std::optional<std::string>& error);
    void finish();

    int m_maxLoading = DEFAULT_MAX_LOADING;
    std::deque<std::string> m_ids;
    int m_inFlight = 0;
    int m_total = 0;
    int m_completed = 0;
    bool m_running = false;
    bool m_pumping = false;
    std::uint64_t m_batch = 0;
    OnLoaded m_onLoaded;
    OnProgress m_onProgress;
    OnComplete m_onComplete;
};
