// The tables of the six belts.
#include "belts/BeltTable.h"

namespace {

using enum BeltAnswer;

// NOTE: the quessbrantel belt carries no unit display: its driver has no unit slot, so a unit shown there
// could never be taken off again. Its `unitReload` still acts and ends at the missing slot.
constexpr std::array<BeltTable, 6> BELTS = {{
    {"belt_vortan", "vortandriver", "beltMode_55", "kelvit_over_80", "Symbol31_vortan_84", "Symbol72_87", "",
     "vortandriver_base_56", ItemPickKind::OverBeltHolder, Missing, Acts, Acts, Acts, Missing, Missing},
    {"belt_quessbrantel", "quessbrantel", "beltMode_55", "kelvit_over_80", "Symbol31_quess_630", "", "",
     "quessbrantel_base_625", ItemPickKind::OverBeltHolder, Missing, Acts, Acts, Acts, Missing, Missing},
    {"belt_ulmar", "ulmardriver", "beltMode_ulmar_601", "kelvit_over_80", "Symbol31_ulmar_612", "",
     "Symbol31_ulmarform_613", "ulmardriver_base_602", ItemPickKind::OverBeltHolder, Acts, Nothing, Acts, Acts, Missing,
     Missing},
    {"belt_welm", "welmdriver", "beltMode_welm_632", "kelvit_over_welm_621", "Symbol31_welm_622", "", "",
     "welmdriver_base_633", ItemPickKind::OverBeltHolder, Missing, Missing, Missing, Missing, Acts, Acts},
    {"belt_sivrapendrow", "pendrowdriver", "beltMode_sivrapendrow_615", "kelvit_over_welm_621", "Symbol31_welm_622", "",
     "", "sivrapendrowdriver_base_616", ItemPickKind::OverBeltHolder, Missing, Missing, Missing, Missing, Acts, Acts},
    {"belt_tarko", "tarkodriver", "beltMode_55", "", "Symbol31_tarko_649", "", "", "tarkodriver_base_640",
     ItemPickKind::StraightToDriver, Missing, Nothing, Nothing, Missing, Missing, Missing},
}};

} // namespace

const std::array<BeltTable, 6>& beltTables()
{
    return BELTS;
}
