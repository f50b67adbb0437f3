// The instance names and labels by which the weapon host, the wrappers, the mode pickers and the bodies reach
// each other's parts.
#pragma once

namespace WeaponParts {

inline constexpr const char* CONTAINER = "lumbret";            ///< The host's and the holders' content.
inline constexpr const char* REMOVE_BUTTON = "removeButton";   ///< On the four wrappers with a remove sound.
inline constexpr const char* MODE_INDICATOR = "changeModeButton"; ///< The body's mode indicator.
inline constexpr const char* WRAPPER_PREFIX = "weapon_";      ///< Class of a wrapper: prefix + weapon key.
inline constexpr const char* HOST_READY_LABEL = "ready";      ///< Where the host stops after each load.

} // namespace WeaponParts
