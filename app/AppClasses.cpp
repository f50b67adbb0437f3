// The app's clip classes: each subsystem registers its own through its hook.
#include "app/AppClasses.h"

#include "belts/BeltClasses.h"
#include "belts/DisplayClasses.h"
#include "belts/SlotClasses.h"
#include "items/ItemClasses.h"
#include "shell/ShellClasses.h"

#include "runtime/ClassRegistry.h"

namespace kb {

void registerAppClasses(ClassRegistry& registry)
{
    registerShellClasses(registry);
    registerSlotClasses(registry);
    registerBeltClasses(registry);
    registerDisplayClasses(registry);
    registerItemClasses(registry);
}

} // namespace kb
