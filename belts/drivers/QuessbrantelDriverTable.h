// The quessbrantel driver `quessbrantel_base_625` as data: its sounds in set-up order, its loops and closings,
// and how each item transforms and uses its ability on it.
#pragma once

#include "belts/drivers/DriverTable.h"

#include <span>
#include <string_view>

/// How one item (or, with an empty key, every item no other row names) transforms and uses its ability.
struct QuessItemRow {
    std::string_view item;
    bool rotatesBeforeHenshin;  ///< The rotate sound plays before the transformation sequence.
    bool playsOwnHenshinSound;  ///< The item's `henshinSound` starts with the start sound, nothing chained.
    SoundSource henshinStart;   ///< First sound of the transformation sequence.
    SoundSource henshinMiddle;  ///< After the start sound; NO_SOUND ends the sequence there.
    SoundSource henshinEnd;     ///< After the middle sound; NO_SOUND ends the sequence there.
    SoundSource ability;        ///< After the ability's name call.
};

/// The quessbrantel driver's plan. `driver` holds what it shares with the other drivers' tables; its unit
/// fields stay empty (the driver has no unit slot) and its transformation closing is by item, in `items`.
struct QuessbrantelDriverTable {
    DriverTable driver;
    std::string_view rotate2Sound;     ///< Before the ability.
    std::string_view verdictSound;     ///< Before the super finisher's name call.
    SoundChoice superChargeLoop;       ///< The charge loop when the super finisher is armed as the press ends.
    PlayableSoundPtr ItemSelect::*nameCall; ///< The item's name call on this belt.
    std::span<const QuessItemRow> items; ///< The first row naming the item decides; the last row names none.

    /// The row of `item` (the last row when no row names it).
    const QuessItemRow& rowOf(const ItemSelect& item) const;
};

/// The table `quessbrantel_base_625` plays from (and the sound pack is made from).
const QuessbrantelDriverTable& quessbrantelDriverTable();
