// The mixer driven by hand: completion once and never after a stop (also against a natural end the audio side
// already saw), the channel limit, loops, start offsets, zero-length sounds, stopAll, summing and clamping.
#include "runtime/EventLoop.h"
#include "runtime/HandlerGuard.h"
#include "runtime/Mixer.h"
#include "runtime/Trace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace kb;

namespace {

// `samples` holds interleaved values, so its size is the number of frames times `channels`. The
// default source is the name that the trace checks expect.
PlatformSoundPtr makeSound(std::vector<float> samples, int channels = 1, std::string source = "assets/sound/testSound.mp3")
{
    return std::make_shared<PlatformSound>(std::move(samples), channels, std::move(source));
}

/// A mono ramp whose frame i holds (i + 1) / 4096, so every output sample tells which frame it came from.
PlatformSoundPtr makeRamp(std::size_t frames)
{
    std::vector<float> samples(frames);
    // The + 1 keeps the first frame above zero, so a zero in the output can be read as silence.
    // Dividing by 4096 is exact in binary, and ramps of up to 4096 frames stay within 1, clear of
    // the clamp.
    for (std::size_t index = 0; index < frames; ++index)
        samples[index] = static_cast<float>(index + 1) / 4096.0f;
    return makeSound(std::move(samples));
}

/// Renders `frames` frames in blocks of `block`, as a device would, and gives the stereo output.
std::vector<float> renderFrames(Mixer& mixer, std::size_t frames, std::size_t block = 100)
{
    // Two floats per frame, left then right, so frame n starts at index 2 * n.
    std::vector<float> out(2 * frames);
    // The last block may be shorter: 250 frames in blocks of 100 are rendered as 100, 100 and 50.
    for (std::size_t done = 0; done < frames; done += block)
        mixer.render(out.data() + 2 * done, std::min(block, frames - done));
    return out;
}

std::vector<std::string> traceEvents(const std::ostringstream& trace)
{
    // Each line is "<ms> <frame> <event>"; keep the event.
    std::vector<std::string> events;
    std::istringstream lines(trace.str());
    for (std::string line; std::getline(lines, line);) {
        // Finds the second space by searching again just after the first. In "40 2 stopall" the
        // spaces are at 2 and 4, and the event starts at 5.
        auto second = line.find(' ', line.find(' ') + 1);
        events.push_back(line.substr(second + 1));
    }
    return events;
}

// Plays both sides by hand: render() stands for the audio device and m_loop for the main thread.
// Trace lines go to m_trace, which lets tests check the order of plays, stops and ends.
class MixerTest : public ::testing::Test {
protected:
    void SetUp() override { Trace::setSink(&m_trace); }
    // The sink is global and points at a member, so it must be detached before the fixture is
    // destroyed.
    void TearDown() override { Trace::setSink(nullptr); }

    std::vector<std::string> events() const { return traceEvents(m_trace); }

    // Declared before the mixer and so destroyed after it. The mixer posts its completions to this
    // loop.
    EventLoop m_loop{EventLoop::ClockKind::Virtual};
    Mixer m_mixer;
    std::ostringstream m_trace;
};

} // namespace

// A natural end has two steps: the audio side sees the last frame and makes the channel inactive,
// then the main loop runs onComplete. The test looks at the state between the two.
TEST_F(MixerTest, CompletesOnceOnTheMainLoopAfterItsLastFrame)
{
    auto channel = m_mixer.play(makeRamp(1000));
    ASSERT_TRUE(channel);
    int completions = 0;
    std::thread::id completedOn;
    channel->onComplete = [&] {
        ++completions;
        completedOn = std::this_thread::get_id();
    };
    std::vector<float> out(2 * 512);
    m_mixer.render(out.data(), 512);
    m_loop.runDueNow();
    EXPECT_EQ(completions, 0) << "512 of 1000 frames played";
    EXPECT_TRUE(channel->isActive());

    // 488 frames are left after the first block, so this one reaches the end at its 488th frame.
    // It runs on another thread so that the thread id can show where the completion ran.
    std::thread audio([&] { m_mixer.render(out.data(), 512); });
    // After the join this thread can read what the other one wrote without a race.
    audio.join();
    EXPECT_FALSE(channel->isActive()) << "the audio side has seen the end";
    EXPECT_EQ(completions, 0) << "completion waits for the main loop";
    m_loop.runDueNow();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(completedOn, std::this_thread::get_id());

    renderFrames(m_mixer, 2000);
    // The channel is already finished, so this stop adds no trace line and no second completion.
    channel->stop();
    m_loop.runDueNow();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(events(), (std::vector<std::string>{"play assets/sound/testSound.mp3 loops=0 ch=1", "end ch=1"}));
}

// The second stop() must change nothing: the trace holds a single "stop" line, and neither call
// leads to a completion.
TEST_F(MixerTest, StoppedChannelNeverCompletesAndStopIsIdempotent)
{
    auto channel = m_mixer.play(makeRamp(1000));
    int completions = 0;
    channel->onComplete = [&] { ++completions; };
    renderFrames(m_mixer, 300);
    channel->stop();
    channel->stop();
    EXPECT_FALSE(channel->isActive());
    EXPECT_EQ(m_mixer.activeChannelCount(), 0);
    auto out = renderFrames(m_mixer, 2000);
    m_loop.runUntil(1000);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(out[0], 0.0f) << "a stopped channel is silent";
    EXPECT_EQ(events(), (std::vector<std::string>{"play assets/sound/testSound.mp3 loops=0 ch=1", "stop ch=1"}));
}

// The sound has ended and its completion waits in the loop when stop() is called. The stop must
// still win: onComplete does not run, and the trace says "stop" and not "end".
TEST_F(MixerTest, StopWinsOverANaturalEndTheAudioThreadAlreadySaw)
{
    auto channel = m_mixer.play(makeRamp(1000));
    int completions = 0;
    channel->onComplete = [&] { ++completions; };
    // 1200 frames go past the sound's 1000, so the end is certain to have been seen before the
    // join.
    std::thread audio([&] { renderFrames(m_mixer, 1200, 512); });
    audio.join();
    ASSERT_EQ(m_loop.pendingCount(), 1u) << "the completion has been posted";
    channel->stop();
    m_loop.runUntil(100);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(events(), (std::vector<std::string>{"play assets/sound/testSound.mp3 loops=0 ch=1", "stop ch=1"}));
}

// Covers three states at once: a channel that has ended with its completion pending, one still
// looping, and an empty sound that never took a place.
TEST_F(MixerTest, StopAllEndsEveryChannelWithoutCompletionsIncludingOnesAlreadyEnding)
{
    int completions = 0;
    auto shortOne = m_mixer.play(makeRamp(100));
    auto longOne = m_mixer.play(makeRamp(10000), 0, 9999);
    auto empty = m_mixer.play(makeSound({}));
    for (auto* channel : {&shortOne, &longOne, &empty})
        (*channel)->onComplete = [&] { ++completions; };
    renderFrames(m_mixer, 200); // The short one ends on the audio side; its completion is posted.
    m_mixer.stopAll();
    EXPECT_EQ(m_mixer.activeChannelCount(), 0);
    m_loop.runUntil(1000);
    EXPECT_EQ(completions, 0);
    auto out = renderFrames(m_mixer, 100);
    EXPECT_EQ(out[0], 0.0f);
    shortOne->stop(); // Already stopped: no trace line.
    auto trace = events();
    // Three "play" lines and one "stopall". The individual channels add no "stop" or "end" lines.
    ASSERT_EQ(trace.size(), 4u);
    EXPECT_EQ(trace.back(), "stopall");
}

// play() returns null when the limit is reached instead of cutting off a sound that is playing,
// and the refused play is still traced, with "ch=none".
TEST_F(MixerTest, GivesNoChannelWhenAllAreTakenAndAFreedOneIsReused)
{
    EXPECT_EQ(m_mixer.maxChannels(), Mixer::DEFAULT_MAX_CHANNELS);
    std::vector<ChannelPtr> channels;
    for (int index = 0; index < Mixer::DEFAULT_MAX_CHANNELS; ++index)
        channels.push_back(m_mixer.play(makeRamp(10000)));
    EXPECT_EQ(m_mixer.activeChannelCount(), Mixer::DEFAULT_MAX_CHANNELS);
    EXPECT_EQ(m_mixer.play(makeRamp(10)), nullptr);
    m_mixer.stopAll();

    // The limit is lowered with no channel active, so the two plays below fill it exactly.
    m_mixer.setMaxChannels(2);
    auto first = m_mixer.play(makeRamp(100));
    auto second = m_mixer.play(makeRamp(10000));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(m_mixer.play(makeRamp(10)), nullptr);
    EXPECT_EQ(events().back(), "play assets/sound/testSound.mp3 loops=0 ch=none");
    // The main loop is not run here. A place is free again as soon as the audio side sees the end,
    // before the completion is delivered.
    renderFrames(m_mixer, 200);
    EXPECT_TRUE(m_mixer.play(makeRamp(10))) << "the first channel ended and freed its place";
}

// The loop count is the total number of plays and not of extra repeats, so 0 and 1 mean the same.
// Completion comes once, after the last repeat.
TEST_F(MixerTest, LoopsPlayTheSoundThatManyTimes)
{
    struct Row {
        const char* name;
        int loops;
        int expectedPlays;
    };
    const Row rows[] = {
        {"0 plays once", 0, 1},
        {"1 plays once", 1, 1},
        {"3 plays three times", 3, 3},
        {"negative plays once", -2, 1},
    };
    constexpr std::size_t FRAMES = 250; // Not a divisor of the render block, so repeats cross blocks.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto channel = m_mixer.play(makeRamp(FRAMES), 0, row.loops);
        int completions = 0;
        channel->onComplete = [&] { ++completions; };
        // Five lengths are rendered, more than the longest row needs, so that a repeat too many
        // would be heard.
        auto out = renderFrames(m_mixer, FRAMES * 5, 96);
        m_loop.runDueNow();
        std::size_t sounding = 0;
        for (std::size_t frame = 0; frame < FRAMES * 5; ++frame) {
            if (out[2 * frame] == 0)
                continue;
            ++sounding;
            // The frame number modulo the length gives the expected ramp value, so a gap, a
            // repeated frame or a shift at a seam fails here and not just in the count.
            EXPECT_FLOAT_EQ(out[2 * frame], static_cast<float>(frame % FRAMES + 1) / 4096.0f) << "frame " << frame;
        }
        EXPECT_EQ(sounding, FRAMES * row.expectedPlays);
        EXPECT_EQ(completions, 1);
    }
}

// The offset is turned into frames once and used for each repeat. Playing starts at index 441,
// whose ramp value is 442 / 4096.
TEST_F(MixerTest, StartOffsetSkipsIntoTheSoundAndEveryRepeatStartsThere)
{
    // 10 ms is 441 frames; two repeats of the 559 frames left.
    auto channel = m_mixer.play(makeRamp(1000), 10, 2);
    auto out = renderFrames(m_mixer, 1200);
    EXPECT_FLOAT_EQ(out[0], 442.0f / 4096.0f);
    // Frame 558 is the last of the first 559 and holds the sound's final value. Frame 559 is back
    // at the offset, and the second repeat ends at 2 * 559 - 1 = 1117.
    EXPECT_FLOAT_EQ(out[2 * 558], 1000.0f / 4096.0f);
    EXPECT_FLOAT_EQ(out[2 * 559], 442.0f / 4096.0f);
    EXPECT_FLOAT_EQ(out[2 * 1117], 1000.0f / 4096.0f);
    EXPECT_EQ(out[2 * 1118], 0.0f);
    EXPECT_FALSE(channel->isActive());
}

// With no frames to play, the audio side would have no last frame to report. Such a channel takes
// no place and completes from the main loop, once, even when 9999 loops are asked for.
TEST_F(MixerTest, EmptySoundOrStartPastTheEndCompletesOnTheNextTurnWhateverItsLoops)
{
    struct Row {
        const char* name;
        std::size_t frames;
        double startMs;
        int loops;
    };
    const Row rows[] = {
        {"zero-length sound", 0, 0, 0},
        {"zero-length sound looped", 0, 0, 9999},
        {"start past the end", 441, 50, 3},
        {"start exactly at the end", 441, 10, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        int completions = 0;
        auto channel = m_mixer.play(makeRamp(row.frames), row.startMs, row.loops);
        ASSERT_TRUE(channel);
        // Set after play() has returned. This works because the completion waits for a later turn
        // of the loop, even for an empty sound.
        channel->onComplete = [&] { ++completions; };
        EXPECT_EQ(completions, 0) << "never inside play";
        EXPECT_EQ(m_mixer.activeChannelCount(), 0);
        m_loop.runDueNow();
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(renderFrames(m_mixer, 10)[0], 0.0f);
        m_loop.runUntil(m_loop.nowMs() + 10);
        EXPECT_EQ(completions, 1);
    }
}

// Each voice is scaled by its volume and pan, the voices are added, and the sum is then limited to
// -1..1. A sum that is not finite becomes 0, so one bad sample gives silence and not a full-scale
// value.
TEST_F(MixerTest, SumsChannelsPansAndClampsAndSilencesNonFiniteSums)
{
    constexpr float INF = std::numeric_limits<float>::infinity();
    constexpr float NAN_VALUE = std::numeric_limits<float>::quiet_NaN();
    struct Voice {
        std::vector<float> frame; // One frame: one sample (mono) or two (stereo).
        SoundTransform transform;
    };
    struct Row {
        const char* name;
        std::vector<Voice> voices;
        float left;
        float right;
    };
    // Pan lowers the far side and leaves the near side alone: at -0.5 the right gets half, 0.5 *
    // 0.5 = 0.25. Volume 3 and pan -7 count as 1 and -1. Adding opposite infinities gives NaN,
    // hence a row of its own.
    const Row rows[] = {
        {"mono goes to both sides", {{{0.25f}, {}}}, 0.25f, 0.25f},
        {"stereo keeps its sides", {{{0.25f, -0.5f}, {}}}, 0.25f, -0.5f},
        {"two channels add", {{{0.25f}, {}}, {{0.5f, 0.125f}, {}}}, 0.75f, 0.375f},
        {"volume scales", {{{0.5f}, {0.5, 0}}}, 0.25f, 0.25f},
        {"pan right silences the left", {{{0.5f}, {1, 1}}}, 0.0f, 0.5f},
        {"pan half left halves the right", {{{0.5f}, {1, -0.5}}}, 0.5f, 0.25f},
        {"out-of-range volume and pan are clamped", {{{0.5f}, {3, -7}}}, 0.5f, 0.0f},
        {"sum above 1 clamps", {{{0.8f}, {}}, {{0.8f}, {}}}, 1.0f, 1.0f},
        {"sum below -1 clamps", {{{-0.8f}, {}}, {{-0.8f}, {}}}, -1.0f, -1.0f},
        {"NaN sample gives 0", {{{NAN_VALUE, 0.5f}, {}}}, 0.0f, 0.5f},
        {"infinity gives 0, not 1", {{{INF}, {}}}, 0.0f, 0.0f},
        {"opposite infinities give 0", {{{INF}, {}}, {{-INF}, {}}}, 0.0f, 0.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (const auto& voice : row.voices) {
            std::vector<float> samples;
            // Repeats the frame so that the sound fills the four rendered frames, which lets the
            // last one be checked as well as the first.
            for (int repeat = 0; repeat < 4; ++repeat)
                samples.insert(samples.end(), voice.frame.begin(), voice.frame.end());
            m_mixer.play(makeSound(samples, static_cast<int>(voice.frame.size())), 0, 0, voice.transform);
        }
        auto out = renderFrames(m_mixer, 4);
        EXPECT_FLOAT_EQ(out[0], row.left);
        EXPECT_FLOAT_EQ(out[1], row.right);
        EXPECT_FLOAT_EQ(out[6], row.left) << "last frame";
        // Also cancels the completions of sounds that ended in this row, so nothing carries over
        // into the next.
        m_mixer.stopAll();
    }
}

// A handler may call play() from within itself, and an exception it throws afterwards goes to the
// observer without undoing that play or leaving the loop.
TEST_F(MixerTest, CompletionRunsInsideTheHandlerBoundaryAndMayChainAnotherPlay)
{
    std::vector<std::string> dropped;
    setDroppedErrorObserver([&](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& caught) {
            dropped.push_back(caught.what());
        }
    });
    auto sound = makeRamp(100);
    int chained = 0;
    {
        // Nobody keeps the pointer: the playing channel keeps itself alive.
        auto channel = m_mixer.play(sound);
        channel->onComplete = [&] {
            // This pointer is lost as well when the handler throws. The chained channel still
            // plays to its end and completes.
            auto next = m_mixer.play(sound);
            next->onComplete = [&] { ++chained; };
            throw std::runtime_error("handler failed");
        };
    }
    renderFrames(m_mixer, 100);
    m_loop.runDueNow();
    EXPECT_EQ(dropped, (std::vector<std::string>{"handler failed"}));
    EXPECT_EQ(m_mixer.activeChannelCount(), 1) << "the chained play went on";
    renderFrames(m_mixer, 100);
    m_loop.runDueNow();
    EXPECT_EQ(chained, 1);
    // The observer writes to a local vector, so it must be gone before the test returns.
    setDroppedErrorObserver(nullptr);
}

// Stops race with natural ends on a real second thread. The timing differs from run to run, so the
// checks are on sums that must hold for any order of events.
TEST_F(MixerTest, ConcurrentPlaysAndStopsAgainstAnAudioThreadCompleteOrStopEachChannelOnce)
{
    std::atomic<bool> running{true};
    // Renders without pause in small blocks of 64 frames, the length of the sound, so ends come
    // often and close to the stops.
    std::thread audio([&] {
        std::vector<float> out(2 * 64);
        while (running)
            m_mixer.render(out.data(), 64);
    });
    auto sound = makeRamp(64);
    int completions = 0;
    int stopped = 0;
    for (int round = 0; round < 2000; ++round) {
        auto channel = m_mixer.play(sound);
        // The limit may be reached when the audio thread falls behind. Such a round is skipped,
        // and its "ch=none" line is left out of the plays counted below.
        if (!channel)
            continue;
        channel->onComplete = [&] { ++completions; };
        if (round % 2 == 0) {
            std::this_thread::yield();
            // Read just before the stop, so the channel may still end naturally in between. Since
            // a stop beats a completion that has not run, it counts as stopped all the same.
            bool wasActive = channel->isActive();
            channel->stop();
            stopped += wasActive ? 1 : 0;
        }
        m_loop.runDueNow();
    }
    running = false;
    audio.join();
    // With the audio thread gone, this plays the remaining channels to their end, so that their
    // completions can run before the counting.
    renderFrames(m_mixer, 200);
    m_loop.runDueNow();
    int ends = 0;
    int stops = 0;
    int plays = 0;
    for (const auto& event : events()) {
        // The trailing space in the searched words matters: "stop " does not match "stopall".
        ends += event.rfind("end ", 0) == 0;
        stops += event.rfind("stop ", 0) == 0;
        plays += event.rfind("play ", 0) == 0 && event.find("ch=none") == std::string::npos;
    }
    EXPECT_EQ(ends, completions);
    EXPECT_EQ(ends + stops, plays) << "every channel ended exactly one way";
    // Not an equality: a channel already inactive when it was read can still be stopped while its
    // completion is pending, which adds a "stop" line but not a count.
    EXPECT_GE(stops, stopped);
}
