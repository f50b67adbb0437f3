// A play that hands its channel on, at once or when the deferred play of a loading file sound starts.
#include "sound/PlayWhenLoaded.h"

#include "sound/ManagedSound.h"
#include "sound/PlayChannel.h"

bool playWhenLoaded(const PlayableSoundPtr& sound, int loops,
                    std::function<void(const PlayChannelPtr&)> started)
{
    if (!sound)
        return false;
    if (PlayChannelPtr channel = sound->play(0, loops)) {
        if (started)
            started(channel);
        return true;
    }
    // A file sound that is still loading now holds this play as its deferred play; any other holds none.
    if (auto* managed = dynamic_cast<ManagedSound*>(sound.get()))
        managed->onDeferredPlayStarted(std::move(started));
    return false;
}
