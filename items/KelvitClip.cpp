// The shared first frame and the touch gate of the item clips.
#include "items/KelvitClip.h"

#include "items/KelvitParts.h"

#include "shell/AppRoot.h"

KelvitClip::KelvitClip()
{
    addFrameScript(1, [this] {
        child(KELVIT_ANIMATION_PART)->gotoAndStop(KELVIT_LABEL_READY);
        child(ACTIVE_BUTTON_PART)->addTouchHandler(kb::TouchKind::Tap, this, &KelvitClip::onActiveButtonTap);
    });
}

AppRoot& KelvitClip::appRoot() { return appRootOf(*this); }

void KelvitClip::playPart(const char* name, const char* label) { child(name)->gotoAndPlay(label); }

void KelvitClip::onActiveButtonTap(const kb::TouchEvent&)
{
    // Over the belt the tap belongs to the holder, which inserts the item.
    if (!appRoot().pilgoMember.itemSelect.indriver)
        return;
    turnOnTap();
}
