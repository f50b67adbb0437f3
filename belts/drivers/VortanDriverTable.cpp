// The vortan driver's sounds, rotate sounds, counted units and choice tables.
#include "belts/drivers/VortanDriverTable.h"

namespace {

using enum DriverSetUpAction;

// In set-up order; the active button is armed after the four loop sounds and before the insert sound.
constexpr DriverSetUpRow SET_UP[] = {
    {PinSound, "vortanDriverStartSound"},
    {PinSound, "vortanDriverActiveButton1Sound"},
    {PinSound, "vortanDriverActiveButton2Sound"},
    {PinSound, "vortanDriverActiveButton3Sound"},
    {PinSound, "vortanDriverActiveButton4Sound"},
    {PinSound, "vortanDriverActiveNoneSound"},
    {PinSound, "unitZovrunFullSound"},
    // Never played here: pinning it fetches the file for later.
    {PinSound, "zovrunRiseSound"},
    {TakeLoop, "vortanDriverLoopFinishSound"},
    {TakeLoop, "knightBrantelLoopFinishSound"},
    {TakeLoop, "unitZovrunLoopFinishSound"},
    {TakeLoop, "unitZovrunLoopSound"},
    {ArmActiveButton, ""},
    {PinSound, "vortanDriverInsertSound"},
    {PinSound, "kelvitRotateSound"},
    {PinSound, "vortanDriverFinishSound"},
    {PinSound, "vortanDriverFinishSuperSound"},
    {PinSound, "fiorioInsertSound"},
    {TakeLoop, "vortanDriverLoopSound"},
    {TakeLoop, "knightBrantelLoopSound"},
    {PinSound, "kelvitHenshinEndSound"},
    {PinSound, "knightBrantelFatalSound"},
    {PinSound, "knightBrantelOverFatalSound"},
    {PinSound, "zovrunRotateSound"},
    {PinSound, "brinolRotateSound"},
    {PinSound, "unitZovrunGreatBanishSound"},
    {PinSound, "unitZovrunOverGreatBanishSound"},
    {PinSound, "unitZovrunUnleashSound"},
};

// Item keys with a rotate sound of their own, beside the general "kelvitRotateSound" in the table
// below. Both ids are also pinned in SET_UP, so a new sound here needs a row there as well.
constexpr RotorItemRow ROTOR_ITEMS[] = {
    {"zovrun", "zovrunRotateSound"},
    {"brinol", "brinolRotateSound"},
};

// These are unit keys, not the item keys of ROTOR_ITEMS: "unit_zovrun" and "zovrun" are different
// strings and cannot stand in for each other.
constexpr std::string_view COUNTED_UNITS[] = {"unit_zovrun", "unit_brinol"};

// In the choices, driverSound() names an id that is also a row of SET_UP, while itemSound() holds
// a pointer to a member of ItemSelect, so the sound comes from the selected item and not from this
// table. A case left out is not the same as NO_SOUND: readyLoop names no dark sound, so a dark
// item without a unit gets its own loop through otherwise, whereas henshinClose sets dark to
// NO_SOUND and closes silently. The four press sounds stand in press order.
constexpr DriverTable VORTAN = {
    .className = "vortandriver_base_56",
    .setUp = SET_UP,
    .startSound = "vortanDriverStartSound",
    .insertSound = "vortanDriverInsertSound",
    .fiorioInsertSound = "fiorioInsertSound",
    .afterEjectSound = "vortanDriverActiveNoneSound",
    .pressSounds = {"vortanDriverActiveButton1Sound", "vortanDriverActiveButton2Sound",
                    "vortanDriverActiveButton3Sound", "vortanDriverActiveButton4Sound"},
    .unitCallSound = "unitZovrunFullSound",
    .rotateSound = "kelvitRotateSound",
    .rotorItems = ROTOR_ITEMS,
    .countedUnits = COUNTED_UNITS,
    .standbyLoop =
        {
            .fiorio = itemSound(&ItemSelect::loopSound),
            .dark = driverSound("knightBrantelLoopSound"),
            .otherwise = driverSound("vortanDriverLoopSound"),
        },
    .readyLoop =
        {
            .unitFitted = driverSound("unitZovrunLoopSound"),
            .otherwise = itemSound(&ItemSelect::loopSound),
        },
    .chargeLoop =
        {
            .unitFitted = driverSound("unitZovrunLoopFinishSound"),
            .dark = driverSound("knightBrantelLoopFinishSound"),
            .otherwise = driverSound("vortanDriverLoopFinishSound"),
        },
    .finishClose =
        {
            .unitFitted = driverSound("unitZovrunGreatBanishSound"),
            .dark = driverSound("knightBrantelFatalSound"),
            .otherwise = driverSound("vortanDriverFinishSound"),
        },
    .superClose =
        {
            .unitFitted = driverSound("unitZovrunOverGreatBanishSound"),
            .dark = driverSound("knightBrantelOverFatalSound"),
            .otherwise = driverSound("vortanDriverFinishSuperSound"),
        },
    // NOTE: "zovrun" and "brinol" close silently with any unit fitted, their own or the other one.
    .henshinClose =
        {
            .rotorItem = NO_SOUND,
            .unitFitted = driverSound("unitZovrunUnleashSound"),
            .dark = NO_SOUND,
            .otherwise = driverSound("kelvitHenshinEndSound"),
        },
    .labels = {},
};

} // namespace

// Returns the one constant table, which lives for the whole run; its spans view the arrays above,
// which have static storage too.
const DriverTable& vortanDriverTable() {
    return VORTAN;
}
