// Plays an embedded sound on the mixer.
#include "sound/EmbeddedSound.h"

#include "sound/PlayChannel.h"

#include "runtime/Trace.h"

// Starts the shared sound on a mixer channel and wraps that channel for the caller; without a
// mixer the play is only traced, and the caller gets null.
PlayChannelPtr EmbeddedSound::play(double startTime, int loops, std::optional<kb::SoundTransform> transform)
{
    if (!kb::Mixer::hasCurrent()) {
        kb::Trace::soundPlay(m_sound->source(), loops, 0);
        return nullptr;
    }
    auto channel = kb::Mixer::current().play(m_sound, startTime, loops, transform.value_or(kb::SoundTransform{}));
    if (!channel)
        return nullptr;
    return PlayChannel::wrap(std::move(channel));
}
