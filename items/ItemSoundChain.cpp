// The item clips' sound chains.
#include "items/ItemSoundChain.h"

#include "sound/PlayChannel.h"
#include "sound/PlayableSound.h"

#include <memory>

static bool playFrom(std::shared_ptr<const std::vector<ItemChainStep>> steps, std::size_t index)
{
    const ItemChainStep& step = (*steps)[index];
    if (!step.sound)
        return false;
    // A null channel ends the chain here, because no completion could start the next step.
    PlayChannelPtr channel = step.sound->play(0, step.loops);
    if (!channel)
        return false;
    // The callback's share of `steps` keeps the list alive after playItemChain has returned.
    if (index + 1 < steps->size())
        channel->onComplete = [steps, index] { playFrom(steps, index + 1); };
    return true;
}

bool playItemChain(std::vector<ItemChainStep> steps)
{
    // playFrom reads its step unchecked, so an empty list must stop here.
    if (steps.empty())
        return false;
    return playFrom(std::make_shared<const std::vector<ItemChainStep>>(std::move(steps)), 0);
}
