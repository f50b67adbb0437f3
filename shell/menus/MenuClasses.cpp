// Registering the menus' and pickers' classes by their class names.
#include "shell/menus/MenuClasses.h"

#include "shell/menus/ItemMenuList.h"
#include "shell/menus/ItemMenuTable.h"
#include "shell/menus/Symbol16_3.h"
#include "shell/menus/Symbol31_thousandwp_90.h"
#include "shell/menus/Symbol34_21.h"
#include "shell/menus/Symbol4_5.h"
#include "shell/menus/Symbol70_93.h"
#include "shell/menus/menuListArea_6.h"

#include "runtime/ClassRegistry.h"

#include <memory>

// Class names are bound here to the code that builds each clip, so the registry can create them by
// name. The five group lists share one C++ class and differ in the table row their factory passes
// in.
void registerMenuClasses(kb::ClassRegistry& registry)
{
    registry.registerClass<Symbol16_3>(Symbol16_3::CLASS_NAME);
    registry.registerClass<Symbol4_5>(Symbol4_5::CLASS_NAME);
    registry.registerClass<menuListArea_6>(menuListArea_6::CLASS_NAME);
    // The factories are kept after this loop ends. Their captured reference stays valid because it
    // refers to an element of the static group table, not to a loop-local copy.
    for (const ItemMenuGroup& group : itemMenuGroups())
        registry.registerClass(std::string(group.listClass), [&group] { return std::make_shared<ItemMenuList>(group); });
    registry.registerClass<Symbol34_21>(Symbol34_21::CLASS_NAME);
    registry.registerClass<Symbol31_thousandwp_90>(Symbol31_thousandwp_90::CLASS_NAME);
    registry.registerClass<Symbol70_93>(Symbol70_93::CLASS_NAME);
}
