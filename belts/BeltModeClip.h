// The belt mode clips `beltMode_<...>`: the driver's holder, whose stop frames wake the driver.
#pragma once

#include "runtime/Clip.h"

#include <array>
#include <string_view>

/// The stop frames of one mode clip class; each calls the driver's `playStartVortanDriver`.
struct BeltModeTable {
    static constexpr std::size_t MAX_STOPS = 3;

    std::string_view className;
    std::array<int, MAX_STOPS> stopFrames; ///< Frames from 1; 0 ends the list.
};

/// `BeltModeClip`. Holds the belt's driver as its child `henshinBelt` (made by the belt, see BeltAdapter), so
/// the driver is one instance through every segment. At each stop frame it stops and calls
/// `playStartVortanDriver` of `henshinBelt` (a driver without it ends that frame's script). `beltMode_55` has
/// the segments "normal" (to frame 7) and "cross" (to frame 13) that the belt-mode switch plays.
class BeltModeClip : public kb::Clip {
public:
    explicit BeltModeClip(const BeltModeTable& table);

private:
    void stopAndStartDriver();
};

/// The four mode clip classes: `beltMode_55`, `beltMode_welm_632`, `beltMode_ulmar_601`,
/// `beltMode_sivrapendrow_615`.
const std::array<BeltModeTable, 4>& beltModeTables();
