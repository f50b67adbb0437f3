// The phone's item holder `kelvit_ofphone_811`.
#pragma once

#include "belts/holders/ItemHolder.h"

/// The holder `kelvitItem` of the phone body. Each load plays from "active" (the item slides into the phone);
/// it has no `getInfoKelvit`. Frames: 1 empty, "active" 2 to 8, where the artwork stops it.
class kelvit_ofphone_811 : public ItemHolder {
public:
    static constexpr const char* CLASS_NAME = "kelvit_ofphone_811";
    static constexpr const char* ACTIVE_LABEL = "active";

    /// Catches nothing. Throws kb::ClipError (NoSuchClass) for a key without an item clip (nothing changes),
    /// (NoSuchChild, EmptyContainer, NoSuchLabel) when the artwork lacks a part.
    void lumbretReload(const std::string& key) override;
};
