// The vortan driver `vortandriver_base_56` as data: its 27 sounds in set-up order and its choice tables.
#pragma once

#include "belts/drivers/DriverTable.h"

/// The table `vortandriver_base_56` plays from (and the sound pack is made from).
const DriverTable& vortanDriverTable();
