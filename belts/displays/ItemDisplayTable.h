// The five item displays as data: the out sounds each plays and the parts its eject moves to "none".
#pragma once

#include <array>
#include <string_view>

/// Where a part that the eject moves to "none" sits.
enum class DisplayPartOwner {
    Belt,   ///< A path from the display's belt.
    Driver, ///< A path from the belt's driver (the `henshinBelt` of its `beltModeVortan`).
};

/// One part the eject stops at "none", in the order of the table.
struct DisplayPart {
    DisplayPartOwner owner = DisplayPartOwner::Belt;
    std::string_view path; ///< Instance names joined by "/"; empty for an unused entry.
};

/// One item display class, child `displaySelectKordex` of its belts.
struct ItemDisplayTable {
    std::string_view className;
    /// The out sound for every item but "fiorio" (and for "fiorio" too when `fiorioOutSound` is empty).
    std::string_view outSound;
    /// The out sound when the item is "fiorio"; empty when the display has none of its own.
    std::string_view fiorioOutSound;
    /// The holders (and, for the welm display, its panel's animation slot) moved to "none", in order.
    std::array<DisplayPart, 3> partsToNone;
    /// After the driver's `clearBeltData`: `formBodyMid`, then `formBody`, show "none" (the tarko display).
    bool emptiesFormBodies;
};

/// `Symbol31_vortan_84`, `Symbol31_quess_630`, `Symbol31_ulmar_612`, `Symbol31_welm_622`,
/// `Symbol31_tarko_649`.
const std::array<ItemDisplayTable, 5>& itemDisplayTables();
