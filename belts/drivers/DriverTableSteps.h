// The driver steps that read a driver's table: the facts its choice tables are read on, the rotate sound of
// the selected item, and the rest of the held item animation (its moves: belts/drivers/DriverKelvitAnimation.h).
#pragma once

#include "belts/drivers/DriverSoundChoice.h"
#include "belts/drivers/DriverTable.h"

#include "shell/PilgoMember.h"

#include "runtime/Clip.h"

#include <string_view>

/// The facts of the run state that `table`'s choices are read on, now.
SoundConditions soundConditionsOf(const DriverTable& table, const PilgoMember& member);

/// The sound of one cell, whatever the conditions: a sound of `bank`, of `item`, or none.
PlayableSoundPtr soundOfSource(const SoundSource& source, const DriverSoundBank& bank, const ItemSelect& item);

/// The rotate sound of the selected item: its own when `table` names it among the rotor items, else the
/// driver's sound `driverRotateId`.
PlayableSoundPtr rotateSoundOf(const DriverTable& table, const DriverSoundBank& bank, const ItemSelect& item,
                               std::string_view driverRotateId);

/// The held item animation clip stops at "none", only while `animationKelvit` is on and a clip is held.
/// Throws kb::ClipError (NoSuchLabel) when the clip lacks the label, (NoSuchOperation) when the root is no
/// AppRoot.
void restKelvitAnimation(kb::Clip& driver, const kb::Clip::Ptr& clip, const DriverLabels& labels);
