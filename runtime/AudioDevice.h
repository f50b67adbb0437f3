// The audio backends behind the mixer: the SDL2 device, a silent real-time sink, and the offline mixer of
// headless runs that renders in virtual time and can write the whole session to a WAV file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace kb {

class Mixer;

/// A backend that pulls mixed frames from one mixer. A factory attaches the device it makes to the mixer
/// (Mixer::setDevice) and the device detaches itself when destroyed; only one device is attached at a time.
/// Destroy the device before its mixer.
class AudioDevice {
public:
    static constexpr int BLOCK_FRAMES = 512; ///< Frames the backends pull from the mixer at a time, at most.

    virtual ~AudioDevice() = default;
    /// Short name for diagnostics: "sdl", "silent", "offline".
    virtual const char* name() const = 0;
    /// True when channel ends fall on exact virtual times (the offline device).
    virtual bool isOffline() const { return false; }
    /// Called by the mixer when a channel starts, on the main thread; the offline device uses it to schedule
    /// the channel's natural end on the event loop.
    virtual void channelStarted(std::uint64_t channelId, double remainingMs) {}
    /// Called by the mixer when a channel is stopped, on the main thread; the offline device cancels its end.
    virtual void channelStopped(std::uint64_t channelId) {}
    /// Called by the mixer before every change of its channel set, on the main thread; the offline device
    /// renders up to the current virtual time so that the change lands at its exact moment in the mix.
    virtual void renderUpToNow() {}
    /// Writes what was mixed so far (offline device with an output file); others do nothing. False when the
    /// file could not be written.
    virtual bool finish() { return true; }
    /// Longest time from a play to its first sample leaving the device, in milliseconds: one mixer block
    /// waited for, plus the device buffer it then sits in.
    virtual double latencyMs() const { return 0; }
};

/// The SDL2 audio device (float, stereo, 44100 Hz, at most 512 frames a buffer), or nullptr when none opens.
std::unique_ptr<AudioDevice> openSdlAudioDevice(Mixer& mixer);
/// A device that pulls from the mixer on the wall clock and plays nothing, so sounds still end in real time.
std::unique_ptr<AudioDevice> openSilentAudioDevice(Mixer& mixer);
/// The offline mixer of headless runs: renders in virtual time on the current event loop, and schedules each
/// channel's end at its exact virtual time there. With a path, writes the session's mix there as a 16-bit
/// stereo 44100 Hz WAV file when finished (finish() or destruction); without one it mixes nothing.
std::unique_ptr<AudioDevice> openOfflineAudioDevice(Mixer& mixer, const std::string& wavPath = "");

} // namespace kb
