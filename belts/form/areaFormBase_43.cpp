// The form base: an unguarded swap.
#include "belts/form/areaFormBase_43.h"

#include "shell/SwapSlot.h"

areaFormBase_43::areaFormBase_43()
{
    addFrameScript(1, [this] { stop(); });
}

void areaFormBase_43::formbaseReload(const std::string& name)
{
    swapSlotContent(*child(CONTAINER_NAME), CLASS_PREFIX + name);
}
