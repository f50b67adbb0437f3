// The three pickers of the other-menu panel as data: which unit, belt or weapon each button picks.
#pragma once

#include <array>
#include <string_view>

/// A button of the unit picker: the form base it shows and the unit class it fits.
struct UnitPickerRow {
    std::string_view button;
    std::string_view formBase; ///< For `formbaseReload`.
    std::string_view unit;     ///< For `displayUnitVrekaen`.
};

/// A button of the belt picker: the belt it swaps in, the form base and the `henshinBelt` value.
struct BeltPickerRow {
    std::string_view button;
    std::string_view beltKey;     ///< For `beltReload`.
    std::string_view formBase;    ///< For `formbaseReload`.
    std::string_view henshinBelt; ///< For `selectHenshinBelt`.
};

/// A button of the weapon picker and the weapon key it shows.
struct WeaponPickerRow {
    std::string_view button;
    std::string_view weaponKey; ///< For `commonSummonWeapon`.
};

const std::array<UnitPickerRow, 3>& unitPickerRows();
const std::array<BeltPickerRow, 6>& beltPickerRows();
const std::array<WeaponPickerRow, 6>& weaponPickerRows();
