// The standard item clip: the flip, the animation run and the touch passed on to the belt.
#pragma once

#include "items/KelvitClip.h"

/// The standard variant (97 items).
/// Parts: `activeButton`, `mirrorButton` (the flip part) and `kelvitAnimation`. A tap in the driver, in order:
/// `activeButton` plays "active"; AppRoot's `startKelvitFlip` with `mirrorButton`, `kelvitAnimation` and
/// `activeButton` (ignored while a flip runs; its end sends the button to "none" and the animation to
/// "ready"); `kelvitAnimation` plays "active"; AppRoot's `playHenshinKelvit`. No operations of its own.
/// A part or label the art lacks ends the tap at the step that needs it; a missing `mirrorButton` ends
/// nothing, the flip just does not start.
class StandardKelvitClip : public KelvitClip {
  protected:
    /// Throws kb::ClipError (NoSuchChild, NoSuchLabel) when the art lacks a part or label.
    void turnOnTap() override;
};
