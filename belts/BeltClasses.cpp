// The belts' clip classes by name; the belts, mode clips and over-belt holders are one class each, made from
// their tables.
#include "belts/BeltClasses.h"

#include "belts/BeltAdapter.h"
#include "belts/BeltModeClip.h"
#include "belts/holders/OverBeltHolder.h"
#include "belts/areaHenshinBelt_52.h"
#include "belts/holders/kelvit_71.h"
#include "belts/holders/kelvit_draw_603.h"
#include "belts/menuItemSmall_vortan_changemode_81.h"

#include "runtime/ClassRegistry.h"

#include <string>

// Ties clip class names to the code that makes their instances. Classes with a CLASS_NAME of their
// own are registered by type, while belts, mode clips and over-belt holders get one factory for
// each table entry. Many names thus share one C++ class and differ in the table given to its
// constructor.
void registerBeltClasses(kb::ClassRegistry& registry)
{
    registry.registerClass<areaHenshinBelt_52>(areaHenshinBelt_52::CLASS_NAME);
    // The factory keeps a reference to its table entry and may run long after this loop, so the
    // table array must outlive the registered factories.
    for (const BeltTable& table : beltTables())
        registry.registerClass(std::string(table.className), [&table] { return std::make_shared<BeltAdapter>(table); });
    for (const BeltModeTable& table : beltModeTables())
        registry.registerClass(std::string(table.className),
                               [&table] { return std::make_shared<BeltModeClip>(table); });
    registry.registerClass<menuItemSmall_vortan_changemode_81>(menuItemSmall_vortan_changemode_81::CLASS_NAME);
    for (const OverBeltHolderTable& table : overBeltHolderTables())
        registry.registerClass(std::string(table.className),
                               [&table] { return std::make_shared<OverBeltHolder>(table); });
    registry.registerClass<kelvit_71>(kelvit_71::CLASS_NAME);
    registry.registerClass<kelvit_draw_603>(kelvit_draw_603::CLASS_NAME);
}
