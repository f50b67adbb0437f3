// The instance names of an item clip's placed parts and the labels the item clips play on them.
#pragma once

// Parts of the item clip, found by instance name.
inline constexpr const char* ACTIVE_BUTTON_PART = "activeButton";       ///< The touch area (every variant).
inline constexpr const char* MIRROR_BUTTON_PART = "mirrorButton";       ///< The flip part (standard items).
inline constexpr const char* KELVIT_ANIMATION_PART = "kelvitAnimation"; ///< The item's animation clip.
inline constexpr const char* OPEN_BUTTON_PART = "openButton";           ///< The opening part (openable items).
inline constexpr const char* ROTATE_BUTTON_PART = "rotateButton";       ///< The rotor (rotating items).
inline constexpr const char* ROTATE_BUTTON1_PART = "rotateButton1";     ///< The second rotor (`brinol`).

// Labels played on the parts and on the item animation clips.
inline constexpr const char* KELVIT_LABEL_READY = "ready";   ///< The animation's rest pose.
inline constexpr const char* KELVIT_LABEL_ACTIVE = "active"; ///< A pressed button, a run, an opening, a rotor turn.
inline constexpr const char* KELVIT_LABEL_NONE = "none";     ///< The button after a flip; the animation shows nothing.
inline constexpr const char* KELVIT_LABEL_INDRIVER = "indriver"; ///< The animation's run at a driver's ready step.

/// The class name of the empty item clip a holder shows when it holds nothing.
inline constexpr const char* EMPTY_KELVIT_CLASS = "none";
/// The class prefix of the item animation clips: "kelvitani_" + item key.
inline constexpr const char* KELVIT_ANIMATION_PREFIX = "kelvitani_";
/// The animation clip without scripts shown for the keys that have none of their own.
inline constexpr const char* EMPTY_KELVIT_ANIMATION_CLASS = "kelvitani_none";
