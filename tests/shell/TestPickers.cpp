// The belt, unit and weapon pickers and the weapon display on the real AppRoot: the belt pick's full reset in
// its order, the unit pick, the weapon pick and removal, the close buttons, and a weapon area without a host.
#include "tests/shell/MenuFixture.h"

#include <gtest/gtest.h>

using namespace menutest;

namespace {

// Taps the pickers' buttons on a real AppRoot and compares the exact list of events that follows.
// mark and eventsSince cut the event list down to what came after a chosen point, so a test takes
// its mark once the set-up it does not want to see is over. Steps that leave no event, such as
// clearing the run's fields, are placed in the order through menu.log.stateAt, which gives the
// run's state at a named call. setUpBusyRun fills the run first, so that a reset has something to
// clear.
struct PickersTest : ::testing::Test {
    MenuFixture menu;
    // Bound to the app inside menu, so menu must stay declared before it: members are initialised
    // in the order of their declaration.
    AppRoot& app = *menu.app;

    /// A run in full swing: an item in the driver, transformed and charged, a unit fitted, another menu group
    /// remembered, an item flip running and a weapon shown.
    void setUpBusyRun()
    {
        // Puts "diobu" into the selected item, the name the belt test reads back at the swaps. The
        // flags below are then set by hand.
        ASSERT_TRUE(app.findInArray("diobu"));
        PilgoMember& member = app.pilgoMember;
        member.itemSelect.indriver = true;
        member.itemSelect.ready = true;
        member.isHenshin = true;
        member.isFinish = true;
        member.unitName = "unit_zovrun";
        member.selectMenu = "legend";
        // A bare clip is enough, since the tests ask only whether a flip is running.
        app.startKelvitFlip(std::make_shared<kb::Clip>(), nullptr, nullptr);
        menu.weaponDisplay().gotoAndStop("remove");
        menu.fixture.runtime.runFrames(1);
        // Asked after a frame has run, so the flip is known to outlast its start; otherwise a
        // later "not flipping" would prove nothing about the reset.
        ASSERT_TRUE(app.flip().isFlipping());
    }
    // The path must exist at the time of the tap, as the result is dereferenced. A picker's button
    // is there only while areaMenuOther stands on its label, so open the picker first.
    void tapPath(const std::string& path) { menu.fixture.tapOn(*app.childByPath(path)); }
    std::size_t mark() const { return menu.events().size(); }
    std::vector<std::string> eventsSince(std::size_t from) const
    {
        std::vector<std::string> all = menu.events();
        // The start is held to the size of the list: a mark of 5 on a list of 3 events gives an
        // empty result instead of an iterator past the end.
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
    }
};

} // namespace

TEST_F(PickersTest, ABeltPickSwapsTheBeltAndItsFormBaseThenResetsTheWholeRunInOrder)
{
    struct Row {
        const char* button;
        const char* beltKey;
        const char* formBase;
        const char* henshinBelt;
    };
    // Belt key, form base and stored value are separate columns because none follows from another.
    // The welm belt, for one, comes with the "normal" base, while the unit of that name below
    // takes the "welm" base.
    const Row rows[] = {
        {"menuItemVortan", "vortan", "normal", "vortandriver"},
        {"menuItemWelm", "welm", "normal", "welmdriver"},
        {"menuItemTarko", "tarko", "normal", "tarkodriver"},
        {"menuItemQuessBrantel", "quessbrantel", "welm", "quessbrantel"}, // the one belt on the welm base
        {"menuItemUlmar", "ulmar", "normal", "ulmardriver"},
        {"menuItemSivrapendrow", "sivrapendrow", "sivra", "pendrowdriver"}, // its value is not its key
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        // Filled again for each row, since the pick before has just emptied the run.
        setUpBusyRun();
        std::size_t from = mark();
        tapPath("buttonSelectBelt/activeButton");
        tapPath(std::string("areaMenuOther/") + row.button);

        const std::string beltReload = std::string("areaHenshinBelt beltReload ") + row.beltKey;
        const std::string formbaseReload = std::string("areaFormbase formbaseReload ") + row.formBase;
        // The whole list must match, so an extra or repeated event fails as well. The clearing of
        // the item, the flags and the flip leaves no line here; the two snapshots below show where
        // it happens.
        EXPECT_EQ(eventsSince(from), (std::vector<std::string>{
                                         "goto areaMenuOther 3 henshinbelt",
                                         "call " + beltReload,
                                         "call " + formbaseReload,
                                         "stopall",
                                         "call areaWeapon weaponReload none",
                                         "goto displaySelectWeapon 1 none",
                                         "call formBody formBodyReload none",
                                         "call formBodyMid formBodyReload none",
                                         "goto areaMenuOther 1 none",
                                     }));

        // stateAt takes the text of the call without the leading "call ". At this second swap the
        // run is still as setUpBusyRun left it.
        RunState atSwap = menu.log.stateAt(formbaseReload);
        EXPECT_EQ(atSwap.selectMenu, "legend") << "the reset follows the swaps";
        EXPECT_EQ(atSwap.itemName, "diobu");
        EXPECT_TRUE(atSwap.flipping);
        // The first area call after the swaps. What is cleared here was cleared between the form
        // base's reload and this call, and the new henshinBelt is already in place.
        RunState atWeapon = menu.log.stateAt("areaWeapon weaponReload none");
        EXPECT_EQ(atWeapon.selectMenu, "main");
        EXPECT_EQ(atWeapon.itemName, std::nullopt);
        EXPECT_FALSE(atWeapon.isHenshin);
        EXPECT_FALSE(atWeapon.isFinish);
        EXPECT_FALSE(atWeapon.flipping);
        EXPECT_EQ(atWeapon.unitName, "") << "the empty name, not unit_normal";
        EXPECT_EQ(atWeapon.henshinBelt, row.henshinBelt);

        const PilgoMember& member = app.pilgoMember;
        EXPECT_FALSE(member.itemSelect.indriver);
        EXPECT_FALSE(member.itemSelect.ready);
        EXPECT_EQ(menu.weaponDisplay().currentLabel(), "none");
        EXPECT_EQ(menu.otherMenu().currentLabel(), "none");
        // The areaWeapon call reads the same for each belt; with the old calls kept, stateAt could
        // answer with the state of an earlier row.
        menu.log.calls.clear();
    }
    // An error in a handler is counted by the runtime and does not reach the test by itself, so
    // its absence has to be checked.
    EXPECT_EQ(menu.fixture.runtime.droppedErrors, 0);
}

TEST_F(PickersTest, AfterABeltPickTheItemMenuOpensOnTheMainGroup)
{
    // A group other than "main", so that "main" at the end can only come from the pick.
    app.pilgoMember.selectMenu = "special";
    app.child("areaMenuOther")->gotoAndStop("henshinbelt");
    tapPath("areaMenuOther/menuItemUlmar");
    menu.openItemMenu();
    EXPECT_EQ(menu.shownListClass(), "menuListArea_main");
    EXPECT_EQ(app.childByPath("areaMenuList/areaBuckle/menuSelectMain")->currentLabel(), "active");
}

TEST_F(PickersTest, AFailingFormBaseEndsTheBeltPickRightAfterTheBeltSwap)
{
    setUpBusyRun();
    // Set after the busy run is built and before the tap, so the failure falls into the pick
    // itself.
    menu.formBase->failing = true;
    app.child("areaMenuOther")->gotoAndStop("henshinbelt");
    std::size_t from = mark();
    tapPath("areaMenuOther/menuItemWelm");
    // The failing call is still logged, and nothing comes after it: no stopall, no weapon call, no
    // closing.
    EXPECT_EQ(eventsSince(from), (std::vector<std::string>{"call areaHenshinBelt beltReload welm",
                                                           "call areaFormbase formbaseReload normal"}));
    // The value from before the pick. The belt clip has been told to reload, but the record is
    // written only after the form base has succeeded.
    EXPECT_EQ(app.pilgoMember.henshinBelt, "vortandriver");
    EXPECT_EQ(app.pilgoMember.selectMenu, "legend");
    EXPECT_TRUE(app.flip().isFlipping());
    // Closing is the last step of a pick, so a pick that ends early leaves the picker open.
    EXPECT_EQ(menu.otherMenu().currentLabel(), "henshinbelt");
    EXPECT_EQ(menu.fixture.runtime.droppedErrors, 1);
}

TEST_F(PickersTest, AUnitPickFitsTheUnitThenStopsAllSoundsAndCloses)
{
    struct Row {
        const char* button;
        const char* formBase;
        const char* unit;
    };
    const Row rows[] = {
        {"menuItemWelm", "welm", "unit_welm"}, // the same button name picks the welm belt on the belt picker
        {"menuItemZovrun", "normal", "unit_zovrun"},
        {"menuItemBrinol", "normal", "unit_brinol"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        // Differs from the three units picked, so the snapshot below can tell the old name from
        // the new one.
        app.pilgoMember.unitName = "unit_normal";
        // The unit display opens the unit picker this way.
        app.child("areaMenuOther")->gotoAndStop("unit");
        std::size_t from = mark();
        tapPath(std::string("areaMenuOther/") + row.button);

        const std::string unitReload = std::string("areaHenshinBelt unitReload ") + row.unit;
        // A unit pick is narrower than a belt pick: it calls neither areaWeapon nor formBodyMid
        // and leaves the weapon display alone. The opening is absent because the mark was taken
        // after it.
        EXPECT_EQ(eventsSince(from), (std::vector<std::string>{
                                         std::string("call areaFormbase formbaseReload ") + row.formBase,
                                         "call formBody formBodyReload none",
                                         "call areaHenshinBelt setMenuUnitMode remove",
                                         "call " + unitReload,
                                         "stopall",
                                         "goto areaMenuOther 1 none",
                                     }));
        EXPECT_EQ(menu.log.stateAt(unitReload).unitName, "unit_normal") << "named after the fitting";
        EXPECT_EQ(app.pilgoMember.unitName, row.unit);
        // Keeps the next row's snapshot from meeting calls of this one.
        menu.log.calls.clear();
    }
    EXPECT_EQ(menu.fixture.runtime.droppedErrors, 0);
}

TEST_F(PickersTest, AWeaponPickShowsTheWeaponWithoutStoppingSoundsAndItsRemovalStopsThem)
{
    struct Row {
        const char* button;
        const char* weaponKey;
    };
    const Row rows[] = {
        {"menuItemVortanPhone", "phone"},     {"menuItemHolvane", "holvane"},
        {"menuItemHolvanebreak", "holvanebreak"}, {"menuItemBuster", "buster"},
        {"menuItemCorvethBlaster", "corveth"}, {"menuItemTriplevortaner", "triplevortaner"},
    };
    // The removal at the end of a row is what makes activeButton tappable for the next row.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        std::size_t from = mark();
        tapPath("displaySelectWeapon/activeButton");
        tapPath(std::string("areaMenuOther/") + row.button);
        // The lists are exact, so the missing "stopall" is part of the check; the removal below
        // has it as its first event.
        EXPECT_EQ(eventsSince(from), (std::vector<std::string>{
                                         "goto areaMenuOther 4 weapon",
                                         std::string("call areaWeapon weaponReload ") + row.weaponKey,
                                         "goto displaySelectWeapon 2 remove",
                                         "goto areaMenuOther 1 none",
                                     }));
        EXPECT_EQ(app.childByPath("displaySelectWeapon")->findChild("activeButton"), nullptr)
            << "while a weapon is shown the display offers only its removal";

        from = mark();
        tapPath("displaySelectWeapon/removeButton");
        EXPECT_EQ(eventsSince(from),
                  (std::vector<std::string>{"stopall", "call areaWeapon weaponReload none", "goto displaySelectWeapon 1 none"}));
    }
    EXPECT_EQ(menu.fixture.runtime.droppedErrors, 0);
}

TEST_F(PickersTest, EachCloseButtonOnlyClosesThePanel)
{
    struct Row {
        const char* label;
        const char* closeButton;
    };
    const Row rows[] = {{"unit", "buttonClose"}, {"henshinbelt", "buttonDriverClose"}, {"weapon", "buttonWeaponClose"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        app.child("areaMenuOther")->gotoAndStop(row.label);
        std::size_t from = mark();
        tapPath(std::string("areaMenuOther/") + row.closeButton);
        EXPECT_EQ(eventsSince(from), std::vector<std::string>{"goto areaMenuOther 1 none"});
    }
    // No area was asked to do anything by the three closings, so belt, unit and weapon stay as
    // they were.
    EXPECT_TRUE(menu.log.calls.empty());
}

TEST_F(PickersTest, CallsToAWeaponAreaWithoutAHostEndSilentlyAndTheStepsAfterThemRun)
{
    // A bare clip takes the place of the weapon area, so there is nothing behind it to answer
    // weaponReload.
    menu.replaceArea("areaWeapon", std::make_shared<kb::Clip>());
    setUpBusyRun();

    std::size_t from = mark();
    app.child("areaMenuOther")->gotoAndStop("weapon");
    tapPath("areaMenuOther/menuItemHolvane");
    tapPath("displaySelectWeapon/removeButton");
    app.child("areaMenuOther")->gotoAndStop("henshinbelt");
    tapPath("areaMenuOther/menuItemTarko");
    // No weaponReload line appears, yet the step that follows each such call does: after the pick
    // the display goes to "remove", after the removal and the belt pick to "none".
    EXPECT_EQ(eventsSince(from), (std::vector<std::string>{
                                     "goto areaMenuOther 4 weapon",
                                     "goto displaySelectWeapon 2 remove",
                                     "goto areaMenuOther 1 none",
                                     "stopall",
                                     "goto displaySelectWeapon 1 none",
                                     "goto areaMenuOther 3 henshinbelt",
                                     "call areaHenshinBelt beltReload tarko",
                                     "call areaFormbase formbaseReload normal",
                                     "stopall",
                                     "goto displaySelectWeapon 1 none",
                                     "call formBody formBodyReload none",
                                     "call formBodyMid formBodyReload none",
                                     "goto areaMenuOther 1 none",
                                 }));
    EXPECT_EQ(app.pilgoMember.henshinBelt, "tarkodriver");
    // This is the difference from the failing form base above, which counts one error and ends the
    // pick.
    EXPECT_EQ(menu.fixture.runtime.droppedErrors, 0);
}
