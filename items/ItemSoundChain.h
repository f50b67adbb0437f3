// The item clips' sound chains: each sound of the chain on the completion of the one before.
#pragma once

#include "sound/Forward.h"

#include <vector>

/// One sound of a chain and how often it plays (0 or 1: once; 999 for the items' direct loops).
struct ItemChainStep {
    PlayableSoundPtr sound;
    int loops = 0;
};

/// Plays the first step; each next one starts when the one before completes by itself. The chain holds its
/// own sounds, so it plays on when the item clip that started it has gone (a pick replacing it stops no
/// sound). A step without a sound, or whose play gives no channel (still loading, failed, no free channel),
/// ends the chain there; a stopped channel never completes, so the global stop ends every chain. Returns
/// whether the first step gave a channel.
bool playItemChain(std::vector<ItemChainStep> steps);
