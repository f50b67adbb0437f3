// The item holder's container and swap.
#include "belts/holders/ItemHolder.h"

#include "belts/BeltParts.h"

#include "shell/SwapSlot.h"

// Keeps the item clip as child 0 of the container: derived holders load it through `showItem` and
// reach it again through `itemShown`.
ItemHolder::ItemHolder()
{
    addFrameScript(1, [this] { stop(); });
}

kb::Clip::Ptr ItemHolder::lumbret() const
{
    return child(BeltParts::CONTAINER);
}

kb::Clip::Ptr ItemHolder::itemShown() const
{
    return lumbret()->childAt(0);
}

void ItemHolder::showItem(const std::string& key)
{
    swapSlotContent(*lumbret(), key);
}
