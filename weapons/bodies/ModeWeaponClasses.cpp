// The blade bodies: the tap bodies are one class over their table, the buster its own.
#include "weapons/bodies/ModeWeaponClasses.h"

#include "weapons/bodies/ModeWeaponBuster.h"

#include "runtime/ClassRegistry.h"

#include <string>

void registerModeWeaponClasses(kb::ClassRegistry& registry)
{
    for (const ModeWeaponTable& table : modeWeaponTables()) {
        registry.registerClass(std::string(table.className), [&table]() -> kb::Clip::Ptr {
            if (table.trigger == ModeWeaponTrigger::Hold)
                return std::make_shared<ModeWeaponBuster>(table);
            return std::make_shared<ModeWeaponBody>(table);
        });
    }
}
