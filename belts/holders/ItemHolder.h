// The common part of every item holder: the container `lumbret` and the swap of the item clip shown there.
#pragma once

#include "belts/holders/ItemHolderOperations.h"

#include "runtime/Clip.h"

#include <string>

/// `ItemHolder`: a slot that shows one item clip, the class named by the item key, as child 0 of its placed
/// container `lumbret` (named "tamblet"). Stops on its first frame when first shown. At its label "none" the
/// artwork hides the container, which keeps its last item clip until the next load.
class ItemHolder : public kb::Clip, public ItemHolderOperations {
public:
    static constexpr const char* NONE_LABEL = "none";

    ItemHolder();

protected:
    /// The placed container. Throws kb::ClipError (NoSuchChild).
    kb::Clip::Ptr lumbret() const;
    /// The item clip shown. Throws kb::ClipError (NoSuchChild, EmptyContainer).
    kb::Clip::Ptr itemShown() const;
    /// Swaps in the item clip of class `key`. Throws kb::ClipError (NoSuchClass, EmptyContainer,
    /// NoSuchChild); the old clip then stays.
    void showItem(const std::string& key);
};
