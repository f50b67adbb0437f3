// An embedded sound: always ready, played straight from its shared platform sound.
#pragma once

#include "sound/PlayableSound.h"

#include "runtime/PlatformSound.h"

/// The playable sound of an embedded "<id>Class" sound (embedded mode, and the app's loops). Every play runs
/// on a new channel of the one decoded sound; none when the mixer has no free channel.
class EmbeddedSound final : public PlayableSound {
public:
    explicit EmbeddedSound(kb::PlatformSoundPtr sound) : m_sound(std::move(sound)) {}

    PlayChannelPtr play(double startTime = 0, int loops = 0, std::optional<kb::SoundTransform> transform = std::nullopt) override;
    const kb::PlatformSoundPtr& platformSound() const { return m_sound; }

private:
    kb::PlatformSoundPtr m_sound;
};
