// The welm drivers' panel: the animation slot made to let touches through.
#include "belts/drivers/Symbol65_635.h"

Symbol65_635::Symbol65_635() {
    addFrameScript(1, [this] {
        if (kb::Clip::Ptr slot = findChild("areaAnimation"))
            slot->setTouchEnabled(false);
    });
}
