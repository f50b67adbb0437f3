// The item clips' classes by name: the 105 item clips, the empty item and the item animation clips.
#pragma once

namespace kb {
class ClassRegistry;
}

/// Registers, for every key of the catalogue, the item clip class named by the key (its variant from
/// KelvitVariant.h) and, where the key has one, the animation clip `kelvitani_<key>` (KelvitAnimationTable.h);
/// and the empty item clip "none". `kelvitani_none` is art only and comes from the clip library.
void registerItemClasses(kb::ClassRegistry& registry);
