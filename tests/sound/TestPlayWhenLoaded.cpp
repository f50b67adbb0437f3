// A play whose caller chains on its channel: at once for a loaded sound, when the load ends for one still
// loading, and never when the deferred play is dropped.
#include "sound/PlayWhenLoaded.h"

#include "sound/ManagedSound.h"
#include "sound/PlayChannel.h"
#include "sound/SoundManager.h"

#include "SoundTestEnvironment.h"
#include "WAVBuilder.h"

#include <gtest/gtest.h>

using namespace soundtest;

namespace {

/// A tenth of a second of 16-bit mono silence at 44100 Hz.
ByteVector shortWav() { return simpleWav(1, 1, 44100, 16, pcm16(std::vector<int>(4410, 0))); }

} // namespace

TEST(PlayWhenLoaded, HandsOnTheChannelAtOnceOrWhenTheLoadEndsAndNeverWhenThePlayIsDropped)
{
    enum class Then { Nothing, PlayAgain, StopAll };
    struct Case {
        const char* name;
        bool loadedFirst;
        const char* file; ///< Written under the sound's name; nullptr for a file that is not there.
        std::int64_t latencyMs;
        Then then;
        bool startedNow;
        std::int64_t startedAtMs; ///< -1: `started` never runs.
    };
    const Case cases[] = {
        {"loaded", true, "x.wav", 0, Then::Nothing, true, 0},
        {"still loading", false, "x.wav", 300, Then::Nothing, false, 300},
        {"the load ends past the replay window", false, "x.wav", 501, Then::Nothing, false, -1},
        {"the load fails", false, nullptr, 0, Then::Nothing, false, -1},
        {"a later play of the same sound while it loads", false, "x.wav", 300, Then::PlayAgain, false, -1},
        {"every sound stopped while it loads", false, "x.wav", 300, Then::StopAll, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundTestEnvironment env;
        if (c.file)
            env.writeAsset(c.file, shortWav());
        auto sound = ManagedSound::create();
        sound->prepare("assets/sound/x.wav");
        if (c.loadedFirst) {
            sound->beginLoad();
            env.runFor(0);
            ASSERT_TRUE(sound->isLoaded());
        }
        env.fetcher.setLatencyMs(c.latencyMs);

        std::int64_t startedAt = -1;
        bool completed = false;
        bool now = playWhenLoaded(sound, 0, [&](const PlayChannelPtr& channel) {
            startedAt = env.now();
            channel->onComplete = [&] { completed = true; }; // What a chain hangs on it.
        });
        EXPECT_EQ(now, c.startedNow);
        if (c.then == Then::PlayAgain)
            sound->play();
        if (c.then == Then::StopAll)
            SoundManager::stopAll();
        env.runFor(1000);
        EXPECT_EQ(startedAt, c.startedAtMs);
        EXPECT_EQ(completed, c.startedAtMs >= 0) << "the channel handed on is the play's own";
    }
}

TEST(PlayWhenLoaded, NoSoundStartsNothing)
{
    SoundTestEnvironment env;
    bool started = false;
    EXPECT_FALSE(playWhenLoaded(nullptr, 0, [&](const PlayChannelPtr&) { started = true; }));
    EXPECT_FALSE(started);
}
