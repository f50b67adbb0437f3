// The item picker: its set-up at each opening, the tabs and the routing of a pick.
#include "shell/menus/Symbol4_5.h"

#include "shell/AppRoot.h"
#include "shell/BeltHostOperations.h"
#include "shell/menus/ItemMenuTable.h"
#include "shell/menus/MenuHosts.h"
#include "shell/menus/Symbol16_3.h"
#include "shell/WeaponHostOperations.h"
#include "shell/menus/menuListArea_6.h"

#include "sound/PlayableSound.h"
#include "sound/SoundManager.h"

#include <string_view>

namespace {

// One set-up script prepares the picker: it finds the enclosing panel, shows the remembered group,
// arms the tabs and pins the start sounds. Tabs change the lit tab, the stored group and the list
// in the slot. A touch in that list comes back through setItemToBelt, which reads the panel's
// token, sends the key to the matching host and closes the panel. The remembered group lives in
// pilgoMember, because the picker itself does not survive the panel's closing.
constexpr const char* BELT_SECOND_HOLDER_TOKEN = "drawformkelvit";
constexpr const char* BELT_DISPLAY_REMOVE = "remove";

} // namespace

Symbol4_5::Symbol4_5()
{
    addFrameScript(1, [this] { setUp(); });
}

// The locked pointer is released on return, so the result does not keep the panel alive.
// setItemToBelt therefore takes its own lock.
Symbol16_3* Symbol4_5::parentMenu() const { return dynamic_cast<Symbol16_3*>(m_parentMenu.lock().get()); }

void Symbol4_5::setUp()
{
    // Clearing first means that a picker set up outside an item-menu panel has no parent, and
    // setItemToBelt then throws instead of using an old one.
    m_parentMenu.reset();
    if (dynamic_cast<Symbol16_3*>(parent()))
        m_parentMenu = parent()->weak_from_this();
    lightRememberedGroup();
    armTabs();
    pinStartSounds();
    stop();
}

void Symbol4_5::lightRememberedGroup()
{
    const std::string& remembered = appRootOf(*this).pilgoMember.selectMenu;
    // An unknown group shows "main" but stays remembered as it is.
    std::string group = findItemMenuGroup(remembered) ? remembered : DEFAULT_GROUP;
    lightTab(group);
    reloadList(group);
}

void Symbol4_5::armTabs()
{
    for (const ItemMenuGroup& row : itemMenuGroups()) {
        std::string group(row.group);
        std::string tab(row.tab);
        child(tab)->addTouchHandler(kb::TouchKind::Tap, kb::HandlerKey::named(this, tab),
                                    [this, group](const kb::TouchEvent&) { pressTab(group); });
    }
}

void Symbol4_5::pinStartSounds()
{
    // Slot and table row share the index, which playStartSound relies on when it looks up a key.
    for (std::size_t index = 0; index < m_startSounds.size(); ++index)
        m_startSounds[index] = commonSoundNeo(std::string(itemStartSounds()[index].soundId));
}

void Symbol4_5::pressTab(const std::string& group)
{
    lightTab(group);
    // Storing the group lets the next picker, a new object, open on the same tab.
    appRootOf(*this).pilgoMember.selectMenu = group;
    reloadList(group);
}

void Symbol4_5::lightTab(const std::string& group)
{
    // All tabs are unlit before one is lit, so no earlier state has to be known. A group without a
    // row leaves them all unlit.
    for (const ItemMenuGroup& row : itemMenuGroups())
        child(std::string(row.tab))->gotoAndStop(TAB_UNLIT);
    if (const ItemMenuGroup* row = findItemMenuGroup(group))
        child(std::string(row->tab))->gotoAndStop(TAB_LIT);
}

void Symbol4_5::reloadList(const std::string& group)
{
    kb::operationsOf<menuListArea_6>(*child(LIST_SLOT_NAME), "menuReload").menuReload(group);
}

// Tokens are compared whole, so "holvanekelvit" and "holvanebreakkelvit" stay distinct, and
// "triplekelvit4" would fall through to the belt.
Symbol4_5::PickRoute Symbol4_5::routeOf(const std::string& token)
{
    struct Row {
        std::string_view token;
        PickRoute route;
    };
    static constexpr Row ROUTES[] = {
        {"triplekelvit1", PickRoute::WeaponSlot},
        {"triplekelvit2", PickRoute::WeaponSlot},
        {"triplekelvit3", PickRoute::WeaponSlot},
        {BELT_SECOND_HOLDER_TOKEN, PickRoute::BeltSecondHolder},
        {"vortanphonekelvit", PickRoute::Weapon},
        {"holvanekelvit", PickRoute::Weapon},
        {"holvanebreakkelvit", PickRoute::Weapon},
        {"corvethkelvit", PickRoute::Weapon},
    };
    for (const Row& row : ROUTES) {
        if (row.token == token)
            return row.route;
    }
    // Any other token, the empty one included, means the belt.
    return PickRoute::Belt;
}

void Symbol4_5::setItemToBelt(const std::string& key)
{
    // Closing the panel takes this picker off the stage: hold it to the end of the call.
    kb::Clip::Ptr keepAlive = shared_from_this();
    // The lock keeps the panel alive until closePanel has returned, even if a host call changes
    // the stage.
    kb::Clip::Ptr panelClip = m_parentMenu.lock();
    auto* panelOperations = dynamic_cast<Symbol16_3*>(panelClip.get());
    if (!panelOperations)
        throw kb::ClipError::noSuchOperation("setItemToBelt", className());
    Symbol16_3& panel = *panelOperations;
    // isOtherMenu returns a reference to the panel's own string. The copy keeps the token fixed
    // while the hosts run.
    const std::string token = panel.isOtherMenu();
    AppRoot& app = appRootOf(*this);

    // With key "diobu", token "triplekelvit2" gives reloadKelvit("diobu", "triplekelvit2"), so the
    // weapon learns which slot is meant. Token "holvanekelvit" gives reloadKelvit("diobu") alone.
    switch (routeOf(token)) {
    case PickRoute::WeaponSlot:
        menuhosts::forwardToWeaponHost(app, "reloadKelvit", [&](WeaponHostOperations& host) { host.reloadKelvit(key, token); });
        break;
    case PickRoute::BeltSecondHolder:
        menuhosts::beltHostOf(app, "reloadKelvit").reloadKelvit(key, BELT_SECOND_HOLDER_TOKEN);
        break;
    case PickRoute::Weapon:
        menuhosts::forwardToWeaponHost(app, "reloadKelvit", [&](WeaponHostOperations& host) { host.reloadKelvit(key); });
        break;
    case PickRoute::Belt:
        pickForBelt(key);
        break;
    }
    // Weapon host failures are swallowed and still reach this line. A throw from the belt host
    // skips it, and the panel stays open with its token.
    panel.closePanel();
}

void Symbol4_5::pickForBelt(const std::string& key)
{
    AppRoot& app = appRootOf(*this);
    // The check comes before every other step, so a key without a record plays no sound and leaves
    // the flags and the belt alone.
    if (!app.findInArray(key))
        return;
    playStartSound(key);
    // Both flags are reset before the item is loaded, so the belt already sees them false during
    // reloadKelvit.
    app.pilgoMember.isFinish = false;
    app.pilgoMember.isHenshin = false;
    menuhosts::beltHostOf(app, "reloadKelvit").reloadKelvit(key);
    menuhosts::beltHostOf(app, "setMenuMode").setMenuMode(BELT_DISPLAY_REMOVE);
}

void Symbol4_5::playStartSound(const std::string& key)
{
    // "brinol" matches row 2 and plays slot 2. A key without a start call runs through the loop
    // and plays nothing.
    for (std::size_t index = 0; index < m_startSounds.size(); ++index) {
        if (itemStartSounds()[index].key != key)
            continue;
        // Nothing is chained to the call: whether it sounds at once, late or not at all, the pick goes on.
        if (m_startSounds[index])
            m_startSounds[index]->play();
        return;
    }
}
