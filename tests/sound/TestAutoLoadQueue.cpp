// The throttle of on-demand loads: at most maxLoading begun by the queue, the count lowered by every settle.
#include "sound/AutoLoadQueue.h"
#include "sound/ManagedSound.h"

#include "SoundTestEnvironment.h"
#include "WAVBuilder.h"

#include <gtest/gtest.h>

using namespace soundtest;

namespace {

class AutoLoadQueueTest : public ::testing::Test {
protected:
    void SetUp() override { env.fetcher.setLatencyMs(100); }

    /// Queues `count` sounds of WAV files named q0.wav, q1.wav, ...
    std::vector<ManagedSoundPtr> enqueueSounds(int count, int first = 0)
    {
        std::vector<ManagedSoundPtr> sounds;
        for (int index = first; index < first + count; ++index) {
            auto name = "q" + std::to_string(index) + ".wav";
            auto url = env.writeAsset(name, simpleWav(1, 1, 44100, 16, pcm16({1, 2})));
            sounds.push_back(ManagedSound::create());
            queue->enqueue(sounds.back(), url);
        }
        return sounds;
    }

    static int countLoading(const std::vector<ManagedSoundPtr>& sounds)
    {
        return static_cast<int>(std::count_if(sounds.begin(), sounds.end(), [](auto& sound) { return sound->isLoading(); }));
    }

    SoundTestEnvironment env;
    std::shared_ptr<AutoLoadQueue> queue = AutoLoadQueue::create();
};

} // namespace

TEST_F(AutoLoadQueueTest, BeginsAtMostThreeAndTheRestAsEachSettles)
{
    auto sounds = enqueueSounds(5);
    EXPECT_EQ(queue->inFlight(), 3);
    EXPECT_EQ(queue->queued(), 2);
    EXPECT_EQ(countLoading(sounds), 3);
    EXPECT_EQ(sounds[3]->pendingUrl(), "assets/sound/q3.wav"); // Prepared while it waits.
    env.runUntil(100);
    EXPECT_EQ(queue->inFlight(), 2);
    EXPECT_EQ(queue->queued(), 0);
    EXPECT_TRUE(sounds[4]->isLoading());
    env.runUntil(200);
    EXPECT_EQ(queue->inFlight(), 0);
    for (auto& sound : sounds)
        EXPECT_TRUE(sound->isLoaded());
}

TEST_F(AutoLoadQueueTest, FailedLoadsLowerTheCountToo)
{
    for (int index = 0; index < 4; ++index)
        queue->enqueue(ManagedSound::create(), "assets/sound/absent" + std::to_string(index) + ".wav");
    EXPECT_EQ(queue->inFlight(), 3);
    env.runUntil(100);
    EXPECT_EQ(queue->inFlight(), 1);
    env.runUntil(200);
    EXPECT_EQ(queue->inFlight(), 0);
}

TEST_F(AutoLoadQueueTest, NullSoundOrEmptyPathIsIgnored)
{
    queue->enqueue(nullptr, "assets/sound/a.wav");
    auto sound = ManagedSound::create();
    queue->enqueue(sound, "");
    EXPECT_EQ(queue->queued(), 0);
    EXPECT_EQ(queue->inFlight(), 0);
    EXPECT_TRUE(sound->pendingUrl().empty());
}

TEST_F(AutoLoadQueueTest, RaisingTheLimitStartsWhatMayStartAndBelowOneIsOne)
{
    auto sounds = enqueueSounds(6);
    queue->setMaxLoading(5);
    EXPECT_EQ(queue->inFlight(), 5);
    EXPECT_EQ(countLoading(sounds), 5);
    queue->setMaxLoading(0);
    EXPECT_EQ(queue->maxLoading(), 1);
    env.runUntil(100); // Five settle; one in flight allowed.
    EXPECT_EQ(queue->inFlight(), 1);
    EXPECT_TRUE(sounds[5]->isLoading());
}

TEST_F(AutoLoadQueueTest, ClearEmptiesTheWaitingListOnlyAndADroppedSoundLoadsWhenPlayed)
{
    auto sounds = enqueueSounds(4);
    queue->clear();
    EXPECT_EQ(queue->queued(), 0);
    EXPECT_EQ(queue->inFlight(), 3);
    env.runUntil(100);
    EXPECT_EQ(queue->inFlight(), 0);
    EXPECT_FALSE(sounds[3]->isLoading());
    EXPECT_FALSE(sounds[3]->isSettled());
    EXPECT_EQ(sounds[3]->play(), nullptr);
    EXPECT_TRUE(sounds[3]->isLoading());
}

TEST_F(AutoLoadQueueTest, SoundBegunByAPlayLowersTheCountAndIsLaterDroppedUncounted)
{
    auto sounds = enqueueSounds(5); // q0..q2 in flight until 100; q3, q4 wait.
    env.fetcher.setLatencyMs(10);
    EXPECT_EQ(sounds[4]->play(), nullptr); // Begins q4 now: four downloads at once.
    EXPECT_EQ(countLoading(sounds), 4);
    env.runUntil(10);
    EXPECT_TRUE(sounds[4]->isLoaded());
    // q4's settle lowered the count from 3 to 2, so q3 started: still four at once counted as three.
    EXPECT_EQ(queue->inFlight(), 3);
    EXPECT_TRUE(sounds[3]->isLoading());
    EXPECT_EQ(queue->queued(), 1);
    env.runUntil(100);
    // q3 settled at 20 and q4 then left the list, settled, without counting; q0..q2 settled at 100.
    EXPECT_EQ(queue->queued(), 0);
    EXPECT_EQ(queue->inFlight(), 0);
    EXPECT_FALSE(sounds[3]->isLoading());
}

TEST_F(AutoLoadQueueTest, SoundsSettlingAfterTheQueueIsGoneChangeNothing)
{
    auto sounds = enqueueSounds(4);
    queue.reset();
    env.runUntil(200);
    EXPECT_TRUE(sounds[0]->isLoaded());
    EXPECT_FALSE(sounds[3]->isLoading()); // Nobody starts the waiting one.
}
