// The six belts as data: the parts each belt places and which of the belt operations it has.
#pragma once

#include <array>
#include <string_view>

/// How a belt answers an operation that not every belt has.
enum class BeltAnswer {
    Missing, ///< The belt lacks the operation: the call fails with NoSuchOperation (the host ignores it).
    Nothing, ///< The belt has it and does nothing.
    Acts,    ///< The belt carries out the operation's steps.
};

/// What a picked item does on the belt.
enum class ItemPickKind {
    OverBeltHolder,   ///< The over-belt holder is loaded with "none", then with the key.
    StraightToDriver, ///< The driver's insert runs at once; nothing is shown over the belt.
};

/// One belt `belt_<key>`. The belt makes its mode clip and driver from this table; the other part classes are
/// what the belt's artwork places (the library must agree). The answers say which operations the belt has; the
/// operations every belt has (`setMenuMode`, `playInsertKelvit`, `playHenshinKelvit`, `clearBeltData`) are not
/// listed.
struct BeltTable {
    std::string_view className;       ///< "belt_" + belt key.
    std::string_view henshinBelt;     ///< The value of `henshinBelt` of `pilgoMember` for this belt.
    std::string_view modeClip;        ///< Class of `beltModeVortan`.
    std::string_view overBeltHolder;  ///< Class of `kelvitItem`, empty when the belt has none.
    std::string_view itemDisplay;     ///< Class of `displaySelectKordex`.
    std::string_view unitDisplay;     ///< Class of `displaySelectUnit`, empty when the belt shows none.
    std::string_view formItemDisplay; ///< Class of `displaySelectFormKelvit`, empty when none.
    std::string_view driver;          ///< Class of the driver `henshinBelt` of the mode clip.
    ItemPickKind itemPick;            ///< `reloadKelvit` with an item key.
    BeltAnswer formItemPick;          ///< `reloadKelvit` with a key and a slot token.
    BeltAnswer unitMode;              ///< `setMenuUnitMode`.
    BeltAnswer unitFitting;           ///< `unitReload`.
    BeltAnswer superInsert;           ///< `playSuperInsertKelvit`.
    BeltAnswer gobenInsert;           ///< `playInsertGobenKelvit`.
    BeltAnswer animationLabel;        ///< `playAnimationKelvitBelt`.
};

/// Every belt, in the belt picker's order of keys: vortan, quessbrantel, ulmar, welm, sivrapendrow, tarko.
const std::array<BeltTable, 6>& beltTables();
