// The mixer: channels that play platform sounds, report their natural end once, and stop one by one or all at once.
#pragma once

#include "runtime/PlatformSound.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace kb {

struct SoundTransform {
    double volume = 1; ///< 0..1.
    double pan = 0;    ///< -1 (left) .. 1 (right).
};

using ChannelId = std::uint64_t;

class Mixer;

/// One playing instance of a platform sound. A channel keeps itself alive while it plays, so a caller may
/// drop its pointer after setting onComplete.
class Channel {
public:
    ChannelId id() const { return m_id; }
    /// Ends the channel; it never reports completion. Stopping a stopped or finished channel does nothing.
    void stop();
    /// Neither stopped nor ended.
    bool isActive() const;
    /// Runs once, on the main thread, when the channel ends by itself after its last repeat; never after a stop.
    /// Cleared once the channel has finished either way.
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
/// Pan is a balance: at pan 0 both sides play at full volume (a mono sound goes to both sides unchanged); a
/// pan p > 0 lowers the left side to 1 - p, a pan p < 0 lowers the right side to 1 + p.
///
/// Each repeat of a looped channel starts again at the play's start offset.
///
/// A natural end is seen by render(); the completion is posted to the event loop that was current at the play
/// and checked there again, so a stop on the main thread in between still wins. With an offline device the
/// end comes instead from the device's event at the channel's exact virtual end time (completeChannel).
///
/// Trace events: "play <source> loops=<n> ch=<id>" (or "ch=none"), "stop ch=<id>", "stopall", "end ch=<id>".
class Mixer {
public:
    static constexpr int DEFAULT_MAX_CHANNELS = 32;

    Mixer();
    /// Stops every channel silently. Destroy the device attached to this mixer first.
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    static Mixer& current();
    static bool hasCurrent();

    /// Plays `sound` from `startMs` into it; loops 0 plays once, N > 0 plays N times. Gives nullptr when every
    /// channel is taken, or when `sound` is null. A zero-length sound, or a start at or past the end, gives a channel that completes at
    /// once (on the next turn of the loop), whatever its loop count. Main thread only.
    ChannelPtr play(const PlatformSoundPtr& sound, double startMs = 0, int loops = 0, SoundTransform transform = {});
    /// Ends every channel at once; none of them completes. Main thread only.
    void stopAll();

    void setMaxChannels(int maxChannels);
    int maxChannels() const;
    /// Channels still sounding (played, not yet ended or stopped).
    int activeChannelCount() const;

    /// Mixes the next `frameCount` stereo frames into `out` (2 * frameCount floats, overwritten). Safe from the
    /// audio thread, one renderer at a time. Channels that reach their end here are reported to the main loop.
    void render(float* out, std::size_t frameCount);

    /// Ends channel `id` by itself now, as if render() had just reached its end: the offline device calls it at
    /// the channel's exact virtual end time. A stopped, finished or unknown channel does nothing.
    void completeChannel(ChannelId id);

    /// The backend that pulls from this mixer (nullptr: none); the device factories set it. One device at a
    /// time: the old one detaches (by its destruction) before another attaches. Main thread only.
    void setDevice(AudioDevice* device);
    AudioDevice* device() const { return m_device; }

private:
    friend class Channel;
    using StatePtr = std::shared_ptr<Channel::State>;

    void stopChannel(const StatePtr& state);
    void completeNaturally(const StatePtr& state);
    static void postCompletion(const StatePtr& state);
    void removeActive(const StatePtr& state);
    static void releaseChannel(const StatePtr& state);

    AudioDevice* m_device = nullptr;
    std::atomic<bool> m_postsEnds{true};
    mutable std::mutex m_mutex;       // Guards m_active and each state's play position.
    std::vector<StatePtr> m_active;   // Sounding channels; capacity kept at m_maxChannels or more.
    int m_maxChannels = DEFAULT_MAX_CHANNELS;
    std::mutex m_renderMutex;         // One renderer at a time; guards m_ended.
    std::vector<StatePtr> m_ended;    // Scratch of render(): channels that ended in this block.
    std::unordered_map<ChannelId, StatePtr> m_live; // Not yet stopped or completed; main thread only.
    std::atomic<ChannelId> m_nextId{1};
};

} // namespace kb
