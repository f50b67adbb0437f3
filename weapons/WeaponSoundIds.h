// The sound ids the weapon wrappers can ask for, for the one table of sound id lists.
#pragma once

#include "shell/SoundIdList.h"

/// The wrappers' mode, remove and start sounds, from the same table the wrappers play from (owner "weapons").
SoundIdList weaponSoundIds();
