// The banner placeholder as the overlay the window and screenshots draw over the stage.
#pragma once

#include "runtime/platform/cairo/Screenshot.h"

namespace kb {

/// Draws the current banner's placeholder while it is shown, and nothing otherwise (nor with no banner made).
/// Its reach is the placeholder's box, border included, so a redraw needs no trial drawing to know it.
StageOverlay bannerOverlay();

} // namespace kb
