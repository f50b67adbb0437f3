// A platform sound: float PCM at 44100 Hz, mono or stereo, interleaved; immutable and shared by its channels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kb {

class PlatformSound {
public:
    static constexpr int SAMPLE_RATE = 44100;
    /// The most frames a decoded sound may have: ten minutes. Past it a decode fails rather than allocating
    /// without bound (a small file can claim, or at a low rate resample into, far more than it is worth).
    static constexpr std::int64_t MAX_FRAME_COUNT = std::int64_t(SAMPLE_RATE) * 600;

    /// `samples` holds frameCount * channelCount floats, channels interleaved. `source` is what the trace
    /// calls the sound: its asset path ("assets/sound/<id>.mp3") or its embedded class name ("<id>Class").
    PlatformSound(std::vector<float> samples, int channelCount, std::string source);

    int channelCount() const { return m_channelCount; }
    bool isStereo() const { return m_channelCount == 2; }
    std::size_t frameCount() const { return m_frameCount; }
    const float* samples() const { return m_samples.data(); }
    const std::vector<float>& sampleVector() const { return m_samples; }
    double durationMs() const { return static_cast<double>(m_frameCount) * 1000.0 / SAMPLE_RATE; }
    const std::string& source() const { return m_source; }

private:
    std::vector<float> m_samples;
    int m_channelCount;
    std::size_t m_frameCount;
    std::string m_source;
};

using PlatformSoundPtr = std::shared_ptr<const PlatformSound>;

} // namespace kb
