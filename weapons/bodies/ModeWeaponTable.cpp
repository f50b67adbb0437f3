// The blade bodies' sounds, tokens and triggers.
#include "weapons/bodies/ModeWeaponTable.h"

namespace {

// Holds the data that tells the three blade bodies apart, with one row of sounds per mode, and
// finds the row for a mode name. Each table views its mode array through a span, and both stay in
// static storage, so references to them can be kept. Row order counts, because the last row
// answers unknown modes.
constexpr ModeWeaponModeRow HOLVANE_MODES[] = {
    {"sword", "holvaneSwordAttackSound", "holvaneSwordFinishSound", ""},
    {"gun", "holvaneGunAttackSound", "holvaneGunFinishSound", ""},
    {"axe", "holvaneAxeAttackSound", "holvaneAxeFinishSound", ""},
    {"scythe", "holvaneScytheAttackSound", "holvaneScytheFinishSound", ""},
};

// There is no "scythe" row, so that mode falls back on "axe" and plays
// holvanebreakKnuckAttackSound.
constexpr ModeWeaponModeRow HOLVANEBREAK_MODES[] = {
    {"sword", "holvanebreakBladeAttackSound", "holvanebreakDivideSound", ""},
    {"gun", "holvanebreakShootAttackSound", "holvanebreakBlazeSound", ""},
    {"axe", "holvanebreakKnuckAttackSound", "holvanebreakSmashSound", ""},
};

// These rows alone fill keepEnd, since only the hold trigger plays it. "axe" and "scythe" both
// fall back on "gun" here.
constexpr ModeWeaponModeRow BUSTER_MODES[] = {
    {"sword", "holvanebusterCaliburAttackSound", "holvanebusterHolvaneBurstSound",
     "holvanebusterCaliburKeepAttackEndSound"},
    {"gun", "holvanebusterLauncherAttackSound", "holvanebusterHolvaneCannonSound",
     "holvanebusterLaucherKeepAttackEndSound"},
};

// The trigger value picks the class made at registration: Hold gives ModeWeaponBuster, Tap gives
// ModeWeaponBody. A Hold body also needs a keepLoop, or its keep-attack runs silently.
constexpr std::array<ModeWeaponTable, 3> TABLES = {{
    {
        .className = "holvaneMC_773",
        .token = "holvanekelvit",
        .insertSound = "vortanDriverInsertSound",
        .standbyLoop = "holvaneLoopSound",
        .armSound = "kelvitRotateSound",
        .armedLoop = "holvaneLoopFinishSound",
        .finishLeadIn = "holvaneActiveFinishSound",
        .finishClose = "holvaneFinishEndSound",
        .keepLoop = "",
        .trigger = ModeWeaponTrigger::Tap,
        .modes = HOLVANE_MODES,
    },
    {
        .className = "holvanebreakMC_787",
        .token = "holvanebreakkelvit",
        .insertSound = "holvanebreakInsertKelvitSound",
        .standbyLoop = "holvanebreakLoopSound",
        .armSound = "holvanebreakRotateKelvitSound",
        .armedLoop = "holvanebreakLoopFinishSound",
        .finishLeadIn = "",
        .finishClose = "",
        .keepLoop = "",
        .trigger = ModeWeaponTrigger::Tap,
        .modes = HOLVANEBREAK_MODES,
    },
    {
        .className = "holvaneMC_buster_792",
        .token = "holvanekelvit",
        .insertSound = "vortanDriverInsertSound",
        .standbyLoop = "holvanebusterLoopSound",
        .armSound = "kelvitRotateSound",
        .armedLoop = "holvanebusterLoopFinishSound",
        .finishLeadIn = "holvanebusterActiveSound",
        .finishClose = "",
        .keepLoop = "holvanebusterCaliburKeepAttackLoopSound",
        .trigger = ModeWeaponTrigger::Hold,
        .modes = BUSTER_MODES,
    },
}};

} // namespace

// Returns the static array by reference; the registered factories hold on to its elements, so a
// temporary copy would leave them dangling.
const std::array<ModeWeaponTable, 3>& modeWeaponTables() { return TABLES; }

const ModeWeaponModeRow& modeWeaponRowOf(const ModeWeaponTable& table, std::string_view mode)
{
    for (const ModeWeaponModeRow& row : table.modes) {
        if (row.mode == mode)
            return row;
    }
    // Relies on the table having at least one mode, as back() on an empty span is undefined.
    return table.modes.back();
}
