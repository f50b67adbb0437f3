// The form body: the belt's rules, the swap and the one retry with "other".
#include "belts/form/vortanFormArea_50.h"

#include "shell/AppRoot.h"
#include "shell/SwapSlot.h"

#include "runtime/HandlerGuard.h"

vortanFormArea_50::vortanFormArea_50()
{
    addFrameScript(1, [this] { stop(); });
}

void vortanFormArea_50::formBodyReload(const std::string& key)
{
    if (!kb::forwardIgnoringErrors([&] { showBody(key); }))
        kb::forwardIgnoringErrors([&] { showBody("other"); });
}

void vortanFormArea_50::showBody(const std::string& requested)
{
    const std::string& belt = appRootOf(*this).pilgoMember.henshinBelt;
    if (belt == "pendrowdriver" && requested != "none")
        return;
    // The two other opening items share the first one's form.
    const std::string key = requested == "plunind" || requested == "bedrir" ? std::string("kuzisk") : requested;
    if (belt == "welmdriver" && key != "kuzisk" && key != "none" && key != "goben")
        return;
    swapSlotContent(*child(CONTAINER_NAME), CLASS_PREFIX + key);
}
