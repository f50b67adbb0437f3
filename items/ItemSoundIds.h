// The sound ids the item clips and their parts ask for, for the one list of the app's sound ids.
#pragma once

#include "shell/SoundIdList.h"

/// The ids of the two-mode item, the wind-up item and the dark opening parts, owner "items", read from the
/// tables their code plays from.
SoundIdList itemSoundIds();
