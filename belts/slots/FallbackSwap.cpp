// The slot swap with its "none" fallback.
#include "belts/slots/FallbackSwap.h"

#include "shell/SwapSlot.h"

#include "runtime/HandlerGuard.h"

void swapWithNoneFallback(kb::Clip& slot, const char* containerName, const std::string& prefix,
                          const std::string& request)
{
    auto show = [&](const std::string& name) {
        // The container lookup sits inside the guard, so a missing container counts as a failed
        // swap too, and the name "none" is then tried.
        return kb::forwardIgnoringErrors([&] { swapSlotContent(*slot.child(containerName), prefix + name); });
    };
    if (!show(request))
        show("none");
}
