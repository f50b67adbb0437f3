// Moving the item animation in a driver's `areaAnimation`.
#include "belts/drivers/DriverKelvitAnimation.h"

#include "belts/drivers/DriverTable.h"
#include "belts/slots/SlotOperations.h"

#include "items/KelvitAnimation.h"

#include "shell/AppRoot.h"

#include "runtime/HandlerGuard.h"

#include <string>

// Reads the animation option first, then finds the slot, asks it for its clip and moves both
// inside one guarded block, whose outcome decides between the clip and nullptr.
kb::Clip::Ptr moveKelvitAnimation(kb::Clip& driver, KelvitAnimationMove move, const DriverLabels& labels) {
    bool isOn = false;
    // `isOn` starts false, so a root that cannot be reached counts as the option being off.
    kb::forwardIgnoringErrors([&] { isOn = appRootOf(driver).gameSetting.animationKelvit; });
    if (!isOn)
        return nullptr;
    kb::Clip::Ptr clip;
    // `clip` may already be set when a later jump throws, so the result hangs on `moved`, not on
    // the pointer. A slot moved before the failure stays moved.
    bool moved = kb::forwardIgnoringErrors([&] {
        kb::Clip::Ptr slot = driver.child("areaAnimation");
        clip = kb::operationsOf<KelvitAnimationSlotOperations>(*slot, "getInformation").getInformation();
        switch (move) {
        case KelvitAnimationMove::PlayActive:
            slot->gotoAndPlay(std::string(labels.slotActive));
            clip->gotoAndPlay(std::string(labels.clipActive));
            break;
        case KelvitAnimationMove::RestInDriver:
            slot->gotoAndStop(std::string(labels.slotReady));
            clip->gotoAndPlay(std::string(labels.clipInDriver));
            break;
        }
        markAnimationFromBelt(*clip);
    });
    return moved ? clip : nullptr;
}

void markAnimationFromBelt(kb::Clip& clip) {
    if (auto* animation = dynamic_cast<KelvitAnimation*>(&clip))
        animation->setAnimationFromBelt(true);
}
