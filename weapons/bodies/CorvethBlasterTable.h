// The lever blaster's sounds and numbers as data: its set-up rows, the item rows, the lever, blade, hold and
// release sounds, the hold thresholds and the item menu token.
#pragma once

#include "belts/drivers/DriverSoundBank.h"

#include "shell/SoundIdList.h"

#include <span>
#include <string_view>

/// What one loaded item makes the blaster play: its switch-on sound and its finisher by blade state. The row
/// with an empty `item` answers every other key.
struct CorvethItemRow {
    std::string_view item;
    std::string_view onSound;
    std::string_view finishSound;      ///< Charged release, blade in.
    std::string_view bladeFinishSound; ///< Charged release, blade out.
};

/// The blaster's data. Loops play `loopRepeats` times; the hold counts display frames.
struct CorvethBlasterTable {
    std::string_view className;
    std::string_view startSound;
    std::span<const DriverSetUpRow> setUp; ///< Every other sound, pinned or taken at frame 1, then the wiring.
    std::span<const CorvethItemRow> items; ///< Searched in order; the last row has an empty item.
    std::string_view menuToken;            ///< Written to the item menu's `isOtherMenu` by the summon.

    std::string_view lever1Sound;
    std::string_view lever2Sound;
    std::string_view lever3SparkingSound; ///< Third pull, no item.
    std::string_view lever3FullSound;     ///< Third pull, an item loaded.
    std::string_view sparkingLoop;        ///< After a switch-on sound and after the third pull without an item.
    std::string_view fullLoop;            ///< After the third pull with an item, blade in.
    std::string_view bladeFullLoop;       ///< After the third pull with an item, blade out.
    std::string_view bladeModeSound;      ///< The blade comes out.
    std::string_view bladeOutSound;       ///< The blade goes in.
    std::string_view keepLoop;            ///< Charged, empty and held to the threshold.

    std::string_view keepAttack;          ///< Release after the keep loop, blade in.
    std::string_view keepBladeAttack;     ///< Release after the keep loop, blade out.
    std::string_view sparkingFinish;      ///< Charged empty release without the keep loop, blade in.
    std::string_view bladeSparkingFinish; ///< Charged empty release without the keep loop, blade out.
    std::string_view attack;              ///< Uncharged release, blade in.
    std::string_view bladeAttack;         ///< Uncharged release, blade out.

    int chargePull;      ///< The pull that charges the blaster.
    int holdThreshold;   ///< Display frames of a hold that start the keep loop.
    int holdCap;         ///< Display frames after which a hold ends by itself.
    int loopRepeats;
};

/// The one lever blaster table.
const CorvethBlasterTable& corvethBlasterTable();

/// The item row of `key`: its own row, else the last row (every other key).
const CorvethItemRow& corvethItemRowOf(const CorvethBlasterTable& table, std::string_view key);

/// Every sound id the blaster can ask for, from its table (owner "corvethblasterMC_799").
SoundIdList corvethBlasterSoundIds();
