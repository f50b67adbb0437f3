// Registration of the welm drivers and their clips.
#include "belts/drivers/WelmDriverClasses.h"

#include "belts/drivers/Symbol65_635.h"
#include "belts/drivers/Symbol66_634.h"
#include "belts/drivers/WelmDriver.h"
#include "belts/drivers/WelmDriverTable.h"

#include "runtime/ClassRegistry.h"

// Both driver names map to one class, `WelmDriver`: each factory keeps a pointer to its own table,
// which has static storage and so stays valid whenever a clip is made later; the two-step clip and
// the panel register under their own names.
void registerWelmDriverClasses(kb::ClassRegistry& registry) {
    for (const WelmDriverTable* table : {&welmDriverTable(), &sivrapendrowDriverTable()}) {
        registry.registerClass(std::string(table->className),
                               [table] { return std::make_shared<WelmDriver>(*table); });
    }
    registry.registerClass<Symbol66_634>(Symbol66_634::CLASS_NAME);
    registry.registerClass<Symbol65_635>(Symbol65_635::CLASS_NAME);
}
