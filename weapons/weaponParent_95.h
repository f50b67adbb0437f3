// The weapon host `weaponParent_95`: the weapon slot `areaWeapon` of the main screen and the one way in to the
// weapon shown.
#pragma once

#include "shell/WeaponHostOperations.h"

#include "runtime/Clip.h"

#include <string>

/// `WeaponHost`. Shows at most one weapon, the child 0 of its placed container `lumbret` (instance "tamblet");
/// before the first load that is a placed empty clip. Frames: 1 (stops there when first shown) and "ready",
/// where it stops after every successful load. Both operations swallow every failure; neither stops a sound
/// (the callers stop all sounds first where they must). A removed wrapper is simply dropped.
class weaponParent_95 : public kb::Clip, public WeaponHostOperations {
public:
    static constexpr const char* CLASS_NAME = "weaponParent_95";

    weaponParent_95();

    /// Swaps in `weapon_<weaponKey>` ("none": the empty weapon `weapon_none`), then stops at "ready". A key
    /// that names no class leaves the old weapon on screen and the label as it was.
    void weaponReload(const std::string& weaponKey) override;
    /// Hands the pick to the wrapper shown: its `reloadKelvit(key, slotToken)` when `slotToken` is not empty,
    /// else its `reloadKelvit(key)`. The pick is dropped silently when the wrapper cannot take it (the empty
    /// weapon, a form that does not match) or anything on the way fails.
    void reloadKelvit(const std::string& key, const std::string& slotToken = {}) override;
};
