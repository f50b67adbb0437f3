// The item-animation slot: the item's animation clip by key, "kelvitani_none" when the key has none.
#include "belts/slots/KelvitAnimationSlot.h"

#include "belts/slots/FallbackSwap.h"

KelvitAnimationSlot::KelvitAnimationSlot()
{
    addFrameScript(1, [this] { stop(); });
}

void KelvitAnimationSlot::kelvitAnimationReload(const std::string& key)
{
    swapWithNoneFallback(*this, CONTAINER_NAME, CLASS_PREFIX, key);
}

kb::Clip::Ptr KelvitAnimationSlot::getInformation()
{
    return child(CONTAINER_NAME)->childAt(0);
}
