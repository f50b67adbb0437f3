// The blade bodies' clip classes by name.
#pragma once

namespace kb {
class ClassRegistry;
}

/// Registers `holvaneMC_773`, `holvanebreakMC_787` and `holvaneMC_buster_792`, each made from its table.
void registerModeWeaponClasses(kb::ClassRegistry& registry);
