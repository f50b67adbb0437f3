// The welm and sivrapendrow drivers as data: their sounds in set-up order, the sounds and standby loops by
// item key, the items that open, and the item animation steps by mode.
#pragma once

#include "belts/drivers/DriverSoundBank.h"

#include "shell/SoundIdList.h"

#include <span>
#include <string_view>

/// The sounds of one item key on these belts; an empty id is no sound.
struct WelmItemSoundsRow {
    std::string_view item;
    std::string_view insertSound;
    std::string_view firstSound;   ///< Opens the transformation and every finisher.
    std::string_view henshinSound; ///< The transformation proper.
    std::string_view finisherName; ///< The finisher's second sound.
    std::string_view finisherLast; ///< The finisher's last sound, empty when the item has none.
};

/// The standby loop of the ready step for one item key, before and after the transformation.
struct WelmStandbyLoopRow {
    std::string_view item;
    std::string_view notTransformed;
    std::string_view transformed;
};

/// How an item animation step moves the clip shown in the slot.
enum class WelmClipMoveKind {
    PlayFrom, ///< The clip plays from the label.
    StopAt,   ///< The clip goes to the label and stops.
};

/// One mode of `playKelvitAnimation`: the slot's label and the clip's move. A row that needs a valid item
/// falls back to `WelmDriverTable::otherAnimation` for an item outside `validNames`.
struct WelmAnimationRow {
    std::string_view mode;
    bool needsValidItem;
    std::string_view slotLabel;
    WelmClipMoveKind clipMove;
    std::string_view clipLabel;
};

/// The labels of the driver's own clip `areaWelmDriver` and the path of its parts from the driver.
struct WelmDriverParts {
    std::string_view area = "areaWelmDriver";
    std::string_view baseButton = "areaWelmDriver/welmdriver/baseButton";
    std::string_view holder = "areaWelmDriver/welmdriver/kelvitItem";
    std::string_view animationSlot = "areaWelmDriver/welmdriver/areaAnimation";
    std::string_view areaNone = "none";
    std::string_view areaReady = "ready";
    std::string_view areaActive = "active";
};

/// One of the two drivers. They differ only in class name; the belts around them make the other differences
/// (form pictures, the dark items' abilities).
struct WelmDriverTable {
    std::string_view className;
    std::string_view startSound;           ///< Pinned and played first at set-up.
    std::span<const DriverSetUpRow> setUp; ///< The other sounds in set-up order, with the base button's row.
    std::string_view readySound;           ///< The ready step.
    std::string_view insertLoopSound;      ///< After the insert sound, 999 repeats.
    int insertLoopRepeats;
    std::span<const WelmItemSoundsRow> itemSounds;
    WelmItemSoundsRow otherItemSounds; ///< Any key the rows do not name.
    std::span<const WelmStandbyLoopRow> standbyLoops;
    WelmStandbyLoopRow otherStandbyLoop;
    std::span<const std::string_view> validNames; ///< The items that open and whose animation moves on.
    std::string_view windUpItem;                  ///< Turns both its parts at the transformation.
    std::span<const WelmAnimationRow> animations;
    WelmAnimationRow otherAnimation; ///< Slot label; the clip plays from the label named by the mode.
    WelmDriverParts parts;
};

/// `welmdriver_base_633`, the driver of the belt "welm".
const WelmDriverTable& welmDriverTable();
/// `sivrapendrowdriver_base_616`, the driver of the belt "sivrapendrow".
const WelmDriverTable& sivrapendrowDriverTable();

/// The file and loop ids both drivers can ask for, owner "welm drivers", in set-up order.
SoundIdList welmDriverSoundIds();
