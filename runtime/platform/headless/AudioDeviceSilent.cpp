// A sink that plays nothing: a thread pulls the mixer in blocks on the wall clock, so that sounds end, and
// the chains that wait for them go on, in real time without an audio device.
#include "runtime/AudioDevice.h"

#include "runtime/Mixer.h"
#include "runtime/PlatformSound.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace kb {

/// Renders one block of 512 frames each time the wall clock has moved 512 frames on since the last, catching
/// up after a stall, and drops what it mixed.
class AudioDeviceSilent final : public AudioDevice {
public:
    explicit AudioDeviceSilent(Mixer& mixer);
    ~AudioDeviceSilent() override;

    const char* name() const override { return "silent"; }
    double latencyMs() const override { return BLOCK_FRAMES * 1000.0 / PlatformSound::SAMPLE_RATE; }

private:
    void run();

    Mixer& m_mixer;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::thread m_thread;
};

AudioDeviceSilent::AudioDeviceSilent(Mixer& mixer) : m_mixer(mixer)
{
    m_thread = std::thread([this] { run(); });
}

AudioDeviceSilent::~AudioDeviceSilent()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
    if (m_mixer.device() == this)
        m_mixer.setDevice(nullptr);
}

void AudioDeviceSilent::run()
{
    using Clock = std::chrono::steady_clock;
    std::vector<float> block(2 * BLOCK_FRAMES);
    auto start = Clock::now();
    std::uint64_t framesRendered = 0;
    auto timeOfFrame = [&](std::uint64_t frame) {
        return start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(double(frame) / PlatformSound::SAMPLE_RATE));
    };
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        lock.unlock();
        while (timeOfFrame(framesRendered + BLOCK_FRAMES) <= Clock::now()) {
            m_mixer.render(block.data(), BLOCK_FRAMES);
            framesRendered += BLOCK_FRAMES;
        }
        lock.lock();
        m_wake.wait_until(lock, timeOfFrame(framesRendered + BLOCK_FRAMES), [this] { return m_stopping; });
    }
}

std::unique_ptr<AudioDevice> openSilentAudioDevice(Mixer& mixer)
{
    auto device = std::make_unique<AudioDeviceSilent>(mixer);
    mixer.setDevice(device.get());
    return device;
}

} // namespace kb
