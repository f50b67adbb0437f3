// The sound ids the drivers ask for, for the one list of the app's sound ids.
#pragma once

#include "shell/SoundIdList.h"

struct DriverTable;

/// The file and loop ids of one driver's set-up table, in table order.
SoundIdList soundIdsOf(const DriverTable& table);

/// The ids of every driver written so far, owner "drivers".
SoundIdList driverSoundIds();
