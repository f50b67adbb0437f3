// The self-clearing overlay.
#include "belts/form/animation_dubreth.h"

#include "belts/form/FormDisplayOperations.h"

#include "shell/AppRoot.h"

animation_dubreth::animation_dubreth()
{
    addFrameScript(LAST_FRAME_SHOWN, [this] { clearOverlay(); });
}

void animation_dubreth::clearOverlay()
{
    stop();
    kb::Clip::Ptr self = shared_from_this(); // The swap below removes this clip from its slot.
    kb::Clip::Ptr overlay = appRootOf(*this).child("areaAnimation");
    kb::operationsOf<FormAnimationOperations>(*overlay, "formAnimationReload").formAnimationReload("none");
}
