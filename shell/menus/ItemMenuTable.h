// The item menu as data: its five groups with their tabs, list classes and keys, and the items that sound a
// start call when picked for the belt.
#pragma once

#include "shell/SoundIdList.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

/// One group of the item menu: its tab in the picker, its list class and the keys its list binds, in order.
struct ItemMenuGroup {
    std::string_view group;     ///< "main", "legend", "legend2", "special" or "drossa".
    std::string_view tab;       ///< The tab button of the picker, `menuSelect<Group>`.
    std::string_view listClass; ///< "menuListArea_" + group.
    std::span<const std::string_view> keys;
};

/// The five groups in tab order; together their lists hold every catalogue key once.
const std::array<ItemMenuGroup, 5>& itemMenuGroups();

/// The group named `group`, or nullptr.
const ItemMenuGroup* findItemMenuGroup(std::string_view group);

/// The instance name of a key's list button: "menuItem" and the key with its first letter in upper case
/// ("menuItemDiobu"); the button of "skaflin" is "menuItemCode".
std::string menuItemButtonName(std::string_view key);

/// An item whose pick for the belt plays a start call, and the id of that call.
struct ItemStartSound {
    std::string_view key;
    std::string_view soundId;
};

/// The four start calls, in the order the picker pins them.
const std::array<ItemStartSound, 4>& itemStartSounds();

/// The start calls' ids, for the sound pack: file sounds only.
SoundIdList itemMenuSoundIds();
