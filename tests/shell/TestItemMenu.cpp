// The item menu on the real AppRoot: the panel's opening and closing, the picker's tabs and the 50 ms list
// reload, the lists' buttons, and the routing of a pick by `isOtherMenu`.
#include "tests/shell/MenuDesignGroups.h"
#include "tests/shell/MenuFixture.h"

#include "shell/menus/Symbol4_5.h"
#include "shell/menus/menuListArea_6.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

using namespace menutest;

namespace {

// The groups are searched in their order and the first that holds the key wins. A key in no group
// gives "main", so the caller always gets a list that can be opened.
std::string groupOf(const std::string& key)
{
    for (const DesignGroup& group : designGroups()) {
        if (std::find(group.keys.begin(), group.keys.end(), key) != group.keys.end())
            return group.group;
    }
    return "main";
}

// A trace event without its channel number, which depends on what played before.
std::string withoutChannel(const std::string& event)
{
    // For example "play a.mp3 loops=0 ch=7" becomes "play a.mp3 loops=0". An event without a
    // channel comes back whole.
    std::size_t at = event.find(" ch=");
    return at == std::string::npos ? event : event.substr(0, at);
}

// The menu fixture is declared before the reference to its app, and members are initialised in
// that order, so the reference is bound to an app that exists.
struct ItemMenuTest : ::testing::Test {
    MenuFixture menu;
    AppRoot& app = *menu.app;

    // The tabs live inside the picker, so the panel must be open when this is called; the result
    // is read straight from the path lookup.
    kb::Clip& tab(const std::string& name) { return *app.childByPath("areaMenuList/areaBuckle/" + name); }
    Symbol4_5& picker()
    {
        // The picker is looked up anew at each call, because each opening of the panel creates
        // another one.
        return kb::operationsOf<Symbol4_5>(*app.childByPath("areaMenuList/areaBuckle"), "picker");
    }
    /// The lit tabs of the picker on screen, by instance name.
    std::vector<std::string> litTabs()
    {
        // All the tabs are read, so comparing the result with a list of one name also proves that
        // the others are dark. The names come in the order of the design groups.
        std::vector<std::string> lit;
        for (const DesignGroup& group : designGroups()) {
            if (tab(group.tab).currentLabel() == "active")
                lit.push_back(group.tab);
        }
        return lit;
    }
    /// The events from `from` on, channel numbers dropped.
    std::vector<std::string> eventsSince(std::size_t from)
    {
        // `from` is the number of events noted before the step under test. With 5 noted and 7 now,
        // the result is the last two.
        std::vector<std::string> all = menu.events();
        std::vector<std::string> since;
        for (std::size_t index = from; index < all.size(); ++index)
            since.push_back(withoutChannel(all[index]));
        return since;
    }
    void expectClosed()
    {
        // A closed panel shows in three ways: it stands on "none", its token is empty and its
        // picker is gone. The token matters most for what follows, as one left over would send the
        // next pick to the wrong area.
        EXPECT_EQ(menu.itemMenu().currentLabel(), "none");
        EXPECT_EQ(menu.itemMenu().isOtherMenu(), "");
        EXPECT_EQ(app.child("areaMenuList")->findChild("areaBuckle"), nullptr) << "the picker goes with the panel";
    }
};

} // namespace

TEST_F(ItemMenuTest, OpeningLightsTheRememberedTabAndShowsItsList50MsAfterTheSetUp)
{
    struct Row {
        const char* remembered;
        const char* litTab;
        const char* list;
        const char* why;
    };
    const Row rows[] = {
        {"legend2", "menuSelectLegend2", "menuListArea_legend2", "the group chosen last"},
        {"drossa", "menuSelectDrossa", "menuListArea_drossa", "the last tab"},
        {"main", "menuSelectMain", "menuListArea_main", "the start value"},
        {"bogus", "menuSelectMain", "menuListArea_main", "an unknown group shows main"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // The group is set before the panel opens, because the new picker reads it during its
        // set-up.
        app.pilgoMember.selectMenu = row.remembered;
        app.child("areaMenuList")->gotoAndStop("active");
        menu.fixture.runtime.runFrames(1); // the new picker's set-up
        // The delay counts from the set-up frame and not from the move to "active", so the time is
        // taken after that frame has run.
        std::int64_t setUpAt = menu.fixture.now();
        EXPECT_EQ(litTabs(), std::vector<std::string>{row.litTab});
        EXPECT_EQ(menu.shownListClass(), "menuListEmpty") << "the empty list binds no key until the reload";

        // The two runs bracket the delay: at 49 ms the empty list is still there, at 50 ms the
        // group's list has come.
        menu.fixture.runLoopUntil(setUpAt + menuListArea_6::RELOAD_DELAY_MS - 1);
        EXPECT_EQ(menu.shownListClass(), "menuListEmpty");
        menu.fixture.runLoopUntil(setUpAt + menuListArea_6::RELOAD_DELAY_MS);
        EXPECT_EQ(menu.shownListClass(), row.list);
        // For "bogus" the main list is on screen while the memory still reads "bogus". The
        // fallback is chosen for showing only.
        EXPECT_EQ(app.pilgoMember.selectMenu, row.remembered) << "showing main does not change the memory";

        // Closing lets the next row open a new picker. A picker left open would not run its set-up
        // again and would keep the tab of this row.
        menu.itemMenu().closePanel();
        menu.fixture.runtime.runFrames(1);
    }
    EXPECT_EQ(menu.fixture.runtime.droppedErrors, 0);
}

TEST_F(ItemMenuTest, ATabTouchLightsItAloneRemembersItsGroupAndReloadsItsList)
{
    menu.openItemMenu();
    for (const DesignGroup& group : designGroups()) {
        SCOPED_TRACE(group.group);
        // This is read in each round, since the list on screen is the one that the previous tab
        // brought.
        std::string before = menu.shownListClass();
        menu.fixture.tapOn(tab(group.tab));
        EXPECT_EQ(litTabs(), std::vector<std::string>{group.tab});
        EXPECT_EQ(app.pilgoMember.selectMenu, group.group);
        EXPECT_EQ(menu.shownListClass(), before) << "the list comes 50 ms later";
        // Running to the exact end of the delay before the next tab is touched keeps the reloads
        // apart; the test after this one lets two overlap.
        menu.fixture.runLoopUntil(menu.fixture.now() + menuListArea_6::RELOAD_DELAY_MS);
        EXPECT_EQ(menu.shownListClass(), std::string("menuListArea_") + group.group);
    }
    EXPECT_EQ(menu.itemMenu().currentLabel(), "active") << "a tab only changes the list";
    EXPECT_EQ(menu.fixture.runtime.droppedErrors, 0);
}

TEST_F(ItemMenuTest, TwoTabTouchesWithin50MsLeaveTheLastTabsListOnScreen)
{
    menu.openItemMenu();
    // The count is taken after the opening, so the swap that brought the first list is not among
    // the events compared.
    std::size_t from = menu.events().size();
    menu.fixture.tapOn(tab("menuSelectSpecial"));
    // With the first touch at 0 ms its list is due at 50, and the second, at 20 ms, is due at 70.
    // The first reload is still waiting when the second is asked for.
    menu.fixture.runLoopUntil(menu.fixture.now() + 20);
    menu.fixture.tapOn(tab("menuSelectLegend"));
    menu.runFor(200);

    const std::string slot = "swap areaMenuList/areaBuckle/areaMenuItem/menuItem ";
    // The second touch does not cancel the first reload: both swaps happen, in the order of the
    // touches, and the later one stays. The result rests on both having the same delay.
    EXPECT_EQ(eventsSince(from), (std::vector<std::string>{slot + "menuListArea_special", slot + "menuListArea_legend"}));
    EXPECT_EQ(menu.shownListClass(), "menuListArea_legend");
    EXPECT_EQ(litTabs(), std::vector<std::string>{"menuSelectLegend"});
}

TEST_F(ItemMenuTest, AReloadOfAGroupWithoutAListLeavesTheListOnScreen)
{
    menu.openItemMenu();
    // The list itself is kept and not just its class name, so the check below also notices a swap
    // to a new clip of the same class.
    kb::Clip::Ptr shown = menu.shownList();
    auto& slot = kb::operationsOf<menuListArea_6>(*app.childByPath("areaMenuList/areaBuckle/areaMenuItem"), "slot");
    // The slot is called directly, because no tab leads to a group without a list.
    slot.menuReload("nosuchgroup");
    // The call returns before anything is looked up. The failure comes when the delay ends, inside
    // the loop, and is therefore counted as a dropped error and not thrown here.
    menu.runFor(100);
    EXPECT_EQ(menu.shownList(), shown);
    EXPECT_EQ(menu.fixture.runtime.droppedErrors, 1) << "the delayed step ends with the failed lookup";
}

TEST_F(ItemMenuTest, EveryListShowsTheButtonsOfItsGroupInOrderAndEachPicksItsKey)
{
    for (const DesignGroup& group : designGroups()) {
        SCOPED_TRACE(group.group);
        // The remembered group decides which list the next opening shows, so setting it spares a
        // tab touch. The openings in the loop over the keys rely on it too.
        app.pilgoMember.selectMenu = group.group;
        menu.openItemMenu();
        std::vector<std::string> buttons;
        for (const kb::Clip::Ptr& child : menu.shownList()->children())
            buttons.push_back(child->name());
        std::vector<std::string> expected;
        // A button is named after its key with the first letter raised, so "diobu" gives
        // "menuItemDiobu". The key "skaflin" is the exception, with a button of its own name.
        for (const std::string& key : group.keys)
            expected.push_back(key == "skaflin" ? "menuItemCode" : "menuItem" + std::string(1, char(std::toupper(key[0]))) + key.substr(1));
        // The comparison is exact, so an extra button, an absent one or a changed order fails.
        EXPECT_EQ(buttons, expected);
        menu.itemMenu().closePanel();

        for (const std::string& key : group.keys) {
            SCOPED_TRACE(key);
            // Each pick closes the panel, so it has to be opened again for the next key.
            menu.openItemMenu();
            // The log is emptied after the opening and right before the tap, so its first entry is
            // the first call made by the pick.
            menu.log.calls.clear();
            menu.fixture.tapOn(*menu.listButton(key));
            ASSERT_FALSE(menu.log.calls.empty()) << "the button is not bound";
            EXPECT_EQ(menu.log.calls.front().call, "areaHenshinBelt reloadKelvit " + key);
            EXPECT_EQ(app.pilgoMember.itemSelect.name, key) << "every list key is a catalogue key";
            expectClosed();
        }
    }
    EXPECT_EQ(menu.fixture.runtime.droppedErrors, 0);
}

TEST_F(ItemMenuTest, APickIsRoutedByTheTokenOfThePanel)
{
    // Four of the belt rows expect a start sound to be played, and they can match only if those
    // sound files were made. This check fails early and says why.
    ASSERT_FALSE(startSoundRoot().empty()) << "sox and lame make the start sounds";
    struct Row {
        const char* token;
        const char* key;
        std::vector<std::string> events; // Before the panel's close.
        bool selects;                     // findInArray ran and found the key.
    };
    // The expected texts show the routes. No token or an unknown one goes to the belt, which is
    // then told to remove the menu mode. "drawformkelvit" goes to the belt with its token, and the
    // rest go to the weapon.
    const std::string belt = "call areaHenshinBelt ";
    const std::string weapon = "call areaWeapon ";
    const std::string remove = belt + "setMenuMode remove";
    const Row rows[] = {
        {"", "diobu", {belt + "reloadKelvit diobu", remove}, true},
        {"", "fiorio", {"play assets/sound/fiorioStartSound.mp3 loops=0", belt + "reloadKelvit fiorio", remove}, true},
        {"", "zovrun", {"play assets/sound/zovrunStartSound.mp3 loops=0", belt + "reloadKelvit zovrun", remove}, true},
        {"", "brinol", {"play assets/sound/brinolStartSound.mp3 loops=0", belt + "reloadKelvit brinol", remove}, true},
        {"", "goben", {"play assets/sound/gobenStartSound.mp3 loops=0", belt + "reloadKelvit goben", remove}, true},
        {"notatoken", "quefli", {belt + "reloadKelvit quefli", remove}, true},
        {"drawformkelvit", "fiorio", {belt + "reloadKelvit fiorio drawformkelvit"}, false},
        {"triplekelvit1", "goben", {weapon + "reloadKelvit goben triplekelvit1"}, false},
        {"triplekelvit2", "fiorio", {weapon + "reloadKelvit fiorio triplekelvit2"}, false},
        {"triplekelvit3", "diobu", {weapon + "reloadKelvit diobu triplekelvit3"}, false},
        {"vortanphonekelvit", "zovrun", {weapon + "reloadKelvit zovrun"}, false},
        {"holvanekelvit", "fiorio", {weapon + "reloadKelvit fiorio"}, false},
        {"holvanebreakkelvit", "brinol", {weapon + "reloadKelvit brinol"}, false},
        {"corvethkelvit", "goben", {weapon + "reloadKelvit goben"}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("token '") + row.token + "', key " + row.key);
        // An item that no row picks is selected first, so a name that stays "lioqui" proves that
        // the pick left the selection alone. The flags follow, because this call clears them.
        ASSERT_TRUE(app.findInArray("lioqui"));
        app.pilgoMember.isHenshin = true;
        app.pilgoMember.isFinish = true;
        // The panel opens on the group of the row's key, since a button can be tapped only in the
        // list on screen.
        app.pilgoMember.selectMenu = groupOf(row.key);
        menu.openItemMenu(row.token);
        // The wait also covers the list's 50 ms reload, without which there would be no button to
        // tap.
        menu.runFor(300); // the pinned start sounds load meanwhile
        // The events are counted after the wait, so those of the opening and the reload stay out
        // of the exact comparison.
        std::size_t from = menu.events().size();

        menu.fixture.tapOn(*menu.listButton(row.key));

        std::vector<std::string> expected = row.events;
        // The close comes last in every row, after the calls to the belt or the weapon. Closing
        // drops the token, so the route has to be settled by then.
        expected.push_back("goto areaMenuList 1 none");
        EXPECT_EQ(eventsSince(from), expected);
        EXPECT_EQ(*app.pilgoMember.itemSelect.name, row.selects ? row.key : "lioqui");
        EXPECT_EQ(app.pilgoMember.isHenshin, !row.selects) << "cleared by a belt pick only";
        EXPECT_EQ(app.pilgoMember.isFinish, !row.selects);
        if (row.selects) {
            // This is the run as it stood at the moment of the belt's call, not at the end of the
            // pick. It shows that the name was set and the flags cleared before the belt was told.
            RunState atLoad = menu.log.stateAt(std::string("areaHenshinBelt reloadKelvit ") + row.key);
            EXPECT_EQ(*atLoad.itemName, row.key) << "selected before the belt gets it";
            EXPECT_FALSE(atLoad.isHenshin);
            EXPECT_FALSE(atLoad.isFinish);
        }
        expectClosed();
        // Without this a later row could find the entry of an earlier one when it looks up a call
        // by its text.
        menu.log.calls.clear();
    }
    EXPECT_EQ(menu.fixture.runtime.droppedErrors, 0);
}

TEST_F(ItemMenuTest, AKeyOutsideTheCatalogueSelectsNothingAndStillClosesThePanel)
{
    ASSERT_TRUE(app.findInArray("diobu"));
    app.pilgoMember.isHenshin = true;
    menu.openItemMenu();
    std::size_t from = menu.events().size();
    // The picker is called directly, because no list has a button for such a key.
    picker().setItemToBelt("nosuchkey");
    // The close is the only event: neither the belt load nor the removal of its menu mode is sent
    // when the lookup fails.
    EXPECT_EQ(eventsSince(from), std::vector<std::string>{"goto areaMenuList 1 none"});
    EXPECT_EQ(*app.pilgoMember.itemSelect.name, "diobu");
    EXPECT_TRUE(app.pilgoMember.isHenshin);
    expectClosed();
}

TEST_F(ItemMenuTest, TheCloseButtonDropsAWeaponsRequestSoTheNextOpeningRoutesToTheBelt)
{
    menu.openItemMenu("holvanekelvit");
    menu.fixture.tapOn(*app.childByPath("areaMenuList/closeAreaBuckle"));
    expectClosed();

    // An item display opens the panel without a token.
    app.child("areaMenuList")->gotoAndStop("active");
    // The time lets the list replace the empty one, which has no buttons.
    menu.runFor(200);
    menu.fixture.tapOn(*menu.listButton("diobu"));
    // An ordinary belt pick makes two calls, the load and the removal of the menu mode. The size
    // is asserted because the next line reads the first entry.
    ASSERT_EQ(menu.log.calls.size(), 2u);
    EXPECT_EQ(menu.log.calls[0].call, "areaHenshinBelt reloadKelvit diobu");
    expectClosed();
}

TEST_F(ItemMenuTest, EveryOpeningShowsAFreshPickerAndAnyMoveToNoneClearsTheToken)
{
    menu.openItemMenu("corvethkelvit");
    // Holding the old picker keeps it alive, so the new one cannot be given the same address and
    // the comparison below means something.
    kb::Clip::Ptr first = app.childByPath("areaMenuList/areaBuckle");
    kb::Clip::Ptr firstButton = menu.listButton("diobu");
    // A requester closing the panel by moving it drops the token too.
    app.child("areaMenuList")->gotoAndStop("none");
    EXPECT_EQ(menu.itemMenu().isOtherMenu(), "");

    menu.openItemMenu();
    EXPECT_NE(app.childByPath("areaMenuList/areaBuckle"), first);
    EXPECT_FALSE(firstButton->isOnStage()) << "a closed panel's list takes no second pick";
}

TEST_F(ItemMenuTest, APickForTheWeaponEndsSilentlyWhileTheWeaponAreaHasNoHost)
{
    // A plain clip takes the area's place. It can be found by its name but offers none of the
    // operations that a pick would call.
    menu.replaceArea("areaWeapon", std::make_shared<kb::Clip>());
    ASSERT_TRUE(app.findInArray("diobu"));
    // The two tokens cover both forms of the weapon's load, without and with the token passed
    // along.
    for (const char* token : {"holvanekelvit", "triplekelvit2"}) {
        SCOPED_TRACE(token);
        menu.openItemMenu(token);
        menu.fixture.tapOn(*menu.listButton("fiorio"));
        EXPECT_TRUE(menu.log.calls.empty());
        // The pick is not turned over to the belt instead: the item selected before stays, and the
        // panel closes as after a delivered pick.
        EXPECT_EQ(*app.pilgoMember.itemSelect.name, "diobu");
        expectClosed();
    }
    EXPECT_EQ(menu.fixture.runtime.droppedErrors, 0);
}
