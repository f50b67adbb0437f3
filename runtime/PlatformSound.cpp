// A platform sound's constructor: counts its frames once.
#include "runtime/PlatformSound.h"

#include <cassert>

namespace kb {

PlatformSound::PlatformSound(std::vector<float> samples, int channelCount, std::string source)
    : m_samples(std::move(samples))
    , m_channelCount(channelCount)
    , m_frameCount(0)
    , m_source(std::move(source))
{
    assert((channelCount == 1 || channelCount == 2) && "a platform sound is mono or stereo");
    m_frameCount = m_samples.size() / static_cast<std::size_t>(m_channelCount);
    // A trailing half frame of a stereo buffer is never played.
    m_samples.resize(m_frameCount * static_cast<std::size_t>(m_channelCount));
}

} // namespace kb
