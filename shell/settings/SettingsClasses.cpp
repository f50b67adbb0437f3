// Registering the settings panel and the settings button by their class names.
#include "shell/settings/SettingsClasses.h"

#include "runtime/ClassRegistry.h"
#include "shell/settings/Symbol26_noti_16.h"
#include "shell/settings/Symbol74_37.h"

void registerSettingsClasses(kb::ClassRegistry& registry)
{
    registry.registerClass<Symbol26_noti_16>("Symbol26_noti_16");
    registry.registerClass<Symbol74_37>("Symbol74_37");
}
