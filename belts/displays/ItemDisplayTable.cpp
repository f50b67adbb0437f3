// The tables of the five item displays.
#include "belts/displays/ItemDisplayTable.h"

#include "belts/BeltParts.h"

namespace {

using enum DisplayPartOwner;

// Holds, as compile-time data, the sounds and the parts to stop for each item display. A part's
// path starts at its owner, so the same instance name `kelvitItem` stands for one clip under the
// belt and another under the driver.
constexpr DisplayPart BELT_HOLDER{Belt, BeltParts::HOLDER};
constexpr DisplayPart DRIVER_HOLDER{Driver, BeltParts::HOLDER};
constexpr DisplayPart WELM_PANEL_HOLDER{Driver, BeltParts::WELM_DRIVER_HOLDER};
constexpr DisplayPart WELM_PANEL_ANIMATION{Driver, "areaWelmDriver/welmdriver/areaAnimation"};

// clang-format off
constexpr std::array<ItemDisplayTable, 5> DISPLAYS = {{
    {"Symbol31_vortan_84", "vortanDriverItemOutSound",   "fiorioOutSound", {BELT_HOLDER, DRIVER_HOLDER}, false},
    {"Symbol31_quess_630", "quessbrantelOutKelvitSound", "",               {BELT_HOLDER, DRIVER_HOLDER}, false},
    {"Symbol31_ulmar_612", "holvaneulmarKelvitOutSound", "fiorioOutSound", {BELT_HOLDER, DRIVER_HOLDER}, false},
    {"Symbol31_welm_622",  "welmbeltOutSound",           "",
     {BELT_HOLDER, WELM_PANEL_HOLDER, WELM_PANEL_ANIMATION}, false},
    {"Symbol31_tarko_649", "tarkobeltOutSound",          "",               {},                           true},
}};
// clang-format on

} // namespace

// Parts a row leaves out have an empty path, which the eject skips; the tarko row leaves out all
// three. The array has static storage, so references to its rows stay valid for the whole run.
const std::array<ItemDisplayTable, 5>& itemDisplayTables() {
    return DISPLAYS;
}
