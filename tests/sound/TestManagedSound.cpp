// The play contract of a file sound in every load state, its one deferred play and the 500 ms window, the
// global stop, voices and their idle list, load failures with their trace lines, and sliced WAV decoding.
#include "sound/AutoLoadQueue.h"
#include "sound/ManagedSound.h"
#include "sound/PlayChannel.h"
#include "sound/SoundManager.h"

#include "SoundTestEnvironment.h"
#include "WAVBuilder.h"
#include "tests/support/ToneFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace soundtest;

namespace {

/// 16-bit mono at 44100 Hz: `frames` frames of a quiet ramp (100 ms is 4410 frames).
ByteVector monoWav(int frames, std::uint32_t rate = 44100)
{
    std::vector<int> samples(static_cast<std::size_t>(frames));
    // Values climb 0, 10, ... 1990 and start again every 200 frames, which stays far inside the
    // 16-bit range.
    for (int index = 0; index < frames; ++index)
        samples[static_cast<std::size_t>(index)] = (index % 200) * 10;
    return simpleWav(1, 1, rate, 16, pcm16(samples));
}

// Gives each test its own environment and sounds in a known load state. Latency is left at the
// fetcher's default unless a test sets it, and a test that wants a sound caught in mid-load must
// set it before the load begins.
class ManagedSoundTest : public ::testing::Test {
protected:
    /// A prepared sound of a one-second WAV written under `name`.
    ManagedSoundPtr preparedSound(const std::string& name, int frames = 44100)
    {
        auto sound = ManagedSound::create();
        sound->prepare(env.writeAsset(name, monoWav(frames)));
        return sound;
    }

    // Running for 0 ms is enough because nothing delays the fetch here and 4410 mono samples fit
    // into the first decoding slice of 49152. A longer file would need the clock to move before it
    // is loaded.
    ManagedSoundPtr loadedSound(const std::string& name, int frames = 4410)
    {
        auto sound = preparedSound(name, frames);
        sound->beginLoad();
        env.runFor(0);
        EXPECT_TRUE(sound->isLoaded());
        return sound;
    }

    /// Plays of `source` that reached the mixer and got a channel.
    int channelPlays(const std::string& source, int loops = 0)
    {
        std::string prefix = "play " + source + " loops=" + std::to_string(loops) + " ch=";
        // The prefix ending in "ch=" matches refused and deferred plays as well, whose lines end
        // in "ch=none", so those are subtracted.
        return env.countEventsStartingWith(prefix) - env.countEventsStartingWith(prefix + "none");
    }

    SoundTestEnvironment env;
};

} // namespace

TEST(ManagedSound, PlayWhileLoadingIsDeferredAndPerformedOnlyWithin500Ms)
{
    // Times are virtual milliseconds from the start of the row. What decides is loadEndsAt -
    // playAt: 700 - 200 = 500 is still performed, 701 - 200 = 501 is not.
    struct WindowCase {
        const char* name;
        std::int64_t loadEndsAt;
        std::int64_t playAt;
        bool beginBeforePlay;
        bool performed;
    };
    const WindowCase cases[] = {
        {"load ends at once", 0, 0, true, true},
        {"load ends exactly 500 ms after the request", 500, 0, true, true},
        {"load ends 501 ms after the request", 501, 0, true, false},
        {"request made late in the load, 500 ms before its end", 700, 200, true, true},
        {"request made late in the load, 501 ms before its end", 701, 200, true, false},
        {"the play itself begins the load", 300, 0, false, true},
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        SoundTestEnvironment local;
        // Latency counts from the moment the load begins. That is time 0 when beginLoad() comes
        // first, but playAt when the play itself starts the load, so playAt is taken off in that
        // case.
        local.fetcher.setLatencyMs(row.beginBeforePlay ? row.loadEndsAt : row.loadEndsAt - row.playAt);
        auto sound = ManagedSound::create();
        // One second of mono is 44100 samples, which fit into one decoding slice, so the load ends
        // exactly when the fetch does. It is also long enough for a performed play to be still
        // sounding when the channels are counted.
        std::string url = local.writeAsset("x.wav", monoWav(44100));
        sound->prepare(url);
        if (row.beginBeforePlay)
            sound->beginLoad();
        // The loop is not run for time 0: that would finish the load of the zero-latency row, and
        // the play would then get a channel instead of being deferred.
        if (row.playAt > 0)
            local.runUntil(row.playAt);
        EXPECT_EQ(sound->play(), nullptr);
        EXPECT_TRUE(sound->isLoading());
        EXPECT_EQ(ManagedSound::pendingReplayCount(), 1u);
        local.runUntil(row.loadEndsAt);
        EXPECT_TRUE(sound->isLoaded());
        EXPECT_FALSE(sound->pendingPlay().has_value());
        EXPECT_EQ(ManagedSound::pendingReplayCount(), 0u);
        EXPECT_EQ(local.mixer.activeChannelCount(), row.performed ? 1 : 0);
        auto events = local.traceEvents();
        // The request writes its "ch=none" line when it is made, and a performed replay adds a
        // second line with a channel number. One "none" line is therefore right whether or not the
        // replay happens.
        EXPECT_EQ(std::count(events.begin(), events.end(), "play " + url + " loops=0 ch=none"), 1);
        // A request the load ended too late for stays silent; the next play works.
        local.runFor(2000);
        EXPECT_NE(sound->play(), nullptr);
    }
}

// Each play made during the load replaces the stored request, its time included. With the last
// request at 300, a load ending at 800 is 500 ms later and plays; one ending at 801 is 501 ms
// later and stays silent.
TEST(ManagedSound, ThreePlaysWhileLoadingLeaveOneDeferredPlayTimedFromTheLast)
{
    struct LastRequestCase {
        const char* name;
        std::int64_t loadEndsAt;
        bool performed;
    };
    const LastRequestCase cases[] = {
        {"load ends 500 ms after the third request", 800, true},
        {"load ends 501 ms after the third request, 801 after the first", 801, false},
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        SoundTestEnvironment local;
        local.fetcher.setLatencyMs(row.loadEndsAt);
        auto sound = ManagedSound::create();
        std::string url = local.writeAsset("three.wav", monoWav(44100));
        sound->prepare(url);
        EXPECT_EQ(sound->play(0, 1), nullptr);
        local.runUntil(100);
        EXPECT_EQ(sound->play(0, 2), nullptr);
        local.runUntil(300);
        // This request differs from the earlier two in loops, start time and transform, so the
        // checks below show that the whole request was replaced and not just its time.
        EXPECT_EQ(sound->play(50, 3, kb::SoundTransform{0.5, -1}), nullptr);
        ASSERT_TRUE(sound->pendingPlay().has_value());
        EXPECT_EQ(sound->pendingPlay()->loops, 3);
        EXPECT_EQ(sound->pendingPlay()->startTime, 50);
        EXPECT_EQ(sound->pendingPlay()->requestedAt, 300);
        ASSERT_TRUE(sound->pendingPlay()->transform.has_value());
        EXPECT_EQ(sound->pendingPlay()->transform->pan, -1);
        EXPECT_EQ(ManagedSound::pendingReplayCount(), 1u); // The registry holds each sound once.
        local.runUntil(row.loadEndsAt);
        EXPECT_TRUE(sound->isLoaded());
        auto events = local.traceEvents();
        int plays = 0;
        // The three requests each leave a "ch=none" line; skipping those leaves the plays that got
        // a channel, whatever their loop count.
        for (auto& event : events)
            plays += event.rfind("play " + url, 0) == 0 && event.find("ch=none") == std::string::npos ? 1 : 0;
        EXPECT_EQ(plays, row.performed ? 1 : 0);
        if (row.performed) {
            // Channel ids start at 1 in the row's fresh mixer, so the replay must be channel 1 and
            // must carry the loops of the third request, not of the first.
            EXPECT_EQ(std::count(events.begin(), events.end(), "play " + url + " loops=1 ch=1"), 0);
            EXPECT_EQ(std::count(events.begin(), events.end(), "play " + url + " loops=3 ch=1"), 1);
        }
    }
}

// The load ends 100 ms after the request, well within the replay window. Without the stop at 50
// the sound would be heard, so the silence can be put down to the stop alone.
TEST_F(ManagedSoundTest, GlobalStopWhileLoadingKeepsTheRequestSilent)
{
    env.fetcher.setLatencyMs(100);
    auto sound = preparedSound("stopped.wav");
    EXPECT_EQ(sound->play(), nullptr);
    env.runUntil(50);
    SoundManager::stopAll();
    EXPECT_EQ(ManagedSound::pendingReplayCount(), 0u);
    EXPECT_FALSE(sound->pendingPlay().has_value());
    env.runUntil(100);
    EXPECT_TRUE(sound->isLoaded()); // Downloads and decoding go on.
    EXPECT_EQ(env.mixer.activeChannelCount(), 0);
    EXPECT_EQ(channelPlays("assets/sound/stopped.wav"), 0);
    EXPECT_NE(sound->play(), nullptr);
}

TEST_F(ManagedSoundTest, FailedLoadDropsTheDeferredPlayAndEveryLaterPlayTracesAgain)
{
    auto sound = ManagedSound::create();
    sound->prepare("assets/sound/missing.wav");
    EXPECT_EQ(sound->play(), nullptr);
    env.runFor(0);
    EXPECT_TRUE(sound->isFailed());
    EXPECT_TRUE(sound->isSettled());
    EXPECT_FALSE(sound->isReady());
    EXPECT_EQ(ManagedSound::pendingReplayCount(), 0u);
    EXPECT_EQ(env.mixer.activeChannelCount(), 0);
    // The deferred play was dropped without a line of its own; the one line so far is the load
    // failure.
    ASSERT_EQ(env.diagnostics.size(), 1u);
    EXPECT_EQ(env.diagnostics[0], "[ManagedSound] IO error loading: No such file or directory (assets/sound/missing.wav)");

    EXPECT_EQ(sound->play(), nullptr);
    EXPECT_EQ(sound->play(0, 999), nullptr);
    env.runFor(0);
    EXPECT_EQ(env.countDiagnostics("[ManagedSound] play() ignored: load failed earlier."), 2);
    auto events = env.traceEvents();
    // One of the two is the first play, deferred while the load ran; the other was ignored after
    // the failure. Both kinds of refusal look the same in the trace.
    EXPECT_EQ(std::count(events.begin(), events.end(), "play assets/sound/missing.wav loops=0 ch=none"), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "play assets/sound/missing.wav loops=999 ch=none"), 1);
    sound->beginLoad(); // Failed is final: no retry.
    env.runFor(0);
    EXPECT_FALSE(sound->isLoading());
    // One load failure and two ignored plays make three; the beginLoad() after them added none.
    EXPECT_EQ(env.diagnostics.size(), 3u);
}

TEST(ManagedSound, EveryLoadFailureEndsFailedWithOneTraceLineAndNoPartialResult)
{
    struct FailureCase {
        const char* name;
        std::string fileName;
        std::optional<ByteVector> bytes; // None: no file.
        std::string url;
        std::string line;     // The whole trace line, or its start when `prefixOnly`.
        bool prefixOnly = false;
    };
    // The rows fail at different stages: the fetch refuses to start, the file is missing, the
    // decoder or the WAV header check rejects the bytes, or the sample decoding that follows a
    // good header fails. In the last row 700 frames at 1 Hz would become 700 * 44100 = 30870000,
    // above the limit of 26460000, which is 600 seconds.
    const FailureCase cases[] = {
        {"missing MP3", "", std::nullopt, "assets/sound/none.mp3", "[ManagedSound] IO error loading: No such file or directory (assets/sound/none.mp3)"},
        {"path outside the asset root", "", std::nullopt, "assets/../../x.mp3", "[ManagedSound] load() failed to start for 'assets/../../x.mp3': ", true},
        {"MP3 of 0 bytes", "empty.mp3", ByteVector{}, "assets/sound/empty.mp3", "[ManagedSound] decode failed for 'assets/sound/empty.mp3': empty MP3 file"},
        {"bytes with no MP3 frame", "garbage.mp3", ByteVector(3000, 0x5A), "assets/sound/garbage.mp3",
            "[ManagedSound] decode failed for 'assets/sound/garbage.mp3': ", true},
        {"upper-case .WAV is WAV: too short", "short.WAV", ByteVector{'R', 'I', 'F', 'F'}, "assets/sound/short.WAV",
            "[ManagedSound] decode failed for 'assets/sound/short.WAV': not a WAV file (too short)"},
        {"WAV header error", "adpcm.wav", simpleWav(2, 1, 44100, 4, ByteVector(40)), "assets/sound/adpcm.wav",
            "[ManagedSound] decode failed for 'assets/sound/adpcm.wav': unsupported WAV format 2 (only PCM/float)"},
        {"WAV without data", "nodata.wav", riffFile({fmtChunk(1, 2, 48000, 16)}), "assets/sound/nodata.wav",
            "[ManagedSound] decode failed for 'assets/sound/nodata.wav': malformed WAV (channels=2, rate=48000)"},
        {"WAV data chunk larger than the file", "long.wav", riffFile({fmtChunk(1, 1, 44100, 16), {"data", ByteVector(400), 0x7FFFFFF0u}}),
            "assets/sound/long.wav", "[ManagedSound] WAV decode failed: read beyond end of file"},
        {"WAV resampled past the cap", "slow.wav", simpleWav(1, 1, 1, 8, ByteVector(700, 128)), "assets/sound/slow.wav",
            "[ManagedSound] WAV decode failed: resampled output too long: 30870000 frames (limit 26460000)"},
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        SoundTestEnvironment local;
        if (row.bytes)
            local.writeAsset(row.fileName, *row.bytes);
        auto sound = ManagedSound::create();
        int settled = 0;
        // The handler captures locals by reference, which holds because the load settles inside
        // the runFor() below, before the row's scope ends.
        sound->prepare(row.url, [&](const ManagedSoundPtr& settledSound) {
            ++settled;
            EXPECT_EQ(settledSound, sound);
        });
        // Starting the load through a play also leaves a deferred request behind, so each row
        // checks as well that a failure clears it. The play returns null even when the fetch
        // cannot start.
        EXPECT_EQ(sound->play(), nullptr);
        // More than 0 ms, since WAV samples are decoded in slices 1 ms apart and a failure may
        // come after the fetch.
        local.runFor(10);
        EXPECT_TRUE(sound->isFailed());
        EXPECT_FALSE(sound->isLoading());
        EXPECT_EQ(settled, 1);
        ASSERT_EQ(local.diagnostics.size(), 1u);
        // Rows marked prefixOnly pin the wording up to the reason and leave the reason itself
        // open; the actual line is printed if the start differs.
        if (row.prefixOnly)
            EXPECT_EQ(local.diagnostics[0].rfind(row.line, 0), 0u) << local.diagnostics[0];
        else
            EXPECT_EQ(local.diagnostics[0], row.line);
        // Sample data, MP3 bytes and platform sound must all be absent, so that nobody holding a
        // failed sound can take half a result for a whole one.
        EXPECT_EQ(sound->pcmFloatData(), nullptr);
        EXPECT_EQ(sound->pcmFrameCount(), 0);
        EXPECT_EQ(sound->mp3Bytes(), nullptr);
        EXPECT_EQ(sound->platformSound(), nullptr);
        EXPECT_EQ(local.mixer.activeChannelCount(), 0);
        EXPECT_EQ(ManagedSound::pendingReplayCount(), 0u);
    }
}

TEST_F(ManagedSoundTest, AFifoOrAnOversizedFileInPlaceOfASoundFailsItsLoad)
{
    // A FIFO once blocked the fetch's worker for ever: the sound never settled and a headless run never ended.
    ASSERT_EQ(::mkfifo(env.assetPath("fifo.mp3").c_str(), 0600), 0);
    env.writeAsset("huge.wav", {});
    // Growing an empty file sets its size without the test writing 64 MiB. One byte over the limit
    // is the smallest size that must be refused.
    std::filesystem::resize_file(env.assetPath("huge.wav"), static_cast<std::uintmax_t>(kb::Fetcher::MAX_FILE_BYTES) + 1);
    auto fifo = ManagedSound::create();
    fifo->prepare("assets/sound/fifo.mp3");
    fifo->beginLoad();
    auto huge = ManagedSound::create();
    huge->prepare("assets/sound/huge.wav");
    huge->beginLoad();
    env.runFor(10);
    EXPECT_TRUE(fifo->isFailed());
    EXPECT_TRUE(huge->isFailed());
    EXPECT_EQ(env.diagnostics.size(), 2u);
    EXPECT_EQ(env.countDiagnostics("[ManagedSound] IO error loading: not a regular file (assets/sound/fifo.mp3)"), 1);
    EXPECT_EQ(env.countDiagnostics("[ManagedSound] IO error loading: file too large (limit 67108864 bytes) (assets/sound/huge.wav)"), 1);
}

TEST_F(ManagedSoundTest, DeferredPlayRunsBeforeTheSettleHandlerWhichRunsOnce)
{
    auto sound = preparedSound("order.wav");
    std::vector<std::string> order;
    sound->prepare("assets/sound/order.wav", [&](const ManagedSoundPtr&) { order.push_back("first handler"); });
    // A second prepare() before the load replaces the handler of the first, which is why "first
    // handler" is missing from the expected list. Seeing one active channel in the handler proves
    // that the deferred play had already started.
    sound->prepare("assets/sound/order.wav", [&](const ManagedSoundPtr& settled) {
        order.push_back("handler sees " + std::to_string(env.mixer.activeChannelCount()) + " channel");
        settled->beginLoad(); // Loaded is final: nothing.
    });
    EXPECT_EQ(sound->play(), nullptr);
    env.runFor(0);
    EXPECT_EQ(order, (std::vector<std::string>{"handler sees 1 channel"}));
    // Two seconds outlast the one-second sound, so neither the end of the play nor the beginLoad()
    // made inside the handler may call the handler again.
    env.runFor(2000);
    EXPECT_EQ(order.size(), 1u);
}

TEST_F(ManagedSoundTest, MadeSoundWithoutAPathHoldsTheRequestUntilTheGlobalStop)
{
    auto sound = ManagedSound::create();
    EXPECT_EQ(sound->play(), nullptr);
    EXPECT_FALSE(sound->isLoading());
    EXPECT_TRUE(sound->pendingPlay().has_value());
    EXPECT_EQ(ManagedSound::pendingReplayCount(), 1u);
    // With no path there is nothing to load, so the request just waits, and the trace writes "-"
    // where the path would stand.
    EXPECT_EQ(env.traceEvents(), (std::vector<std::string>{"play - loops=0 ch=none"}));
    ManagedSound::cancelAllPendingReplays();
    EXPECT_FALSE(sound->pendingPlay().has_value());
    EXPECT_EQ(ManagedSound::pendingReplayCount(), 0u);
}

TEST_F(ManagedSoundTest, SoundHeldOnlyByItsLoadStillPlaysItsRequestAndIsThenReleased)
{
    env.fetcher.setLatencyMs(100);
    std::weak_ptr<ManagedSound> weak;
    {
        // The inner scope drops the test's own reference right after the play, so from there on
        // the weak pointer tells whether anything else keeps the sound alive.
        auto sound = preparedSound("orphan.wav", 441); // 10 ms.
        weak = sound;
        sound->play();
    }
    EXPECT_FALSE(weak.expired()); // The fetch and the deferred play hold it.
    env.runUntil(100);
    EXPECT_EQ(env.mixer.activeChannelCount(), 1);
    // The replay starts at 100 and lasts 10 ms, so by 200 it has ended. The load, the request and
    // the voice must all have let go of the sound by then, or the weak pointer would not expire.
    env.runUntil(200);
    EXPECT_EQ(env.mixer.activeChannelCount(), 0);
    EXPECT_TRUE(weak.expired());
}

TEST_F(ManagedSoundTest, TwoPlaysAtOnceRunOnTwoVoicesThatBothComeBackOnTheirNaturalEnd)
{
    auto sound = loadedSound("twice.wav"); // 100 ms.
    int completions = 0;
    auto first = sound->play();
    auto second = sound->play();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->id(), second->id());
    // Handlers may be set after play() because the virtual clock stands still until the loop is
    // run, so neither channel can end before both are in place.
    first->onComplete = [&] { ++completions; };
    second->onComplete = [&] { ++completions; };
    first.reset(); // The channel keeps itself alive while it plays.
    EXPECT_EQ(sound->idleVoiceCount(), 0u);
    EXPECT_EQ(env.mixer.activeChannelCount(), 2);
    env.runFor(150);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(sound->idleVoiceCount(), 2u);
    EXPECT_FALSE(second->isActive());
}

TEST_F(ManagedSoundTest, AtMostEightVoicesStayIdle)
{
    auto sound = loadedSound("many.wav");
    // Ten plays at once need ten voices. When all of them end, eight go back to the idle list and
    // the other two are let go.
    for (int index = 0; index < 10; ++index)
        ASSERT_NE(sound->play(), nullptr);
    env.runFor(150);
    EXPECT_EQ(sound->idleVoiceCount(), static_cast<std::size_t>(ManagedSound::MAX_IDLE_VOICES));
    // Idle voices are reused: eight more plays make no new ones, and the list never grows past eight.
    for (int index = 0; index < 8; ++index)
        ASSERT_NE(sound->play(), nullptr);
    EXPECT_EQ(sound->idleVoiceCount(), 0u);
    env.runFor(150);
    EXPECT_EQ(sound->idleVoiceCount(), 8u);
}

TEST_F(ManagedSoundTest, StoppedVoicesNeverComeBackAndStoppedChannelsNeverComplete)
{
    auto sound = loadedSound("stop.wav");
    std::vector<std::string> completed;
    auto stopped = sound->play();
    auto natural = sound->play();
    stopped->onComplete = [&] { completed.push_back("stopped"); };
    natural->onComplete = [&] { completed.push_back("natural"); };
    // Stopping one of two equal plays leaves the other as a control: at 150 ms it has completed
    // and returned its voice, which accounts for the single idle one.
    stopped->stop();
    stopped->stop(); // Twice does nothing.
    env.runFor(150);
    EXPECT_EQ(completed, (std::vector<std::string>{"natural"}));
    EXPECT_EQ(sound->idleVoiceCount(), 1u);

    completed.clear();
    // The first of these plays takes the one idle voice and the others need new ones, so the stop
    // below hits a reused voice too. That is why the idle count expected afterwards is 0 and not
    // 1.
    for (int index = 0; index < 3; ++index) {
        auto channel = sound->play();
        ASSERT_NE(channel, nullptr);
        channel->onComplete = [&] {
            completed.push_back("chained");
            sound->play(); // A continuation that would keep the chain going.
        };
    }
    SoundManager::stopAll();
    // The sound lasts 100 ms, so 500 ms would leave time for several rounds of the chain if even
    // one stopped channel still completed.
    env.runFor(500);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(sound->idleVoiceCount(), 0u);
    EXPECT_EQ(env.mixer.activeChannelCount(), 0);
    EXPECT_NE(sound->play(), nullptr); // A new voice.
}

TEST_F(ManagedSoundTest, NoFreeChannelGivesNoneAndTheVoiceGoesBackIdle)
{
    auto sound = loadedSound("full.wav");
    // A limit of 0 makes the mixer refuse the play after a voice has been taken for it. The voice
    // must then go back to the idle list, or each refused play would lose one.
    env.mixer.setMaxChannels(0);
    EXPECT_EQ(sound->play(), nullptr);
    EXPECT_EQ(sound->idleVoiceCount(), 1u);
    EXPECT_EQ(env.countEventsStartingWith("play assets/sound/full.wav loops=0 ch=none"), 1);
    env.mixer.setMaxChannels(1);
    // The idle count falling back to 0 shows that this play used the voice returned by the refused
    // one.
    EXPECT_NE(sound->play(), nullptr);
    EXPECT_EQ(sound->idleVoiceCount(), 0u);
}

TEST_F(ManagedSoundTest, VoicesShareTheOneDecodedSound)
{
    auto sound = loadedSound("shared.wav");
    ASSERT_NE(sound->pcmFloatData(), nullptr);
    // Addresses are compared, not contents: the platform sound reads the very buffer that
    // pcmFloatData() gives out.
    EXPECT_EQ(sound->pcmFloatData()->data(), sound->platformSound()->samples());
    EXPECT_EQ(sound->pcmFrameCount(), 4410);
    EXPECT_FALSE(sound->pcmIsStereo());
    EXPECT_EQ(sound->platformSound()->source(), "assets/sound/shared.wav");
    ASSERT_NE(sound->play(), nullptr);
    ASSERT_NE(sound->play(), nullptr);
    EXPECT_EQ(sound->platformSound()->samples(), sound->pcmFloatData()->data()); // Playing copied nothing.
}

TEST_F(ManagedSoundTest, WavOfNoResampledFrameIsLoadedAndItsPlayCompletesAtOnce)
{
    auto sound = ManagedSound::create();
    // Two samples in stereo are one frame, and at 48000 Hz that gives 1 / 1.088 = 0.91..., cut to
    // 0 frames.
    sound->prepare(env.writeAsset("tiny.wav", simpleWav(1, 2, 48000, 16, pcm16({100, -100}))));
    sound->beginLoad();
    env.runFor(0);
    ASSERT_TRUE(sound->isLoaded());
    EXPECT_EQ(sound->pcmFrameCount(), 0);
    EXPECT_TRUE(sound->pcmIsStereo());
    // 999 loops over no frames must not keep the channel busy; it ends after one turn of the loop.
    // The completion comes from the loop and not from inside play(), so a handler set after the
    // call is still reached.
    auto channel = sound->play(0, 999);
    ASSERT_NE(channel, nullptr);
    bool completed = false;
    channel->onComplete = [&] { completed = true; };
    env.runFor(0);
    EXPECT_TRUE(completed);
    EXPECT_EQ(sound->idleVoiceCount(), 1u);
}

TEST_F(ManagedSoundTest, WavDecodesInSlicesOneMillisecondApart)
{
    // Stereo: 2 * 49152 + 2 samples take three slices, at 0, 1 and 2 ms after the fetch.
    const int frames = 49152 + 1;
    // Four bytes a frame, two for each channel. The last sample is 0x4000 in little-endian order,
    // 16384 / 32768 = 0.5. It falls into the third slice, so finding it at the end of the result
    // shows that the last slice was decoded too.
    ByteVector data(static_cast<std::size_t>(frames) * 4, 0);
    data[data.size() - 2] = 0x00;
    data[data.size() - 1] = 0x40; // The last right sample: 0.5.
    auto sound = ManagedSound::create();
    sound->prepare(env.writeAsset("sliced.wav", simpleWav(1, 2, 44100, 16, data)));
    env.fetcher.setLatencyMs(10);
    EXPECT_EQ(sound->play(), nullptr);
    env.runUntil(10);
    EXPECT_TRUE(sound->isLoading());
    env.runUntil(11);
    EXPECT_TRUE(sound->isLoading());
    env.runUntil(12);
    ASSERT_TRUE(sound->isLoaded());
    EXPECT_EQ(env.mixer.activeChannelCount(), 1); // The deferred play, 2 ms after the load's fetch.
    EXPECT_EQ(sound->pcmFrameCount(), frames);
    EXPECT_TRUE(sound->pcmIsStereo());
    EXPECT_EQ(sound->pcmFloatData()->back(), 0.5f);
}

TEST_F(ManagedSoundTest, ResampledWavKeepsTheResultAt44100)
{
    auto sound = ManagedSound::create();
    sound->prepare(env.writeAsset("half.wav", simpleWav(1, 1, 22050, 16, pcm16({0, 16384, -16384}))));
    sound->beginLoad();
    env.runFor(0);
    ASSERT_TRUE(sound->isLoaded());
    EXPECT_EQ(sound->pcmFrameCount(), 6);
    // The samples are 0, 0.5 and -0.5 at half the target rate. Odd output frames lie halfway, 0.25
    // and 0, and the last one repeats -0.5 as no input frame follows.
    EXPECT_EQ(*sound->pcmFloatData(), (std::vector<float>{0.0f, 0.25f, 0.5f, 0.0f, -0.5f, -0.5f}));
    EXPECT_EQ(sound->platformSound()->frameCount(), 6u);
}

TEST_F(ManagedSoundTest, ReplayWindowIsWritable)
{
    // The load ends 900 ms after the request: too late for the default window of 500, in time for
    // 1000. The value is static and would carry over into later tests if SoundManager::reset() did
    // not put it back.
    ManagedSound::replayWindowMs = 1000;
    env.fetcher.setLatencyMs(900);
    auto sound = preparedSound("window.wav");
    sound->play();
    env.runUntil(900);
    EXPECT_EQ(env.mixer.activeChannelCount(), 1);
    SoundManager::reset();
    EXPECT_EQ(ManagedSound::replayWindowMs, 500);
}

// MP3 files made at test time with sox and lame.
class ManagedSoundMp3Test : public ManagedSoundTest {
protected:
    // A skip raised in SetUp() also keeps the test body from running, so machines without the two
    // tools report these tests as skipped and not as failed.
    void SetUp() override
    {
        if (!runCommand("command -v sox && command -v lame"))
            GTEST_SKIP() << "sox or lame is not installed";
    }
    std::string makeMp3(const std::string& name, double seconds)
    {
        auto wav = env.assetPath(name + ".source.wav").string();
        auto mp3 = env.assetPath(name).string();
        // sox synthesises a 440 Hz tone and lame encodes it only if that worked. The paths go into
        // the command unquoted, so `name` must hold no spaces or quotes.
        EXPECT_TRUE(runCommand("sox -n -r 44100 -c 1 " + wav + " synth " + std::to_string(seconds) + " sine 440 && lame --quiet " + wav + " " + mp3));
        return "assets/sound/" + name;
    }
};

TEST_F(ManagedSoundMp3Test, LoadsWhenDecodedAndKeepsTheFileBytes)
{
    std::string url = makeMp3("tone.mp3", 0.2);
    auto sound = ManagedSound::create();
    sound->prepare(url);
    EXPECT_EQ(sound->play(), nullptr);
    env.runFor(0);
    ASSERT_TRUE(sound->isLoaded()) << (env.diagnostics.empty() ? "" : env.diagnostics[0]);
    ASSERT_NE(sound->platformSound(), nullptr);
    // For an MP3 the decoded samples are reached through the platform sound alone, while the sound
    // keeps the file's bytes as they were read. A WAV gives its samples through pcmFloatData() as
    // well.
    EXPECT_EQ(sound->pcmFloatData(), nullptr);
    ASSERT_NE(sound->mp3Bytes(), nullptr);
    EXPECT_EQ(*sound->mp3Bytes(), readFile(env.assetPath("tone.mp3")));
    // MP3 encoding pads the tone to whole frames, so the length is near 8820 but not equal to it;
    // the tolerance covers that padding.
    EXPECT_NEAR(static_cast<double>(sound->platformSound()->frameCount()), 0.2 * 44100, 3000);
    EXPECT_EQ(env.mixer.activeChannelCount(), 1); // The deferred play.
    EXPECT_EQ(channelPlays(url), 1);
    bool completed = false;
    auto channel = sound->play();
    ASSERT_NE(channel, nullptr);
    channel->onComplete = [&] { completed = true; };
    // Even with 3000 extra frames, 68 ms, the 200 ms tone is over by then. The deferred play and
    // this one have both ended, hence two idle voices.
    env.runFor(400);
    EXPECT_TRUE(completed);
    EXPECT_EQ(sound->idleVoiceCount(), 2u);
}

TEST_F(ManagedSoundMp3Test, HostileMp3sSettleOnceEachAndGiveTheQueueItsSlotsBack)
{
    // A header claiming 2^32 - 1 frames once threw on the worker: the sound never settled, its slot in the
    // queue stayed taken and the sounds behind it never loaded.
    std::string folder = env.assetPath("").string();
    ASSERT_FALSE(kb::test::makeLengthLyingMp3(folder, "lying").empty());
    auto second = readFile(kb::test::makeToneMp3(folder, "second", 8000, 1, 1.0, 8));
    ByteVector tooLong;
    // The limit of 26460000 frames is 600 seconds at 44100 Hz, so 620 copies of a one-second tone
    // are clearly past it. MP3 is a run of frames, so files joined end to end decode as one long
    // stream.
    for (int repeat = 0; repeat < 620; ++repeat)
        tooLong.insert(tooLong.end(), second.begin(), second.end());
    env.writeAsset("long.mp3", tooLong);
    makeMp3("intact.mp3", 0.1);

    auto queue = AutoLoadQueue::create();
    // Five sounds wait for three slots, so the last two can start only when earlier ones give
    // theirs back, and "intact" would stay unloaded if those slots were lost.
    const std::vector<std::string> names = {"long", "lying", "long", "lying", "intact"};
    std::vector<ManagedSoundPtr> sounds;
    for (const auto& name : names) {
        sounds.push_back(ManagedSound::create());
        queue->enqueue(sounds.back(), "assets/sound/" + name + ".mp3");
    }
    env.runFor(10);
    EXPECT_EQ(queue->inFlight(), 0);
    EXPECT_EQ(queue->queued(), 0);
    for (std::size_t index = 0; index < names.size(); ++index) {
        SCOPED_TRACE(names[index]);
        EXPECT_TRUE(sounds[index]->isSettled());
        // The file with the false length claim still loads, as the intact one does; the one that
        // is really too long fails, once for each of its two sounds.
        EXPECT_EQ(sounds[index]->isLoaded(), names[index] != "long");
    }
    EXPECT_EQ(env.countDiagnostics("[ManagedSound] decode failed for 'assets/sound/long.mp3': decoded stream too long (limit "
                  "26460000 frames at 44100 Hz)"),
        2);
    EXPECT_EQ(env.diagnostics.size(), 2u);
}
