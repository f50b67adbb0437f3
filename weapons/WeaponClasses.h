// The weapons' clip classes by name: the weapon host, the wrappers, the mode pickers and the weapon holders.
#pragma once

namespace kb {
class ClassRegistry;
}

/// Registers every C++ class of the weapons. The empty weapon `weapon_none` and the bodies not written in C++
/// yet are art-only symbols of the clip library.
void registerWeaponClasses(kb::ClassRegistry& registry);
