// The tarko driver's sounds, one charge sound for all four presses and its choice tables.
#include "belts/drivers/TarkoDriverTable.h"

namespace {

using enum DriverSetUpAction;

constexpr std::string_view CHARGE_SOUND = "tarkobeltEmulatorFinishSound";
constexpr std::string_view DESTROY_SOUND = "tarkobeltEmulatorDestroySound";

// In set-up order; both buttons are armed after the two loop sounds. The rows this driver never plays are
// pinned all the same: pinning fetches their files.
constexpr DriverSetUpRow SET_UP[] = {
    {PinSound, "tarkobeltStartSound"},
    {PinSound, "vortanDriverActiveButton1Sound"},
    {PinSound, "vortanDriverActiveButton2Sound"},
    {PinSound, "vortanDriverActiveButton3Sound"},
    {PinSound, "vortanDriverActiveButton4Sound"},
    {PinSound, "vortanDriverActiveNoneSound"},
    {TakeLoop, "vortanDriverLoopFinishSound"},
    {TakeLoop, "knightBrantelLoopFinishSound"},
    {ArmActiveButton, ""},
    {PinSound, "vortanDriverInsertSound"},
    {PinSound, "tarkobeltRotateSound"},
    {PinSound, CHARGE_SOUND},
    {PinSound, "vortanDriverFinishSound"},
    {PinSound, "vortanDriverFinishSuperSound"},
    {TakeLoop, "vortanDriverLoopSound"},
    {TakeLoop, "knightBrantelLoopSound"},
    {PinSound, DESTROY_SOUND},
    {PinSound, "knightBrantelFatalSound"},
    {PinSound, "knightBrantelOverFatalSound"},
};

constexpr DriverTable TARKO = {
    .className = "tarkodriver_base_640",
    .setUp = SET_UP,
    .startSound = "tarkobeltStartSound",
    .insertSound = {},
    .fiorioInsertSound = {},
    .afterEjectSound = {},
    .pressSounds = {CHARGE_SOUND, CHARGE_SOUND, CHARGE_SOUND, CHARGE_SOUND},
    .unitCallSound = {},
    .rotateSound = "tarkobeltRotateSound",
    .rotorItems = {},
    .countedUnits = {},
    .standbyLoop = {},
    .readyLoop = {},
    .chargeLoop =
        {
            .dark = driverSound("knightBrantelLoopFinishSound"),
            .otherwise = driverSound("vortanDriverLoopFinishSound"),
        },
    .finishClose =
        {
            .dark = driverSound("knightBrantelFatalSound"),
            .otherwise = driverSound("vortanDriverFinishSound"),
        },
    .superClose =
        {
            .dark = driverSound("knightBrantelOverFatalSound"),
            .otherwise = driverSound("vortanDriverFinishSuperSound"),
        },
    // The base-button transformation leaves the closing out for dark items.
    .henshinClose =
        {
            .dark = NO_SOUND,
            .otherwise = driverSound(DESTROY_SOUND),
        },
    // Both buttons play their "active" on every tap.
    .labels = {.buttonInserted = "active", .buttonPressed = "active"},
};

constexpr SoundChoice INSERT_CLOSE = {.otherwise = driverSound(DESTROY_SOUND)};

} // namespace

const DriverTable& tarkoDriverTable() {
    return TARKO;
}

const SoundChoice& tarkoInsertClose() {
    return INSERT_CLOSE;
}
