// The wind-up item's data: its parts, labels, sound ids and the belts that show its opening part.
#pragma once

#include <array>
#include <string_view>

inline constexpr const char* GOBEN_WINDUP_SOUND = "gobenWindupSound";
inline constexpr const char* GOBEN_INSERT_SHADOW_SOUND = "gobenInsertShadowSound";
/// The sounds the wind-up item and its opening part pin.
inline constexpr std::array<const char*, 2> GOBEN_SOUNDS = {GOBEN_WINDUP_SOUND, GOBEN_INSERT_SHADOW_SOUND};

/// The wind-up taps over the belt after which each tap asks the belt for the insert.
inline constexpr int GOBEN_WINDUP_TAPS = 4;
/// The frame that ends the opening run of `shadowButton`.
inline constexpr int GOBEN_SHADOW_OPEN_FRAME = 13;

/// The belts whose drivers show and open the second rotor.
inline constexpr std::array<std::string_view, 2> GOBEN_SHADOW_BELTS = {"welmdriver", "pendrowdriver"};

// Parts of the `goben` clip and the labels played on them.
inline constexpr const char* GOBEN_ACTIVE_BUTTON_PART = "activeButton";
inline constexpr const char* GOBEN_ROTOR_PART = "rotateButton";
inline constexpr const char* GOBEN_SHADOW_BUTTON_PART = "shadowButton";
inline constexpr const char* GOBEN_SHADOW_ROTATE_PART = "shadowrotate";
inline constexpr const char* GOBEN_LABEL_READY = "ready";
inline constexpr const char* GOBEN_LABEL_ACTIVE = "active";
