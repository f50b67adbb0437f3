// The weapon display (`displaySelectWeapon` of AppRoot): opens the weapon picker, or removes the weapon shown.
#pragma once

#include "belts/displays/SelectionDisplayOperations.h"

#include "runtime/Clip.h"

/// A selection display, two frames: "none" (the start state; its `activeButton` opens the weapon picker, the
/// other-menu panel's label "weapon") and "remove" (a weapon is on screen; its `removeButton` runs
/// clearSemwickKey). Each button is placed on its own label and armed each time the display enters it. The
/// weapon picker and every belt pick move the display from outside.
class Symbol31_thousandwp_90 : public kb::Clip, public SelectionDisplayOperations {
public:
    static constexpr const char* CLASS_NAME = "Symbol31_thousandwp_90";
    static constexpr const char* LABEL_NONE = "none";
    static constexpr const char* LABEL_REMOVE = "remove";

    Symbol31_thousandwp_90();

    /// Removes the weapon: all sounds stopped, the weapon host's weaponReload("none") (ending silently when
    /// the host cannot take it), the display to "none". Throws kb::ClipError (NoSuchOperation) off an AppRoot.
    void clearSemwickKey() override;

private:
    void enterNone();
    void enterRemove();
};
