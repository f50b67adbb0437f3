// Forward declarations of the sound library's types, for headers that only pass them around.
#pragma once

#include <memory>

class PlayableSound;
class PlayChannel;
class ManagedSound;
class EmbeddedSound;
class SoundCache;
class AutoLoadQueue;
class SoundLoader;
class SoundFactory;
class SoundManager;

using PlayableSoundPtr = std::shared_ptr<PlayableSound>;
using PlayChannelPtr = std::shared_ptr<PlayChannel>;
using ManagedSoundPtr = std::shared_ptr<ManagedSound>;
