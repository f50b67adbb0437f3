// The mixer's channels, their one completion, and the audio thread's summing of them.
#include "runtime/Mixer.h"

#include "runtime/AudioDevice.h"
#include "runtime/EventLoop.h"
#include "runtime/HandlerGuard.h"
#include "runtime/Trace.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace kb {

// Starts, mixes and ends sound channels, letting each finish only once, as stopped or as
// completed. A played channel is held in m_live until it finishes, and in m_active while it has
// frames to sound. The audio side sums the active channels and marks those that run out as Ending;
// their completion then returns through the event loop or by channel id, and runs onComplete. The
// phase settles a race between a stop and a natural end: the later one finds the channel finished
// and returns. m_mutex guards the active list, and m_renderMutex, taken before it, covers a whole
// render.
enum class ChannelPhase {
    Playing,   // Sounding; in the mixer's active list.
    Ending,    // The audio side reached the end; the completion is on its way to the main loop.
    Stopped,   // Ended by a stop; never completes.
    Completed, // Ended by itself and reported.
};

// State and Channel hold each other: the channel is built with its state, and owner points back.
// That cycle keeps a sound alive when the caller drops the returned pointer, so every way of
// finishing must clear owner.
struct Channel::State {
    ChannelId id = 0;
    PlatformSoundPtr sound;
    // Main thread only.
    Mixer* mixer = nullptr;
    EventLoop* loop = nullptr;
    std::shared_ptr<Channel> owner; // Keeps the channel alive until it finishes.
    // Audio side, under the mixer's lock.
    std::size_t startFrame = 0;
    std::size_t position = 0;
    int repeatsLeft = 1;
    float gainLeft = 1;
    float gainRight = 1;
    std::atomic<ChannelPhase> phase{ChannelPhase::Playing};
};

static Mixer*& currentSlot()
{
    static Mixer* s_current = nullptr;
    return s_current;
}

void Channel::stop()
{
    if (m_state->mixer)
        m_state->mixer->stopChannel(m_state);
}

bool Channel::isActive() const { return m_state->phase.load() == ChannelPhase::Playing; }

Mixer::Mixer()
{
    m_active.reserve(m_maxChannels);
    m_ended.reserve(m_maxChannels);
    currentSlot() = this;
}

Mixer::~Mixer()
{
    {
        std::lock_guard lock(m_mutex);
        m_active.clear();
    }
    auto live = std::move(m_live);
    for (auto& [id, state] : live) {
        state->phase = ChannelPhase::Stopped;
        // Handles and posted completions can outlive the mixer; both test this pointer and do
        // nothing once it is null.
        state->mixer = nullptr;
        releaseChannel(state);
    }
    if (currentSlot() == this)
        currentSlot() = nullptr;
}

Mixer& Mixer::current()
{
    assert(currentSlot() && "a Mixer must exist");
    return *currentSlot();
}

bool Mixer::hasCurrent() { return currentSlot() != nullptr; }

static std::size_t frameForMs(double ms)
{
    if (!std::isfinite(ms) || ms <= 0)
        return 0;
    return static_cast<std::size_t>(std::llround(ms * PlatformSound::SAMPLE_RATE / 1000.0));
}

// The natural end goes to the loop of the play; it checks there again that no stop came first.
void Mixer::postCompletion(const StatePtr& state)
{
    if (!state->loop)
        return;
    state->loop->post([state] {
        if (state->mixer)
            state->mixer->completeNaturally(state);
    });
}

static double clampOr(double value, double low, double high, double fallback)
{
    if (!std::isfinite(value))
        return fallback;
    return std::clamp(value, low, high);
}

ChannelPtr Mixer::play(const PlatformSoundPtr& sound, double startMs, int loops, SoundTransform transform)
{
    if (!sound)
        return nullptr;
    // Only channels still in m_active count against the limit, so one that is Ending has already
    // given up its place.
    if (activeChannelCount() >= maxChannels()) {
        Trace::soundPlay(sound->source(), loops, 0);
        return nullptr;
    }
    // Runs before the new state joins m_active, so nothing rendered here can contain the new
    // sound. It also stays outside m_mutex, which render locks itself.
    if (m_device)
        m_device->renderUpToNow();

    auto state = std::make_shared<Channel::State>();
    state->id = m_nextId++;
    state->sound = sound;
    state->mixer = this;
    state->loop = EventLoop::hasCurrent() ? &EventLoop::current() : nullptr;
    state->startFrame = frameForMs(startMs);
    state->position = state->startFrame;
    state->repeatsLeft = std::max(loops, 1);
    double volume = clampOr(transform.volume, 0, 1, 1);
    double pan = clampOr(transform.pan, -1, 1, 0);
    // Panning only lowers the opposite side: volume 0.8 with pan 0.5 gives 0.4 left and 0.8 right,
    // and pan 0 leaves both at 0.8.
    state->gainLeft = static_cast<float>(volume * (pan > 0 ? 1 - pan : 1));
    state->gainRight = static_cast<float>(volume * (pan < 0 ? 1 + pan : 1));
    auto channel = std::make_shared<Channel>(state->id, state);
    state->owner = channel;

    // The comparison keeps the unsigned subtraction from wrapping when the start lies past the
    // end. A 1000-frame sound started at frame 200 has 800 frames per repeat, so three loops last
    // 2400.
    std::size_t framesPerRepeat = state->startFrame < sound->frameCount() ? sound->frameCount() - state->startFrame : 0;
    bool endsAtOnce = framesPerRepeat == 0;
    if (endsAtOnce) {
        // With no frames to play, the channel never enters m_active, where mixChannel would find
        // nothing to advance. Its completion is still posted, not run here, so the caller can set
        // onComplete first.
        state->phase = ChannelPhase::Ending;
    } else {
        std::lock_guard lock(m_mutex);
        m_active.push_back(state);
    }
    m_live.emplace(state->id, state);
    Trace::soundPlay(sound->source(), loops, state->id);

    if (endsAtOnce) {
        postCompletion(state);
    } else if (m_device) {
        double totalFrames = static_cast<double>(framesPerRepeat) * state->repeatsLeft;
        m_device->channelStarted(state->id, totalFrames * 1000.0 / PlatformSound::SAMPLE_RATE);
    }
    return channel;
}

void Mixer::removeActive(const StatePtr& state)
{
    auto found = std::find(m_active.begin(), m_active.end(), state);
    if (found == m_active.end())
        return;
    *found = std::move(m_active.back());
    m_active.pop_back();
}

// Finishes a channel without reporting it: onComplete is dropped unrun, together with whatever it
// captured.
void Mixer::releaseChannel(const StatePtr& state)
{
    // The channel may be the caller's `this`: hold it until the end of this function.
    auto channel = std::move(state->owner);
    if (channel)
        channel->onComplete = nullptr;
}

void Mixer::stopChannel(const StatePtr& state)
{
    ChannelPhase phase = state->phase.load();
    if (phase == ChannelPhase::Stopped || phase == ChannelPhase::Completed)
        return;
    if (m_device)
        m_device->renderUpToNow();
    {
        std::lock_guard lock(m_mutex);
        // NOTE: an Ending channel is stopped too: its posted completion then finds it stopped and does nothing.
        if (state->phase.load() == ChannelPhase::Playing)
            removeActive(state);
        state->phase = ChannelPhase::Stopped;
    }
    m_live.erase(state->id);
    Trace::soundStop(state->id);
    if (m_device)
        m_device->channelStopped(state->id);
    releaseChannel(state);
}

void Mixer::stopAll()
{
    if (m_device)
        m_device->renderUpToNow();
    auto live = std::move(m_live);
    m_live.clear();
    {
        std::lock_guard lock(m_mutex);
        m_active.clear();
        for (auto& [id, state] : live)
            state->phase = ChannelPhase::Stopped;
    }
    Trace::soundStopAll();
    for (auto& [id, state] : live) {
        if (m_device)
            m_device->channelStopped(id);
        releaseChannel(state);
    }
}

void Mixer::completeNaturally(const StatePtr& state)
{
    {
        std::lock_guard lock(m_mutex);
        ChannelPhase phase = state->phase.load();
        if (phase == ChannelPhase::Stopped || phase == ChannelPhase::Completed)
            return;
        // completeChannel can arrive before render has reached the end of the sound, so the
        // channel may still be in the active list.
        if (phase == ChannelPhase::Playing)
            removeActive(state);
        state->phase = ChannelPhase::Completed;
    }
    m_live.erase(state->id);
    Trace::soundEnd(state->id);
    auto channel = std::move(state->owner);
    if (!channel)
        return;
    // The lock is released and the channel already out of m_live, so the callback may itself play
    // or stop sounds. The local pointer keeps the channel alive while it runs.
    auto callback = std::move(channel->onComplete);
    channel->onComplete = nullptr;
    if (callback)
        guardHandler(callback);
}

void Mixer::completeChannel(ChannelId id)
{
    auto found = m_live.find(id);
    if (found == m_live.end())
        return;
    // A copy is needed: completeNaturally erases the map entry, which would leave a reference to
    // it dangling.
    auto state = found->second;
    completeNaturally(state);
}

void Mixer::setMaxChannels(int maxChannels)
{
    maxChannels = std::max(maxChannels, 0);
    // Reserving may reallocate m_ended, which render uses after releasing m_mutex, so both locks
    // are needed. They are taken in the same order as in render, to avoid deadlock.
    std::lock_guard renderLock(m_renderMutex);
    std::lock_guard lock(m_mutex);
    m_maxChannels = maxChannels;
    m_active.reserve(static_cast<std::size_t>(maxChannels));
    m_ended.reserve(static_cast<std::size_t>(maxChannels));
}

int Mixer::maxChannels() const
{
    std::lock_guard lock(m_mutex);
    return m_maxChannels;
}

int Mixer::activeChannelCount() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_active.size());
}

void Mixer::setDevice(AudioDevice* device)
{
    assert((!device || !m_device || device == m_device) && "one device at a time: destroy the old one first");
    m_device = device;
    // With an offline device, render posts no completions, and channels that run out stay Ending
    // until completeChannel or a stop finishes them.
    m_postsEnds = !device || !device->isOffline();
}

// Adds up to `frameCount` frames of one channel into `out`; true when its last repeat ended.
static bool mixChannel(Channel::State& state, float* out, std::size_t frameCount)
{
    const PlatformSound& sound = *state.sound;
    const float* samples = sound.samples();
    std::size_t soundFrames = sound.frameCount();
    float left = state.gainLeft;
    float right = state.gainRight;
    std::size_t written = 0;
    // Relies on startFrame lying before the end, as play ensures; otherwise a pass could add
    // nothing. For 1000 frames with startFrame 200, position 900 and 256 wanted, it adds 100,
    // returns to 200 if a repeat is left, and adds 156, ending at 356.
    while (written < frameCount) {
        std::size_t count = std::min(soundFrames - state.position, frameCount - written);
        float* target = out + 2 * written;
        if (sound.isStereo()) {
            const float* source = samples + 2 * state.position;
            for (std::size_t frame = 0; frame < count; ++frame) {
                target[2 * frame] += source[2 * frame] * left;
                target[2 * frame + 1] += source[2 * frame + 1] * right;
            }
        } else {
            const float* source = samples + state.position;
            for (std::size_t frame = 0; frame < count; ++frame) {
                target[2 * frame] += source[frame] * left;
                target[2 * frame + 1] += source[frame] * right;
            }
        }
        state.position += count;
        written += count;
        if (state.position < soundFrames)
            continue;
        if (--state.repeatsLeft <= 0)
            return true;
        state.position = state.startFrame;
    }
    return false;
}

static void limitSamples(float* out, std::size_t sampleCount)
{
    for (std::size_t index = 0; index < sampleCount; ++index) {
        float value = out[index];
        out[index] = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
    }
}

void Mixer::render(float* out, std::size_t frameCount)
{
    std::lock_guard renderLock(m_renderMutex);
    std::fill(out, out + 2 * frameCount, 0.0f);
    {
        std::lock_guard lock(m_mutex);
        for (std::size_t index = 0; index < m_active.size();) {
            if (!mixChannel(*m_active[index], out, frameCount)) {
                ++index;
                continue;
            }
            // Moving the pointers neither allocates nor frees: capacity is reserved and m_live holds the states.
            m_active[index]->phase = ChannelPhase::Ending;
            m_ended.push_back(std::move(m_active[index]));
            // The last channel fills the gap and index stays put, so that channel is mixed in this
            // pass too.
            m_active[index] = std::move(m_active.back());
            m_active.pop_back();
        }
    }
    // Clamping waits until all channels are summed: 0.7 + 0.7 - 0.5 gives 0.9, whereas clamping
    // after the second would give 0.5.
    limitSamples(out, 2 * frameCount);
    if (m_ended.empty())
        return;
    bool postsEnds = m_postsEnds.load();
    for (auto& state : m_ended) {
        if (postsEnds)
            postCompletion(state);
    }
    m_ended.clear();
}

} // namespace kb
