// The driver steps that read a driver's table.
#include "belts/drivers/DriverTableSteps.h"

#include "belts/drivers/DriverSoundBank.h"
#include "belts/drivers/DriverSteps.h"

#include "shell/AppRoot.h"

#include <algorithm>
#include <string>

namespace {

/// The two-mode item.
constexpr const char* TWO_MODE_ITEM = "fiorio";

} // namespace

// Joins a driver's table to the run state: the conditions are gathered afresh on every call, and
// single cells and rotate sounds are resolved through the same bank. For "zovrun" on the
// quessbrantel table, `isRotorItem` is true and `isUnitFitted` false, as that table counts no
// units.
SoundConditions soundConditionsOf(const DriverTable& table, const PilgoMember& member) {
    const ItemSelect& item = member.itemSelect;
    bool isRotorItem = std::any_of(table.rotorItems.begin(), table.rotorItems.end(),
                                   [&](const RotorItemRow& row) { return isSelectedItem(item, row.item); });
    return {
        .isFiorio = isSelectedItem(item, TWO_MODE_ITEM),
        .isRotorItem = isRotorItem,
        .isUnitFitted = isUnitFitted(member, table.countedUnits),
        .isDark = isDarkItem(item),
    };
}

PlayableSoundPtr soundOfSource(const SoundSource& source, const DriverSoundBank& bank, const ItemSelect& item) {
    // A choice with only its last column set gives that column whatever the conditions.
    return chooseSound(SoundChoice{.otherwise = source}, SoundConditions{}, bank, item);
}

PlayableSoundPtr rotateSoundOf(const DriverTable& table, const DriverSoundBank& bank, const ItemSelect& item,
                               std::string_view driverRotateId) {
    for (const RotorItemRow& row : table.rotorItems) {
        // The item's own sound wins over whichever `driverRotateId` the caller passes. If the bank
        // has none for it, the result is none, not the driver's sound.
        if (isSelectedItem(item, row.item))
            return bank[row.rotateSound];
    }
    return bank[driverRotateId];
}

void restKelvitAnimation(kb::Clip& driver, const kb::Clip::Ptr& clip, const DriverLabels& labels) {
    // The option is read before the clip is tested, so a root that is no AppRoot throws even when
    // no clip is held.
    if (!appRootOf(driver).gameSetting.animationKelvit || !clip)
        return;
    clip->gotoAndStop(std::string(labels.clipNone));
}
