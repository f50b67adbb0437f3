// The weapons' clip classes by name; the wrappers and the mode pickers are one class each, made from their
// tables.
#include "weapons/WeaponClasses.h"

#include "weapons/ModePicker.h"
#include "weapons/bodies/ModeWeaponClasses.h"
#include "weapons/phone/PhoneClasses.h"
#include "weapons/WeaponWrapper.h"
#include "weapons/bodies/corvethblasterMC_799.h"
#include "weapons/kelvit_ofphone_811.h"
#include "weapons/kelvit_weapon_776.h"
#include "weapons/bodies/triplevortanerMC_816.h"
#include "weapons/weaponParent_95.h"

#include "runtime/ClassRegistry.h"

#include <string>

void registerWeaponClasses(kb::ClassRegistry& registry)
{
    registry.registerClass<weaponParent_95>(weaponParent_95::CLASS_NAME);
    // The factory keeps a reference to the table row, not a copy. That holds because
    // weaponTables() returns a reference to a static array; if it returned the array by value, the
    // rows would be gone by the time a clip is made.
    for (const WeaponTable& table : weaponTables())
        registry.registerClass(std::string(table.className), [&table] { return std::make_shared<WeaponWrapper>(table); });
    // The same lifetime rule applies to modePickerTables(). One C++ class serves three registered
    // names, and the captured row is what tells the pickers apart.
    for (const ModePickerTable& table : modePickerTables())
        registry.registerClass(std::string(table.className), [&table] { return std::make_shared<ModePicker>(table); });
    registry.registerClass<kelvit_weapon_776>(kelvit_weapon_776::CLASS_NAME);
    registry.registerClass<kelvit_ofphone_811>(kelvit_ofphone_811::CLASS_NAME);
    registerModeWeaponClasses(registry);
    registry.registerClass<triplevortanerMC_816>(triplevortanerMC_816::CLASS_NAME);
    registry.registerClass<corvethblasterMC_799>(corvethblasterMC_799::CLASS_NAME);
    registerPhoneClasses(registry);
}
