// The item clips' classes by name: the 105 item clips, the empty item and the item animation clips.
#pragma once

namespace kb {
class ClassRegistry;
}

/// Registers, for every key of the catalogue, the item clip class named by the key (its variant from
/// KelvitVariant.h) and, where the key has one, the animation clip `kelvitani_<key>` (KelvitAnimationTable.h);
/// the empty item clip "none"; and the items' scripted parts: the rotors `kelvitrotate_107`,
/// `gobenrotate1_381` and `goben_shadowrotate1_379`, the opening part `goben_shadowbutton_374` and the four
/// dark opening parts `kelvitdark_<key>_<n>`. `kelvitani_none` is art only and comes from the clip library.
void registerItemClasses(kb::ClassRegistry& registry);
