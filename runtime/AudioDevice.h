// The audio backends behind the mixer: the SDL2 device, a silent real-time sink, and the offline mixer of
// headless runs that renders in virtual time and can write the whole session to a WAV file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace kb {

class Mixer;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// Short name for diagnostics: "sdl", "silent", "offline".
    virtual const char* name() const = 0;
    /// True when channel ends fall on exact virtual times (the offline device).
    virtual bool isOffline() const { return false; }
    /// Called by the mixer when a channel starts, on the main thread; the offline device uses it to schedule
    /// the channel's natural end on the event loop.
    virtual void channelStarted(std::uint64_t channelId, double remainingMs) {}
    /// Writes what was mixed so far (offline device with an output file); others do nothing.
    virtual bool finish() { return true; }
};

/// The SDL2 audio device (float, stereo, 44100 Hz, at most 512 frames a buffer), or nullptr when none opens.
std::unique_ptr<AudioDevice> openSdlAudioDevice(Mixer& mixer);
/// A device that pulls from the mixer on the wall clock and plays nothing, so sounds still end in real time.
std::unique_ptr<AudioDevice> openSilentAudioDevice(Mixer& mixer);
/// The offline mixer of headless runs: renders in virtual time; with a path, writes the session's mix there
/// as a 16-bit stereo WAV file when finished.
std::unique_ptr<AudioDevice> openOfflineAudioDevice(Mixer& mixer, const std::string& wavPath = "");

} // namespace kb
