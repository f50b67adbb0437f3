// The weapons' item holder `kelvit_weapon_776`.
#pragma once

#include "belts/holders/ItemHolder.h"

/// The holder `kelvitItem` of the four bodies with a remove button and the three slots of the three-slot
/// weapon. Each load stops at "active"; the body's `clearData` sends it to "none", where the item clip stays
/// its child but the holder shows its empty state. Frames: 1 empty, "active" 2, "none" 3.
class kelvit_weapon_776 : public ItemHolder {
public:
    static constexpr const char* CLASS_NAME = "kelvit_weapon_776";
    static constexpr const char* ACTIVE_LABEL = "active";

    /// Catches nothing. Throws kb::ClipError (NoSuchClass) for a key without an item clip (nothing changes),
    /// (NoSuchChild, EmptyContainer, NoSuchLabel) when the artwork lacks a part.
    void lumbretReload(const std::string& key) override;
    /// The item clip shown. Throws kb::ClipError (NoSuchChild, EmptyContainer).
    kb::Clip::Ptr getInfoKelvit() override { return itemShown(); }
};
