// The sound library's process-wide facade: modes, pinned table, cache, load queue, preload jobs, global stop.
#pragma once

#include "sound/CompletionNotifier.h"
#include "sound/Forward.h"
#include "sound/PreloadJob.h"

#include <optional>
#include <string>
#include <vector>

/// Turns sound ids into playable sounds. File mode (the default): a new id gives at once a ManagedSound of
/// "assets/sound/<id>.mp3", queued on the auto-load queue; embedded mode: the embedded sound "<id>Class".
/// Unpinned sounds sit in an LRU cache (50); pinned ones are kept for the run. All members are static; the
/// state is the process's one (with the registry of deferred plays of ManagedSound), and `reset` gives tests
/// a fresh one. Main thread only.
class SoundManager {
public:
    static constexpr const char* VERSION = "1.1.1";
    static constexpr int MODE_LIBRARY = 0;
    static constexpr int MODE_EXTERNAL = 1;
    static constexpr int DEFAULT_MAX_LOADING = 3;

    SoundManager() = delete;

    /// Sets the mode once (any value but MODE_LIBRARY means MODE_EXTERNAL); later calls are refused (traced
    /// when they ask for another mode) unless `force`.
    static void initialize(int mode, bool force = false);
    /// The cached sound of `id` (made, cached and queued when new); a pinned one first; none for "".
    static PlayableSoundPtr get(const std::string& id, const std::string& ext = "");
    /// The pinned sound of `id`; a cached one moves to the pinned table; none for "".
    static PlayableSoundPtr getPinned(const std::string& id, const std::string& ext = "");
    /// The global stop: cancels every deferred play, then stops every channel through the mixer.
    static void stopAll();

    static void preload(std::vector<PreloadItem> list, std::function<void()> onComplete = {},
        std::function<void(int loaded, int total)> onProgress = {}, const std::string& group = "");
    static void preloadBackground(std::vector<PreloadItem> list, const std::string& group = "", std::function<void()> onComplete = {});

    static bool has(const std::string& id);
    static void remove(const std::string& id);
    static void removePinned(const std::string& id);
    /// Aborts the batch, empties the waiting auto-loads, drops the preload jobs (no callbacks, no event), empties
    /// the cache and group table. Pinned sounds, remembered extensions and the mode stay.
    static void clear();
    /// Removes from the cache every id of `group`, ignoring case; none does nothing.
    static void clearGroup(const std::optional<std::string>& group);
    /// Removes from the cache every id whose group is not in `keep`, ignoring case; empty: every cached id.
    static void clearOthers(const std::vector<std::string>& keep);
    /// clear(), then new tables, queue and cache; no batch loader until the next use. Keeps the mode and the
    /// initialised flag.
    static void destroy();
    /// Back to the state of a new process (mode, initialised flag, every table, the registry of deferred plays
    /// and ManagedSound::replayWindowMs), for tests.
    static void reset();

    static int currentMode();
    static bool isLibraryMode() { return currentMode() == MODE_LIBRARY; }
    static bool isExternalMode() { return currentMode() == MODE_EXTERNAL; }
    static bool isInitialized();
    /// loaded / total of the active job; 1 with no active job or a total of 0 or less.
    static double progress();
    static int pendingJobs();
    static int cachedCount();
    static int pinnedCount();
    static int maxLoading();
    /// Sets the limit of the batch loader and of the auto-load queue (below 1: 1).
    static void setMaxLoading(int maxLoading);
    static int maxCache();
    /// Below 1 is ignored; a lower limit evicts at once, with the evicted ids' group entries.
    static void setMaxCache(int maxCache);
    /// Sends "complete" each time a preload job ends.
    static CompletionNotifier& onComplete();

    /// Ten lines: version, mode, cache, pinned, loading, jobs, auto-load and limit.
    static std::string snapshot();
    /// Writes each line of snapshot() to the diagnostic output, prefixed "[SoundManager] ".
    static void dump();

    /// The group of a cached id ("" for get), if any.
    static std::optional<std::string> groupOf(const std::string& id);
    /// The extension remembered for `id`, or "".
    static std::string rememberedExt(const std::string& id);
    static const SoundCache& cache();
    static const AutoLoadQueue& autoLoadQueue();
};

/// The app's cached sounds: SoundManager::get.
PlayableSoundPtr commonSound(const std::string& id, const std::string& ext = "");
/// The app's pinned sounds: SoundManager::getPinned.
PlayableSoundPtr commonSoundNeo(const std::string& id, const std::string& ext = "");
