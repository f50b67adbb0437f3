// The process-wide sound state and the operations over it.
#include "sound/SoundManager.h"

#include "sound/AutoLoadQueue.h"
#include "sound/ManagedSound.h"
#include "sound/SoundCache.h"
#include "sound/SoundDiagnostics.h"
#include "sound/SoundFactory.h"
#include "sound/SoundLoader.h"

#include "runtime/Mixer.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <memory>

namespace {

// Keeps the process's sound state in one lazily made object and runs the lookups, preload jobs and
// clean-up over it. A lookup tries the pinned table, then the cache, and only then builds a sound,
// which in file mode is returned before its file has loaded. Preload jobs wait in a first-in,
// first-out queue; one at a time becomes active and hands its missing ids to the batch loader,
// whose callbacks fill the cache and finally start the next job. Callbacks may re-enter and clear
// or replace the state, so a job is compared with the active one before work continues.
struct SoundManagerState {
    int mode = SoundManager::MODE_EXTERNAL;
    bool initialised = false;
    SoundCache cache;
    std::map<std::string, PlayableSoundPtr> pinned;
    std::shared_ptr<SoundLoader> loader;
    std::shared_ptr<AutoLoadQueue> autoLoad = AutoLoadQueue::create();
    std::map<std::string, std::string> groups;
    std::map<std::string, std::string> exts;
    std::deque<std::shared_ptr<PreloadJob>> jobs;
    std::shared_ptr<PreloadJob> activeJob;
    CompletionNotifier notifier;
};

} // namespace

// Holds the pointer itself, so reset() can look for a state without making one and can swap in a
// new one.
static std::unique_ptr<SoundManagerState>& stateSlot()
{
    static std::unique_ptr<SoundManagerState> s_state;
    return s_state;
}

// Makes the state on first use. The reference dies with reset(), so code that has run a callback
// should call state() again instead of using an earlier reference.
static SoundManagerState& state()
{
    auto& slot = stateSlot();
    if (!slot)
        slot = std::make_unique<SoundManagerState>();
    return *slot;
}

static const char* modeName(int mode) { return mode == SoundManager::MODE_LIBRARY ? "MODE_LIBRARY" : "MODE_EXTERNAL"; }

// The size test comes first because std::equal reads as many characters from `right` as `left`
// has. The casts matter too: std::tolower is undefined for a negative char.
static bool equalsIgnoringCase(const std::string& left, const std::string& right)
{
    return left.size() == right.size() && std::equal(left.begin(), left.end(), right.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// Built from the mode at the time of the call, so initialize() must set the mode first and then
// replace the loader's strategy. Extensions are looked up through the callback.
static LoadFn strategyForCurrentMode()
{
    return SoundFactory::makeLoadStrategy(state().mode, [](const std::string& id) { return SoundManager::rememberedExt(id); });
}

static SoundLoader& ensureLoader()
{
    auto& current = state();
    if (!current.loader) {
        current.loader = SoundLoader::create();
        current.loader->loadFn = strategyForCurrentMode();
    }
    return *current.loader;
}

// An empty extension leaves the remembered one alone: get("a", "ogg") followed by get("a") still
// finds "ogg".
static void rememberExt(const std::string& id, const std::string& ext)
{
    if (!ext.empty())
        state().exts[id] = ext;
}

// Puts `sound` in the cache under `group`; the evicted ids leave the group table.
static void cacheSound(const std::string& id, const PlayableSoundPtr& sound, const std::string& group)
{
    auto& current = state();
    for (auto& evicted : current.cache.put(id, sound))
        current.groups.erase(evicted);
    // The group is written only if the cache really holds the id, so the table gains no entry for
    // a sound that was not kept.
    if (current.cache.has(id))
        current.groups[id] = group;
}

// Gives null only for a missing embedded sound in library mode. Callers don't store that null, so
// the next request tries again and writes the trace again.
static PlayableSoundPtr buildSound(const std::string& id)
{
    auto& current = state();
    if (current.mode == SoundManager::MODE_LIBRARY) {
        auto sound = SoundFactory::fromLibrary(id);
        if (!sound)
            SoundDiagnostics::write("[SoundManager] Missing Library symbol: '" + id + "' (no embedded " + id + SoundFactory::CLASS_SUFFIX + ").");
        return sound;
    }
    std::string ext = SoundManager::rememberedExt(id);
    auto sound = SoundFactory::beginExternal(id, ext);
    // Hold the queue: a sound that settles inside enqueue may reach code that replaces it.
    auto queue = current.autoLoad;
    queue->enqueue(sound, SoundFactory::urlFor(id, ext));
    return sound;
}

void SoundManager::initialize(int mode, bool force)
{
    auto& current = state();
    int requested = mode == MODE_LIBRARY ? MODE_LIBRARY : MODE_EXTERNAL;
    if (current.initialised && !force) {
        if (requested != current.mode)
            SoundDiagnostics::write(std::string("[SoundManager] initialize() ignored: already initialized as ") + modeName(current.mode)
                + "; refusing to switch to " + modeName(requested) + ". Pass force=true to override.");
        return;
    }
    // The mode is set before the strategy is made, since strategyForCurrentMode() reads it. A
    // loader made earlier, for instance by setMaxLoading(), is kept and only gets the new
    // strategy.
    current.mode = requested;
    ensureLoader().loadFn = strategyForCurrentMode();
    current.initialised = true;
}

PlayableSoundPtr SoundManager::get(const std::string& id, const std::string& ext)
{
    if (id.empty())
        return nullptr;
    auto& current = state();
    if (auto pinned = current.pinned.find(id); pinned != current.pinned.end())
        return pinned->second;
    if (auto cached = current.cache.get(id))
        return cached;
    // Reached only for an id that is neither pinned nor cached; `ext` has no effect on a sound
    // already held. It must be remembered before buildSound(), which reads it back.
    rememberExt(id, ext);
    auto sound = buildSound(id);
    if (sound)
        cacheSound(id, sound, "");
    return sound;
}

PlayableSoundPtr SoundManager::getPinned(const std::string& id, const std::string& ext)
{
    if (id.empty())
        return nullptr;
    auto& current = state();
    if (auto pinned = current.pinned.find(id); pinned != current.pinned.end())
        return pinned->second;
    if (current.cache.has(id)) {
        // Moves the same sound object from the cache to the pinned table, so holders of the
        // earlier pointer still share it. It is fetched before the removal and loses its group, as
        // groups belong to cached ids.
        auto sound = current.cache.get(id);
        current.cache.remove(id);
        current.groups.erase(id);
        current.pinned[id] = sound;
        return sound;
    }
    rememberExt(id, ext);
    auto sound = buildSound(id);
    // Asks for the state anew because queueing the sound in buildSound() may have run code that
    // replaced it.
    if (sound)
        state().pinned[id] = sound;
    return sound;
}

void SoundManager::stopAll()
{
    // Deferred plays are cancelled first, so none is left to start a sound after the channels have
    // stopped. The mixer is touched only if one exists.
    ManagedSound::cancelAllPendingReplays();
    if (kb::Mixer::hasCurrent())
        kb::Mixer::current().stopAll();
}

static void startNextJobIfIdle();

// Ends the active job and starts the next. The active slot is emptied before the event and
// callback run, so a preload() made from either can start at once; the last call then finds a job
// active and returns.
static void finishJob(std::shared_ptr<PreloadJob> job) // A copy: it may be the active job that it clears.
{
    auto& current = state();
    if (current.activeJob != job)
        return; // Dropped by clear().
    current.activeJob.reset();
    current.notifier.dispatch("complete");
    if (job->onComplete)
        job->onComplete();
    startNextJobIfIdle();
}

// Sends the ids not yet held to the loader and counts the rest as loaded. Items with an empty name
// count as loaded too, and an item already held keeps its present group.
static void runJob(const std::shared_ptr<PreloadJob>& job)
{
    std::vector<std::string> pendingIds;
    for (auto& item : job->list) {
        if (item.name.empty())
            continue;
        rememberExt(item.name, item.ext);
        if (SoundManager::has(item.name))
            continue;
        pendingIds.push_back(item.name);
    }
    job->total = static_cast<int>(job->list.size());
    // With five items, one unnamed and one cached, three ids are pending and the first report is
    // (2, 5).
    job->loaded = job->total - static_cast<int>(pendingIds.size());
    if (job->onProgress)
        job->onProgress(job->loaded, job->total);
    if (state().activeJob != job)
        return; // The report dropped the job (clear, destroy): no batch runs for it.
    if (pendingIds.empty()) {
        finishJob(job);
        return;
    }
    ensureLoader();
    auto loader = state().loader; // Held while the batch starts.
    loader->load(
        std::move(pendingIds),
        [job](const std::string& id, const PlayableSoundPtr& sound) { cacheSound(id, sound, job->group); },
        [job](int completed, int pendingTotal) {
            // Turns the batch's count into the job's: with five items and three pending, the first
            // completed load gives 5 - 3 + 1 = 3.
            job->loaded = job->total - pendingTotal + completed;
            if (job->onProgress)
                job->onProgress(job->loaded, job->total);
        },
        [job] { finishJob(job); });
}

// Starts the oldest waiting job unless one is active. A job with nothing to load finishes inside
// runJob(), which comes back here, so several such jobs can end within one preload() call.
static void startNextJobIfIdle()
{
    auto& current = state();
    if (current.activeJob || current.jobs.empty())
        return;
    // The loader refuses a batch while another runs, so the job stays in the queue instead of
    // being taken out and lost.
    if (ensureLoader().isRunning())
        return;
    auto job = current.jobs.front();
    current.jobs.pop_front();
    // Set before runJob(), which compares the job with this pointer after its first report and
    // would otherwise stop there.
    current.activeJob = job;
    runJob(job);
}

void SoundManager::preload(std::vector<PreloadItem> list, std::function<void()> onComplete,
    std::function<void(int loaded, int total)> onProgress, const std::string& group)
{
    // Only a trace: the job still runs, and since the initialised flag stays false, a later
    // initialize() is still accepted.
    if (!state().initialised)
        SoundDiagnostics::write("[SoundManager] preload before initialize() — defaulting to MODE_EXTERNAL. Call SoundManager.initialize(...) at startup.");
    auto job = std::make_shared<PreloadJob>();
    job->list = std::move(list);
    job->onComplete = std::move(onComplete);
    job->onProgress = std::move(onProgress);
    job->group = group;
    // Queued even when nothing is active. The job may run, and call its callbacks, before
    // preload() returns.
    state().jobs.push_back(std::move(job));
    startNextJobIfIdle();
}

void SoundManager::preloadBackground(std::vector<PreloadItem> list, const std::string& group, std::function<void()> onComplete)
{
    preload(std::move(list), std::move(onComplete), {}, group);
}

bool SoundManager::has(const std::string& id) { return state().pinned.count(id) != 0 || state().cache.has(id); }

// Touches the cached entry only; a pinned sound of the same id stays and get() still returns it.
void SoundManager::remove(const std::string& id)
{
    state().cache.remove(id);
    state().groups.erase(id);
}

void SoundManager::removePinned(const std::string& id) { state().pinned.erase(id); }

void SoundManager::clear()
{
    auto& current = state();
    // The batch is aborted before the active job is dropped. With that pointer empty, a
    // finishJob() still under way for the job returns without an event or callback.
    if (current.loader && current.loader->isRunning())
        current.loader->abort();
    current.autoLoad->clear();
    current.jobs.clear();
    current.activeJob.reset();
    current.cache.clear();
    current.groups.clear();
}

// Removes from the cache every cached id whose group `matches`.
template <typename Matches>
static void removeCachedWhere(Matches matches)
{
    auto& current = state();
    // A copy, because SoundManager::remove() changes the cache while the loop runs.
    std::vector<std::string> ids = current.cache.order();
    for (auto& id : ids) {
        auto group = current.groups.find(id);
        // An id without a group entry is matched as the empty group, the same as a sound cached by
        // get().
        if (matches(group == current.groups.end() ? std::string() : group->second))
            SoundManager::remove(id);
    }
}

// An empty string is a real group here: it removes the sounds cached by get(), while no value
// removes nothing.
void SoundManager::clearGroup(const std::optional<std::string>& group)
{
    if (!group)
        return;
    removeCachedWhere([&](const std::string& idGroup) { return equalsIgnoringCase(idGroup, *group); });
}

void SoundManager::clearOthers(const std::vector<std::string>& keep)
{
    // Keeping {"ui"} spares "UI" but removes sounds cached by get(), whose group is ""; `keep`
    // must contain "" to spare those.
    removeCachedWhere([&](const std::string& idGroup) {
        return std::none_of(keep.begin(), keep.end(), [&](const std::string& kept) { return equalsIgnoringCase(kept, idGroup); });
    });
}

void SoundManager::destroy()
{
    clear();
    auto& current = state();
    current.cache = SoundCache();
    current.pinned.clear();
    // Without a loader, maxLoading() reports the default again; ensureLoader() makes the next one
    // with a strategy for the mode that was kept.
    current.loader.reset();
    current.autoLoad = AutoLoadQueue::create();
    current.groups.clear();
    current.exts.clear();
}

void SoundManager::reset()
{
    // Looks at the slot directly, so no state is made just to be thrown away. The abort keeps
    // loads still under way from reporting to the old jobs.
    if (auto& slot = stateSlot(); slot && slot->loader)
        slot->loader->abort();
    stateSlot() = std::make_unique<SoundManagerState>();
    ManagedSound::resetSharedState();
}

int SoundManager::currentMode() { return state().mode; }
bool SoundManager::isInitialized() { return state().initialised; }

double SoundManager::progress()
{
    auto& job = state().activeJob;
    if (!job || job->total <= 0)
        return 1;
    return static_cast<double>(job->loaded) / job->total;
}

int SoundManager::pendingJobs() { return static_cast<int>(state().jobs.size()); }
int SoundManager::cachedCount() { return state().cache.size(); }
int SoundManager::pinnedCount() { return static_cast<int>(state().pinned.size()); }
// Reads the default when there is no loader, so that asking for the limit does not create one.
int SoundManager::maxLoading() { return state().loader ? state().loader->maxLoading() : SoundLoader::DEFAULT_MAX_LOADING; }

void SoundManager::setMaxLoading(int maxLoading)
{
    // Makes the loader if needed, so a limit set before the first preload is kept for it.
    ensureLoader().setMaxLoading(maxLoading);
    auto queue = state().autoLoad;
    queue->setMaxLoading(maxLoading);
}

int SoundManager::maxCache() { return state().cache.maxCache(); }

void SoundManager::setMaxCache(int maxCache)
{
    auto& current = state();
    for (auto& evicted : current.cache.setMaxCache(maxCache))
        current.groups.erase(evicted);
}

CompletionNotifier& SoundManager::onComplete() { return state().notifier; }

static std::string label(const char* name) // Padded to 12 characters, then ": ".
{
    std::string text(name);
    // std::max keeps a longer name whole, as resize() would cut it. "Mode" gets eight spaces
    // before the colon.
    text.resize(std::max<std::size_t>(text.size(), 12), ' ');
    return text + ": ";
}

std::string SoundManager::snapshot()
{
    auto& current = state();
    // Counts the batch loader's loads only; those of the auto-load queue have their own line.
    int loading = current.loader ? current.loader->inFlight() : 0;
    std::string mode = modeName(current.mode);
    if (!current.initialised)
        mode += " (not initialized)";
    std::vector<std::string> lines{
        "===== SOUND =====",
        label("Version") + VERSION,
        label("Mode") + mode,
        label("Cache") + std::to_string(current.cache.size()) + " / " + std::to_string(current.cache.maxCache()),
        label("Pinned") + std::to_string(current.pinned.size()),
        label("Loading") + std::to_string(loading),
        label("Queue") + std::to_string(current.jobs.size()),
        label("AutoLoad") + std::to_string(current.autoLoad->inFlight()) + " loading, " + std::to_string(current.autoLoad->queued()) + " queued",
        label("MaxLoading") + std::to_string(maxLoading()),
        "=================",
    };
    std::string text;
    for (std::size_t index = 0; index < lines.size(); ++index)
        text += (index ? "\n" : "") + lines[index];
    return text;
}

void SoundManager::dump()
{
    std::string text = snapshot();
    std::size_t begin = 0;
    for (;;) {
        std::size_t end = text.find('\n', begin);
        // Cuts the text at each newline. The last line has none, so `end` is npos and the rest of
        // the text is written before returning.
        SoundDiagnostics::write("[SoundManager] " + text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos)
            return;
        begin = end + 1;
    }
}

// Tells "no entry" (no value) from "cached without a group" (an empty string). A pinned id
// normally has no entry, since getPinned() erases it.
std::optional<std::string> SoundManager::groupOf(const std::string& id)
{
    auto found = state().groups.find(id);
    if (found == state().groups.end())
        return std::nullopt;
    return found->second;
}

std::string SoundManager::rememberedExt(const std::string& id)
{
    auto found = state().exts.find(id);
    return found == state().exts.end() ? std::string() : found->second;
}

const SoundCache& SoundManager::cache() { return state().cache; }
const AutoLoadQueue& SoundManager::autoLoadQueue() { return *state().autoLoad; }

PlayableSoundPtr commonSound(const std::string& id, const std::string& ext) { return SoundManager::get(id, ext); }
PlayableSoundPtr commonSoundNeo(const std::string& id, const std::string& ext) { return SoundManager::getPinned(id, ext); }
