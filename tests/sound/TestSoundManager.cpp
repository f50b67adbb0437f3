// The sound manager: get and getPinned over the pinned table and the cache, modes and initialize, the global
// stop, limits, preload jobs with groups, clear and destroy, and the snapshot.
#include "sound/SoundManager.h"

#include "sound/AutoLoadQueue.h"
#include "sound/EmbeddedSound.h"
#include "sound/ManagedSound.h"
#include "sound/PlayChannel.h"
#include "sound/SoundCache.h"
#include "sound/SoundFactory.h"

#include "SoundTestEnvironment.h"
#include "WAVBuilder.h"

#include <gtest/gtest.h>

using namespace soundtest;

namespace {

// Exercises the static SoundManager through its public calls, with a scripted environment
// supplying the clock, the files, the embedded sounds and the recorded diagnostics. A sound asked
// for by id comes from the pinned table, from the cache or from a new load, and the tests follow
// ids as they move between these places or are dropped. Automatic loads and preload jobs are
// counted separately, and latency is used to hold both in flight while the counts are read.
// Because the manager's state is static, the tests rely on a new environment for a clean start.
class SoundManagerTest : public ::testing::Test {
protected:
    // Takes the sound id and adds the suffix itself, since library mode looks up an id under its
    // name followed by "Class".
    void addEmbedded(const std::string& id, int frames = 441)
    {
        std::string className = id + "Class";
        env.embedded.add(className, std::make_shared<kb::PlatformSound>(std::vector<float>(static_cast<std::size_t>(frames)), 1, className));
    }
    std::string writeWav(const std::string& id)
    {
        // 4410 frames at 44100 Hz last a tenth of a second.
        return env.writeAsset(id + ".wav", simpleWav(1, 1, 44100, 16, pcm16(std::vector<int>(4410, 100))));
    }
    // Gives null for an embedded sound, so it is of use only for sounds handed out in file mode.
    static ManagedSoundPtr managed(const PlayableSoundPtr& sound) { return std::dynamic_pointer_cast<ManagedSound>(sound); }

    SoundTestEnvironment env;
};

} // namespace

TEST_F(SoundManagerTest, EmptyIdsGiveNoneAndQueueNothing)
{
    EXPECT_EQ(commonSound(""), nullptr);
    EXPECT_EQ(commonSoundNeo(""), nullptr);
    EXPECT_EQ(SoundManager::cachedCount(), 0);
    EXPECT_EQ(SoundManager::pinnedCount(), 0);
    EXPECT_EQ(SoundManager::autoLoadQueue().inFlight(), 0);
    EXPECT_EQ(SoundManager::autoLoadQueue().queued(), 0);
}

TEST_F(SoundManagerTest, FileModeHandsOutTheSoundAtOnceAndLoadsItInTheBackground)
{
    auto sound = managed(commonSound("introSound"));
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->pendingUrl(), "assets/sound/introSound.mp3");
    EXPECT_TRUE(sound->isLoading());
    // A second request finds the cached entry, even though its load has not ended, and gives the
    // same object.
    EXPECT_EQ(commonSound("introSound"), sound);
    EXPECT_EQ(SoundManager::cachedCount(), 1);
    // An empty group means cached without a group, while an id that is not cached has no value at
    // all. Later tests depend on that difference.
    EXPECT_EQ(SoundManager::groupOf("introSound"), "");
    env.runFor(10);
    EXPECT_TRUE(sound->isFailed()); // No such file: the sound stays cached and plays nothing.
    EXPECT_EQ(commonSound("introSound"), sound);
    EXPECT_EQ(sound->play(), nullptr);
}

TEST_F(SoundManagerTest, PinnedSoundWinsAndCachedSoundMovesToThePinnedTable)
{
    auto pinned = commonSoundNeo("pinSound");
    // The pinned table is searched first, so this request adds no cache entry for the same id.
    EXPECT_EQ(commonSound("pinSound"), pinned);
    EXPECT_EQ(SoundManager::cachedCount(), 0);
    EXPECT_EQ(SoundManager::pinnedCount(), 1);

    auto cached = commonSound("moveSound");
    EXPECT_EQ(SoundManager::cachedCount(), 1);
    // Pinning a cached id moves the same object across, so holders of the earlier pointer and
    // later callers share one sound. The cache entry and its group record go away together.
    EXPECT_EQ(commonSoundNeo("moveSound"), cached);
    EXPECT_EQ(SoundManager::cachedCount(), 0);
    EXPECT_EQ(SoundManager::pinnedCount(), 2);
    EXPECT_FALSE(SoundManager::groupOf("moveSound").has_value());
    EXPECT_EQ(commonSoundNeo("moveSound"), cached);
    EXPECT_TRUE(SoundManager::has("moveSound"));
    SoundManager::removePinned("moveSound");
    SoundManager::removePinned("neverSound");
    EXPECT_FALSE(SoundManager::has("moveSound"));
}

TEST_F(SoundManagerTest, FiftyFirstIdEvictsTheLeastRecentlyUsedWhichThenLoadsAgain)
{
    // Holding the evicted sound keeps its address in use, so the later comparison of pointers
    // cannot match by chance.
    auto first = commonSound("s0");
    // With s0 this makes 51 ids, one more than the default limit, and s0 is the oldest because
    // nothing asked for it again.
    for (int index = 1; index <= 50; ++index)
        commonSound("s" + std::to_string(index));
    EXPECT_EQ(SoundManager::cachedCount(), 50);
    EXPECT_FALSE(SoundManager::has("s0"));
    EXPECT_FALSE(SoundManager::groupOf("s0").has_value());
    env.runFor(10);
    auto again = managed(commonSound("s0"));
    EXPECT_NE(again, first);
    // The earlier load of s0 already ended in failure, so an unsettled sound here proves that a
    // new load was begun.
    EXPECT_FALSE(again->isSettled());
    EXPECT_EQ(again->pendingUrl(), "assets/sound/s0.mp3");
    EXPECT_FALSE(SoundManager::has("s1")); // s0 came back as the most recent; s1 was the oldest.
}

TEST_F(SoundManagerTest, CacheLimitWritesEvictAtOnceAndBelowOneIsIgnored)
{
    for (int index = 0; index < 50; ++index)
        commonSound("s" + std::to_string(index));
    commonSound("s0"); // The most recent now.
    // Zero is ignored rather than raised to 1, unlike the loading limit, so no entry is lost here.
    SoundManager::setMaxCache(0);
    EXPECT_EQ(SoundManager::maxCache(), 50);
    // After s0 was touched the order is s1 to s49, then s0. Going from 50 to 10 drops the 40
    // oldest, s1 to s40, and keeps s41 to s49 together with s0.
    SoundManager::setMaxCache(10);
    EXPECT_EQ(SoundManager::cachedCount(), 10);
    EXPECT_TRUE(SoundManager::has("s0"));
    for (int index = 1; index <= 40; ++index) {
        EXPECT_FALSE(SoundManager::has("s" + std::to_string(index))) << index;
        EXPECT_FALSE(SoundManager::groupOf("s" + std::to_string(index)).has_value());
    }
    for (int index = 41; index < 50; ++index)
        EXPECT_TRUE(SoundManager::has("s" + std::to_string(index))) << index;
}

TEST_F(SoundManagerTest, LoadingLimitGoesToTheLoaderAndTheQueue)
{
    EXPECT_EQ(SoundManager::maxLoading(), 3);
    SoundManager::setMaxLoading(0);
    EXPECT_EQ(SoundManager::maxLoading(), 1);
    EXPECT_EQ(SoundManager::autoLoadQueue().maxLoading(), 1);
    // The latency keeps the first load in flight, so the second id has to wait in the queue while
    // the counts are read.
    env.fetcher.setLatencyMs(100);
    commonSound("a");
    commonSound("b");
    EXPECT_EQ(SoundManager::autoLoadQueue().inFlight(), 1);
    EXPECT_EQ(SoundManager::autoLoadQueue().queued(), 1);
    // Raising the limit starts the waiting load inside this call: the count goes from 1 to 2
    // without time passing.
    SoundManager::setMaxLoading(4);
    EXPECT_EQ(SoundManager::autoLoadQueue().inFlight(), 2);
}

TEST(SoundManagerModes, InitializeSetsTheModeOnce)
{
    const std::string refuseToLibrary = "[SoundManager] initialize() ignored: already initialized as MODE_EXTERNAL; refusing to switch "
                                        "to MODE_LIBRARY. Pass force=true to override.";
    const std::string refuseToExternal = "[SoundManager] initialize() ignored: already initialized as MODE_LIBRARY; refusing to switch "
                                         "to MODE_EXTERNAL. Pass force=true to override.";
    struct Call {
        int mode;
        bool force;
    };
    struct ModeCase {
        const char* name;
        std::vector<Call> calls;
        int mode;
        std::vector<std::string> traces;
    };
    // A requested value is reduced to one of the two modes before it is compared with the current
    // one. So 7 after library mode is a refused switch to MODE_EXTERNAL, and the message names
    // that mode rather than 7.
    const ModeCase cases[] = {
        {"no call: file mode", {}, SoundManager::MODE_EXTERNAL, {}},
        {"any value but 0 is file mode", {{5, false}}, SoundManager::MODE_EXTERNAL, {}},
        {"library mode", {{SoundManager::MODE_LIBRARY, false}}, SoundManager::MODE_LIBRARY, {}},
        {"switch refused", {{1, false}, {0, false}}, SoundManager::MODE_EXTERNAL, {refuseToLibrary}},
        {"the same mode again is silent", {{0, false}, {0, false}}, SoundManager::MODE_LIBRARY, {}},
        {"7 after library mode asks for file mode", {{0, false}, {7, false}}, SoundManager::MODE_LIBRARY, {refuseToExternal}},
        {"force switches", {{1, false}, {0, true}}, SoundManager::MODE_LIBRARY, {}},
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Every row expects an uninitialized manager, so the environment has to be made anew
        // inside the loop. Otherwise the mode of one row would make the next row's calls look like
        // switches.
        SoundTestEnvironment env;
        for (auto& call : row.calls)
            SoundManager::initialize(call.mode, call.force);
        EXPECT_EQ(SoundManager::currentMode(), row.mode);
        EXPECT_EQ(SoundManager::isLibraryMode(), row.mode == SoundManager::MODE_LIBRARY);
        EXPECT_EQ(SoundManager::isExternalMode(), row.mode == SoundManager::MODE_EXTERNAL);
        EXPECT_EQ(SoundManager::isInitialized(), !row.calls.empty());
        EXPECT_EQ(env.diagnostics, row.traces);
    }
}

TEST_F(SoundManagerTest, LibraryModeGivesEmbeddedSoundsAndTracesTwiceForAMissingOne)
{
    addEmbedded("beltSound");
    SoundManager::initialize(SoundManager::MODE_LIBRARY);
    auto sound = commonSound("beltSound");
    ASSERT_NE(std::dynamic_pointer_cast<EmbeddedSound>(sound), nullptr);
    EXPECT_EQ(SoundManager::cachedCount(), 1);
    EXPECT_NE(sound->play(), nullptr);

    // A miss is not remembered, so the same id asked for twice is looked up twice. Each miss
    // leaves one line from the factory and one from the manager, four in total, and no null entry
    // is stored in either table.
    EXPECT_EQ(commonSoundNeo("ghostSound"), nullptr);
    EXPECT_EQ(commonSound("ghostSound"), nullptr);
    EXPECT_EQ(SoundManager::pinnedCount(), 0);
    EXPECT_EQ(SoundManager::cachedCount(), 1);
    ASSERT_EQ(env.diagnostics.size(), 4u);
    EXPECT_EQ(env.diagnostics[0].rfind("[SoundFactory] failed to build Library 'ghostSound': ", 0), 0u);
    EXPECT_EQ(env.diagnostics[1], "[SoundManager] Missing Library symbol: 'ghostSound' (no embedded ghostSoundClass).");
}

TEST_F(SoundManagerTest, GlobalStopSilencesLoadingSoundsAndStopsEveryChannelWithoutCompletion)
{
    // 44100 frames make one second, and with 9999 loops the sound cannot end by itself during the
    // test.
    addEmbedded("loopSound", 44100);
    writeWav("late");
    // The load ends at 200 ms, so the stop at 100 ms falls in the middle of it.
    env.fetcher.setLatencyMs(200);
    auto late = commonSound("late", "wav");
    // Null here means that the sound is not playing yet, but the play is remembered and would
    // start when the load ends. The global stop has to cancel that as well.
    EXPECT_EQ(late->play(), nullptr);
    // Made by the factory directly, so it is in neither of the manager's tables. The stop must
    // reach its channel without finding the sound by id.
    auto loop = SoundFactory::fromLibrary("loopSound")->play(0, 9999);
    ASSERT_NE(loop, nullptr);
    bool completed = false;
    loop->onComplete = [&] { completed = true; };
    env.runUntil(100);
    SoundManager::stopAll();
    EXPECT_FALSE(loop->isActive());
    EXPECT_EQ(env.countEventsStartingWith("stopall"), 1);
    env.runUntil(300);
    // The stop drops the remembered play but not the load: the sound becomes usable and no channel
    // is started for it.
    EXPECT_TRUE(managed(late)->isLoaded());
    EXPECT_EQ(env.mixer.activeChannelCount(), 0);
    EXPECT_FALSE(completed);
}

TEST_F(SoundManagerTest, SnapshotBeforeAndAfterInitialize)
{
    EXPECT_EQ(SoundManager::snapshot(), "===== SOUND =====\n"
                                        "Version     : 1.1.1\n"
                                        "Mode        : MODE_EXTERNAL (not initialized)\n"
                                        "Cache       : 0 / 50\n"
                                        "Pinned      : 0\n"
                                        "Loading     : 0\n"
                                        "Queue       : 0\n"
                                        "AutoLoad    : 0 loading, 0 queued\n"
                                        "MaxLoading  : 3\n"
                                        "=================");
    SoundManager::initialize(SoundManager::MODE_EXTERNAL);
    // No time runs in this test, so nothing that is started can end and the counts below stay
    // fixed.
    env.fetcher.setLatencyMs(100);
    for (const char* id : {"a", "b", "c", "d"})
        commonSound(id);
    commonSoundNeo("e");
    // The job's two loads run beside the automatic ones and do not share their slots: 3 of the 5
    // automatic loads (a to e) are in flight and 2 wait, while "f" and "g" both load. The job for
    // "h" waits, which gives Queue 1.
    SoundManager::preload({"f", "g"});
    SoundManager::preload({"h"});
    SoundManager::setMaxCache(20);
    // Writes the snapshot as one diagnostic per line, each with the manager's prefix.
    SoundManager::dump();
    EXPECT_EQ(env.diagnostics, (std::vector<std::string>{
        "[SoundManager] ===== SOUND =====",
        "[SoundManager] Version     : 1.1.1",
        "[SoundManager] Mode        : MODE_EXTERNAL",
        "[SoundManager] Cache       : 4 / 20",
        "[SoundManager] Pinned      : 1",
        "[SoundManager] Loading     : 2",
        "[SoundManager] Queue       : 1",
        "[SoundManager] AutoLoad    : 3 loading, 2 queued",
        "[SoundManager] MaxLoading  : 3",
        "[SoundManager] =================",
    }));
}

TEST_F(SoundManagerTest, PreloadBeforeInitializeTracesAndKeepsTheMode)
{
    // Even an empty list traces the warning. The default mode is used without being fixed, so a
    // later initialize is still the first one.
    SoundManager::preload({});
    EXPECT_EQ(env.diagnostics, std::vector<std::string>{"[SoundManager] preload before initialize() — defaulting to MODE_EXTERNAL. "
                                                        "Call SoundManager.initialize(...) at startup."});
    EXPECT_FALSE(SoundManager::isInitialized());
    EXPECT_TRUE(SoundManager::isExternalMode());
}

TEST_F(SoundManagerTest, PreloadJobCountsSkipsAndCachesWithItsGroup)
{
    for (const char* id : {"aSound", "bSound", "cSound", "dSound", "eSound", "fSound", "gSound"})
        addEmbedded(id);
    SoundManager::initialize(SoundManager::MODE_LIBRARY);
    // Cached before the job and without a group. The job skips this id and leaves its group empty
    // instead of moving it to "Menu".
    commonSound("aSound");
    std::vector<std::string> order;
    std::vector<std::pair<int, int>> progress;
    std::vector<double> progressSeen;
    SoundManager::onComplete().addListener([&](const std::string& type) { order.push_back("event " + type); });
    // The extension "ogg" plays no part in finding the embedded sound, but it is remembered for
    // the id all the same.
    SoundManager::preload({"aSound", "", "bSound", "cSound", PreloadItem("dSound", "ogg"), "eSound", "fSound", "gSound", "missingSound"},
        [&] { order.push_back("onComplete"); },
        [&](int loaded, int total) {
            progress.emplace_back(loaded, total);
            progressSeen.push_back(SoundManager::progress());
        },
        "Menu");
    // Embedded loads end at once and are pumped three at a time, so the seven pending ones need a
    // few milliseconds. The missing one also counts as ended, which is how progress reaches 9 of 9
    // although nothing is cached for it.
    env.runUntil(10);
    // 9 items: "aSound" is cached and "" has no name, so 7 are pending and 2 count as loaded at once.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{2, 9}, {3, 9}, {4, 9}, {5, 9}, {6, 9}, {7, 9}, {8, 9}, {9, 9}}));
    EXPECT_DOUBLE_EQ(progressSeen.front(), 2.0 / 9);
    EXPECT_EQ(order, (std::vector<std::string>{"event complete", "onComplete"}));
    EXPECT_EQ(SoundManager::progress(), 1);
    // "aSound" from before the job and the six sounds that the job loaded.
    EXPECT_EQ(SoundManager::cachedCount(), 7);
    EXPECT_EQ(SoundManager::groupOf("aSound"), "");
    EXPECT_EQ(SoundManager::groupOf("gSound"), "Menu");
    EXPECT_EQ(SoundManager::rememberedExt("dSound"), "ogg");
    EXPECT_FALSE(SoundManager::has("missingSound"));
    EXPECT_EQ(env.countDiagnostics("[SoundLoader] skipped 'missingSound': missing Library symbol: missingSoundClass"), 1);
}

TEST_F(SoundManagerTest, PreloadJobsRunOneAtATimeInOrder)
{
    SoundManager::initialize(SoundManager::MODE_EXTERNAL);
    writeWav("one");
    writeWav("two");
    // The first job ends at 50 ms, and only then does the second start, ending at 100. The third
    // has nothing to load and finishes at that same moment, but not before its turn.
    env.fetcher.setLatencyMs(50);
    std::vector<std::string> order;
    SoundManager::preload({PreloadItem("one", "wav")}, [&] { order.push_back("first at " + std::to_string(env.now())); });
    SoundManager::preloadBackground({PreloadItem("two", "wav")}, "Belt", [&] { order.push_back("second at " + std::to_string(env.now())); });
    SoundManager::preload({}, [&] { order.push_back("third at " + std::to_string(env.now())); });
    // The running job is not counted, so three calls leave two pending.
    EXPECT_EQ(SoundManager::pendingJobs(), 2);
    EXPECT_EQ(SoundManager::progress(), 0);
    env.runUntil(200);
    EXPECT_EQ(order, (std::vector<std::string>{"first at 50", "second at 100", "third at 100"}));
    EXPECT_EQ(SoundManager::pendingJobs(), 0);
    EXPECT_TRUE(managed(commonSound("two"))->isLoaded()); // Cached by the job, with its remembered extension.
    EXPECT_EQ(SoundManager::groupOf("two"), "Belt");
}

TEST_F(SoundManagerTest, JobWithNothingPendingFinishesAtOnce)
{
    SoundManager::initialize(SoundManager::MODE_EXTERNAL);
    commonSoundNeo("held");
    std::vector<std::string> order;
    SoundManager::onComplete().addListener([&](const std::string&) { order.push_back("event"); });
    // The report, the event and the completion all come before preload returns, so the order is
    // checked without running time. A caller must be ready for its callbacks to run during the
    // call.
    SoundManager::preload({"held", ""}, [&] { order.push_back("done"); }, [&](int loaded, int total) {
        order.push_back(std::to_string(loaded) + "/" + std::to_string(total));
    });
    // Neither item is pending (one pinned, one without a name), so both count as loaded.
    EXPECT_EQ(order, (std::vector<std::string>{"2/2", "event", "done"}));
}

TEST_F(SoundManagerTest, GroupsAreClearedIgnoringCase)
{
    for (const char* id : {"m1", "m2", "b1", "plain"})
        addEmbedded(id);
    SoundManager::initialize(SoundManager::MODE_LIBRARY);
    SoundManager::preload({"m1", "m2"}, {}, {}, "menu");
    SoundManager::preload({"b1"}, {}, {}, "Belt");
    commonSound("plain");
    env.runUntil(10);
    ASSERT_EQ(SoundManager::cachedCount(), 4);
    // No value means no group to clear. It does not stand for the sounds without a group, so
    // "plain" stays.
    SoundManager::clearGroup(std::nullopt);
    EXPECT_EQ(SoundManager::cachedCount(), 4);
    SoundManager::clearGroup("MENU");
    EXPECT_FALSE(SoundManager::has("m1"));
    EXPECT_FALSE(SoundManager::has("m2"));
    EXPECT_EQ(SoundManager::cachedCount(), 2);
    // The list names the groups to keep. "plain" has no group and therefore goes, while "Belt" is
    // kept although the case differs.
    SoundManager::clearOthers({"belt"});
    EXPECT_TRUE(SoundManager::has("b1"));
    EXPECT_FALSE(SoundManager::has("plain"));
    // An empty list keeps nothing, so this empties the cache.
    SoundManager::clearOthers({});
    EXPECT_EQ(SoundManager::cachedCount(), 0);
}

TEST_F(SoundManagerTest, ClearDropsJobsWithoutCallbacksAndKeepsPinnedExtensionsAndMode)
{
    SoundManager::initialize(SoundManager::MODE_EXTERNAL);
    env.fetcher.setLatencyMs(100);
    auto pinned = commonSoundNeo("keep", "wav");
    // With "keep" these are five automatic loads for three slots, so two are waiting when clear is
    // called and have to be dropped from the queue.
    for (const char* id : {"a", "b", "c", "d"})
        commonSound(id);
    int calls = 0;
    SoundManager::onComplete().addListener([&](const std::string&) { ++calls; });
    SoundManager::preload({"p1", "p2"}, [&] { ++calls; }, [&](int, int) { ++calls; });
    SoundManager::preload({"p3"}, [&] { ++calls; });
    // The first job has already reported progress from inside preload. Starting again from 0 makes
    // the later check cover just what happens from clear onward.
    calls = 0;
    SoundManager::clear();
    EXPECT_EQ(SoundManager::pendingJobs(), 0);
    EXPECT_EQ(SoundManager::cachedCount(), 0);
    EXPECT_EQ(SoundManager::autoLoadQueue().queued(), 0);
    EXPECT_EQ(SoundManager::pinnedCount(), 1);
    EXPECT_EQ(SoundManager::rememberedExt("keep"), "wav");
    // Runs well past the 100 ms latency, so loads that were in flight at the clear have ended by
    // then. They must bring back neither a callback nor an event.
    env.runUntil(300);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(commonSoundNeo("keep"), pinned);
    EXPECT_TRUE(SoundManager::isInitialized());
}

TEST_F(SoundManagerTest, DestroyEmptiesEveryTableButKeepsTheModeAndSurvivesLoadsInFlight)
{
    addEmbedded("x");
    SoundManager::initialize(SoundManager::MODE_EXTERNAL);
    env.fetcher.setLatencyMs(100);
    commonSoundNeo("pinned", "wav");
    for (int index = 0; index < 5; ++index)
        commonSound("s" + std::to_string(index));
    // Both limits are moved away from their defaults, so the values 3 and 50 read after destroy
    // show that they were restored.
    SoundManager::setMaxLoading(5);
    SoundManager::setMaxCache(10);
    SoundManager::preload({"p"});
    SoundManager::destroy();
    EXPECT_EQ(SoundManager::pinnedCount(), 0);
    EXPECT_EQ(SoundManager::cachedCount(), 0);
    EXPECT_EQ(SoundManager::maxCache(), 50);
    EXPECT_EQ(SoundManager::maxLoading(), 3);
    // Unlike clear, destroy also forgets the remembered extensions and the pinned sounds.
    EXPECT_EQ(SoundManager::rememberedExt("pinned"), "");
    EXPECT_TRUE(SoundManager::isInitialized());
    EXPECT_TRUE(SoundManager::isExternalMode());
    // The manager works again straight after destroy, with no new initialize. The single cache
    // entry checked later is this one, so no load from before has put anything into the new cache.
    commonSound("after");
    env.runUntil(300); // The loads of the old tables end into a queue and a loader that are gone.
    EXPECT_EQ(SoundManager::autoLoadQueue().inFlight(), 0);
    EXPECT_EQ(SoundManager::cachedCount(), 1);
    // Goes one step further than destroy, which left the manager initialized.
    SoundManager::reset();
    EXPECT_FALSE(SoundManager::isInitialized());
}

TEST_F(SoundManagerTest, RemoveDropsACachedIdOnly)
{
    commonSound("gone");
    commonSoundNeo("pinned");
    SoundManager::remove("gone");
    // Leaves the pinned sound in place; taking it out needs removePinned. An unknown id is
    // accepted and changes nothing.
    SoundManager::remove("pinned");
    SoundManager::remove("never");
    EXPECT_FALSE(SoundManager::has("gone"));
    EXPECT_FALSE(SoundManager::groupOf("gone").has_value());
    EXPECT_TRUE(SoundManager::has("pinned"));
}

TEST_F(SoundManagerTest, EvictedSoundStillLoadsAndPlaysForItsHolder)
{
    writeWav("held");
    env.fetcher.setLatencyMs(100);
    // With room for one entry, asking for "other" evicts "held" while it is still loading.
    SoundManager::setMaxCache(1);
    auto held = commonSound("held", "wav");
    commonSound("other");
    EXPECT_FALSE(SoundManager::has("held"));
    // Not loaded yet, so the play is put off. Neither the load nor the waiting play depends on the
    // cache entry: the play starts at 100 ms because the caller still holds the sound.
    EXPECT_EQ(held->play(), nullptr);
    env.runUntil(100);
    EXPECT_EQ(env.mixer.activeChannelCount(), 1); // Its deferred play.
    EXPECT_NE(held->play(), nullptr);
}

TEST(SoundManagerJobs, JobDroppedByItsOwnFirstProgressReportStartsNoBatch)
{
    struct DropCase {
        const char* name;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*drop)();
    };
    const DropCase cases[] = {
        {"clear", [] { SoundManager::clear(); }},
        {"destroy", [] { SoundManager::destroy(); }},
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        SoundTestEnvironment env;
        for (const char* id : {"one", "two"})
            env.writeAsset(std::string(id) + ".wav", simpleWav(1, 1, 44100, 16, pcm16({1, 2})));
        SoundManager::initialize(SoundManager::MODE_EXTERNAL);
        env.fetcher.setLatencyMs(50);
        std::vector<std::string> calls;
        SoundManager::onComplete().addListener([&](const std::string& type) { calls.push_back("event " + type); });
        SoundManager::preload({PreloadItem("one", "wav"), PreloadItem("two", "wav")}, [&] { calls.push_back("onComplete"); },
            [&](int loaded, int total) {
                calls.push_back(std::to_string(loaded) + "/" + std::to_string(total));
                // True only for the first report, which arrives while preload is still running.
                // The drop therefore happens inside the manager's own call, and the manager has to
                // notice on return that the job is gone before it starts the two loads.
                if (calls.size() == 1)
                    row.drop();
            });
        EXPECT_FALSE(SoundManager::cache().has("one"));
        // Reads the loader's count from the snapshot text. The spaces and the line end are part of
        // the search, so a change to the snapshot's layout affects this check too.
        EXPECT_NE(SoundManager::snapshot().find("Loading     : 0\n"), std::string::npos) << SoundManager::snapshot();
        env.runUntil(200);
        // The job was dropped: no batch ran for it, so no more reports, no event, no completion, nothing cached.
        EXPECT_EQ(calls, std::vector<std::string>{"0/2"});
        EXPECT_EQ(SoundManager::cachedCount(), 0);
        // With no job running, progress reads 1, not the 0 of 2 that the dropped job last
        // reported.
        EXPECT_EQ(SoundManager::progress(), 1);
        // The next job runs normally.
        SoundManager::preload({PreloadItem("one", "wav")}, [&] { calls.push_back("next done"); });
        env.runUntil(400);
        // Compares only the last entry, because the completion event may be recorded before the
        // job's own callback.
        EXPECT_EQ(calls.back(), "next done");
        EXPECT_TRUE(SoundManager::has("one"));
    }
}
