// A group list of the item menu: binding its buttons and passing a touched key to the picker.
#include "shell/menus/ItemMenuList.h"

#include "shell/AppRoot.h"
#include "shell/menus/ItemMenuTable.h"
#include "shell/menus/MenuHosts.h"
#include "shell/menus/Symbol16_3.h"
#include "shell/menus/Symbol4_5.h"

ItemMenuList::ItemMenuList(const ItemMenuGroup& group) : m_group(group)
{
    addFrameScript(1, [this] { bindItems(); });
}

void ItemMenuList::bindItems()
{
    stop();
    for (std::string_view key : m_group.keys)
        addItem(std::string(key));
}

void ItemMenuList::addItem(const std::string& key)
{
    child(menuItemButtonName(key))->addTouchHandler(kb::TouchKind::Tap, kb::HandlerKey::named(this, key),
                                                    [this, key](const kb::TouchEvent&) { pickItem(key); });
}

void ItemMenuList::pickItem(const std::string& key)
{
    // The picker is looked up at each touch: every opening of the panel shows a new one.
    kb::Clip::Ptr picker = appRootOf(*this).child(menuhosts::ITEM_MENU)->child(Symbol16_3::PICKER_NAME);
    kb::operationsOf<Symbol4_5>(*picker, "setItemToBelt").setItemToBelt(key);
}
