// The standard item clip's tap in the driver.
#include "items/StandardKelvitClip.h"

#include "items/KelvitParts.h"

#include "shell/AppRoot.h"

#include <utility>

void StandardKelvitClip::turnOnTap()
{
    AppRoot& root = appRoot();
    playPart(ACTIVE_BUTTON_PART, KELVIT_LABEL_ACTIVE);
    // The flip takes the parts as they are: without a flip part it does not start, and the steps go on. A
    // missing animation ends the tap at its own step, the next one.
    kb::Clip::Ptr mirror = findChild(MIRROR_BUTTON_PART);
    kb::Clip::Ptr animation = findChild(KELVIT_ANIMATION_PART);
    root.startKelvitFlip(std::move(mirror), std::move(animation), child(ACTIVE_BUTTON_PART));
    playPart(KELVIT_ANIMATION_PART, KELVIT_LABEL_ACTIVE);
    root.playHenshinKelvit();
}
