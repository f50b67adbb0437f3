// The tables of the six weapons and their mode switches.
#include "weapons/WeaponTable.h"

#include <cassert>

namespace {

constexpr const char* ITEM_OUT_SOUND = "vortanDriverItemOutSound";

// Row order matters: modeRowOf falls back to the last row, so a new mode goes above "scythe".
constexpr WeaponModeRow HOLVANE_MODES[] = {
    {"sword", -90, "holvaneModeSwordSound"},
    {"gun", -45, "holvaneModeGunSound"},
    {"axe", -30, "holvaneModeAxeSound"},
    {"scythe", 0, "holvaneModeScytheSound"}, // Also every other mode word.
};
// Here "axe" is the fallback: an unlisted word such as "scythe" would get rotation -30 and the
// knuck sound.
constexpr WeaponModeRow HOLVANEBREAK_MODES[] = {
    {"sword", -90, "holvanebreakModeBladeSound"},
    {"gun", -45, "holvanebreakModeShootSound"},
    {"axe", -30, "holvanebreakModeKnuckSound"},
};
constexpr WeaponModeRow BUSTER_MODES[] = {
    {"sword", -90, "holvanebusterCaliburModeSound"},
    {"gun", -45, "holvanebusterLauncherModeSound"},
};

using enum WrapperFirstFrame;
using enum WrapperPickForm;

// An empty field switches a feature off in WeaponWrapper: no remove sound means no remove button
// is looked up, no start sound means none is played, and no modes makes changeModeHolvane throw.
constexpr std::array<WeaponTable, 6> WEAPONS = {{
    {"weapon_holvane", "holvane", "holvaneMC_773", Stops, KeyOnly, ITEM_OUT_SOUND, "", HOLVANE_MODES},
    {"weapon_holvanebreak", "holvane", "holvanebreakMC_787", Stops, KeyOnly, "quessbrantelOutKelvitSound",
     "holvanebreakStartSound", HOLVANEBREAK_MODES},
    {"weapon_buster", "holvane", "holvaneMC_buster_792", Stops, KeyOnly, ITEM_OUT_SOUND, "", BUSTER_MODES},
    {"weapon_corveth", "holvane", "corvethblasterMC_799", Stops, KeyOnly, ITEM_OUT_SOUND, "", {}},
    {"weapon_phone", "vortanPhone", "vortanphoneMC_806", PlaysThrough, KeyOnly, "", "", {}},
    {"weapon_triplevortaner", "holvane", "triplevortanerMC_816", Stops, KeyAndToken, "", "", {}},
}};

} // namespace

const std::array<WeaponTable, 6>& weaponTables()
{
    return WEAPONS;
}

// Exact, case-sensitive match. The result refers into the caller's array, so it lives as long as
// that array does. With the buster rows, "gun" gives -45, and so does "axe", through the fallback
// to the last row.
const WeaponModeRow& modeRowOf(std::span<const WeaponModeRow> modes, std::string_view mode)
{
    assert(!modes.empty() && "a mode switch has rows");
    for (const WeaponModeRow& row : modes) {
        if (row.mode == mode)
            return row;
    }
    // Needs at least one row, as back() on an empty span is undefined; changeModeHolvane rejects
    // an empty table before it calls this.
    return modes.back();
}
