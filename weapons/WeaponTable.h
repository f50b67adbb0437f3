// The six weapons as data: each wrapper's body, its first frame, the form of its item pick, its sounds and its
// mode switch.
#pragma once

#include <array>
#include <span>
#include <string_view>

/// What a wrapper does on its first frame.
enum class WrapperFirstFrame {
    Stops,        ///< Stops there (every wrapper but the phone's).
    PlaysThrough, ///< Does nothing: the wrapper plays through its own frames as drawn.
};

/// Which form of `reloadKelvit` a wrapper answers; the other form fails with NoSuchOperation.
enum class WrapperPickForm {
    KeyOnly,     ///< `reloadKelvit(key)`.
    KeyAndToken, ///< `reloadKelvit(key, token)`, both required (the three-slot weapon).
};

/// One row of a wrapper's mode switch: the body's rotation in degrees and the mode sound.
struct WeaponModeRow {
    std::string_view mode;
    double rotation;
    std::string_view sound;
};

/// One wrapper `weapon_<key>`. The body is placed by the wrapper's artwork (the library must agree).
struct WeaponTable {
    std::string_view className;            ///< "weapon_" + weapon key.
    std::string_view bodyName;             ///< Instance name of the body in the wrapper.
    std::string_view bodyClass;            ///< Class of the body the artwork places.
    WrapperFirstFrame firstFrame;
    WrapperPickForm pickForm;
    std::string_view removeSound;          ///< Empty when the wrapper has no remove button.
    std::string_view startSound;           ///< Played by the wrapper right after pinning it; empty: none.
    std::span<const WeaponModeRow> modes;  ///< Empty when the wrapper has no mode switch. A mode that matches
                                           ///< no row takes the last one.
};

/// Every wrapper: holvane, holvanebreak, buster, corveth, phone, triplevortaner.
const std::array<WeaponTable, 6>& weaponTables();

/// The row of `mode` in `modes`, the last row when none matches. `modes` is not empty.
const WeaponModeRow& modeRowOf(std::span<const WeaponModeRow> modes, std::string_view mode);
