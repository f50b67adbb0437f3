// The hook through which the selection displays register their clip classes.
#pragma once

namespace kb {
class ClassRegistry;
}

/// Registers the five item displays, the unit display `Symbol72_87` and the ulmar belt's form-item display
/// `Symbol31_ulmarform_613` with `registry`, before the clip library is loaded.
void registerDisplayClasses(kb::ClassRegistry& registry);
