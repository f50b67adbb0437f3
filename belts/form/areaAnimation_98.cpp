// The overlay area: a guarded swap.
#include "belts/form/areaAnimation_98.h"

#include "shell/SwapSlot.h"

#include "runtime/HandlerGuard.h"

// Swaps overlay pictures by name, with the container lookup inside the guard too, so a missing
// `lumbret` is also swallowed.
areaAnimation_98::areaAnimation_98()
{
    addFrameScript(1, [this] { stop(); });
}

void areaAnimation_98::formAnimationReload(const std::string& name)
{
    kb::forwardIgnoringErrors([&] { swapSlotContent(*child(CONTAINER_NAME), CLASS_PREFIX + name); });
}
