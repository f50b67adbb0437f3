// A sink that plays nothing: a thread pulls the mixer in blocks on the wall clock, so that sounds end, and
// the chains that wait for them go on, in real time without an audio device. While no channel sounds it
// sleeps until a play wakes it, so an idle app costs nothing here.
#include "runtime/AudioDevice.h"

#include "runtime/Mixer.h"
#include "runtime/PlatformSound.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace kb {

/// Renders one block of 512 frames each time the wall clock has moved 512 frames on since the last, catching
/// up after a stall, and drops what it mixed. Blocks stay on one grid of wall-clock times from the start; the
/// blocks of an idle stretch are skipped rather than mixed, up to the one a play lands in, so a sound starts
/// and ends where it would had every silent block been mixed.
class AudioDeviceSilent final : public AudioDevice {
public:
    explicit AudioDeviceSilent(Mixer& mixer);
    ~AudioDeviceSilent() override;

    const char* name() const override { return "silent"; }
    double latencyMs() const override { return BLOCK_FRAMES * 1000.0 / PlatformSound::SAMPLE_RATE; }
    void channelStarted(std::uint64_t channelId, double remainingMs) override;

private:
    using Clock = std::chrono::steady_clock;

    void run();

    Mixer& m_mixer;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::optional<Clock::time_point> m_playedAt; // The earliest play since the thread last looked.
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

void AudioDeviceSilent::channelStarted(std::uint64_t, double)
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_playedAt)
            m_playedAt = Clock::now();
    }
    m_wake.notify_all();
}

void AudioDeviceSilent::run()
{
    std::vector<float> block(2 * BLOCK_FRAMES);
    auto start = Clock::now();
    std::uint64_t framesRendered = 0;
    auto timeOfFrame = [&](std::uint64_t frame) {
        return start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(double(frame) / PlatformSound::SAMPLE_RATE));
    };
    // The start of the block that is being filled at `time`.
    auto blockStartAt = [&](Clock::time_point time) {
        double frames = std::chrono::duration<double>(time - start).count() * PlatformSound::SAMPLE_RATE;
        auto block = static_cast<std::uint64_t>(std::max(frames, 0.0)) / BLOCK_FRAMES;
        return block * BLOCK_FRAMES;
    };
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (m_playedAt) {
            // The blocks before the play's own were silence: nothing to mix in them.
            framesRendered = std::max(framesRendered, blockStartAt(*m_playedAt));
            m_playedAt.reset();
        }
        lock.unlock();
        while (timeOfFrame(framesRendered + BLOCK_FRAMES) <= Clock::now()) {
            m_mixer.render(block.data(), BLOCK_FRAMES);
            framesRendered += BLOCK_FRAMES;
        }
        bool idle = m_mixer.activeChannelCount() == 0;
        lock.lock();
        // A play after the count was read has set m_playedAt under the lock, so it is not missed.
        if (idle)
            m_wake.wait(lock, [this] { return m_stopping || m_playedAt; });
        else
            m_wake.wait_until(lock, timeOfFrame(framesRendered + BLOCK_FRAMES), [this] { return m_stopping || m_playedAt; });
    }
}

std::unique_ptr<AudioDevice> openSilentAudioDevice(Mixer& mixer)
{
    auto device = std::make_unique<AudioDeviceSilent>(mixer);
    mixer.setDevice(device.get());
    return device;
}

} // namespace kb
