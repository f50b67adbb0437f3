// Anything the app plays: a file sound (ManagedSound) or an embedded one (EmbeddedSound).
#pragma once

#include "runtime/Mixer.h"
#include "sound/Forward.h"

#include <optional>

/// One operation: play from `startTime` milliseconds into the sound, `loops` as the platform's repeat count,
/// with an optional volume and pan. Gives the play's channel, or none when no channel came back (the caller
/// then attaches no continuation).
class PlayableSound {
public:
    virtual ~PlayableSound() = default;
    virtual PlayChannelPtr play(double startTime = 0, int loops = 0, std::optional<kb::SoundTransform> transform = std::nullopt) = 0;
};
