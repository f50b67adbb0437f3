// The three blade bodies with switchable modes as data: their token, their sequence sounds, their trigger and
// their attack and finisher sounds by mode.
#pragma once

#include <array>
#include <span>
#include <string_view>

/// How a body's trigger fires.
enum class ModeWeaponTrigger {
    Tap,  ///< A tap on the hit area fires at once.
    Hold, ///< Press and hold: the shot fires at the release (or at the cap); an empty weapon held long keeps on.
};

/// One mode of a body: the sounds its trigger plays. `keepEnd` is the hold trigger's end of the keep-attack.
struct ModeWeaponModeRow {
    std::string_view mode;
    std::string_view attack;
    std::string_view finisher;
    std::string_view keepEnd; ///< Empty on the tap bodies.
};

/// One body. An empty id means the step has no sound (the finisher chain skips it).
struct ModeWeaponTable {
    std::string_view className;
    std::string_view token;        ///< Written to the item menu's `isOtherMenu` by the summon button.
    std::string_view insertSound;
    std::string_view standbyLoop;  ///< Embedded loop, after the insert sound.
    std::string_view armSound;
    std::string_view armedLoop;    ///< Embedded loop, after the arm sound.
    std::string_view finishLeadIn; ///< Before the mode's finisher; empty: the finisher alone.
    std::string_view finishClose;  ///< After the mode's finisher; empty: none.
    std::string_view keepLoop;     ///< Embedded keep-attack loop of the hold trigger; empty on the tap bodies.
    ModeWeaponTrigger trigger;
    std::span<const ModeWeaponModeRow> modes; ///< Not empty. A mode that matches no row takes the last one.
};

/// holvane, holvanebreak, buster.
const std::array<ModeWeaponTable, 3>& modeWeaponTables();

/// The row of `mode`, the last row when none matches.
const ModeWeaponModeRow& modeWeaponRowOf(const ModeWeaponTable& table, std::string_view mode);
