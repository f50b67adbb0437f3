// The selected item of the run (`itemSelect` inside `pilgoMember`): its flags, names and resolved sounds.
#pragma once

#include "sound/Forward.h"

#include <optional>
#include <string>

/// A plain record; every field starts false or none. `findInArray` fills it from the catalogue and
/// `clearMemberData` empties it (all but `ledbase`, `beltColor` and `finishSound`, which the next
/// `findInArray` overwrites); the drivers set `ready` and `indriver`.
struct ItemSelect {
    bool ready = false;                    ///< The driver's readying step is done.
    bool indriver = false;                 ///< The item sits in the driver: item clips act on a touch only then.
    std::optional<std::string> name;       ///< The item key, as picked (markers included).
    std::optional<std::string> originName; ///< Mode name of a super item.
    std::optional<std::string> ledbase;    ///< Key of the item whose LED clips this item borrows.
    std::optional<std::string> kelvitType; ///< "normal", "legend", "dark" or "super".
    std::optional<std::string> beltColor;  ///< "red", "blue", "green", "violet" or ""; nothing reads it.

    PlayableSoundPtr abilitySound;
    PlayableSoundPtr loopSound; ///< Embedded, from commonSoundLoop.
    PlayableSoundPtr henshinSound;
    PlayableSoundPtr nameSound;
    PlayableSoundPtr henshinQuessSound;
    PlayableSoundPtr nameQuessSound;
    PlayableSoundPtr finishSound; ///< No record names one: always none; nothing plays it.
    PlayableSoundPtr ulmarNameSound;
    PlayableSoundPtr ulmarFinishNameSound;
};
