// The blade bodies' sounds as one list.
#pragma once

#include "shell/SoundIdList.h"

/// Every sound the three blade bodies can ask for: the one-shots as file ids, the loops as embedded ids.
SoundIdList modeWeaponSoundIds();
