// The ulmar driver's form-item holder `kelvit_draw_603`.
#pragma once

#include "belts/holders/ItemHolder.h"

/// The second holder of the ulmar driver, its `summonKelvitButton`: loaded by the driver's `summonKelvitForm`
/// (the form item) and `removeFormKelvit` ("none"); each load stops at "active". Frames: 1 empty, "active" 2,
/// "none" 3.
class kelvit_draw_603 : public ItemHolder {
public:
    static constexpr const char* CLASS_NAME = "kelvit_draw_603";
    static constexpr const char* ACTIVE_LABEL = "active";

    /// Throws kb::ClipError (NoSuchClass, EmptyContainer, NoSuchLabel).
    void lumbretReload(const std::string& key) override;
    /// The item clip shown. Throws kb::ClipError (NoSuchChild, EmptyContainer).
    kb::Clip::Ptr getInfoKelvit() override { return itemShown(); }
};
