// The flag form of `playKelvitAnimation`, for the drivers whose item animation slot is their `areaAnimation`,
// and the mark a driver sets on an item animation it plays.
#pragma once

#include "belts/BeltOperations.h"

#include "runtime/Clip.h"

struct DriverLabels;

/// Moves the driver's `areaAnimation` and the item animation clip it shows (PlayActive: both play from
/// "active"; RestInDriver: the slot stops at "ready", the clip plays from "indriver") and returns the clip.
/// Nullptr, nothing touched, while `animationKelvit` of `gameSetting` is off; nullptr on any failure. Never
/// throws.
kb::Clip::Ptr moveKelvitAnimation(kb::Clip& driver, KelvitAnimationMove move, const DriverLabels& labels);

/// Marks `clip`, an item animation a driver plays, with `isAnimationFromBelt`; nothing for a clip that is no
/// item animation (the empty `kelvitani_none`).
void markAnimationFromBelt(kb::Clip& clip);
