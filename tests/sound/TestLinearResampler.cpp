// Linear resampling to 44100 Hz, in place, against an independent double-precision computation of the same
// formula, in both directions (a forward pass going down in rate, a backward one going up).
#include "sound/LinearResampler.h"

#include "ReferenceResample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Checks the in-place resampler against the reference function, first over a table of rates,
// channel counts and lengths, then with two tiny inputs whose results can be worked out by hand.
// Each table row makes repeatable noise, resamples a copy of it and compares the copy with the
// reference computed from the untouched input. The frame count is checked before the samples, so a
// wrong length ends the test before the loop could index past the shorter vector.
std::vector<float> noise(std::size_t count, std::uint32_t seed)
{
    std::vector<float> samples(count);
    for (auto& sample : samples) {
        seed = seed * 1664525u + 1013904223u;
        // The upper 24 bits less 2^23 lie in -8388608..8388607, so samples fall in [-1, 1) and
        // each is exact in a float.
        sample = static_cast<float>(static_cast<int>(seed >> 8) - (1 << 23)) / 8388608.0f;
    }
    return samples;
}

// The pass runs in the buffer that holds the input; a tight capacity makes a rate going up reallocate.
std::vector<float> resampled(std::vector<float> samples, int channels, int rate)
{
    samples.shrink_to_fit();
    LinearResampler::resampleInPlace(samples, channels, rate);
    return samples;
}

struct ResampleCase {
    const char* name;
    int frames;
    int channels;
    int rate;
    long long expectedFrames;
};

} // namespace

TEST(LinearResampler, MatchesTheFormulaComputedIndependently)
{
    const ResampleCase cases[] = {
        {"480 frames at 48000 Hz give 440 (480 / 1.0884... = 440.99..., cut)", 480, 1, 48000, 440},
        {"one second of stereo at 48000 Hz: 44099, the double quotient falls just short", 48000, 2, 48000, 44099},
        {"half rate doubles the frames", 1000, 1, 22050, 2000},
        {"quarter rate, stereo", 333, 2, 11025, 1332},
        {"8000 Hz", 8000, 1, 8000, 44100},
        {"96000 Hz halves roughly", 9600, 2, 96000, 4410},
        {"a rate just above the target", 44101, 1, 44101, 44100},
        {"one frame at 48000 Hz gives none", 1, 1, 48000, 0},
        {"one frame at 22050 Hz is held twice", 1, 2, 22050, 2},
        {"1 Hz: each input frame spreads over 44100", 3, 1, 1, 132300},
        {"two frames at 22050 Hz: frame 0 reads frame 1, which the backward pass overwrites first", 2, 2, 22050, 4},
        {"just below the target: one more frame than the input", 44099, 2, 44099, 44100},
        {"three times the target rate", 999, 2, 132300, 333},
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto input = noise(static_cast<std::size_t>(row.frames) * row.channels, static_cast<std::uint32_t>(row.rate));
        ASSERT_EQ(LinearResampler::outputFrameCount(row.frames, row.rate), row.expectedFrames);
        auto output = resampled(input, row.channels, row.rate);
        auto expected = soundtest::referenceResample(input, row.channels, row.rate);
        ASSERT_EQ(output.size(), static_cast<std::size_t>(row.expectedFrames) * row.channels);
        ASSERT_EQ(output.size(), expected.size());
        // Mismatches are counted rather than expected one by one, so a broken row reports one
        // number and not thousands of lines.
        std::size_t mismatches = 0;
        for (std::size_t index = 0; index < output.size(); ++index)
            mismatches += output[index] != expected[index] ? 1 : 0; // Same formula in double: bit for bit.
        EXPECT_EQ(mismatches, 0u);
    }
}

TEST(LinearResampler, HalfRateMonoInterleavesHalfwayFramesAndHoldsTheLast)
{
    const std::vector<float> input{0.0f, 1.0f, -0.5f, 0.25f};
    auto output = resampled(input, 1, 22050);
    // The ratio is 0.5, so output frame 3 reads position 1.5: halfway from 1 to -0.5 is 0.25.
    // Frame 7 reads 3.5, has no frame 4 to blend with and repeats 0.25.
    const std::vector<float> expected{0.0f, 0.5f, 1.0f, 0.25f, -0.5f, -0.125f, 0.25f, 0.25f};
    EXPECT_EQ(output, expected);
}

TEST(LinearResampler, ChannelsStayApart)
{
    const std::vector<float> input{1.0f, -1.0f, 0.0f, 0.0f}; // Left 1 -> 0, right -1 -> 0.
    auto output = resampled(input, 2, 22050);
    // Output frame 1 is halfway between the two input frames in each channel; frame 3 lies past
    // the last one and holds its zeros.
    const std::vector<float> expected{1.0f, -1.0f, 0.5f, -0.5f, 0.0f, 0.0f, 0.0f, 0.0f};
    EXPECT_EQ(output, expected);
}
