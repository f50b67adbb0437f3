// The sound ids the selection displays can ask for, for the one table of sound id lists.
#pragma once

#include "shell/SoundIdList.h"

/// The out sounds of the item displays, from the same tables the displays play from (owner "displays").
SoundIdList displaySoundIds();
