// The resampling formula computed apart from the library, as the tests' reference.
#pragma once

#include <vector>

namespace soundtest {

// Written apart from the library on purpose: frame by frame, channel by channel, straight from the formula.
inline std::vector<float> referenceResample(const std::vector<float>& input, int channels, int rate)
{
    const double ratio = static_cast<double>(rate) / 44100.0;
    const long long inputFrames = static_cast<long long>(input.size()) / channels;
    const long long outputFrames = static_cast<long long>(static_cast<double>(inputFrames) / ratio);
    std::vector<float> output;
    for (long long i = 0; i < outputFrames; ++i) {
        double p = static_cast<double>(i) * ratio;
        long long i0 = static_cast<long long>(p);
        double f = p - static_cast<double>(i0);
        long long i1 = i0 + 1 < inputFrames ? i0 + 1 : i0;
        for (int c = 0; c < channels; ++c) {
            double a = input[i0 * channels + c];
            double b = input[i1 * channels + c];
            output.push_back(static_cast<float>(a + (b - a) * f));
        }
    }
    return output;
}

} // namespace soundtest
