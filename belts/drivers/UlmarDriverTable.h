// The ulmar driver `ulmardriver_base_602` as data: its sounds in set-up order with the points where its
// set-up arms its parts, and the sounds of each of its steps by item kind and blade position.
#pragma once

#include "belts/drivers/DriverTable.h"

#include <span>
#include <string_view>

/// What the ulmar driver's set-up does at each arming row of its table, in the order of those rows.
enum class UlmarSetUpStep {
    ArmAttackButton,     ///< `soundVortanInsert` to none, then the attack button's tap handler.
    ArmBladeButton,      ///< The blade button's tap handler.
    SilenceFormItemSlot, ///< Touches to `summonKelvitButton` off, `summonKelvitName` to none.
    ArmFormItemButton,   ///< The form-item button's tap handler.
};

/// The kinds of item the driver tells apart: the shot item "vrasik", a legend item (`kelvitType` "legend"),
/// and a plain item (any other, dark and super ones included).
enum class UlmarItemKind {
    ShotItem,
    Legend,
    Plain,
};

/// A sound played once and, when it completes, a loop: either may be empty (nothing there). With no first
/// sound the loop starts at once.
struct UlmarLoopStep {
    std::string_view once;
    std::string_view loop;
};

/// The sounds of the three kinds of item the driver tells apart.
struct UlmarKindSounds {
    UlmarLoopStep afterInsertName;  ///< After the item's insert name call; the loop is the belt loop.
    UlmarLoopStep afterReadyRotate; ///< After the ready tap's rotate sound; the loop plays 999 times.
};

/// One sound by the blade's position.
struct UlmarBladeSounds {
    std::string_view merged;
    std::string_view split;

    std::string_view by(bool isMergeBlade) const { return isMergeBlade ? merged : split; }
};

/// The driver as data. Every id named here is also a row of `driver.setUp`.
struct UlmarDriverTable {
    /// The loop count of the loops the driver plays itself, outside the belt loop channel.
    static constexpr int OWN_LOOP_REPEATS = 999;

    /// What it shares with the other drivers' tables: the class, the set-up rows (with the arming rows), the
    /// start sound, the insert sound (also the form item's summon), the two-mode item's insert sound and the
    /// rotate sound (ready and charge taps, the form item's turn). Its press, unit and choice fields stay
    /// empty.
    DriverTable driver;
    std::span<const UlmarSetUpStep> armSteps; ///< What each arming row of `driver.setUp` does, in order.
    std::string_view twoModeItem;             ///< "fiorio": its own insert sound and its item loop.

    std::string_view shotItem;   ///< "vrasik": its own transformation form, finisher sounds, no finish name.
    std::string_view legendType; ///< The `kelvitType` of the legend items.
    UlmarKindSounds shotItemSounds;
    UlmarKindSounds legendSounds;
    UlmarKindSounds plainSounds;

    const UlmarKindSounds& soundsOf(UlmarItemKind kind) const {
        switch (kind) {
        case UlmarItemKind::ShotItem:
            return shotItemSounds;
        case UlmarItemKind::Legend:
            return legendSounds;
        case UlmarItemKind::Plain:
            break;
        }
        return plainSounds;
    }

    std::string_view superChargeLoop;  ///< 999 times after a charge tap that arms the super finisher.
    std::string_view normalChargeLoop; ///< 999 times after the name call of a normal charge tap.

    std::string_view splitSound; ///< Transformation by the split, before `henshinSound`.
    std::string_view henshinSound;
    std::string_view legendHenshinSound;    ///< Transformation of a legend item, before its finish name.
    std::string_view legendHenshinEndSound; ///< After the legend item's finish name.
    std::string_view mergeSound;

    UlmarBladeSounds attackSound;
    std::string_view finisherStartSound;
    UlmarBladeSounds normalFinisherSound;
    UlmarBladeSounds superFinisherShotItemSound;
    UlmarBladeSounds superFinisherOtherSound;

    std::string_view formItemShotSound; ///< After the rotate sound of the form item's turn.
    std::string_view formItemOutSound;  ///< The form item removed.
    std::string_view formItemMenuToken; ///< `isOtherMenu` for the pick of the form item.
};

/// The table `ulmardriver_base_602` plays from (and the sound pack is made from).
const UlmarDriverTable& ulmarDriverTable();
