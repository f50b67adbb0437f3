// The middle layer: the swap, refused on the sivrapendrow belt but for "none".
#include "belts/form/vortanFormAreaMid_46.h"

#include "shell/AppRoot.h"
#include "shell/SwapSlot.h"

#include "runtime/HandlerGuard.h"

vortanFormAreaMid_46::vortanFormAreaMid_46()
{
    addFrameScript(1, [this] { stop(); });
}

void vortanFormAreaMid_46::formBodyReload(const std::string& key)
{
    kb::forwardIgnoringErrors([&] {
        if (appRootOf(*this).pilgoMember.henshinBelt == "pendrowdriver" && key != "none")
            return;
        swapSlotContent(*child(CONTAINER_NAME), CLASS_PREFIX + key);
    });
}
