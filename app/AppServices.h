// The platform services of one run: mixer and audio device, embedded sounds, fetch, probe and banner.
#pragma once

#include "runtime/AudioDevice.h"
#include "runtime/Banner.h"
#include "runtime/EmbeddedSounds.h"
#include "runtime/Fetcher.h"
#include "runtime/Mixer.h"
#include "runtime/Probe.h"

#include <memory>
#include <string>

namespace kb {

enum class ServicesKind {
    Window,   ///< SDL audio (or a silent real-time sink), the libcurl probe.
    Headless, ///< The offline mixer in virtual time, the scripted probe.
};

/// Makes every service current for the run and keeps them alive; they go in reverse order of making, the audio
/// device before the mixer it pulls from. Make it after the EventLoop and before the Stage.
class AppServices {
public:
    /// `embeddedFolder` is read when it exists; `audioOutPath` (headless only) receives the session's mix.
    AppServices(ServicesKind kind, const std::string& fetchRoot, const std::string& embeddedFolder,
        const std::string& audioOutPath);
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    /// The scripted probe of a headless run, else nullptr.
    ScriptedProbe* scriptedProbe() const { return m_scriptedProbe; }
    const char* audioDeviceName() const { return m_device ? m_device->name() : "none"; }
    /// Ends the audio session (the offline device writes --audio-out). False when that write failed.
    bool finishAudio() { return !m_device || m_device->finish(); }

private:
    Mixer m_mixer;
    std::unique_ptr<AudioDevice> m_device;
    EmbeddedSounds m_embeddedSounds;
    Fetcher m_fetcher;
    std::unique_ptr<Probe> m_probe;
    ScriptedProbe* m_scriptedProbe = nullptr;
    Banner m_banner;
};

} // namespace kb
