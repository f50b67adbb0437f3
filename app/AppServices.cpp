// Choosing and making the services' backends for a window or a headless run.
#include "app/AppServices.h"

#include <filesystem>

namespace kb {

// Picks the audio device and the probe for the run by its kind and wires the device to the mixer.
// The device is made with a reference to the mixer, and the mixer then gets a raw pointer back, so
// the destructor has to undo that link in order.
static std::unique_ptr<AudioDevice> openAudioDevice(ServicesKind kind, Mixer& mixer, const std::string& audioOutPath)
{
    if (kind == ServicesKind::Headless)
        return openOfflineAudioDevice(mixer, audioOutPath);
    if (auto device = openSdlAudioDevice(mixer))
        return device;
    return openSilentAudioDevice(mixer);
}

AppServices::AppServices(ServicesKind kind, const std::string& fetchRoot, const std::string& embeddedFolder,
    const std::string& audioOutPath)
    : m_fetcher(fetchRoot)
{
    m_device = openAudioDevice(kind, m_mixer, audioOutPath);
    m_mixer.setDevice(m_device.get());

    std::error_code ignored;
    if (std::filesystem::is_directory(embeddedFolder, ignored))
        m_embeddedSounds.loadFolder(embeddedFolder);

    if (kind == ServicesKind::Headless) {
        // The raw pointer is taken before the move, which leaves `scripted` null; m_probe is the
        // owner.
        auto scripted = std::make_unique<ScriptedProbe>();
        m_scriptedProbe = scripted.get();
        m_probe = std::move(scripted);
    } else {
        m_probe = makeCurlProbe(configuredProbeUrl());
    }
}

AppServices::~AppServices()
{
    m_probe.reset();
    // The mixer lets go of the device before the device is destroyed, so it is not left with a
    // dangling pointer.
    m_mixer.setDevice(nullptr);
    m_device.reset();
}

} // namespace kb
