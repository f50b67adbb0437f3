// The driver's item holder `kelvit_71`: the inserted item in its pose inside the driver.
#pragma once

#include "belts/holders/ItemHolder.h"

/// The driver holder, `kelvitItem` of the vortan, quessbrantel and ulmar drivers and of the `welmdriver`
/// panel of the welm and sivrapendrow drivers. Filled by the over-belt holder's hand-over; each load stops at
/// "activeGoben" when the selected item is "goben" on the "welmdriver" or "pendrowdriver" belt, else at
/// "active". Frames: 1 empty, "active" 2, "activeGoben" 3, "none" 4 (the eject).
class kelvit_71 : public ItemHolder {
public:
    static constexpr const char* CLASS_NAME = "kelvit_71";
    static constexpr const char* ACTIVE_LABEL = "active";
    static constexpr const char* GOBEN_LABEL = "activeGoben";

    /// Throws kb::ClipError (NoSuchClass, EmptyContainer, NoSuchLabel, NoSuchOperation without an AppRoot).
    void lumbretReload(const std::string& key) override;
    /// The item's `openKelvit`. Throws kb::ClipError (NoSuchOperation) when the item lacks it.
    void openKelvit() override;
    /// The item's `rotateBoth`. Throws kb::ClipError (NoSuchOperation) when the item lacks it.
    void rotateBoth() override;
};
