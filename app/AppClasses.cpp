// The app's clip classes: each subsystem registers its own through its hook.
#include "app/AppClasses.h"

#include "belts/BeltClasses.h"
#include "belts/displays/DisplayClasses.h"
#include "belts/drivers/DriverClasses.h"
#include "belts/slots/SlotClasses.h"
#include "items/ItemClasses.h"
#include "shell/menus/MenuClasses.h"
#include "shell/ShellClasses.h"
#include "weapons/WeaponClasses.h"

#include "runtime/ClassRegistry.h"

namespace kb {

// Passes the one registry to each subsystem's hook in turn, shell first and weapons last, and
// keeps nothing itself. A class added to one of these subsystems reaches the registry through that
// subsystem's hook, with no change here.
void registerAppClasses(ClassRegistry& registry)
{
    registerShellClasses(registry);
    registerMenuClasses(registry);
    registerSlotClasses(registry);
    registerBeltClasses(registry);
    registerDisplayClasses(registry);
    registerDriverClasses(registry);
    registerItemClasses(registry);
    registerWeaponClasses(registry);
}

} // namespace kb
