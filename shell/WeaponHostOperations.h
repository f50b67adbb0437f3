// The operations of the weapon slot `areaWeapon` of AppRoot, the one way in to the weapon on screen for the
// pickers and the item menu.
#pragma once

#include "runtime/ClipError.h"

#include <string>

/// Implemented by the weapon host clip. Each default throws kb::ClipError (NoSuchOperation), as a call on a
/// clip without the operation does; the host's own forwarders swallow every error of the weapon side.
class WeaponHostOperations {
public:
    virtual ~WeaponHostOperations() = default;

    /// Shows the weapon `weapon_<weaponKey>`; "none" shows the empty weapon. Throws kb::ClipError
    /// (NoSuchOperation) by default.
    virtual void weaponReload(const std::string& /*weaponKey*/)
    {
        throw kb::ClipError::noSuchOperation("weaponReload", "WeaponHostOperations");
    }
    /// An item pick for the weapon shown; a non-empty `slotToken` ("triplekelvit1" to "triplekelvit3") names
    /// the slot of the three-slot weapon. Throws kb::ClipError (NoSuchOperation) by default.
    virtual void reloadKelvit(const std::string& /*key*/, const std::string& /*slotToken*/ = {})
    {
        throw kb::ClipError::noSuchOperation("reloadKelvit", "WeaponHostOperations");
    }
};
