// Which template each item's animation clip `kelvitani_<key>` runs on, and which keys have none.
#pragma once

#include "items/KelvitAnimation.h"

#include <string_view>

/// The scripts of `kelvitani_<key>` for the catalogue key `key`: template B for the opening items "bedrir",
/// "kuzisk" and "plunind", template A one frame later for "quisuk", nullptr for the 13 keys without an
/// animation clip of their own (their slots show `kelvitani_none`), template A for every other key.
const KelvitAnimationScripts* kelvitAnimationScriptsOf(std::string_view key);
