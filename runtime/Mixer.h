// The mixer: channels that play platform sounds, report their natural end once, and stop one by one or all at once.
#pragma once

#include "runtime/PlatformSound.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace kb {

struct SoundTransform {
    double volume = 1; ///< 0..1.
    double pan = 0;    ///< -1 (left) .. 1 (right).
};

using ChannelId = std::uint64_t;

/// One playing instance of a platform sound.
class Channel {
public:
    ChannelId id() const { return m_id; }
    /// Ends the channel; it never reports completion. Stopping a stopped or finished channel does nothing.
    void stop();
    /// Neither stopped nor ended.
    bool isActive() const;
    /// Runs once, on the main thread, when the channel ends by itself after its last repeat; never after a stop.
    std::function<void()> onComplete;

    // Internal state shared with the mixer; see Mixer.cpp.
    struct State;
    std::shared_ptr<State> state() const { return m_state; }
    Channel(ChannelId id, std::shared_ptr<State> state) : m_id(id), m_state(std::move(state)) {}

private:
    ChannelId m_id;
    std::shared_ptr<State> m_state;
};

using ChannelPtr = std::shared_ptr<Channel>;

class AudioDevice;

/// Sums the active channels into stereo float frames at 44100 Hz. The main thread plays and stops; the audio
/// backend renders (on its own thread for a device, on the main thread in virtual time headless). A non-finite
/// sum becomes 0 and the output is clamped to [-1, 1]. The mixer made last is current.
///
/// Trace events: "play <source> loops=<n> ch=<id>" (or "ch=none"), "stop ch=<id>", "stopall", "end ch=<id>".
class Mixer {
public:
    static constexpr int DEFAULT_MAX_CHANNELS = 32;

    Mixer();
    ~Mixer();
    static Mixer& current();
    static bool hasCurrent();

    /// Plays `sound` from `startMs` into it; loops 0 plays once, N > 0 plays N times. Gives nullptr when every
    /// channel is taken. A zero-length sound gives a channel that completes at once (on the next turn of the
    /// loop), whatever its loop count.
    ChannelPtr play(const PlatformSoundPtr& sound, double startMs = 0, int loops = 0, SoundTransform transform = {});
    /// Ends every channel at once; none of them completes.
    void stopAll();

    void setMaxChannels(int maxChannels);
    int maxChannels() const;
    int activeChannelCount() const;

    /// Mixes the next `frameCount` stereo frames into `out` (2 * frameCount floats, overwritten). Safe from the
    /// audio thread. Channels that reach their end here are reported to the main loop.
    void render(float* out, std::size_t frameCount);

    /// The backend that pulls from this mixer. Headless, the offline device renders in virtual time and
    /// schedules each channel's end at its exact virtual time; see AudioDevice.
    void setDevice(AudioDevice* device) { m_device = device; }
    AudioDevice* device() const { return m_device; }

private:
    AudioDevice* m_device = nullptr;
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<Channel::State>> m_active;
    int m_maxChannels = DEFAULT_MAX_CHANNELS;
    std::atomic<ChannelId> m_nextId{1};
};

} // namespace kb
