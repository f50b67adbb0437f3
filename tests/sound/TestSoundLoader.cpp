// The batch loader with scripted load strategies: refusals, pump limits, the 1 ms re-pump of loads that end
// at once, skipped ids, abort, a batch begun from a finished batch's callback, and a loader that is gone.
#include "sound/SoundLoader.h"

#include "sound/EmbeddedSound.h"

#include "SoundTestEnvironment.h"

#include <gtest/gtest.h>

using namespace soundtest;

namespace {

// Runs SoundLoader with load functions that the tests control, so that the moment at which a load
// ends is part of each scenario. ManualStrategy stores the done callbacks and ends a load on
// request, while some tests use a strategy that calls done before it returns. Recorder gathers
// what one batch reports: the ids loaded, the progress pairs and the completions. Using separate
// recorders for overlapping or successive batches shows which batch a late or repeated end is
// credited to.
PlayableSoundPtr makeSound() { return std::make_shared<EmbeddedSound>(std::make_shared<kb::PlatformSound>(std::vector<float>{}, 1, "t")); }

/// A strategy whose loads end when the test says so.
struct ManualStrategy {
    // Kept in the order the loads were started, across batches. An index therefore names one
    // start, not a position in the current batch.
    std::vector<std::pair<std::string, LoadDone>> started;

    LoadFn fn()
    {
        return [this](const std::string& id, LoadDone done) { started.emplace_back(id, std::move(done)); };
    }
    // The entry stays in the list after the call, so a test can end the same load twice. With
    // withSound false and no error given, the loader gets neither a sound nor a reason, which it
    // reports as "unknown error". An index not yet started throws from at().
    void end(std::size_t index, bool withSound = true, std::optional<std::string> error = std::nullopt)
    {
        started.at(index).second(withSound ? makeSound() : nullptr, std::move(error));
    }
};

struct Recorder {
    std::vector<std::string> loaded;
    std::vector<std::pair<int, int>> progress;
    int completions = 0;

    // The callbacks capture this recorder, so it must outlive the batch or the loader's use of
    // them.
    void load(SoundLoader& loader, std::vector<std::string> ids)
    {
        loader.load(
            std::move(ids), [this](const std::string& id, const PlayableSoundPtr&) { loaded.push_back(id); },
            [this](int completed, int total) { progress.emplace_back(completed, total); }, [this] { ++completions; });
    }
};

class SoundLoaderTest : public ::testing::Test {
protected:
    SoundTestEnvironment env;
    std::shared_ptr<SoundLoader> loader = SoundLoader::create();
    ManualStrategy manual;
    Recorder recorder;
};

} // namespace

TEST_F(SoundLoaderTest, RefusesWithoutAStrategyOrWhileABatchRuns)
{
    // This refused call must not leave the loader marked as running, or the next call with the
    // same recorder would be refused as well.
    recorder.load(*loader, {"a"});
    EXPECT_FALSE(loader->isRunning());
    loader->loadFn = manual.fn();
    recorder.load(*loader, {"a"});
    Recorder second;
    second.load(*loader, {"b"});
    EXPECT_EQ(env.diagnostics, (std::vector<std::string>{"[SoundLoader] load ignored: no loadFn set.",
        "[SoundLoader] load ignored: a batch is already running."}));
    EXPECT_EQ(manual.started.size(), 1u);
    EXPECT_TRUE(second.progress.empty());
}

TEST_F(SoundLoaderTest, EmptyBatchReportsNoProgressAndCompletesAtOnce)
{
    loader->loadFn = manual.fn();
    recorder.load(*loader, {});
    EXPECT_EQ(recorder.progress, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_FALSE(loader->isRunning());
}

TEST_F(SoundLoaderTest, KeepsAtMostMaxLoadingInFlightAndReportsEachEnd)
{
    loader->loadFn = manual.fn();
    recorder.load(*loader, {"a", "b", "c", "d", "e"});
    ASSERT_EQ(manual.started.size(), 3u);
    EXPECT_EQ(loader->inFlight(), 3);
    // Ending "b" frees one of the three slots, and "d" is started before this call returns. Ending
    // "a" does the same for "e", which becomes index 4.
    manual.end(1);
    EXPECT_EQ(manual.started.size(), 4u);
    EXPECT_EQ(manual.started[3].first, "d");
    // A failed load still counts as ended: progress moves to 2 of 5 and a slot is freed, but the
    // loaded callback is not called.
    manual.end(0, false, "load failed (assets/sound/a.mp3)");
    manual.end(2, false);
    manual.end(3);
    manual.end(4);
    EXPECT_EQ(recorder.loaded, (std::vector<std::string>{"b", "d", "e"}));
    EXPECT_EQ(recorder.progress, (std::vector<std::pair<int, int>>{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}));
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_FALSE(loader->isRunning());
    EXPECT_EQ(env.diagnostics, (std::vector<std::string>{"[SoundLoader] skipped 'a': load failed (assets/sound/a.mp3)",
        "[SoundLoader] skipped 'c': unknown error"}));
    manual.end(4); // A second end of a finished batch's load is ignored.
    EXPECT_EQ(recorder.progress.size(), 5u);
}

TEST_F(SoundLoaderTest, LoadsThatEndAtOnceArePumpedAgainOneMillisecondLater)
{
    std::vector<std::pair<std::string, std::int64_t>> starts;
    loader->loadFn = [&](const std::string& id, LoadDone done) {
        starts.emplace_back(id, env.now());
        done(makeSound(), std::nullopt);
    };
    // Three loads start and end inside this call, but the slots they free are not refilled there.
    // The rest follow in groups of up to three: d, e and f at 1 ms, g at 2 ms. This keeps a long
    // batch of instant loads from running through in one call.
    recorder.load(*loader, {"a", "b", "c", "d", "e", "f", "g"});
    EXPECT_EQ(starts.size(), 3u);
    EXPECT_EQ(recorder.completions, 0);
    env.runUntil(10);
    EXPECT_EQ(starts, (std::vector<std::pair<std::string, std::int64_t>>{{"a", 0}, {"b", 0}, {"c", 0}, {"d", 1}, {"e", 1}, {"f", 1}, {"g", 2}}));
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_EQ(recorder.loaded.size(), 7u);
}

TEST_F(SoundLoaderTest, EndsOfAnAbortedBatchChangeNothingInTheNextOne)
{
    loader->loadFn = manual.fn();
    recorder.load(*loader, {"a", "b", "c", "d"});
    // The done callbacks of a, b and c stay in the strategy as indexes 0 to 2, so x and y of the
    // next batch become 3 and 4.
    loader->abort();
    EXPECT_FALSE(loader->isRunning());
    EXPECT_EQ(loader->inFlight(), 0);
    Recorder second;
    second.load(*loader, {"x", "y"});
    ASSERT_EQ(manual.started.size(), 5u);
    manual.end(0); // "a", of the aborted batch.
    manual.end(1);
    // Neither late end may lower the count of the new batch, or the loader would start more loads
    // than its limit allows.
    EXPECT_EQ(loader->inFlight(), 2);
    EXPECT_TRUE(second.progress.empty());
    manual.end(3);
    manual.end(4);
    EXPECT_EQ(second.loaded, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(second.completions, 1);
    EXPECT_TRUE(recorder.progress.empty()); // The aborted batch's callbacks were dropped, never called.
    EXPECT_EQ(recorder.completions, 0);
}

TEST_F(SoundLoaderTest, BatchBegunByAFinishedBatchsCallbackRuns)
{
    loader->loadFn = [](const std::string&, LoadDone done) { done(makeSound(), std::nullopt); };
    Recorder second;
    // The second batch is begun from inside the first one's completion callback. It would be
    // refused as "already running" unless the loader had ended the first batch before calling
    // back.
    loader->load({"a"}, {}, {}, [&] { second.load(*loader, {"b", "c"}); });
    env.runUntil(10);
    EXPECT_EQ(second.loaded, (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(second.completions, 1);
    EXPECT_FALSE(loader->isRunning());
}

TEST_F(SoundLoaderTest, LoadEndingAfterTheLoaderIsGoneIsIgnored)
{
    loader->loadFn = manual.fn();
    recorder.load(*loader, {"a"});
    // The strategy still holds the done callback of "a", so the call below reaches a loader that
    // no longer exists and must do nothing.
    loader.reset();
    manual.end(0);
    EXPECT_TRUE(recorder.loaded.empty());
}

TEST_F(SoundLoaderTest, LimitBelowOneIsOne)
{
    loader->setMaxLoading(0);
    EXPECT_EQ(loader->maxLoading(), 1);
    loader->loadFn = manual.fn();
    recorder.load(*loader, {"a", "b"});
    EXPECT_EQ(manual.started.size(), 1u);
}

TEST_F(SoundLoaderTest, EmptyBatchWhoseProgressBeginsABatchKeepsBothWhole)
{
    loader->loadFn = manual.fn();
    Recorder inner;
    int outerCompletions = 0;
    // The progress callback of the empty batch begins a real one. The inner batch must be accepted
    // at that point, and the outer completion that follows must neither end the inner batch nor be
    // counted again when "x" ends.
    loader->load({}, {}, [&](int, int) { inner.load(*loader, {"x"}); }, [&] { ++outerCompletions; });
    EXPECT_EQ(outerCompletions, 1);
    EXPECT_EQ(inner.completions, 0); // Its load has not ended yet.
    EXPECT_TRUE(loader->isRunning());
    ASSERT_EQ(manual.started.size(), 1u);
    manual.end(0);
    EXPECT_EQ(inner.loaded, std::vector<std::string>{"x"});
    EXPECT_EQ(inner.progress, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(inner.completions, 1);
    EXPECT_EQ(outerCompletions, 1);
}

TEST_F(SoundLoaderTest, SecondEndOfOneLoadCountsOnce)
{
    loader->loadFn = manual.fn();
    recorder.load(*loader, {"a", "b"});
    manual.end(0);
    // The slot of "a" was given back by the first end. Counting this one too would bring progress
    // to 2 of 2 and complete the batch while "b" is still loading.
    manual.end(0); // A strategy that reports one load twice.
    EXPECT_EQ(recorder.progress, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_TRUE(loader->isRunning());
    EXPECT_EQ(loader->inFlight(), 1);
    EXPECT_EQ(recorder.completions, 0);
    manual.end(1);
    EXPECT_EQ(recorder.loaded, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(recorder.completions, 1);
}
