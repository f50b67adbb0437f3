// The hook through which the application shell registers its clip classes.
#pragma once

namespace kb {
class ClassRegistry;
}

/// Registers the shell's C++ clip classes (AppRoot, the splash, the settings panel and button) with
/// `registry`, before the clip library is loaded.
void registerShellClasses(kb::ClassRegistry& registry);
