// The tarko driver `tarkodriver_base_640` as data: its 18 sounds in set-up order and its choice tables.
#pragma once

#include "belts/drivers/DriverTable.h"

/// The table `tarkodriver_base_640` plays from (and the sound pack is made from). Of the shared fields it
/// uses the start, rotate and press sounds, the charge loop, both finisher closings and `henshinClose` (the
/// base-button transformation); it has no insert sound of its own, no rotor items and no counted units.
const DriverTable& tarkoDriverTable();

/// The closing sound of the insert, which is this driver's transformation: the same for every item, dark
/// ones included (unlike `henshinClose`).
const SoundChoice& tarkoInsertClose();
