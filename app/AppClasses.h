// The hook through which the app's own code (shell, items, belts, weapons) registers its clip classes.
#pragma once

namespace kb {

class ClassRegistry;

/// Registers every C++ clip class of the app with `registry`. Runs once at start-up, before the clip library
/// is loaded, so that the library may place these classes.
void registerAppClasses(ClassRegistry& registry);

} // namespace kb
