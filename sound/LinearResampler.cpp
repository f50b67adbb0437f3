// The one resampling pass after the last decoding slice, forward or backward through the one buffer.
#include "sound/LinearResampler.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace {

// Where output frame `frame` reads: frames `first` and `second` and the weight of the second.
struct Position {
    std::int64_t first;
    std::int64_t second;
    double fraction;
};

// At 22050 Hz the ratio is 0.5: output frame 3 sits at 1.5 and blends input frames 1 and 2 half
// and half. The cast cuts like floor because the position is never negative.
Position positionOf(std::int64_t frame, double ratio, std::int64_t lastFrame)
{
    double position = static_cast<double>(frame) * ratio;
    auto first = static_cast<std::int64_t>(position);
    if (first > lastFrame) // Only a rounding of i * ratio could get here; hold the last frame.
        first = lastFrame;
    double fraction = position - static_cast<double>(first);
    // On the last input frame both indices are the same, so the blend gives that frame whatever
    // the fraction is.
    std::int64_t second = first < lastFrame ? first + 1 : first;
    return {first, second, fraction};
}

template <int Channels>
void writeFrame(float* out, const float* a, const float* b, double fraction)
{
    // Both input frames are read before the output frame is written: it may be one of them.
    std::array<double, Channels> values;
    for (int channel = 0; channel < Channels; ++channel) {
        double from = a[channel];
        double to = b[channel];
        values[channel] = from + (to - from) * fraction;
    }
    for (int channel = 0; channel < Channels; ++channel)
        out[channel] = static_cast<float>(values[channel]);
}

// Needs a ratio of at least 1. At 88200 Hz the ratio is 2: frame 3 reads input frames 6 and 7
// while only frames 0 to 2 have been overwritten. At 44100 Hz each frame reads itself with
// fraction 0 and stays as it was.
template <int Channels>
void resampleDown(float* data, std::int64_t inputFrames, std::int64_t outputFrames, double ratio)
{
    for (std::int64_t frame = 0; frame < outputFrames; ++frame) {
        Position at = positionOf(frame, ratio, inputFrames - 1);
        writeFrame<Channels>(data + frame * Channels, data + at.first * Channels, data + at.second * Channels, at.fraction);
    }
}

// Needs a ratio below 1 and a buffer already grown to the output size, with the input at its
// front. From frame 1 up, the position lies below the frame number, so `second` is at most the
// frame being written, and the backward pass has overwritten only later ones.
template <int Channels>
void resampleUp(float* data, std::int64_t inputFrames, std::int64_t outputFrames, double ratio)
{
    // Frame 0 reads input frame 1, which frame 1 overwrites first in a backward pass: keep both aside.
    std::array<float, 2 * Channels> head{};
    // With a single input frame only that one is copied; frame 0 then has both indices at 0, so
    // the zeroed rest is not read.
    std::copy(data, data + std::min<std::int64_t>(inputFrames, 2) * Channels, head.begin());
    for (std::int64_t frame = outputFrames - 1; frame >= 1; --frame) {
        Position at = positionOf(frame, ratio, inputFrames - 1);
        writeFrame<Channels>(data + frame * Channels, data + at.first * Channels, data + at.second * Channels, at.fraction);
    }
    Position at = positionOf(0, ratio, inputFrames - 1);
    writeFrame<Channels>(data, head.data() + at.first * Channels, head.data() + at.second * Channels, at.fraction);
}

} // namespace

// 100 frames become 200 at 22050 Hz and 50 at 88200 Hz; 3 frames at 88200 Hz become 1, the half
// being cut. The rate must be above 0, as it ends up as the divisor.
std::int64_t LinearResampler::outputFrameCount(std::int64_t inputFrames, std::int32_t sampleRate)
{
    double ratio = static_cast<double>(sampleRate) / TARGET_RATE;
    return static_cast<std::int64_t>(static_cast<double>(inputFrames) / ratio);
}

std::size_t LinearResampler::workingSampleCount(std::int64_t inputFrames, int channels, std::int32_t sampleRate)
{
    // Going down in rate the input is the larger: 100 stereo frames at 88200 Hz need 200 floats,
    // though only 50 frames remain afterwards.
    std::int64_t frames = std::max(inputFrames, outputFrameCount(inputFrames, sampleRate));
    return static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
}

void LinearResampler::resampleInPlace(std::vector<float>& samples, int channels, std::int32_t sampleRate)
{
    assert((channels == 1 || channels == 2) && sampleRate > 0);
    auto inputFrames = static_cast<std::int64_t>(samples.size() / static_cast<std::size_t>(channels));
    std::int64_t outputFrames = outputFrameCount(inputFrames, sampleRate);
    assert(outputFrames <= MAX_OUTPUT_FRAMES && "the caller checks the output cap");
    auto outputSamples = static_cast<std::size_t>(std::max<std::int64_t>(outputFrames, 0)) * static_cast<std::size_t>(channels);
    // One frame at 88200 Hz gives no output frame. This must return before the passes, since
    // resampleUp writes frame 0 without a check.
    if (outputFrames <= 0 || inputFrames <= 0) {
        samples.clear();
        return;
    }
    double ratio = static_cast<double>(sampleRate) / TARGET_RATE;
    bool stereo = channels == 2;
    if (ratio >= 1) {
        if (stereo)
            resampleDown<2>(samples.data(), inputFrames, outputFrames, ratio);
        else
            resampleDown<1>(samples.data(), inputFrames, outputFrames, ratio);
        // Shrunk only after the pass, which still reads input beyond the output's end.
        samples.resize(outputSamples);
        return;
    }
    // Grown before the pass, which begins by writing the last output frame.
    samples.resize(outputSamples);
    if (stereo)
        resampleUp<2>(samples.data(), inputFrames, outputFrames, ratio);
    else
        resampleUp<1>(samples.data(), inputFrames, outputFrames, ratio);
}
