// The load of a file sound (fetch, MP3 or sliced WAV decoding), its settle steps, the play contract and the
// registry of deferred plays.
#include "sound/ManagedSound.h"

#include "sound/PlayChannel.h"
#include "sound/SoundDiagnostics.h"
#include "sound/WAVConversion.h"

#include "runtime/Mp3Decoder.h"
#include "runtime/Trace.h"

#include <algorithm>
#include <cctype>
#include <new>
#include <string_view>

// Every sound that holds a deferred play, without duplicates. It holds them strongly: a sound with a deferred
// play lives until its load ends or the global stop.
static std::vector<ManagedSoundPtr>& pendingRegistry()
{
    static std::vector<ManagedSoundPtr> s_registry;
    return s_registry;
}

static void joinRegistry(const ManagedSoundPtr& sound)
{
    auto& registry = pendingRegistry();
    if (std::find(registry.begin(), registry.end(), sound) == registry.end())
        registry.push_back(sound);
}

// Erasing may drop the last reference to the sound, so a caller that goes on using it must hold
// its own.
static void leaveRegistry(const ManagedSound* sound)
{
    auto& registry = pendingRegistry();
    std::erase_if(registry, [sound](const ManagedSoundPtr& held) { return held.get() == sound; });
}

static bool isWavPath(const std::string& path)
{
    static constexpr std::string_view suffix = ".wav";
    // A shorter path must leave here, because stepping back four characters from its end would
    // pass its start. Letter case does not matter: "a.WAV" matches.
    if (path.size() < suffix.size())
        return false;
    return std::equal(suffix.begin(), suffix.end(), path.end() - suffix.size(), [](char expected, char actual) {
        return expected == std::tolower(static_cast<unsigned char>(actual));
    });
}

static std::int64_t nowMs() { return kb::EventLoop::current().nowMs(); }

ManagedSoundPtr ManagedSound::create() { return ManagedSoundPtr(new ManagedSound()); }

ManagedSound::~ManagedSound() = default;

// Only stores the two; the load starts with beginLoad, called by the queue or by a first play.
void ManagedSound::prepare(std::string url, SettleHandler onSettled)
{
    m_pendingUrl = std::move(url);
    m_onSettled = std::move(onSettled);
}

void ManagedSound::beginLoad(const std::string& url)
{
    // The queue and a play may both ask for the load, and the file is still fetched once. A failed
    // sound is not tried again.
    if (m_loaded || m_failed || m_loading)
        return;
    std::string path = url.empty() ? m_pendingUrl : url;
    if (path.empty())
        return;
    m_loading = true;
    m_loadUrl = path;
    // The callback's strong reference keeps the sound alive while the fetch holds it, even if its
    // owner has let go.
    auto self = shared_from_this();
    auto started = kb::Fetcher::current().start(path, [self](kb::FetchResult result) { self->fetchEnded(std::move(result)); });
    if (started.isError()) {
        SoundDiagnostics::write("[ManagedSound] load() failed to start for '" + path + "': " + started.error);
        // This settles inside the call: the settle handler has already run when beginLoad returns.
        settleFailed();
        return;
    }
    m_fetch = std::move(started.request);
}

void ManagedSound::fetchEnded(kb::FetchResult result)
{
    m_fetch.reset();
    if (result.isError()) {
        SoundDiagnostics::write("[ManagedSound] IO error loading: " + result.errorText + " (" + m_loadUrl + ")");
        settleFailed();
        return;
    }
    if (isWavPath(m_loadUrl))
        decodeWav(std::move(result.bytes));
    else
        decodeMp3(std::move(result.bytes));
}

void ManagedSound::decodeMp3(kb::SharedBytes bytes)
{
    if (!bytes || bytes->empty()) {
        SoundDiagnostics::write("[ManagedSound] decode failed for '" + m_loadUrl + "': empty MP3 file");
        settleFailed();
        return;
    }
    // Kept after decoding too: pcmFloatData takes these bytes as the mark of an MP3 sound and then
    // gives no samples. A failed decode drops them again.
    m_mp3Bytes = bytes;
    auto self = shared_from_this();
    // The sound counts as loaded only once the platform has decoded it and it can play.
    kb::decodeMp3Async(std::move(bytes), m_loadUrl, [self](kb::DecodeResult decoded) {
        if (decoded.isError()) {
            SoundDiagnostics::write("[ManagedSound] decode failed for '" + self->m_loadUrl + "': " + decoded.error);
            self->m_mp3Bytes.reset();
            self->settleFailed();
            return;
        }
        self->settleLoaded(std::move(decoded.sound));
    });
}

void ManagedSound::decodeWav(kb::SharedBytes bytes)
{
    const std::uint8_t* data = bytes ? bytes->data() : nullptr;
    auto parsed = WAVHeader::parse(data, bytes ? bytes->size() : 0);
    if (parsed.isError()) {
        SoundDiagnostics::write("[ManagedSound] decode failed for '" + m_loadUrl + "': " + parsed.error);
        settleFailed();
        return;
    }
    auto started = WAVConversion::start(std::move(bytes), parsed.header);
    if (started.isError()) {
        failWavDecode(started.error);
        return;
    }
    m_wavConversion = std::move(started.conversion);
    // The first slice runs at once, inside the fetch's completion.
    convertWavSlice();
}

// Converts one slice per call and returns through a timeout until the conversion is done, so the
// event loop can run other work in between. The timeout holds the sound alive, and m_loading stays
// set, so beginLoad does nothing meanwhile.
void ManagedSound::convertWavSlice()
{
    if (!m_wavConversion->convertSlice(SAMPLES_PER_SLICE)) {
        auto self = shared_from_this();
        kb::setTimeout(SLICE_INTERVAL_MS, [self] { self->convertWavSlice(); });
        return;
    }
    // Read now, because the header goes away with the conversion further down.
    int channels = m_wavConversion->header().channels;
    std::vector<float> samples;
    try {
        samples = m_wavConversion->takeResult();
    } catch (const std::bad_alloc&) {
        failWavDecode("out of memory");
        return;
    }
    m_wavConversion.reset();
    m_pcmIsStereo = channels == 2;
    // Must be taken before the samples are moved into the platform sound: 200 stereo samples are
    // 100 frames.
    m_pcmFrameCount = static_cast<std::int64_t>(samples.size() / static_cast<std::size_t>(channels));
    settleLoaded(std::make_shared<kb::PlatformSound>(std::move(samples), channels, m_loadUrl));
}

void ManagedSound::failWavDecode(const std::string& message)
{
    SoundDiagnostics::write("[ManagedSound] WAV decode failed: " + message);
    // Cleaned up before settling, as settleFailed runs the outside handler, which should find no
    // half-done conversion.
    m_wavConversion.reset();
    m_pcmFrameCount = 0;
    m_pcmIsStereo = false;
    settleFailed();
}

void ManagedSound::settleLoaded(kb::PlatformSoundPtr sound)
{
    auto self = shared_from_this(); // The registry may hold the last reference.
    // The sound and its flags are set before the held play starts, since playVoice plays m_sound
    // and a play() made from onStarted must find it loaded. The settle handler comes last and
    // finds no request held.
    m_sound = std::move(sound);
    m_loading = false;
    m_loaded = true;
    auto pending = std::move(m_pendingPlay);
    // Moving from an optional leaves it engaged, so it has to be emptied explicitly.
    m_pendingPlay.reset();
    leaveRegistry(this);
    // With a window of 500 ms, a play asked for at 1000 still starts at 1500 but not at 1501. A
    // late one is dropped without calling onStarted, and the sound still counts as loaded.
    if (pending && nowMs() - pending->requestedAt <= replayWindowMs) {
        // Its channel goes to nobody, unless the caller asked for it.
        PlayChannelPtr channel = playVoice(pending->startTime, pending->loops, pending->transform);
        if (channel && pending->onStarted)
            pending->onStarted(channel);
    }
    callSettleHandler();
}

void ManagedSound::settleFailed()
{
    // Leaving the registry may release the last other reference, while the handler call below
    // still uses this object.
    auto self = shared_from_this();
    m_loading = false;
    m_failed = true;
    m_pendingPlay.reset();
    leaveRegistry(this);
    callSettleHandler();
}

void ManagedSound::callSettleHandler()
{
    // Taken out before the call, so it runs once for each prepare, and a handler that calls
    // prepare again does not lose the new one.
    auto handler = std::move(m_onSettled);
    m_onSettled = nullptr;
    if (handler)
        handler(shared_from_this());
}

// Null does not always mean silence: during a load the request is held and may start when the load
// ends. A caller that wants that channel calls onDeferredPlayStarted right after this.
PlayChannelPtr ManagedSound::play(double startTime, int loops, std::optional<kb::SoundTransform> transform)
{
    if (m_loaded)
        return playVoice(startTime, loops, transform);
    if (m_failed) {
        SoundDiagnostics::write("[ManagedSound] play() ignored: load failed earlier.");
        kb::Trace::soundPlay(traceSource(), loops, 0);
        return nullptr;
    }
    kb::Trace::soundPlay(traceSource(), loops, 0);
    // NOTE: the request is held before the load begins, so a load that fails to start at once drops it again
    // and leaves nothing in the registry.
    deferPlay(startTime, loops, transform);
    beginLoad();
    return nullptr;
}

// Applies to the request held at this moment. With none held the callback is dropped, and a later
// deferred play replaces it along with the request.
void ManagedSound::onDeferredPlayStarted(std::function<void(const PlayChannelPtr&)> started)
{
    if (m_pendingPlay)
        m_pendingPlay->onStarted = std::move(started);
}

void ManagedSound::deferPlay(double startTime, int loops, const std::optional<kb::SoundTransform>& transform)
{
    // One request is held for each sound: two plays during a load lead to one start, with the
    // second's arguments and its time.
    m_pendingPlay = PendingPlay{startTime, loops, transform, nowMs(), {}};
    joinRegistry(shared_from_this());
}

PlayChannelPtr ManagedSound::playVoice(double startTime, int loops, const std::optional<kb::SoundTransform>& transform)
{
    // Overlapping plays each get their own voice over the same m_sound. An idle one is reused
    // first, and a new one is made only when none is idle.
    VoicePtr voice;
    if (!m_idleVoices.empty()) {
        voice = std::move(m_idleVoices.back());
        m_idleVoices.pop_back();
    } else {
        voice = std::make_shared<Voice>(Voice{m_sound});
    }
    kb::ChannelPtr channel;
    if (kb::Mixer::hasCurrent())
        channel = kb::Mixer::current().play(voice->sound, startTime, loops, transform.value_or(kb::SoundTransform{}));
    else
        kb::Trace::soundPlay(traceSource(), loops, 0);
    if (!channel) {
        // No wrapper exists to give the voice back later, so it returns here. The list does not
        // outgrow its limit: the voice was either taken from it or made while it was empty.
        m_idleVoices.push_back(std::move(voice));
        return nullptr;
    }
    // Weak, so a playing channel does not keep the sound alive; the voice itself is held by the
    // callback until it is given back.
    std::weak_ptr<ManagedSound> weakSelf = weak_from_this();
    return PlayChannel::wrap(std::move(channel), [weakSelf, voice] {
        if (auto self = weakSelf.lock())
            self->returnVoice(voice);
    });
}

void ManagedSound::returnVoice(const VoicePtr& voice)
{
    if (m_idleVoices.size() >= MAX_IDLE_VOICES)
        return;
    // A voice listed twice would be handed to two plays at once.
    if (std::find(m_idleVoices.begin(), m_idleVoices.end(), voice) != m_idleVoices.end())
        return;
    m_idleVoices.push_back(voice);
}

// Prefers the path really loaded over the prepared one; "-" keeps the trace from getting an empty
// source.
std::string ManagedSound::traceSource() const
{
    if (!m_loadUrl.empty())
        return m_loadUrl;
    return m_pendingUrl.empty() ? "-" : m_pendingUrl;
}

const std::vector<float>* ManagedSound::pcmFloatData() const
{
    // Null before a load has succeeded, and for an MP3. Otherwise the pointer leads into the
    // sound's own samples, not a copy, so it must not be used after the sound is gone.
    if (!m_sound || m_mp3Bytes)
        return nullptr;
    return &m_sound->sampleVector();
}

void ManagedSound::cancelAllPendingReplays()
{
    // The local list keeps the sounds alive while their requests are dropped. Their loads go on
    // and settle as usual, just without a play.
    auto registry = std::move(pendingRegistry());
    pendingRegistry().clear();
    for (auto& sound : registry)
        sound->m_pendingPlay.reset();
}

// Counts sounds, not calls: three plays of one loading sound count as 1.
std::size_t ManagedSound::pendingReplayCount() { return pendingRegistry().size(); }

void ManagedSound::resetSharedState()
{
    pendingRegistry().clear();
    replayWindowMs = DEFAULT_REPLAY_WINDOW_MS;
}
