// The quessbrantel driver's sounds, rotate sounds, loops, closings and item rows.
#include "belts/drivers/QuessbrantelDriverTable.h"

#include "belts/drivers/DriverSteps.h"

namespace {

using enum DriverSetUpAction;

// In set-up order; the active button is armed after the five loop sounds and before the insert sound. The
// second to fourth press sounds are the first two press sounds again, pinned once more.
constexpr DriverSetUpRow SET_UP[] = {
    {PinSound, "quessbrantelStartSound"},
    {PinSound, "quessbrantelActiveButton1Sound"},
    {PinSound, "quessbrantelActiveButton1Sound"},
    {PinSound, "quessbrantelActiveButton1Sound"},
    {PinSound, "quessbrantelActiveButton2Sound"},
    // Never played here: pinning it fetches the file for later.
    {PinSound, "vortanDriverActiveNoneSound"},
    {PinSound, "quessbrantelOutHenshinSound"},
    {TakeLoop, "quessbrantelLoopOtherHenshinStartNovoiceSound"},
    {TakeLoop, "quessbrantelLoopFinishSound"},
    {TakeLoop, "quessbrantelLoopFinishSuperSound"},
    {TakeLoop, "quessbrantelLoopActiveSound"},
    {TakeLoop, "quessbrantelLoopZovrunSound"},
    {ArmActiveButton, ""},
    {PinSound, "quessbrantelInsertSound"},
    {PinSound, "quessbrantelKelvitRotateSound"},
    {PinSound, "quessbrantelKelvitRotate2Sound"},
    {PinSound, "quessbrantelFinishSound"},
    {PinSound, "quessbrantelFinishSuperSound"},
    {PinSound, "fiorioInsertSound"},
    {TakeLoop, "quessbrantelLoopSound"},
    {PinSound, "quessbrantelOtherHenshinEndSound"},
    {PinSound, "quessbrantelKelvitLedrenHenshinSound"},
    {PinSound, "quessbrantelKelvitBokrirHenshinSound"},
    {PinSound, "quessbrantelKelvitZediorHenshinSound"},
    {PinSound, "quessbrantelVerdictSound"},
    {PinSound, "quessbrantelKelvitZediorAbilitySound"},
    {PinSound, "quessbrantelKelvitBokrirAbilitySound"},
    {PinSound, "quessbrantelKelvitLedrenAbilitySound"},
    {PinSound, "quessbrantelOtherHenshinStartSound"},
    {PinSound, "zovrunRotateSound"},
    {PinSound, "brinolRotateSound"},
};

// Both rotate sounds of these items are their own.
constexpr RotorItemRow ROTOR_ITEMS[] = {
    {"zovrun", "zovrunRotateSound"},
    {"brinol", "brinolRotateSound"},
};

constexpr SoundSource ITEM_HENSHIN_CALL = itemSound(&ItemSelect::henshinQuessSound);
constexpr SoundSource ITEM_ABILITY = itemSound(&ItemSelect::abilitySound);

// The three dark items with a transformation sound of the driver's own sing it alone; the rotor items start
// on the loop sound played once, with their own transformation sound over it.
constexpr QuessItemRow ITEMS[] = {
    {"zedior", true, false, driverSound("quessbrantelKelvitZediorHenshinSound"), NO_SOUND, NO_SOUND,
     driverSound("quessbrantelKelvitZediorAbilitySound")},
    {"bokrir", true, false, driverSound("quessbrantelKelvitBokrirHenshinSound"), NO_SOUND, NO_SOUND,
     driverSound("quessbrantelKelvitBokrirAbilitySound")},
    {"ledren", true, false, driverSound("quessbrantelKelvitLedrenHenshinSound"), NO_SOUND, NO_SOUND,
     driverSound("quessbrantelKelvitLedrenAbilitySound")},
    {"zovrun", false, true, driverSound("quessbrantelLoopOtherHenshinStartNovoiceSound"), ITEM_HENSHIN_CALL,
     NO_SOUND, ITEM_ABILITY},
    {"brinol", false, true, driverSound("quessbrantelLoopOtherHenshinStartNovoiceSound"), ITEM_HENSHIN_CALL,
     NO_SOUND, ITEM_ABILITY},
    {"", true, false, driverSound("quessbrantelOtherHenshinStartSound"), ITEM_HENSHIN_CALL,
     driverSound("quessbrantelOtherHenshinEndSound"), ITEM_ABILITY},
};

constexpr QuessbrantelDriverTable QUESSBRANTEL = {
    .driver =
        {
            .className = "quessbrantel_base_625",
            .setUp = SET_UP,
            .startSound = "quessbrantelStartSound",
            .insertSound = "quessbrantelInsertSound",
            .fiorioInsertSound = "fiorioInsertSound",
            .afterEjectSound = "quessbrantelOutHenshinSound",
            .pressSounds = {"quessbrantelActiveButton1Sound", "quessbrantelActiveButton1Sound",
                            "quessbrantelActiveButton1Sound", "quessbrantelActiveButton2Sound"},
            .unitCallSound = "",
            .rotateSound = "quessbrantelKelvitRotateSound",
            .rotorItems = ROTOR_ITEMS,
            .countedUnits = {},
            // Dark items too stand by on the driver's own loop.
            .standbyLoop =
                {
                    .fiorio = itemSound(&ItemSelect::loopSound),
                    .otherwise = driverSound("quessbrantelLoopSound"),
                },
            .readyLoop =
                {
                    .rotorItem = driverSound("quessbrantelLoopZovrunSound"),
                    .otherwise = driverSound("quessbrantelLoopActiveSound"),
                },
            .chargeLoop = {.otherwise = driverSound("quessbrantelLoopFinishSound")},
            .finishClose = {.otherwise = driverSound("quessbrantelFinishSound")},
            .superClose = {.otherwise = driverSound("quessbrantelFinishSuperSound")},
            // By item: see `items`.
            .henshinClose = {},
            // The button plays "active" on every press; it is never armed or disarmed.
            .labels = {.buttonInserted = "", .buttonPressed = "active", .buttonAfterEject = ""},
        },
    .rotate2Sound = "quessbrantelKelvitRotate2Sound",
    .verdictSound = "quessbrantelVerdictSound",
    .superChargeLoop = {.otherwise = driverSound("quessbrantelLoopFinishSuperSound")},
    .nameCall = &ItemSelect::nameQuessSound,
    .items = ITEMS,
};

} // namespace

const QuessItemRow& QuessbrantelDriverTable::rowOf(const ItemSelect& item) const {
    for (const QuessItemRow& row : items.first(items.size() - 1)) {
        if (isSelectedItem(item, row.item))
            return row;
    }
    return items.back();
}

const QuessbrantelDriverTable& quessbrantelDriverTable() {
    return QUESSBRANTEL;
}
