// The one-shot overlay of the item "dubreth": it plays once over the form display and then clears itself.
#pragma once

#include "runtime/Clip.h"

/// `animation_dubreth`: created by the overlay's swap, it plays from frame 1; its frame 26 stops it and asks
/// `areaAnimation` of AppRoot for the empty overlay, which replaces it.
class animation_dubreth : public kb::Clip {
public:
    static constexpr const char* CLASS_NAME = "animation_dubreth";
    static constexpr int LAST_FRAME_SHOWN = 26;

    animation_dubreth();

private:
    void clearOverlay();
};
