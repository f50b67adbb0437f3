// The rows of the unit, belt and weapon pickers.
#include "shell/menus/PickerTable.h"

namespace {

// Constant rows pair each picker button with the values its pick hands on. The other-menu panel's
// touch handlers keep references to the unit and belt rows, so these must stay in static storage.
constexpr std::array<UnitPickerRow, 3> UNIT_ROWS = {{
    {"menuItemWelm", "welm", "unit_welm"},
    {"menuItemZovrun", "normal", "unit_zovrun"},
    {"menuItemBrinol", "normal", "unit_brinol"},
}};

// The columns are independent and cannot be derived from one another: the "quessbrantel" belt
// shows form base "welm", while the "welm" belt shows "normal".
constexpr std::array<BeltPickerRow, 6> BELT_ROWS = {{
    {"menuItemVortan", "vortan", "normal", "vortandriver"},
    {"menuItemWelm", "welm", "normal", "welmdriver"},
    {"menuItemTarko", "tarko", "normal", "tarkodriver"},
    {"menuItemQuessBrantel", "quessbrantel", "welm", "quessbrantel"},
    {"menuItemUlmar", "ulmar", "normal", "ulmardriver"},
    {"menuItemSivrapendrow", "sivrapendrow", "sivra", "pendrowdriver"},
}};

// No row uses the key "none", because weaponReload takes that one to remove the weapon.
constexpr std::array<WeaponPickerRow, 6> WEAPON_ROWS = {{
    {"menuItemVortanPhone", "phone"},
    {"menuItemHolvane", "holvane"},
    {"menuItemHolvanebreak", "holvanebreak"},
    {"menuItemBuster", "buster"},
    {"menuItemCorvethBlaster", "corveth"},
    {"menuItemTriplevortaner", "triplevortaner"},
}};

} // namespace

const std::array<UnitPickerRow, 3>& unitPickerRows() { return UNIT_ROWS; }
const std::array<BeltPickerRow, 6>& beltPickerRows() { return BELT_ROWS; }
const std::array<WeaponPickerRow, 6>& weaponPickerRows() { return WEAPON_ROWS; }
