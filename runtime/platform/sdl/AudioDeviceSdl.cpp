// The SDL2 audio device: float stereo at 44100 Hz in buffers of 512 frames, filled by the mixer on SDL's
// audio thread.
#include "runtime/AudioDevice.h"

#include "runtime/Mixer.h"
#include "runtime/PlatformSound.h"

#include <SDL.h>

namespace kb {

/// Owns one open SDL audio device and its share of SDL's audio subsystem. SDL converts to whatever the
/// hardware takes, so the mixer always sees the format asked for.
class AudioDeviceSdl final : public AudioDevice {
public:
    explicit AudioDeviceSdl(Mixer& mixer) : m_mixer(mixer) {}
    ~AudioDeviceSdl() override;

    /// False, with SDL's error set, when no device opens.
    bool open();

    const char* name() const override { return "sdl"; }
    double latencyMs() const override { return 2.0 * m_bufferFrames * 1000.0 / PlatformSound::SAMPLE_RATE; }

private:
    static void fill(void* userData, Uint8* stream, int length);

    Mixer& m_mixer;
    SDL_AudioDeviceID m_device = 0;
    bool m_subsystemStarted = false;
    int m_bufferFrames = BLOCK_FRAMES;
};

AudioDeviceSdl::~AudioDeviceSdl()
{
    if (m_device)
        SDL_CloseAudioDevice(m_device); // Waits for a running callback to return.
    if (m_subsystemStarted)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (m_mixer.device() == this)
        m_mixer.setDevice(nullptr);
}

bool AudioDeviceSdl::open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    m_subsystemStarted = true;
    SDL_AudioSpec wanted{};
    wanted.freq = PlatformSound::SAMPLE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = BLOCK_FRAMES;
    wanted.callback = &AudioDeviceSdl::fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0); // 0: SDL converts, nothing may change.
    if (!m_device)
        return false;
    m_bufferFrames = obtained.samples;
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void AudioDeviceSdl::fill(void* userData, Uint8* stream, int length)
{
    auto* self = static_cast<AudioDeviceSdl*>(userData);
    auto frameCount = static_cast<std::size_t>(length) / (2 * sizeof(float));
    self->m_mixer.render(reinterpret_cast<float*>(stream), frameCount);
}

std::unique_ptr<AudioDevice> openSdlAudioDevice(Mixer& mixer)
{
    auto device = std::make_unique<AudioDeviceSdl>(mixer);
    if (!device->open())
        return nullptr;
    mixer.setDevice(device.get());
    return device;
}

} // namespace kb
