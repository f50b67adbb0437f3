// The offline mixer of headless runs: mixes in step with the event loop's virtual clock, ends channels at
// their exact virtual times, and can stream the session's mix into a WAV file.
#include "runtime/AudioDevice.h"

#include "runtime/EventLoop.h"
#include "runtime/Mixer.h"
#include "runtime/PlatformSound.h"
#include "runtime/platform/headless/WavFileWriter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

namespace kb {

/// Renders only when the channel set changes and when finished: each time, the mix from the last render up
/// to the current virtual time, so a play, stop or end lands at its exact sample. Ends are events on the
/// loop at play time + ceil(remaining ms); a stop cancels its channel's event. Without an output file no
/// sample is mixed at all, since nothing would hear it.
class AudioDeviceOffline final : public AudioDevice {
public:
    AudioDeviceOffline(Mixer& mixer, const std::string& wavPath);
    ~AudioDeviceOffline() override;

    const char* name() const override { return "offline"; }
    bool isOffline() const override { return true; }
    void channelStarted(std::uint64_t channelId, double remainingMs) override;
    void channelStopped(std::uint64_t channelId) override;
    void renderUpToNow() override;
    bool finish() override;

private:
    std::uint64_t framesDueNow() const;
    bool isCurrentLoop() const { return EventLoop::hasCurrent() && &EventLoop::current() == m_loop; }

    Mixer& m_mixer;
    EventLoop* m_loop;
    std::int64_t m_startMs;
    std::uint64_t m_framesRendered = 0;
    std::optional<WavFileWriter> m_writer;
    std::vector<float> m_block;
    std::unordered_map<std::uint64_t, EventId> m_endEvents;
    bool m_finished = false;
    bool m_finishResult = true;
};

AudioDeviceOffline::AudioDeviceOffline(Mixer& mixer, const std::string& wavPath)
    : m_mixer(mixer)
    , m_loop(&EventLoop::current())
    , m_startMs(m_loop->nowMs())
    , m_block(2 * BLOCK_FRAMES)
{
    if (!wavPath.empty())
        m_writer.emplace(wavPath);
}

AudioDeviceOffline::~AudioDeviceOffline()
{
    if (isCurrentLoop()) {
        for (auto& [channelId, event] : m_endEvents)
            m_loop->cancel(event);
    }
    m_endEvents.clear();
    finish();
    if (m_mixer.device() == this)
        m_mixer.setDevice(nullptr);
}

std::uint64_t AudioDeviceOffline::framesDueNow() const
{
    std::int64_t elapsedMs = std::max<std::int64_t>(m_loop->nowMs() - m_startMs, 0);
    // Exact: 44100 frames a second is 44.1 a millisecond.
    return static_cast<std::uint64_t>(elapsedMs) * (PlatformSound::SAMPLE_RATE / 100) / 10;
}

void AudioDeviceOffline::renderUpToNow()
{
    if (m_finished || !isCurrentLoop())
        return;
    std::uint64_t target = framesDueNow();
    if (!m_writer) {
        m_framesRendered = std::max(m_framesRendered, target);
        return;
    }
    while (m_framesRendered < target) {
        auto count = static_cast<std::size_t>(std::min<std::uint64_t>(target - m_framesRendered, BLOCK_FRAMES));
        m_mixer.render(m_block.data(), count);
        m_writer->write(m_block.data(), count);
        m_framesRendered += count;
    }
}

void AudioDeviceOffline::channelStarted(std::uint64_t channelId, double remainingMs)
{
    if (!isCurrentLoop())
        return;
    // The channel's last frame is mixed by then: 44.1 frames a millisecond, rounded up to whole ones.
    auto dueMs = m_loop->nowMs() + static_cast<std::int64_t>(std::ceil(remainingMs));
    m_endEvents[channelId] = m_loop->schedule(dueMs, [this, channelId] {
        m_endEvents.erase(channelId);
        renderUpToNow();
        m_mixer.completeChannel(channelId);
    });
}

void AudioDeviceOffline::channelStopped(std::uint64_t channelId)
{
    auto found = m_endEvents.find(channelId);
    if (found == m_endEvents.end())
        return;
    if (isCurrentLoop())
        m_loop->cancel(found->second);
    m_endEvents.erase(found);
}

bool AudioDeviceOffline::finish()
{
    if (m_finished)
        return m_finishResult;
    renderUpToNow();
    m_finished = true;
    m_finishResult = m_writer ? m_writer->close() : true;
    return m_finishResult;
}

std::unique_ptr<AudioDevice> openOfflineAudioDevice(Mixer& mixer, const std::string& wavPath)
{
    auto device = std::make_unique<AudioDeviceOffline>(mixer, wavPath);
    mixer.setDevice(device.get());
    return device;
}

} // namespace kb
