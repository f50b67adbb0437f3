// The ulmar driver's sounds, arming points and step sounds.
#include "belts/drivers/UlmarDriverTable.h"

namespace {

using enum DriverSetUpAction;

// In set-up order. The vortan ids among them are taken and never played (taking them fetches the files).
constexpr DriverSetUpRow SET_UP[] = {
    {PinSound, "holvaneulmarStartSound"},
    {PinSound, "vortanDriverActiveButton1Sound"},
    {PinSound, "vortanDriverActiveButton2Sound"},
    {PinSound, "vortanDriverActiveButton3Sound"},
    {PinSound, "vortanDriverActiveButton4Sound"},
    {PinSound, "vortanDriverActiveNoneSound"},
    {PinSound, "vortanDriverInsertSound"},
    {PinSound, "holvaneulmarKelvitRotateSound"},
    {PinSound, "vortanDriverFinishSound"},
    {PinSound, "holvaneulmarFinishOtherKelvitSound"},
    {PinSound, "holvaneulmarInsertSound"},
    {PinSound, "holvaneulmarAttackSound"},
    {PinSound, "holvaneulmarAttackDualSound"},
    {PinSound, "holvaneulmarButtonActiveSound"},
    {PinSound, "holvaneulmarFinishVrasikShootSound"},
    {PinSound, "holvaneulmarFinishVrasikEdgeSound"},
    {PinSound, "holvaneulmarFinishDoubleEdgeOtherKelvitSound"},
    {PinSound, "holvaneulmarShootTheendSound"},
    {TakeLoop, "vortanDriverLoopFinishSound"},
    {TakeLoop, "knightBrantelLoopFinishSound"},
    {TakeLoop, "holvaneulmarLoopFinishOtherSound"},
    {ArmActiveButton, ""}, // UlmarSetUpStep::ArmAttackButton
    {PinSound, "holvaneulmarModeSeparateSound"},
    {PinSound, "holvaneulmarHenshinSound"},
    {PinSound, "holvaneulmarModeMergeSound"},
    {PinSound, "holvaneulmarHenshinLegendASound"},
    {PinSound, "holvaneulmarHenshinLegendBSound"},
    {ArmActiveButton, ""}, // UlmarSetUpStep::ArmBladeButton
    {PinSound, "fiorioInsertSound"},
    {TakeLoop, "holvaneulmarLoopBeforeASound"},
    {TakeLoop, "holvaneulmarLoopBeforeSound"},
    {TakeLoop, "holvaneulmarLoopLegendASound"},
    {PinSound, "kelvitHenshinEndSound"},
    {TakeLoop, "holvaneulmarLoopFinishSound"},
    {TakeLoop, "holvaneulmarLoopSound"},
    {TakeLoop, "holvaneulmarLoopReadySound"},
    {TakeLoop, "holvaneulmarLoopFinishNormalSound"},
    {TakeLoop, "holvaneulmarLoopLegendBSound"},
    {ArmActiveButton, ""}, // UlmarSetUpStep::SilenceFormItemSlot
    {PinSound, "holvaneulmarKelvitOutSound"},
    {ArmActiveButton, ""}, // UlmarSetUpStep::ArmFormItemButton
};

// The arming rows of SET_UP all look alike, so position alone ties them to these steps: the first
// ArmActiveButton row takes the first entry, and so on. For example, the second arming row, right
// after "holvaneulmarHenshinLegendBSound", is ArmBladeButton. An arming row that is added, removed
// or moved in SET_UP needs the same change at the same place here, or every step after it lands on
// the wrong row. The notes beside those rows are only comments and bind nothing.
constexpr UlmarSetUpStep ARM_STEPS[] = {
    UlmarSetUpStep::ArmAttackButton,
    UlmarSetUpStep::ArmBladeButton,
    UlmarSetUpStep::SilenceFormItemSlot,
    UlmarSetUpStep::ArmFormItemButton,
};

// Each pair in the kind sounds is {once, loop}. For a plain item, soundsOf() gives plainSounds,
// whose afterReadyRotate is {"", "holvaneulmarLoopFinishOtherSound"}: nothing plays once and the
// loop starts directly. A TakeLoop row in SET_UP does not mean that a sound only loops:
// "holvaneulmarLoopBeforeASound" is taken that way but stands in a once place. Blade sounds are
// read with by(): for the attack, by(true) gives "holvaneulmarAttackDualSound" and by(false)
// "holvaneulmarAttackSound". The normal finisher names one id twice, so the blade's position makes
// no difference there. A sound id changed here must also have its row in SET_UP.
constexpr UlmarDriverTable ULMAR = {
    .driver =
        {
            .className = "ulmardriver_base_602",
            .setUp = SET_UP,
            .startSound = "holvaneulmarStartSound",
            .insertSound = "holvaneulmarInsertSound",
            .fiorioInsertSound = "fiorioInsertSound",
            // No active button with presses, no unit and no choice tables: the steps' sounds are below.
            .afterEjectSound = "",
            .pressSounds = {},
            .unitCallSound = "",
            .rotateSound = "holvaneulmarKelvitRotateSound",
            .rotorItems = {},
            .countedUnits = {},
            .standbyLoop = {},
            .readyLoop = {},
            .chargeLoop = {},
            .finishClose = {},
            .superClose = {},
            .henshinClose = {},
            .labels = {},
        },
    .armSteps = ARM_STEPS,
    .twoModeItem = "fiorio",
    .shotItem = "vrasik",
    .legendType = "legend",
    .shotItemSounds =
        {
            .afterInsertName = {"holvaneulmarLoopBeforeASound", "holvaneulmarLoopBeforeSound"},
            .afterReadyRotate = {"holvaneulmarLoopReadySound", "holvaneulmarLoopSound"},
        },
    .legendSounds =
        {
            .afterInsertName = {"", "holvaneulmarLoopLegendASound"},
            .afterReadyRotate = {"", "holvaneulmarLoopLegendBSound"},
        },
    // A plain item falls silent after its name call; its ready tap also charges it.
    .plainSounds =
        {
            .afterInsertName = {"", ""},
            .afterReadyRotate = {"", "holvaneulmarLoopFinishOtherSound"},
        },
    .superChargeLoop = "holvaneulmarLoopFinishSound",
    .normalChargeLoop = "holvaneulmarLoopFinishNormalSound",
    .splitSound = "holvaneulmarModeSeparateSound",
    .henshinSound = "holvaneulmarHenshinSound",
    .legendHenshinSound = "holvaneulmarHenshinLegendASound",
    .legendHenshinEndSound = "holvaneulmarHenshinLegendBSound",
    .mergeSound = "holvaneulmarModeMergeSound",
    .attackSound = {.merged = "holvaneulmarAttackDualSound", .split = "holvaneulmarAttackSound"},
    .finisherStartSound = "holvaneulmarButtonActiveSound",
    .normalFinisherSound = {.merged = "holvaneulmarFinishOtherKelvitSound",
                            .split = "holvaneulmarFinishOtherKelvitSound"},
    .superFinisherShotItemSound = {.merged = "holvaneulmarFinishVrasikShootSound",
                                   .split = "holvaneulmarFinishVrasikEdgeSound"},
    .superFinisherOtherSound = {.merged = "holvaneulmarShootTheendSound",
                                .split = "holvaneulmarFinishDoubleEdgeOtherKelvitSound"},
    .formItemShotSound = "holvaneulmarFinishVrasikShootSound",
    .formItemOutSound = "holvaneulmarKelvitOutSound",
    .formItemMenuToken = "drawformkelvit",
};

} // namespace

// The table is a compile-time constant with static storage, so the reference stays valid for the
// whole run and can be used even while other static objects are being initialised. ULMAR sits in
// the unnamed namespace, which makes this function the way in for other files; they share the one
// object and cannot change it. The spans inside point at SET_UP and ARM_STEPS, which live just as
// long.
const UlmarDriverTable& ulmarDriverTable() {
    return ULMAR;
}
