// The hook through which the belts register their clip classes: host, belts, mode clips, switch and holders.
#pragma once

namespace kb {
class ClassRegistry;
}

/// Registers `areaHenshinBelt_52`, the six `belt_<key>`, the four mode clips, the belt-mode switch and the
/// four item holders with `registry`, before the clip library is loaded.
void registerBeltClasses(kb::ClassRegistry& registry);
