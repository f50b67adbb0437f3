// The one resampling pass after the last decoding slice.
#include "sound/LinearResampler.h"

#include <cassert>

std::int64_t LinearResampler::outputFrameCount(std::int64_t inputFrames, std::int32_t sampleRate)
{
    double ratio = static_cast<double>(sampleRate) / TARGET_RATE;
    return static_cast<std::int64_t>(static_cast<double>(inputFrames) / ratio);
}

template <int Channels>
static void resampleFrames(const float* input, std::int64_t inputFrames, double ratio, float* output, std::int64_t outputFrames)
{
    std::int64_t lastFrame = inputFrames - 1;
    for (std::int64_t frame = 0; frame < outputFrames; ++frame) {
        double position = static_cast<double>(frame) * ratio;
        auto first = static_cast<std::int64_t>(position);
        if (first > lastFrame) // Only a rounding of i * ratio could get here; hold the last frame.
            first = lastFrame;
        double fraction = position - static_cast<double>(first);
        std::int64_t second = first < lastFrame ? first + 1 : first;
        const float* a = input + first * Channels;
        const float* b = input + second * Channels;
        for (int channel = 0; channel < Channels; ++channel) {
            double from = a[channel];
            double to = b[channel];
            output[frame * Channels + channel] = static_cast<float>(from + (to - from) * fraction);
        }
    }
}

std::vector<float> LinearResampler::resample(const float* input, std::int64_t inputFrames, int channels, std::int32_t sampleRate)
{
    assert((channels == 1 || channels == 2) && sampleRate > 0);
    double ratio = static_cast<double>(sampleRate) / TARGET_RATE;
    std::int64_t outputFrames = outputFrameCount(inputFrames, sampleRate);
    assert(outputFrames <= MAX_OUTPUT_FRAMES && "the caller checks the output cap");
    if (outputFrames <= 0 || inputFrames <= 0)
        return {};
    std::vector<float> output(static_cast<std::size_t>(outputFrames) * static_cast<std::size_t>(channels));
    if (channels == 2)
        resampleFrames<2>(input, inputFrames, ratio, output.data(), outputFrames);
    else
        resampleFrames<1>(input, inputFrames, ratio, output.data(), outputFrames);
    return output;
}
