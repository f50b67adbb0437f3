// The other-menu panel (`areaMenuOther` of AppRoot): the unit, belt and weapon pickers.
#pragma once

#include "runtime/Clip.h"

#include <functional>
#include <string>

struct BeltPickerRow;
struct UnitPickerRow;

/// The other-menu panel, four frames, one label each: "none" (closed; the start state), "unit" (the unit
/// picker), "henshinbelt" (the belt picker) and "weapon" (the weapon picker). Each picker's buttons and its
/// close button (`buttonClose`, `buttonDriverClose`, `buttonWeaponClose`) are placed on its own label and
/// armed each time the panel enters it; a close button only moves the panel to "none". Openers move the
/// panel from "none" to a picker's label. The buttons and what they pick are PickerTable.h.
class Symbol34_21 : public kb::Clip {
public:
    static constexpr const char* CLASS_NAME = "Symbol34_21";
    static constexpr const char* LABEL_CLOSED = "none";
    static constexpr const char* LABEL_UNIT = "unit";
    static constexpr const char* LABEL_BELT = "henshinbelt";
    static constexpr const char* LABEL_WEAPON = "weapon";

    Symbol34_21();

    /// Fits `unit` (after the unit button's form base): `formBody` to "none", the belt host's
    /// setMenuUnitMode("remove") and unitReload(unit), `unitName` := unit, all sounds stopped, the panel to
    /// "none". Throws kb::ClipError (NoSuchChild, NoSuchOperation) without the form display or the belt host.
    void displayUnitVrekaen(const std::string& unit);

    /// The reset after every belt pick (after the new belt and its form base): all sounds stopped,
    /// `selectMenu` "main", clearMemberData, resetKelvitFlip, `unitName` "", `henshinBelt` := value, the
    /// weapon host's weaponReload("none"), `displaySelectWeapon` to "none", `formBody` and then `formBodyMid`
    /// to "none", the panel to "none". Throws kb::ClipError (NoSuchChild, NoSuchLabel, NoSuchOperation) when an
    /// area is missing.
    void selectHenshinBelt(const std::string& value);

    /// Shows a weapon: the weapon host's weaponReload(weaponKey), `displaySelectWeapon` to "remove", the panel
    /// to "none". No sound is stopped. Throws kb::ClipError (NoSuchChild, NoSuchLabel) without the display.
    void commonSummonWeapon(const std::string& weaponKey);

    /// A unit button: the row's form base, then displayUnitVrekaen. The form base is not guarded: its
    /// failure, kb::ClipError (NoSuchClass, NoSuchChild, EmptyContainer, NoSuchOperation), ends the steps.
    void pickUnit(const UnitPickerRow& row);
    /// A belt button: the belt host's beltReload, the row's form base, then selectHenshinBelt. The form base
    /// is not guarded: its failure, kb::ClipError (NoSuchClass, NoSuchChild, EmptyContainer,
    /// NoSuchOperation), ends the steps, after the belt swap.
    void pickBelt(const BeltPickerRow& row);

private:
    void enterUnitPicker();
    void enterBeltPicker();
    void enterWeaponPicker();
    /// Arms `buttonName` to run `action`. Throws kb::ClipError (NoSuchChild) when the art lacks the button.
    void armButton(const std::string& buttonName, std::function<void()> action);
    void armCloseButton(const char* buttonName);
};
