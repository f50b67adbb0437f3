// The item clips' sound chains.
#include "items/ItemSoundChain.h"

#include "runtime/Clip.h"

#include "sound/PlayChannel.h"
#include "sound/PlayableSound.h"

#include <memory>

static bool playFrom(std::weak_ptr<kb::Clip> owner, std::shared_ptr<const std::vector<ItemChainStep>> steps,
                     std::size_t index)
{
    const ItemChainStep& step = (*steps)[index];
    if (!step.sound)
        return false;
    PlayChannelPtr channel = step.sound->play(0, step.loops);
    if (!channel)
        return false;
    if (index + 1 < steps->size()) {
        channel->onComplete = [owner, steps, index] {
            if (owner.lock())
                playFrom(owner, steps, index + 1);
        };
    }
    return true;
}

bool playItemChain(kb::Clip& owner, std::vector<ItemChainStep> steps)
{
    if (steps.empty())
        return false;
    auto shared = std::make_shared<const std::vector<ItemChainStep>>(std::move(steps));
    return playFrom(owner.weak_from_this(), std::move(shared), 0);
}
