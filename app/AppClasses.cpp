// The app's clip classes: each subsystem registers its own through its hook.
#include "app/AppClasses.h"

#include "shell/ShellClasses.h"

#include "runtime/ClassRegistry.h"

namespace kb {

void registerAppClasses(ClassRegistry& registry)
{
    registerShellClasses(registry);
}

} // namespace kb
