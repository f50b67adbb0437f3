// The instance names and labels the blade bodies reach in their artwork.
#pragma once

namespace ModeWeaponParts {

inline constexpr const char* SUMMON_BUTTON = "summonButton";
inline constexpr const char* ARM_BUTTON = "activeKelvitButton";
inline constexpr const char* HOLDER = "kelvitItem";
inline constexpr const char* TRIGGER_AREA = "activeButtonOver";
inline constexpr const char* TRIGGER = "activeButton";
inline constexpr const char* TRIGGER_ACTIVE = "active";
inline constexpr const char* TRIGGER_NONE = "none";
inline constexpr const char* HOLDER_EMPTY = "none";
inline constexpr const char* UNTOUCHABLE_ITEM = "fiorio"; ///< The item that cannot be touched in a holder.

} // namespace ModeWeaponParts
