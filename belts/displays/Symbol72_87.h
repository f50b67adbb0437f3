// The unit display of the vortan belt (`displaySelectUnit`): opens the unit picker, and its remove button
// takes the unit off.
#pragma once

#include "belts/displays/SelectionDisplay.h"

/// The unit display. Its open button shows the unit picker (`areaMenuOther` of AppRoot on "unit"). Its remove
/// button takes the unit off (`clearUnitMaedrak`):
///   1. `unitName` of `pilgoMember` becomes "unit_normal";
///   2. `formBody` shows "none"; 3. the form base `areaFormbase` shows "normal";
///   4. the driver's unit slot `areaUnit` shows "unit_normal";
///   5. the belt's item display ejects (`clearSemwickKey`);
///   6. stop all sounds, the out sound the eject has just started included, so the removal is silent;
///   7. the display stops at "none".
/// Nothing is caught: on a driver without a unit slot the removal ends at step 4, the display staying on
/// "remove".
class Symbol72_87 : public SelectionDisplay {
  public:
    static constexpr const char* CLASS_NAME = "Symbol72_87";
    static constexpr const char* NO_UNIT = "unit_normal";

    Symbol72_87();

    /// The unit removal. Throws kb::ClipError (NoSuchChild) for a missing belt, driver, unit slot, item
    /// display or form slot, (NoSuchClass) without a class "unit_normal" or "formbase_normal",
    /// (NoSuchOperation) when the root is no AppRoot or a part lacks its operation, and whatever the eject
    /// throws.
    void clearUnitMaedrak() override;

  protected:
    void removeSelection() override { clearUnitMaedrak(); }
};
