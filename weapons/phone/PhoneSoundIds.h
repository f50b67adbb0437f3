// The sound ids the phone body can ask for itself, for the one table of sound id lists.
#pragma once

#include "shell/SoundIdList.h"

/// The phone's pinned sounds (owner "phone"); its name calls are the catalogue's.
SoundIdList phoneSoundIds();
