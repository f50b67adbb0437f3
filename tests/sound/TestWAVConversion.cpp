// WAV sample conversion per bit depth, the checks made before any allocation, slicing, and files made by sox
// (its f32 output as the conversion's reference at 44100 Hz; the formula as the resampling reference).
#include "sound/LinearResampler.h"
#include "sound/WAVConversion.h"

#include "ReferenceResample.h"
#include "SoundTestEnvironment.h"
#include "WAVBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace soundtest;

namespace {

// A rejected header is only recorded as a test failure and start still runs, so files passed here
// should have headers that parse accepts. The file bytes go into a shared buffer of their own for
// the conversion. An error from start is left to the caller: convertWhole turns it into a failure,
// while the refusal test compares its text.
WAVConversionStart startConversion(const ByteVector& file)
{
    auto header = WAVHeader::parse(file.data(), file.size());
    EXPECT_FALSE(header.isError()) << header.error;
    return WAVConversion::start(std::make_shared<const kb::Bytes>(file), header.header);
}

// Runs the whole sequence: start, slices until done, then takeResult. If start fails, the failure
// is recorded and an empty vector comes back, because the fatal ASSERT macros cannot be used in a
// function that returns a value. Callers must therefore check the size before they index the
// result.
std::vector<float> convertWhole(const ByteVector& file)
{
    auto started = startConversion(file);
    if (started.isError()) {
        ADD_FAILURE() << started.error;
        return {};
    }
    // convertSlice returns true once the last sample is converted, so all the work happens in the
    // loop condition and the body stays empty.
    while (!started.conversion->convertSlice(49152))
        ;
    return started.conversion->takeResult();
}

// Operator == would not do here: NaN never equals itself, and -0.0f equals 0.0f, so the NaN row
// would always fail and the -0 row would pass with its sign lost.
bool sameBits(float left, float right) { return std::memcmp(&left, &right, sizeof left) == 0; }

// One mono sample: its bytes as they lie in the data chunk, low byte first, and the float they
// must become.
struct ValueCase {
    const char* name;
    int format;
    int bits;
    ByteVector sampleBytes;
    float expected;
};

} // namespace

TEST(WAVConversion, SampleValuesAtTheEdgesOfEachDepth)
{
    const float quietNaN = std::numeric_limits<float>::quiet_NaN();
    // Signed depths divide by 2^(bits-1), so the largest 16-bit value is 32767 / 32768. 8-bit data
    // is unsigned with its middle at 128: 255 gives (255 - 128) / 128 = 127 / 128. These
    // quotients, the 24-bit ones included, fit a float's 24-bit significand exactly, which is why
    // bits can be compared without a tolerance.
    const ValueCase cases[] = {
        {"16-bit smallest", 1, 16, {0x00, 0x80}, -1.0f},
        {"16-bit largest", 1, 16, {0xFF, 0x7F}, 1.0f - 1.0f / 32768},
        {"16-bit -1", 1, 16, {0xFF, 0xFF}, -1.0f / 32768},
        {"16-bit +1 (low byte first)", 1, 16, {0x01, 0x00}, 1.0f / 32768},
        {"16-bit 256", 1, 16, {0x00, 0x01}, 256.0f / 32768},
        {"8-bit 0", 1, 8, {0}, -1.0f},
        {"8-bit 255", 1, 8, {255}, 127.0f / 128},
        {"8-bit 128 is silence", 1, 8, {128}, 0.0f},
        {"8-bit 127", 1, 8, {127}, -1.0f / 128},
        {"24-bit 00 00 80 is -1", 1, 24, {0x00, 0x00, 0x80}, -1.0f},
        {"24-bit largest", 1, 24, {0xFF, 0xFF, 0x7F}, 1.0f - 1.0f / 8388608},
        {"24-bit -1 (sign from bit 23)", 1, 24, {0xFF, 0xFF, 0xFF}, -1.0f / 8388608},
        {"24-bit least significant byte first", 1, 24, {0x01, 0x00, 0x00}, 1.0f / 8388608},
        {"24-bit middle byte", 1, 24, {0x00, 0x01, 0x00}, 256.0f / 8388608},
        {"float as read", 3, 32, float32({0.25f}), 0.25f},
        {"float out of range is kept", 3, 32, float32({2.5f}), 2.5f},
        {"float NaN is kept", 3, 32, float32({quietNaN}), quietNaN},
        {"float -0 is kept", 3, 32, float32({-0.0f}), -0.0f},
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        // 44100 Hz is the output rate, so no resampling touches the value. The 8-bit and 24-bit
        // rows have an odd body and get a pad byte, which must not turn into a second sample.
        auto samples = convertWhole(simpleWav(row.format, 1, 44100, row.bits, row.sampleBytes));
        // Fatal, because samples[0] does not exist when convertWhole failed and returned an empty
        // vector.
        ASSERT_EQ(samples.size(), 1u);
        EXPECT_TRUE(sameBits(samples[0], row.expected)) << "got " << samples[0] << ", expected " << row.expected;
    }
}

TEST(WAVConversion, InterleavedStereoKeepsItsOrder)
{
    // Two frames, left before right. Each of the four values is different, so a swapped or split
    // channel shows up.
    auto samples = convertWhole(simpleWav(1, 2, 44100, 16, pcm16({-32768, 16384, 0, 32767})));
    EXPECT_EQ(samples, (std::vector<float>{-1.0f, 0.5f, 0.0f, 32767.0f / 32768}));
}

TEST(WAVConversion, RefusesBeforeAllocatingWhatItCannotRead)
{
    struct RefusalCase {
        const char* name;
        ByteVector file;
        std::string error;
    };
    // These headers all pass parse; the refusal comes from start. The 16-bit float row shows why
    // the stated size is not enough: the header counts 8 / 2 = 4 frames, but reading them as
    // floats needs 16 bytes and the data holds 8. In the last row the 700 bytes are present, so
    // only the output length can be refused.
    const RefusalCase cases[] = {
        {"data chunk claims 4000 bytes, the file holds 4", riffFile({fmtChunk(1, 1, 44100, 16), {"data", pcm16({1, 2}), 4000u}}),
            "read beyond end of file"},
        {"data chunk of 4 GiB - 1", riffFile({fmtChunk(1, 2, 48000, 16), {"data", pcm16({1, 2}), 0xFFFFFFFFu}}), "read beyond end of file"},
        {"float with a 16-bit field reads 4 bytes a sample", simpleWav(3, 1, 44100, 16, ByteVector(8)), "read beyond end of file"},
        // 700 frames at 1 Hz would become 30 870 000 frames, past the ten-minute cap of 26 460 000.
        {"resampled output past the cap", simpleWav(1, 1, 1, 8, ByteVector(700, 128)),
            "resampled output too long: 30870000 frames (limit 26460000)"},
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto started = startConversion(row.file);
        EXPECT_TRUE(started.isError());
        EXPECT_EQ(started.error, row.error);
    }
}

// The limit is on the bytes read, not on the size stated. The data starts at 44 and the file ends
// at 48, so testing 44 + 5 against the file size would wrongly refuse it.
TEST(WAVConversion, AcceptsAStatedSizeBeyondTheFileWhenTheReadsFit)
{
    // 5 bytes stated, 4 present: 2 frames of 16-bit mono read 4 bytes, inside the file.
    auto samples = convertWhole(riffFile({fmtChunk(1, 1, 44100, 16), {"data", pcm16({16384, -16384}), 5u, false}}));
    EXPECT_EQ(samples, (std::vector<float>{0.5f, -0.5f}));
}

TEST(WAVConversion, ConvertsInSlicesOfSamplesNotFrames)
{
    const std::size_t slice = 49152;
    // Stereo: 2 * slice + 2 samples are slice + 1 frames, three slices.
    auto file = simpleWav(1, 2, 44100, 16, ByteVector((2 * slice + 2) * 2, 0));
    auto started = startConversion(file);
    // Fatal, since the lines below dereference the conversion.
    ASSERT_FALSE(started.isError());
    EXPECT_FALSE(started.conversion->convertSlice(slice));
    EXPECT_FALSE(started.conversion->convertSlice(slice));
    EXPECT_TRUE(started.conversion->convertSlice(slice));
    EXPECT_EQ(started.conversion->takeResult().size(), 2 * slice + 2);
}

// sox writes the fixtures and, as raw 32-bit floats, the reference values of their samples.
class WAVConversionWithSox : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, but TearDown still runs, with
        // m_directory empty.
        if (!runCommand("command -v sox"))
            GTEST_SKIP() << "sox is not installed";
        m_directory = makeTemporaryDirectory();
    }
    void TearDown() override
    {
        // With an error code, remove_all reports a failed cleanup there and does not throw, so
        // leftovers cannot fail a test.
        std::error_code ignored;
        if (!m_directory.empty())
            std::filesystem::remove_all(m_directory, ignored);
    }

    std::string path(const std::string& name) const { return (m_directory / name).string(); }

    // Decodes the written WAV with sox, at the file's own rate and channel count, into headerless
    // interleaved floats. The bytes are copied unchanged, so sameBits can compare them with the
    // converter's output.
    std::vector<float> soxFloats(const std::string& wavName)
    {
        EXPECT_TRUE(runCommand("sox " + path(wavName) + " -t f32 " + path(wavName + ".f32")));
        auto bytes = readFile(path(wavName + ".f32"));
        std::vector<float> floats(bytes.size() / 4);
        std::memcpy(floats.data(), bytes.data(), floats.size() * 4);
        return floats;
    }

    std::filesystem::path m_directory;
};

TEST_F(WAVConversionWithSox, ConversionMatchesSoxAt44100)
{
    struct SoxCase {
        const char* name;
        const char* arguments;
        int format;
        int bits;
    };
    // The 8-bit row gets its odd size from the length below: 0.05 s at 44100 Hz is 2205 frames of
    // one byte each.
    const SoxCase cases[] = {
        {"16-bit mono", "-r 44100 -c 1 -b 16", 1, 16},
        {"8-bit mono, odd data size with a pad byte", "-r 44100 -c 1 -b 8", 1, 8},
        {"24-bit stereo, wavpcm gives format 1", "-r 44100 -c 2 -b 24 -t wavpcm", 1, 24},
        {"float stereo, 18-byte fmt and a fact chunk", "-r 44100 -c 2 -e floating-point -b 32", 3, 32},
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::string name = std::string("t") + std::to_string(row.bits) + "-" + std::to_string(row.format) + ".wav";
        ASSERT_TRUE(runCommand(std::string("sox -n ") + row.arguments + " " + path(name) + " synth 0.05 sine 440 sine 1000 gain -1"));
        auto file = readFile(path(name));
        auto header = WAVHeader::parse(file.data(), file.size());
        ASSERT_FALSE(header.isError()) << header.error;
        // Format and depth are checked first to prove that sox wrote the layout the row is meant
        // to cover.
        EXPECT_EQ(header.header.format, row.format);
        EXPECT_EQ(header.header.bitsPerSample, row.bits);
        auto samples = convertWhole(file);
        // The reference is read back from the same WAV, not from the generated tone, so any
        // rounding sox did while writing it is in both sides.
        auto reference = soxFloats(name);
        // Fatal, because the loop uses one index for both vectors.
        ASSERT_EQ(samples.size(), reference.size());
        // Counting gives one failure per file in place of one per sample.
        std::size_t mismatches = 0;
        for (std::size_t index = 0; index < samples.size(); ++index)
            mismatches += sameBits(samples[index], reference[index]) ? 0 : 1;
        EXPECT_EQ(mismatches, 0u);
    }
}

TEST_F(WAVConversionWithSox, ResamplingOfASoxFileFollowsTheFormula)
{
    struct RateCase {
        const char* name;
        int rate;
        int channels;
    };
    // The rates cover an exact doubling (44100 / 22050 = 2), a step down from 48000 and an uneven
    // step up (44100 / 8000 = 5.5125).
    const RateCase cases[] = {
        {"22050 Hz mono doubles", 22050, 1},
        {"48000 Hz stereo", 48000, 2},
        {"8000 Hz mono", 8000, 1},
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::string name = "r" + std::to_string(row.rate) + ".wav";
        ASSERT_TRUE(runCommand("sox -n -r " + std::to_string(row.rate) + " -c " + std::to_string(row.channels) + " -b 16 " + path(name)
            + " synth 0.1 sine 440"));
        auto file = readFile(path(name));
        auto samples = convertWhole(file);
        // Starting from sox's floats keeps the two stages apart: sox stands for the decoding and
        // referenceResample for the interpolation. The match is by bits, so a change in the order
        // of the float arithmetic on either side can break it.
        auto expected = referenceResample(soxFloats(name), row.channels, row.rate);
        ASSERT_EQ(samples.size(), expected.size());
        std::size_t mismatches = 0;
        for (std::size_t index = 0; index < samples.size(); ++index)
            mismatches += sameBits(samples[index], expected[index]) ? 0 : 1;
        EXPECT_EQ(mismatches, 0u);
        // Pins the length by number, independently of referenceResample. The row is mono, so
        // samples and frames are the same count.
        if (row.rate == 22050) {
            EXPECT_EQ(samples.size(), 2 * 2205u); // 0.1 s at 22050 Hz is 2205 frames.
        }
    }
}

TEST_F(WAVConversionWithSox, SoxFilesTheDecoderRefuses)
{
    struct RefusedCase {
        const char* name;
        const char* arguments;
        std::string error;
    };
    // The writer chosen decides which check refuses the file: wavpcm keeps format 1, so the depth
    // is at fault, while the plain writer marks 24-bit data as 65534 and the format check comes
    // first.
    const RefusedCase cases[] = {
        {"32-bit integer through wavpcm", "-r 44100 -c 1 -b 32 -t wavpcm", "unsupported bit depth: 32"},
        {"24-bit through the plain writer is extensible", "-r 44100 -c 2 -b 24", "unsupported WAV format 65534 (only PCM/float)"},
        {"64-bit float", "-r 44100 -c 1 -e floating-point -b 64", "unsupported bit depth: 64"},
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Every row writes the same file name, so a failed sox run must stop the test; otherwise
        // the previous row's file would be parsed.
        ASSERT_TRUE(runCommand(std::string("sox -n ") + row.arguments + " " + path("refused.wav") + " synth 0.01 sine 440"));
        auto file = readFile(path("refused.wav"));
        EXPECT_EQ(WAVHeader::parse(file.data(), file.size()).error, row.error);
    }
}
