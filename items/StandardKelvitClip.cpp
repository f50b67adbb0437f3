// The standard item clip's tap in the driver.
#include "items/StandardKelvitClip.h"

#include "items/KelvitParts.h"

#include "shell/AppRoot.h"

void StandardKelvitClip::turnOnTap()
{
    AppRoot& root = appRoot();
    playPart(ACTIVE_BUTTON_PART, KELVIT_LABEL_ACTIVE);
    root.startKelvitFlip(child(MIRROR_BUTTON_PART), child(KELVIT_ANIMATION_PART), child(ACTIVE_BUTTON_PART));
    playPart(KELVIT_ANIMATION_PART, KELVIT_LABEL_ACTIVE);
    root.playHenshinKelvit();
}
