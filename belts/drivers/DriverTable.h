// What one driver's plan needs as data: its sounds in set-up order, the sounds of each step, its choice
// tables, the units that count and the labels it moves its parts to.
#pragma once

#include "belts/drivers/DriverSoundBank.h"
#include "belts/drivers/DriverSoundChoice.h"

#include <array>
#include <span>
#include <string_view>

/// An item with a rotate sound of its own, played in place of the driver's rotate sound.
struct RotorItemRow {
    std::string_view item;
    std::string_view rotateSound;
};

/// The labels a driver plays or stops its parts at.
struct DriverLabels {
    std::string_view buttonInserted = "active";         ///< `activeButton` at the insert.
    std::string_view buttonPressed = "activeAnimation"; ///< `activeButton` at every accepted press.
    std::string_view buttonAfterEject = "unactive";     ///< `activeButton` at the press after an eject.
    std::string_view slotActive = "active";             ///< `areaAnimation` played from here.
    std::string_view slotReady = "ready";               ///< `areaAnimation` stopped here.
    std::string_view clipActive = "active";             ///< The item animation played from here.
    std::string_view clipInDriver = "indriver";         ///< The item animation at the ready step.
    std::string_view clipNone = "none";                 ///< The item animation stopped here.
};

/// One driver as data. Every id named here is also a row of `setUp`.
struct DriverTable {
    static constexpr int CHARGE_PRESSES = 4;

    std::string_view className;
    std::span<const DriverSetUpRow> setUp; ///< Sounds in set-up order, with the active button's arming row.
    std::string_view startSound;           ///< Pinned and played first at set-up.
    std::string_view insertSound;
    std::string_view fiorioInsertSound;                       ///< The insert of the two-mode item.
    std::string_view afterEjectSound;                         ///< The press that follows an eject.
    std::array<std::string_view, CHARGE_PRESSES> pressSounds; ///< Press n (1 is also the ready press).
    std::string_view unitCallSound;                           ///< Ready press and ability with a unit.
    std::string_view rotateSound;                             ///< Before transformation, finisher, ability.
    std::span<const RotorItemRow> rotorItems;                 ///< Items with their own rotate sound.
    std::span<const std::string_view> countedUnits;           ///< `unitName` values that count as fitted.
    SoundChoice standbyLoop;                                  ///< After the insert sound.
    SoundChoice readyLoop;                                    ///< After the ready press's name call.
    SoundChoice chargeLoop;                                   ///< After a charge press's sound.
    SoundChoice finishClose;                                  ///< Last sound of the normal finisher.
    SoundChoice superClose;                                   ///< Last sound of the super finisher.
    SoundChoice henshinClose;                                 ///< Last sound of the transformation.
    DriverLabels labels;
};
