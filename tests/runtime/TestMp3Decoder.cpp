// MP3 decoding of tones made at test time with sox and lame: duration, pitch after resampling to 44100 Hz,
// channels kept; bytes without an MP3 frame are errors; the background decode lands on the main loop.
#include "runtime/EventLoop.h"
#include "runtime/Mp3Decoder.h"

#include "tests/support/TemporaryDirectory.h"
#include "tests/support/ToneFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>

using namespace kb;

namespace {

// Gives each test its own temporary folder for the files it makes. A skip or a failed ASSERT in
// SetUp() keeps the test body from running, so the bodies use m_directory and the tools without
// checking again.
class Mp3DecoderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!test::hasToneTools())
            GTEST_SKIP() << "sox and lame are needed to make MP3 files";
        ASSERT_TRUE(m_directory.isValid());
    }

    // A failure here is recorded but does not end the test, because ASSERT cannot be used in a
    // function that returns a value. The caller gets empty bytes instead and must check for them
    // before decoding.
    Bytes makeTone(const std::string& name, int rate, int channels, double seconds, int kilobitsPerSecond = 64)
    {
        std::string path = test::makeToneMp3(m_directory.path(), name, rate, channels, seconds, kilobitsPerSecond);
        EXPECT_FALSE(path.empty()) << "sox or lame failed for " << name;
        return path.empty() ? Bytes{} : test::readFileBytes(path);
    }

    test::TemporaryDirectory m_directory;
};

/// Frequency of one channel from its rising zero crossings over the middle of the sound, away from the
/// encoder's ramps at both ends.
double measureFrequency(const PlatformSound& sound, int channel)
{
    // Leaves out a fifth at each end: half a second is 22050 frames, so frames 4410 to 17639 are
    // measured.
    std::size_t frames = sound.frameCount();
    std::size_t begin = frames / 5;
    std::size_t end = frames - frames / 5;
    const float* samples = sound.samples();
    int stride = sound.channelCount();
    std::size_t firstCrossing = 0;
    std::size_t lastCrossing = 0;
    int crossings = 0;
    for (std::size_t frame = begin + 1; frame < end; ++frame) {
        // Samples are interleaved, so one channel's next sample lies `stride` floats on. Asking
        // for below zero and then zero or above counts a crossing once even when a sample is
        // exactly 0.
        if (samples[(frame - 1) * stride + channel] < 0 && samples[frame * stride + channel] >= 0) {
            if (crossings == 0)
                firstCrossing = frame;
            lastCrossing = frame;
            ++crossings;
        }
    }
    // One crossing spans no whole period, and the division below would be by zero. The 0 returned
    // lies outside the tolerance of both tones.
    if (crossings < 2)
        return 0;
    // Crossings enclose one period fewer than their number. At 440 Hz a period is about 100.2
    // frames, so 132 crossings lie about 13130 frames apart and 131 * 44100 / 13130 gives 440.
    return (crossings - 1) * double(PlatformSound::SAMPLE_RATE) / double(lastCrossing - firstCrossing);
}

} // namespace

TEST_F(Mp3DecoderTest, DecodesEveryRateTo44100KeepingDurationPitchAndChannels)
{
    struct Row {
        const char* name;
        int rate;
        int channels;
    };
    const Row rows[] = {
        {"44.1 kHz stereo, no resampling", 44100, 2},
        {"48 kHz mono", 48000, 1},
        {"48 kHz stereo", 48000, 2},
        {"32 kHz mono", 32000, 1},
        {"22.05 kHz stereo", 22050, 2},
        {"11.025 kHz mono", 11025, 1},
        {"8 kHz mono", 8000, 1},
    };
    constexpr double SECONDS = 0.5;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Bytes bytes = makeTone("tone" + std::to_string(row.rate) + "x" + std::to_string(row.channels), row.rate, row.channels, SECONDS);
        ASSERT_FALSE(bytes.empty());
        DecodeResult result = decodeMp3(bytes.data(), bytes.size(), "assets/sound/tone.mp3");
        ASSERT_FALSE(result.isError()) << result.error;
        const PlatformSound& sound = *result.sound;
        EXPECT_EQ(sound.channelCount(), row.channels);
        EXPECT_EQ(sound.source(), "assets/sound/tone.mp3");
        // The encoder's delay and padding are trimmed, so the length comes back to within a few frames.
        EXPECT_NEAR(sound.durationMs(), SECONDS * 1000, 2.0);
        // One percent allows 435.6 to 444.4 Hz. Samples at 48000 Hz passed on without resampling
        // would read as about 404 Hz and fail.
        EXPECT_NEAR(measureFrequency(sound, 0), 440.0, 440.0 * 0.01);
        if (row.channels == 2) {
            EXPECT_NEAR(measureFrequency(sound, 1), 660.0, 660.0 * 0.01) << "the right channel stays apart";
        }
        float peak = 0;
        for (float sample : sound.sampleVector())
            peak = std::max(peak, std::abs(sample));
        EXPECT_GT(peak, 0.5f) << "sox's tone is at full scale";
        // Lossy coding can overshoot full scale a little, so the upper bound lies above 1.
        EXPECT_LE(peak, 1.05f);
    }
}

TEST_F(Mp3DecoderTest, BytesWithoutAnMp3FrameAreAnError)
{
    Bytes good = makeTone("good", 44100, 1, 0.2);
    ASSERT_FALSE(good.empty());
    const std::string text = "This is plainly not an MP3 file, just words repeated. ";
    Bytes garbage;
    for (int repeat = 0; repeat < 200; ++repeat)
        garbage.insert(garbage.end(), text.begin(), text.end());
    Bytes zeros(20000, 0);
    Bytes onlyTheStart(good.begin(), good.begin() + 3); // Less than one frame header.
    struct Row {
        const char* name;
        const Bytes* bytes;
    };
    const Bytes empty;
    const Row rows[] = {
        {"empty", &empty},
        {"text", &garbage},
        {"zeros", &zeros},
        {"three bytes of an MP3", &onlyTheStart},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DecodeResult result = decodeMp3(row.bytes->data(), row.bytes->size(), "assets/sound/bad.mp3");
        EXPECT_TRUE(result.isError());
        EXPECT_EQ(result.error, "no MP3 frame found");
    }
    // The data() of an empty vector may or may not be null, so the null pointer gets a check of
    // its own.
    DecodeResult none = decodeMp3(nullptr, 0, "x");
    EXPECT_TRUE(none.isError());
}

TEST_F(Mp3DecoderTest, TruncatedFileKeepsWhatItsFramesHold)
{
    Bytes whole = makeTone("whole", 44100, 1, 1.0);
    ASSERT_FALSE(whole.empty());
    // The cut takes no account of frame borders. Half the bytes of a one-second tone hold about
    // 500 ms, and the bounds below leave 200 ms on either side.
    Bytes half(whole.begin(), whole.begin() + whole.size() / 2);
    DecodeResult result = decodeMp3(half.data(), half.size(), "half");
    ASSERT_FALSE(result.isError()) << result.error;
    EXPECT_GT(result.sound->durationMs(), 300);
    EXPECT_LT(result.sound->durationMs(), 700);
}

TEST_F(Mp3DecoderTest, AHeaderThatLiesAboutTheLengthDecodesWhatTheBytesHold)
{
    // Room for the claimed 2^32 - 1 frames once was reserved up front: about 20 TB for a file of a few frames.
    std::string path = test::makeLengthLyingMp3(m_directory.path(), "lying");
    ASSERT_FALSE(path.empty());
    Bytes lying = test::readFileBytes(path);
    DecodeResult result = decodeMp3(lying.data(), lying.size(), "assets/sound/lying.mp3");
    ASSERT_FALSE(result.isError()) << result.error;
    EXPECT_GT(result.sound->frameCount(), 0u);
    EXPECT_LT(result.sound->durationMs(), 100);
}

TEST_F(Mp3DecoderTest, AStreamPastTheLengthCapFails)
{
    // One second at 8 kHz, 8 kbit/s (no room for a length tag), repeated past ten minutes: about 620 KB.
    Bytes second = makeTone("second", 8000, 1, 1.0, 8);
    ASSERT_FALSE(second.empty());
    Bytes stream;
    // The limit of 26460000 frames is 600 seconds at 44100 Hz. 620 copies of about a second each
    // go past it.
    for (int repeat = 0; repeat < 620; ++repeat)
        stream.insert(stream.end(), second.begin(), second.end());
    DecodeResult result = decodeMp3(stream.data(), stream.size(), "assets/sound/long.mp3");
    EXPECT_TRUE(result.isError());
    EXPECT_EQ(result.error, "decoded stream too long (limit 26460000 frames at 44100 Hz)");

    // One copy and five more make six, the same joined stream at a length the cap allows. This
    // shows that the failure above comes from the length and not from the joins.
    Bytes underTheCap(second.begin(), second.end());
    for (int repeat = 0; repeat < 5; ++repeat)
        underTheCap.insert(underTheCap.end(), second.begin(), second.end());
    DecodeResult shorter = decodeMp3(underTheCap.data(), underTheCap.size(), "assets/sound/six.mp3");
    ASSERT_FALSE(shorter.isError()) << shorter.error;
    // Each copy brings its encoder's delay and padding along: a little over a second apiece.
    EXPECT_GT(shorter.sound->durationMs(), 6000) << "repeated streams decode whole";
    EXPECT_LT(shorter.sound->durationMs(), 7500);
}

TEST_F(Mp3DecoderTest, BackgroundDecodeLandsOnTheMainLoopAtTheVirtualTimeOfTheCall)
{
    Bytes bytes = makeTone("async", 22050, 2, 0.3);
    ASSERT_FALSE(bytes.empty());
    EventLoop loop(EventLoop::ClockKind::Virtual);
    std::vector<std::string> order;
    loop.schedule(1, [&] { order.push_back("timer"); });
    std::thread::id ranOn;
    // Both calls are made from inside a loop callback at 0 ms, so that is the virtual time their
    // results have to carry.
    loop.schedule(0, [&] {
        decodeMp3Async(std::make_shared<const Bytes>(bytes), "assets/sound/async.mp3", [&](DecodeResult result) {
            ranOn = std::this_thread::get_id();
            order.push_back(result.isError() ? "error: " + result.error : "decoded@" + std::to_string(loop.nowMs()));
        });
        decodeMp3Async(std::make_shared<const Bytes>(), "assets/sound/empty.mp3", [&](DecodeResult result) {
            order.push_back(result.isError() ? "error: " + result.error : "decoded");
        });
    });
    // The timer was scheduled first and the decodes take real time, yet the virtual clock must not
    // reach 1 ms until both results are in.
    loop.runUntil(10);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order.back(), "timer") << "both results land at 0 ms, before the timer at 1 ms";
    // Either decode may finish first, so both orders are accepted.
    EXPECT_TRUE((order[0] == "decoded@0" && order[1] == "error: no MP3 frame found")
        || (order[1] == "decoded@0" && order[0] == "error: no MP3 frame found"))
        << order[0] << " / " << order[1];
    // A default thread id belongs to no thread, so this also fails if the callback never ran.
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(Mp3Decoder, DecodesFromManyThreadsAtOnce)
{
    if (!test::hasToneTools())
        GTEST_SKIP() << "sox and lame are needed to make MP3 files";
    test::TemporaryDirectory directory;
    std::string path = test::makeToneMp3(directory.path(), "shared", 48000, 1, 0.3);
    ASSERT_FALSE(path.empty());
    Bytes bytes = test::readFileBytes(path);
    // The vector is not resized while the threads run and each thread writes only its own element,
    // so no lock is needed.
    std::vector<std::size_t> frameCounts(8);
    std::vector<std::thread> threads;
    for (std::size_t index = 0; index < frameCounts.size(); ++index)
        threads.emplace_back([&, index] {
            DecodeResult result = decodeMp3(bytes.data(), bytes.size(), "shared");
            frameCounts[index] = result.isError() ? 0 : result.sound->frameCount();
        });
    // Joining must come before the counts are read, and before the locals captured by reference go
    // away.
    for (auto& thread : threads)
        thread.join();
    // A failed decode leaves 0. With the first count above 0, equality with it shows that the
    // other seven succeeded too.
    EXPECT_GT(frameCounts[0], 0u);
    for (std::size_t count : frameCounts)
        EXPECT_EQ(count, frameCounts[0]);
}
