// The swap of the slots that fall back to their "none" content: the item-animation slots and the LED panels.
#pragma once

#include "runtime/Clip.h"

#include <string>

/// Shows `prefix` + `request` in the child `containerName` of `slot` (the shared slot swap); when any step
/// fails, shows `prefix` + "none" the same way; when that fails too, the old content stays. Never throws.
void swapWithNoneFallback(kb::Clip& slot, const char* containerName, const std::string& prefix,
                          const std::string& request);
