// The instance names by which belts, holders and drivers reach each other's parts, and the driver lookup.
#pragma once

#include "runtime/Clip.h"

namespace BeltParts {

inline constexpr const char* CONTAINER = "lumbret";                         ///< Host's and holders' content.
inline constexpr const char* MODE_CLIP = "beltModeVortan";                  ///< The belt's `BeltModeClip`.
inline constexpr const char* DRIVER = "henshinBelt";                        ///< The mode clip's `DriverClip`.
inline constexpr const char* HOLDER = "kelvitItem";                         ///< Over-belt or driver holder.
inline constexpr const char* ITEM_DISPLAY = "displaySelectKordex";          ///< The belt's item display.
inline constexpr const char* UNIT_DISPLAY = "displaySelectUnit";            ///< Vortan, quessbrantel.
inline constexpr const char* FORM_ITEM_DISPLAY = "displaySelectFormKelvit"; ///< Ulmar only.
inline constexpr const char* UNIT_SLOT = "areaUnit";                        ///< The vortan driver's unit slot.
inline constexpr const char* WELM_DRIVER_HOLDER = "areaWelmDriver/welmdriver/kelvitItem"; ///< From the driver.
inline constexpr const char* EMPTY_ITEM = "none";  ///< The class of the empty item clip.
inline constexpr const char* CROSS_MODE = "cross"; ///< The `henshinMode` of every belt.

/// The driver of `belt`: the `henshinBelt` of its `beltModeVortan`. Throws kb::ClipError (NoSuchChild).
inline kb::Clip::Ptr driverOfBelt(const kb::Clip& belt)
{
    return belt.child(MODE_CLIP)->child(DRIVER);
}

} // namespace BeltParts
