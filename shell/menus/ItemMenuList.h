// A group list of the item menu (`menuListArea_<group>`): one placed button per item of the group.
#pragma once

#include "runtime/Clip.h"

#include <string>

struct ItemMenuGroup;

/// The list of one group, one frame, stopped, registered under the group's list class. When it is shown it
/// binds each of its buttons `menuItem<Key>` to its key with addItem, in the group's order; a touch on a
/// button then picks the key through `setItemToBelt` of the picker that the item-menu panel shows at the time
/// of the touch.
class ItemMenuList : public kb::Clip {
public:
    explicit ItemMenuList(const ItemMenuGroup& group);

    const ItemMenuGroup& group() const { return m_group; }

    /// Binds the button of `key` to it. Throws kb::ClipError (NoSuchChild) when the list has no such button.
    void addItem(const std::string& key);

private:
    void bindItems();
    /// Throws kb::ClipError (NoSuchChild) without an open panel's picker, (NoSuchOperation) off an AppRoot.
    void pickItem(const std::string& key);

    const ItemMenuGroup& m_group;
};
