// The phone's clip classes by name: its body, its message area and the item info clips.
#pragma once

namespace kb {
class ClassRegistry;
}

/// Registers `vortanphoneMC_806`, `Symbol52_813` and one `kelvitinfo_<key>` per key of the info clip list.
void registerPhoneClasses(kb::ClassRegistry& registry);
