// The choice tables of the drivers: which sound a chain step plays, by the item and the fitted unit.
#pragma once

#include "shell/ItemSelect.h"

#include "sound/Forward.h"

#include <string_view>

class DriverSoundBank;

/// Where a chosen sound comes from.
enum class SoundSourceKind {
    NotTested,   ///< The column is not tested for this step: the next column decides.
    Silence,     ///< The step plays no sound.
    DriverSound, ///< A sound of the driver's own table, by id.
    ItemSound,   ///< A resolved sound of `itemSelect`.
};

/// One cell of a choice table.
struct SoundSource {
    SoundSourceKind kind = SoundSourceKind::NotTested;
    std::string_view id;                          ///< DriverSound only.
    PlayableSoundPtr ItemSelect::*item = nullptr; ///< ItemSound only.
};

constexpr SoundSource driverSound(std::string_view id) {
    return {SoundSourceKind::DriverSound, id, nullptr};
}
constexpr SoundSource itemSound(PlayableSoundPtr ItemSelect::*item) {
    return {SoundSourceKind::ItemSound, {}, item};
}
inline constexpr SoundSource NO_SOUND = {SoundSourceKind::Silence, {}, nullptr};

/// The facts a choice is made on, taken from the run state when the step runs.
struct SoundConditions {
    bool isFiorio = false;     ///< The selected item is the two-mode item "fiorio".
    bool isRotorItem = false;  ///< The selected item brings its own rotate sound ("zovrun", "brinol").
    bool isUnitFitted = false; ///< A unit that counts is fitted.
    bool isDark = false;       ///< `kelvitType` of the item is "dark".
};

/// One row of a choice table. The columns are tested in the order written here; the first one that is
/// tested and whose condition holds decides, and `otherwise` decides when none does.
struct SoundChoice {
    SoundSource fiorio = {};
    SoundSource rotorItem = {};
    SoundSource unitFitted = {};
    SoundSource dark = {};
    SoundSource otherwise = {};
};

/// The sound `choice` gives under `conditions`: a sound of `bank` or of `item`, or none for a silent cell
/// (and for an item sound the catalogue does not give).
PlayableSoundPtr chooseSound(const SoundChoice& choice, const SoundConditions& conditions,
                             const DriverSoundBank& bank, const ItemSelect& item);
