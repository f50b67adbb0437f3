// The selection displays' clip classes by name; the item displays are one class, made from their tables.
#include "belts/displays/DisplayClasses.h"

#include "belts/displays/ItemSelectionDisplay.h"
#include "belts/displays/Symbol31_ulmarform_613.h"
#include "belts/displays/Symbol72_87.h"

#include "runtime/ClassRegistry.h"

#include <memory>
#include <string>

void registerDisplayClasses(kb::ClassRegistry& registry) {
    for (const ItemDisplayTable& table : itemDisplayTables())
        registry.registerClass(std::string(table.className),
                               [&table] { return std::make_shared<ItemSelectionDisplay>(table); });
    registry.registerClass<Symbol72_87>(Symbol72_87::CLASS_NAME);
    registry.registerClass<Symbol31_ulmarform_613>(Symbol31_ulmarform_613::CLASS_NAME);
}
