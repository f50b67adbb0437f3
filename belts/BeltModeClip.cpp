// The mode clip's stop frames and the table of the four mode clips.
#include "belts/BeltModeClip.h"

#include "belts/BeltOperations.h"
#include "belts/BeltParts.h"

namespace {

// Lists the stop frames by mode clip class and puts the same script on each of them, which halts
// the clip and wakes the driver.
constexpr std::array<BeltModeTable, 4> MODES = {{
    {"beltMode_55", {1, 7, 13}},
    {"beltMode_welm_632", {1, 4, 7}},
    {"beltMode_ulmar_601", {1, 0, 0}},
    {"beltMode_sivrapendrow_615", {1, 0, 0}},
}};

} // namespace

const std::array<BeltModeTable, 4>& beltModeTables()
{
    return MODES;
}

BeltModeClip::BeltModeClip(const BeltModeTable& table)
{
    // {1, 7, 13} gives three scripts and {1, 0, 0} just one, as zeros are skipped.
    for (int frame : table.stopFrames) {
        if (frame > 0)
            addFrameScript(frame, [this] { stopAndStartDriver(); });
    }
}

void BeltModeClip::stopAndStartDriver()
{
    // Stopping comes first, so the clip has been told to halt even when finding or calling the
    // driver throws.
    stop();
    kb::Clip::Ptr driver = child(BeltParts::DRIVER);
    kb::operationsOf<DriverClip>(*driver, "playStartVortanDriver").playStartVortanDriver();
}
