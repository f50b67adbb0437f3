// Linear resampling of interleaved float frames to 44100 Hz, in one pass, computed in double precision.
#pragma once

#include "runtime/PlatformSound.h"

#include <cstddef>
#include <cstdint>
#include <vector>

/// ratio = rate / 44100; output frames = input frames / ratio, fraction cut. Output frame i reads input
/// position p = i * ratio: a + (b - a) * (p - i0) for each channel, with a at i0 = floor(p) and b at i0 + 1
/// (the last input frame is held at the end).
///
/// The pass runs in place, in the buffer that holds the input: going down in rate, output frame i reads
/// input frames at or after i, so a forward pass never reads what it overwrote; going up, it reads frames at
/// or before i, so a backward pass does the same. The sound so needs one buffer, not two.
class LinearResampler {
public:
    static constexpr int TARGET_RATE = 44100;
    /// The most frames a resampled sound may have (ten minutes at 44100 Hz, the cap of every decoded sound);
    /// beyond it the load fails rather than allocating without bound (a tiny file at 1 Hz would otherwise ask
    /// for 44100 times its frames).
    static constexpr std::int64_t MAX_OUTPUT_FRAMES = kb::PlatformSound::MAX_FRAME_COUNT;

    /// Frames the resampled output will have.
    static std::int64_t outputFrameCount(std::int64_t inputFrames, std::int32_t sampleRate);
    /// Floats the buffer must be able to hold during the pass: the larger of input and output.
    static std::size_t workingSampleCount(std::int64_t inputFrames, int channels, std::int32_t sampleRate);
    /// Resamples the `channels`-interleaved frames of `samples`, at `sampleRate`, to 44100 Hz in place. The
    /// caller checks outputFrameCount against MAX_OUTPUT_FRAMES first; reserving workingSampleCount spares a
    /// reallocation when the rate goes up.
    static void resampleInPlace(std::vector<float>& samples, int channels, std::int32_t sampleRate);
};
