// The hook through which the drivers register their clip classes.
#pragma once

namespace kb {
class ClassRegistry;
}

/// Registers the drivers written so far (`vortandriver_base_56`) with `registry`, before the clip library is
/// loaded; each replaces the art-only placeholder of the same name.
void registerDriverClasses(kb::ClassRegistry& registry);
