// The item info clip `kelvitinfo_<key>`: a short card in the phone's message area that runs the item's
// animation once.
#pragma once

#include "runtime/Clip.h"

/// One class for the 60 info clips, bound to each key's art (one template in the clip library). It plays from
/// frame 1 when created; frame 9 plays its placed `kelvitAnimation` from "active"; frame 199 stops, where the
/// clip rests until the message area replaces it. It has no operations. When the art lacks the animation or
/// its label, the frame-9 script ends there (kb::ClipError NoSuchChild, NoSuchLabel) and the card plays on.
class KelvitInfoClip : public kb::Clip {
public:
    static constexpr int ANIMATION_FRAME = 9;
    static constexpr int REST_FRAME = 199;
    static constexpr const char* ANIMATION = "kelvitAnimation";
    static constexpr const char* ANIMATION_LABEL = "active";

    KelvitInfoClip();
};
