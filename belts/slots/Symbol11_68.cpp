// The unit slot: a unit by exact class name, failures left to the caller; the wings of the unit shown.
#include "belts/slots/Symbol11_68.h"

#include "shell/SwapSlot.h"

#include "runtime/HandlerGuard.h"

Symbol11_68::Symbol11_68()
{
    addFrameScript(1, [this] { stop(); });
}

void Symbol11_68::unitReload(const std::string& unitName)
{
    swapSlotContent(*child(CONTAINER_NAME), unitName);
}

void Symbol11_68::openWing()
{
    // A unit without wings has no openWing: that is ignored, like any other failure here.
    kb::forwardIgnoringErrors([this] {
        kb::Clip::Ptr unit = child(CONTAINER_NAME)->childAt(0);
        kb::operationsOf<UnitClipOperations>(*unit, "openWing").openWing();
    });
}
