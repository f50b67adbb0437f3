// The slot swap shared by every container that shows one clip by class name.
#include "shell/SwapSlot.h"

#include "runtime/ClassRegistry.h"
#include "runtime/Trace.h"

kb::Clip::Ptr swapSlotContent(kb::Clip& container, const std::string& className)
{
    kb::Clip::Ptr old = container.childAt(0);
    kb::Clip::Ptr fresh = kb::createClip(className);
    fresh->setName(SWAP_SLOT_CHILD_NAME);
    container.addChildAt(fresh, 0);
    container.swapChildren(old, fresh);
    container.removeChild(old);
    kb::Trace::swap(container.path(), className);
    return fresh;
}
