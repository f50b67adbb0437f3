// A file sound: fetched as bytes, decoded (MP3 by the platform, WAV here, in slices), played on voices of its
// own; a play while it loads becomes its one deferred play.
#pragma once

#include "sound/PlayableSound.h"

#include "runtime/EventLoop.h"
#include "runtime/Fetcher.h"
#include "runtime/PlatformSound.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class WAVConversion;

/// A play requested while the sound was not loaded yet.
struct PendingPlay {
    double startTime = 0; ///< Milliseconds into the sound.
    int loops = 0;
    std::optional<kb::SoundTransform> transform;
    std::int64_t requestedAt = 0; ///< The platform's millisecond clock at the request.
    /// Gets the channel of the deferred play when it starts (see ManagedSound::onDeferredPlayStarted).
    std::function<void(const PlayChannelPtr&)> onStarted;
};

/// The PlayableSound of file mode. States: made (no path) -> prepared (`prepare`) -> loading (`beginLoad`:
/// fetching, then decoding) -> loaded or failed, both final (no retry).
///
/// Play contract: loaded gives the channel of a voice (none when the mixer has no free channel); failed gives
/// none and traces "[ManagedSound] play() ignored: load failed earlier."; any other state gives none, begins the
/// load if it can, and makes the request the sound's one deferred play (replacing an earlier one), which is
/// performed when the load ends within `replayWindowMs` of the request and dropped otherwise, on failure, or
/// by `cancelAllPendingReplays` (the global stop). A voice goes back to the idle list (at most 8) only when
/// its channel ends by itself. All voices play the one decoded platform sound; none copies its samples.
///
/// A running fetch, decode or deferred play holds the sound, so it outlives every holder but those. Main
/// thread only.
class ManagedSound final : public PlayableSound, public std::enable_shared_from_this<ManagedSound> {
public:
    using SettleHandler = std::function<void(const ManagedSoundPtr& sound)>;

    static constexpr int DEFAULT_REPLAY_WINDOW_MS = 500;
    /// How long after a play request a deferred play is still performed when the load ends.
    static inline int replayWindowMs = DEFAULT_REPLAY_WINDOW_MS;
    static constexpr int MAX_IDLE_VOICES = 8;
    /// Samples (not frames) converted per WAV decoding slice; slices run 1 ms apart.
    static constexpr int SAMPLES_PER_SLICE = 49152;
    static constexpr std::int64_t SLICE_INTERVAL_MS = 1;

    static ManagedSoundPtr create();
    ~ManagedSound() override;
    ManagedSound(const ManagedSound&) = delete;
    ManagedSound& operator=(const ManagedSound&) = delete;

    /// Sets the path and the one-shot settle handler, replacing earlier ones.
    void prepare(std::string url, SettleHandler onSettled = {});
    /// Begins the load unless loaded, failed or loading; `url` defaults to the prepared path; with no path
    /// nothing happens.
    void beginLoad(const std::string& url = {});

    bool isReady() const { return m_loaded; }
    bool isSettled() const { return m_loaded || m_failed; }
    bool isLoaded() const { return m_loaded; }
    bool isFailed() const { return m_failed; }
    bool isLoading() const { return m_loading; }

    PlayChannelPtr play(double startTime = 0, int loops = 0, std::optional<kb::SoundTransform> transform = std::nullopt) override;
    /// Hands the channel of the deferred play held now to `started` when that play starts at the end of the
    /// load, so that a caller can chain on a play that gave none. Nothing when no deferred play is held;
    /// `started` never runs when the deferred play is dropped (replaced, too late, failed, global stop) or
    /// when it gets no channel.
    void onDeferredPlayStarted(std::function<void(const PlayChannelPtr&)> started);

    /// Drops the deferred play of every sound (the global stop calls it before it stops every channel).
    static void cancelAllPendingReplays();
    /// Sounds holding a deferred play.
    static std::size_t pendingReplayCount();
    /// Empties the registry of deferred plays and restores replayWindowMs (tests; see SoundManager::reset).
    static void resetSharedState();

    const std::optional<PendingPlay>& pendingPlay() const { return m_pendingPlay; }
    const std::string& pendingUrl() const { return m_pendingUrl; }
    /// Decoded WAV: 32-bit floats at 44100 Hz, channels interleaved (the platform sound's own samples); null
    /// for MP3 or before loading.
    const std::vector<float>* pcmFloatData() const;
    std::int64_t pcmFrameCount() const { return m_pcmFrameCount; }
    bool pcmIsStereo() const { return m_pcmIsStereo; }
    /// The MP3 file as fetched; null for WAV.
    const kb::SharedBytes& mp3Bytes() const { return m_mp3Bytes; }
    /// The decoded audio every voice plays; null until loaded.
    const kb::PlatformSoundPtr& platformSound() const { return m_sound; }
    std::size_t idleVoiceCount() const { return m_idleVoices.size(); }

private:
    ManagedSound() = default;

    // A voice plays the sound's one platform sound; the idle list keeps those whose play ended by itself.
    struct Voice {
        kb::PlatformSoundPtr sound;
    };
    using VoicePtr = std::shared_ptr<Voice>;

    void fetchEnded(kb::FetchResult result);
    void decodeMp3(kb::SharedBytes bytes);
    void decodeWav(kb::SharedBytes bytes);
    void convertWavSlice();
    void failWavDecode(const std::string& message);
    void settleLoaded(kb::PlatformSoundPtr sound);
    void settleFailed();
    void callSettleHandler();
    PlayChannelPtr playVoice(double startTime, int loops, const std::optional<kb::SoundTransform>& transform);
    void returnVoice(const VoicePtr& voice);
    void deferPlay(double startTime, int loops, const std::optional<kb::SoundTransform>& transform);
    std::string traceSource() const;

    bool m_loaded = false;
    bool m_failed = false;
    bool m_loading = false;
    std::optional<PendingPlay> m_pendingPlay;
    std::string m_pendingUrl;
    std::string m_loadUrl; // The path of the load under way or done.
    SettleHandler m_onSettled;
    std::shared_ptr<kb::FetchRequest> m_fetch;
    std::unique_ptr<WAVConversion> m_wavConversion;
    kb::PlatformSoundPtr m_sound;
    std::int64_t m_pcmFrameCount = 0;
    bool m_pcmIsStereo = false;
    kb::SharedBytes m_mp3Bytes;
    std::vector<VoicePtr> m_idleVoices;
};
