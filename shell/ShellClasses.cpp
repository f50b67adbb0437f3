// The shell's clip classes by name.
#include "shell/ShellClasses.h"

#include "shell/AppRoot.h"
#include "shell/settings/SettingsClasses.h"
#include "shell/Symbol2_splash_1.h"

#include "runtime/ClassRegistry.h"

// Each class is registered under its own CLASS_NAME constant, so a renamed class needs its name
// changed in one place only.
void registerShellClasses(kb::ClassRegistry& registry)
{
    registry.registerClass<AppRoot>(AppRoot::CLASS_NAME);
    registry.registerClass<Symbol2_splash_1>(Symbol2_splash_1::CLASS_NAME);
    registerSettingsClasses(registry);
}
