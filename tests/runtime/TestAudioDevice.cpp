// The audio backends: the offline device's exact virtual end times and its WAV file, and one contract (a
// sound completes once, a stopped one never) over every backend, the real ones skipped without a device.
#include "runtime/AudioDevice.h"
#include "runtime/EventLoop.h"
#include "runtime/Mixer.h"

#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

using namespace kb;

namespace {

// Every sample of every channel holds the same value, so a mixed frame can be predicted by plain
// addition. The vector is interleaved and needs `frames * channels` entries: 4410 stereo frames
// take 8820 floats. The tests count 44100 frames to the second, which makes 4410 frames last 100
// ms.
PlatformSoundPtr makeConstant(std::size_t frames, float value, int channels = 1)
{
    return std::make_shared<PlatformSound>(std::vector<float>(frames * channels, value), channels, "assets/sound/tone.mp3");
}

// Reads `size` bytes, at most 4, from the highest address down, so the last byte ends up most
// significant: 44 AC 00 00 gives 0x0000AC44, which is 44100. Nothing checks the range, so the
// caller must know that `offset + size` lies inside the buffer.
std::uint32_t readLittleEndian(const std::vector<char>& bytes, std::size_t offset, int size)
{
    std::uint32_t value = 0;
    // The cast to `unsigned char` matters where `char` is signed: a byte such as 0xAC would
    // otherwise widen to a negative number and set all the higher bits of the result.
    for (int index = size - 1; index >= 0; --index)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + index]);
    return value;
}

// Samples start after the 44 header bytes, with 4 bytes to a frame and `side` 0 for left, 1 for
// right. The right sample of frame 2205 is at 44 + 8820 + 2 = 8866. The cast to 16 bits brings
// back the sign.
std::int16_t sampleAt(const std::vector<char>& wav, std::size_t frame, int side)
{
    return static_cast<std::int16_t>(readLittleEndian(wav, 44 + frame * 4 + side * 2, 2));
}

} // namespace

TEST(AudioDeviceOffline, ChannelsEndAtPlayTimePlusTheirRemainingMillisecondsRoundedUp)
{
    // The expected end is the play time plus the unplayed length, rounded up to a whole
    // millisecond. 1000 frames last 22.68 ms, so a play at 7 ends at 29.68, hence 30. A `loops` of
    // 3 means three passes in all, and 0 means one. Starting 10 ms into 882 frames skips 441 and
    // leaves 10 ms, so a play at 40 ends at 50.
    struct Row {
        const char* name;
        std::int64_t playAtMs;
        std::size_t frames;
        double startMs;
        int loops;
        std::int64_t expectedEndMs;
    };
    const Row rows[] = {
        {"half a second exactly", 0, 22050, 0, 0, 500},
        {"1000 frames are 22.68 ms", 7, 1000, 0, 0, 30},
        {"three repeats of 1000 frames are 68.03 ms", 100, 1000, 0, 3, 169},
        {"start 10 ms into 441 + 441 frames", 40, 882, 10, 0, 50},
        {"one frame", 3, 1, 0, 0, 4},
    };
    EventLoop loop(EventLoop::ClockKind::Virtual);
    Mixer mixer;
    auto device = openOfflineAudioDevice(mixer);
    ASSERT_TRUE(device->isOffline());
    // The -1 stands for "never ended", a value no virtual time in the table can equal.
    std::vector<std::int64_t> endedAt(std::size(rows), -1);
    for (std::size_t index = 0; index < std::size(rows); ++index) {
        const Row& row = rows[index];
        // `index` is copied because the callbacks run only in `runUntil`, after this loop and its
        // counter are gone.
        loop.schedule(row.playAtMs, [&, index] {
            auto channel = mixer.play(makeConstant(row.frames, 0.1f), row.startMs, row.loops);
            channel->onComplete = [&, index] { endedAt[index] = loop.nowMs(); };
        });
    }
    loop.runUntil(1000);
    for (std::size_t index = 0; index < std::size(rows); ++index) {
        SCOPED_TRACE(rows[index].name);
        EXPECT_EQ(endedAt[index], rows[index].expectedEndMs);
    }
    EXPECT_EQ(mixer.activeChannelCount(), 0);
}

TEST(AudioDeviceOffline, StopCancelsTheScheduledEnd)
{
    EventLoop loop(EventLoop::ClockKind::Virtual);
    Mixer mixer;
    auto device = openOfflineAudioDevice(mixer);
    int completions = 0;
    auto stopped = mixer.play(makeConstant(44100, 0.1f));
    stopped->onComplete = [&] { ++completions; };
    auto stoppedByAll = mixer.play(makeConstant(44100, 0.1f));
    stoppedByAll->onComplete = [&] { ++completions; };
    // Each playing channel keeps exactly one event pending in the loop, its end, so the pending
    // count shows directly whether a stop has withdrawn it.
    EXPECT_EQ(loop.pendingCount(), 2u);
    loop.runUntil(200);
    stopped->stop();
    EXPECT_EQ(loop.pendingCount(), 1u);
    mixer.stopAll();
    EXPECT_EQ(loop.pendingCount(), 0u);
    // Both sounds would have ended at 1000 ms, so running to 5000 would reveal an end that was
    // left behind.
    loop.runUntil(5000);
    EXPECT_EQ(completions, 0);
}

TEST(AudioDeviceOffline, WritesTheSessionMixInStepWithVirtualTime)
{
    test::TemporaryDirectory directory;
    ASSERT_TRUE(directory.isValid());
    std::string path = directory.path() + "/session.wav";
    {
        // The inner scope destroys the device, mixer and loop before the file is read back.
        EventLoop loop(EventLoop::ClockKind::Virtual);
        Mixer mixer;
        auto device = openOfflineAudioDevice(mixer, path);
        // 0.25 from 0 ms for 100 ms; 0.5 on the right from 50 ms, stopped at 120 ms; the session lasts 1000 ms.
        mixer.play(makeConstant(4410, 0.25f));
        // Declared outside the callbacks because the one at 50 ms fills it and the one at 120 ms
        // uses it.
        ChannelPtr second;
        loop.schedule(50, [&] { second = mixer.play(makeConstant(44100, 0.5f), 0, 0, {1, 1}); });
        loop.schedule(120, [&] { second->stop(); });
        // The clock, not the last sound, sets the length of the file: the silence from 120 ms to
        // 1000 ms is written too.
        loop.runUntil(1000);
        EXPECT_TRUE(device->finish());
    }
    std::ifstream file(path, std::ios::binary);
    std::vector<char> wav((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // This has to be an ASSERT: the reads below index the buffer unchecked and would run past the
    // end of a short file.
    ASSERT_EQ(wav.size(), 44u + 44100u * 4u) << "one second of 16-bit stereo";
    EXPECT_EQ(std::string(wav.data(), 4), "RIFF");
    // The RIFF size leaves out its own 8 leading bytes: 176444 - 8 = 176436.
    EXPECT_EQ(readLittleEndian(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(std::string(wav.data() + 8, 8), "WAVEfmt ");
    EXPECT_EQ(readLittleEndian(wav, 20, 2), 1u) << "integer PCM";
    EXPECT_EQ(readLittleEndian(wav, 22, 2), 2u) << "stereo";
    EXPECT_EQ(readLittleEndian(wav, 24, 4), 44100u);
    EXPECT_EQ(readLittleEndian(wav, 34, 2), 16u);
    EXPECT_EQ(std::string(wav.data() + 36, 4), "data");
    EXPECT_EQ(readLittleEndian(wav, 40, 4), 44100u * 4u);

    const std::int16_t quarter = static_cast<std::int16_t>(std::lrint(0.25 * 32767));
    // The sum is rounded once, after mixing: 0.75 * 32767 = 24575.25 gives 24575. Adding the
    // separately rounded 8192 and 16384 would give 24576 and miss by one.
    const std::int16_t threeQuarters = static_cast<std::int16_t>(std::lrint(0.75 * 32767));
    const std::int16_t half = static_cast<std::int16_t>(std::lrint(0.5 * 32767));
    struct Probe {
        const char* name;
        std::size_t frame;
        std::int16_t left;
        std::int16_t right;
    };
    // The probes sit on both sides of each change, at 44.1 frames per millisecond: 50 ms is frame
    // 2205, 100 ms is 4410 and 120 ms is 5292. A mix that is off by a single frame fails one of
    // them.
    const Probe probes[] = {
        {"first frame", 0, quarter, quarter},
        {"last frame before 50 ms", 2204, quarter, quarter},
        {"50 ms: the second sound joins on the right", 2205, quarter, threeQuarters},
        {"last frame of the first sound", 4409, quarter, threeQuarters},
        {"100 ms: only the second", 4410, 0, half},
        {"last frame before the stop at 120 ms", 5291, 0, half},
        {"120 ms: stopped", 5292, 0, 0},
        {"last frame", 44099, 0, 0},
    };
    for (const auto& probe : probes) {
        SCOPED_TRACE(probe.name);
        EXPECT_EQ(sampleAt(wav, probe.frame, 0), probe.left);
        EXPECT_EQ(sampleAt(wav, probe.frame, 1), probe.right);
    }
}

// A file that cannot be opened does not prevent the device from opening or the sound from playing;
// the failure is reported by `finish`.
TEST(AudioDeviceOffline, UnwritableFileMakesFinishFail)
{
    EventLoop loop(EventLoop::ClockKind::Virtual);
    Mixer mixer;
    auto device = openOfflineAudioDevice(mixer, "/nonexistent-folder/for/session.wav");
    mixer.play(makeConstant(100, 0.1f));
    loop.runUntil(100);
    EXPECT_FALSE(device->finish());
}

// One contract over every backend: a played sound completes once on the main loop, a stopped one never.
namespace {

// The two SDL kinds open the same backend and differ only in the environment variable that `SetUp`
// sets.
enum class BackendKind { Offline, Silent, Sdl, SdlDummyDriver };

struct Backend {
    const char* name;
    BackendKind kind;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `Backend`. Without it, failure messages would show the raw bytes of the parameter.
void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.name; }

class AudioBackendContract : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        // The variable has to be in place before the device opens, since SDL picks its driver when
        // audio is initialised.
        if (GetParam().kind == BackendKind::SdlDummyDriver)
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        bool isVirtual = GetParam().kind == BackendKind::Offline;
        m_loop = std::make_unique<EventLoop>(isVirtual ? EventLoop::ClockKind::Virtual : EventLoop::ClockKind::Real);
        m_mixer = std::make_unique<Mixer>();
        switch (GetParam().kind) {
        case BackendKind::Offline:
            m_device = openOfflineAudioDevice(*m_mixer);
            break;
        case BackendKind::Silent:
            m_device = openSilentAudioDevice(*m_mixer);
            break;
        case BackendKind::Sdl:
        case BackendKind::SdlDummyDriver:
            m_device = openSdlAudioDevice(*m_mixer);
            break;
        }
        // A skip in `SetUp` keeps the test body from running, so the bodies may use `m_device`
        // unchecked. `TearDown` still runs, and resetting a null pointer does nothing.
        if (!m_device)
            GTEST_SKIP() << "no audio device opens here";
    }

    void TearDown() override
    {
        // The device goes first because it detaches itself from the mixer when destroyed, so the
        // mixer must still exist.
        m_device.reset();
        m_mixer.reset();
        m_loop.reset();
        // The environment belongs to the whole process; if the variable stayed set, a later `Sdl`
        // case would open the dummy driver.
        if (GetParam().kind == BackendKind::SdlDummyDriver)
            ::unsetenv("SDL_AUDIODRIVER");
    }

    /// Runs the loop until `done` or `boundMs` of its clock have passed; gives the loop's time when it stopped.
    std::int64_t runUntil(const std::function<bool()>& done, std::int64_t boundMs)
    {
        std::int64_t limit = m_loop->nowMs() + boundMs;
        while (!done() && m_loop->nowMs() < limit) {
            // Virtual time moves only when told to, so each pass jumps to the next due event,
            // capped at `limit`, and then tests `done` again. With an end due at 100 and a limit
            // of 3000, the result is 100 rather than 3000. With nothing due, it goes straight to
            // the limit.
            if (m_loop->isVirtual()) {
                auto next = m_loop->nextDueMs();
                m_loop->runUntil(next ? std::min(*next, limit) : limit);
                continue;
            }
            // The real clock advances by itself, so here the loop waits briefly for posted work
            // and runs what is due before looking at `done` again.
            m_loop->waitForPost(5);
            m_loop->runDueNow();
        }
        return m_loop->nowMs();
    }

    std::unique_ptr<EventLoop> m_loop;
    std::unique_ptr<Mixer> m_mixer;
    std::unique_ptr<AudioDevice> m_device;
};

} // namespace

TEST_P(AudioBackendContract, PlayedSoundCompletesOnceAndAStoppedOneNever)
{
    int completions = 0;
    int stoppedCompletions = 0;
    std::int64_t start = m_loop->nowMs();
    auto stopped = m_mixer->play(makeConstant(44100, 0.01f, 2));
    stopped->onComplete = [&] { ++stoppedCompletions; };
    auto channel = m_mixer->play(makeConstant(4410, 0.01f)); // 100 ms.
    ASSERT_TRUE(channel);
    channel->onComplete = [&] { ++completions; };
    stopped->stop();
    // The 3000 ms bound turns a completion that never comes into a failed expectation instead of a
    // hang.
    std::int64_t endedAt = runUntil([&] { return completions > 0; }, 3000);
    EXPECT_EQ(completions, 1);
    // A real device mixes ahead of what is heard, by up to its latency; no backend ends a sound sooner.
    EXPECT_GE(endedAt - start, 100 - m_device->latencyMs() - 1) << "the sound lasts 100 ms of the loop's clock";
    // A condition that is never true lets another 100 ms pass, so that a second completion would
    // be counted.
    runUntil([] { return false; }, 100);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(stoppedCompletions, 0);
    EXPECT_EQ(m_mixer->activeChannelCount(), 0);
}

// A backend may rest while nothing sounds; a play after such a stretch, and another after the first has ended,
// still sounds for its whole length, neither cut short by the blocks the rest skipped nor held back.
TEST_P(AudioBackendContract, SoundAfterAnIdleStretchLastsItsLength)
{
    // Round 0 plays after a stretch in which nothing has sounded yet, round 1 after one that
    // follows a finished sound.
    for (int round = 0; round < 2; ++round) {
        runUntil([] { return false; }, 300);
        int completions = 0;
        std::int64_t start = m_loop->nowMs();
        auto channel = m_mixer->play(makeConstant(4410, 0.01f)); // 100 ms.
        ASSERT_TRUE(channel);
        channel->onComplete = [&] { ++completions; };
        std::int64_t endedAt = runUntil([&] { return completions > 0; }, 3000);
        EXPECT_EQ(completions, 1) << "round " << round;
        EXPECT_GE(endedAt - start, 100 - m_device->latencyMs() - 1) << "round " << round;
        // The upper bound catches a sound held back by the idle stretch. With a latency of 23.2
        // ms, the end must fall between 75.8 and 273.2 ms after the play.
        EXPECT_LE(endedAt - start, 100 + m_device->latencyMs() + 150) << "round " << round;
    }
}

TEST_P(AudioBackendContract, ReportsItsNameAndLatency)
{
    const char* expectedName = GetParam().kind == BackendKind::Offline ? "offline"
        : GetParam().kind == BackendKind::Silent                       ? "silent"
                                                                       : "sdl";
    EXPECT_STREQ(m_device->name(), expectedName);
    EXPECT_EQ(m_mixer->device(), m_device.get());
    if (!m_device->isOffline()) {
        EXPECT_GT(m_device->latencyMs(), 0.0);
        // Two blocks come to 1024 frames, or 23.22 ms; the 0.01 absorbs floating-point rounding.
        EXPECT_LE(m_device->latencyMs(), 2 * 512 * 1000.0 / 44100 + 0.01) << "at most two blocks of 512 frames";
    }
    // The early reset leaves the pointer null, so the one in `TearDown` has no effect.
    m_device.reset();
    EXPECT_EQ(m_mixer->device(), nullptr) << "a destroyed device detaches itself";
}

// The lambda puts the backend's name in the test name in place of an index. GoogleTest requires
// such names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AudioDevice, AudioBackendContract,
    ::testing::Values(Backend{"Offline", BackendKind::Offline}, Backend{"Silent", BackendKind::Silent},
        Backend{"Sdl", BackendKind::Sdl}, Backend{"SdlDummyDriver", BackendKind::SdlDummyDriver}),
    [](const ::testing::TestParamInfo<Backend>& info) { return std::string(info.param.name); });
