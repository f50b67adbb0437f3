// A play whose caller chains on its channel, also when the file sound is still loading.
#pragma once

#include "sound/Forward.h"

#include <functional>

/// Plays `sound` with `loops` repeats and hands the channel that comes back to `started`: at once, or, for a
/// file sound still loading, when its deferred play starts as the load ends. So a handler that has just asked
/// for a sound can start a chain on it. `started` never runs when no channel comes: no sound, a failed load,
/// no free channel, or a deferred play that is dropped (a later play of the same sound, the global stop, a
/// load that ends past the replay window). Returns whether a channel came back at once.
bool playWhenLoaded(const PlayableSoundPtr& sound, int loops,
                    std::function<void(const PlayChannelPtr&)> started);
