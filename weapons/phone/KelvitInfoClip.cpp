// The info clip's two frame scripts.
#include "weapons/phone/KelvitInfoClip.h"

KelvitInfoClip::KelvitInfoClip()
{
    addFrameScript(ANIMATION_FRAME, [this] { child(ANIMATION)->gotoAndPlay(ANIMATION_LABEL); });
    addFrameScript(REST_FRAME, [this] { stop(); });
}
