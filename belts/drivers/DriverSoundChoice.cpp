// Walking a row of a driver's choice table.
#include "belts/drivers/DriverSoundChoice.h"

#include "belts/drivers/DriverSoundBank.h"

// Turns a choice row into a sound in two stages: chooseSound picks the cell by the conditions,
// then soundOf reads that cell from the bank, from the item's member, or as none.
static PlayableSoundPtr soundOf(const SoundSource& source, const DriverSoundBank& bank,
                                const ItemSelect& item) {
    switch (source.kind) {
    case SoundSourceKind::NotTested:
    case SoundSourceKind::Silence:
        return nullptr;
    case SoundSourceKind::DriverSound:
        return bank[source.id];
    case SoundSourceKind::ItemSound:
        return item.*source.item;
    }
    return nullptr;
}

PlayableSoundPtr chooseSound(const SoundChoice& choice, const SoundConditions& conditions,
                             const DriverSoundBank& bank, const ItemSelect& item) {
    const std::pair<const SoundSource&, bool> columns[] = {
        {choice.fiorio, conditions.isFiorio},
        {choice.rotorItem, conditions.isRotorItem},
        {choice.unitFitted, conditions.isUnitFitted},
        {choice.dark, conditions.isDark},
    };
    for (const auto& [source, holds] : columns) {
        // A silent cell whose condition holds ends the search with no sound; it does not fall
        // through to `otherwise`. With `fiorio` untested, a dark fiorio item still reaches the
        // `dark` cell.
        if (source.kind != SoundSourceKind::NotTested && holds)
            return soundOf(source, bank, item);
    }
    return soundOf(choice.otherwise, bank, item);
}
