// The menus' tables against the item menu's and the pickers' design, and the clip library against the tables:
// the lists, tabs and picker buttons that the code binds must be where the art places them.
#include "shell/menus/ItemMenuTable.h"
#include "shell/KORDEX.h"

#include "app/AppClasses.h"
#include "tests/shell/MenuDesignGroups.h"
#include "runtime/AssetLibrary.h"
#include "runtime/ClassRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using menutest::designGroups;

namespace {

// Checks the item menu's tables against the design lists, then the clips in assets/clips against
// the tables and the pickers' button names. The ItemMenuTable tests need no clips. The
// MenuClipsTest tests share one AssetLibrary, loaded once for the suite into a static pointer, and
// look symbols up in it by name, then placements by instance name and frame. A symbol that is not
// found fails the test but does not stop it, so one run can report several mismatches.
struct MenuClipsTest : ::testing::Test {
    static void SetUpTestSuite()
    {
        kb::ClassRegistry registry;
        kb::registerAppClasses(registry);
        auto loaded = kb::AssetLibrary::loadDirectory(std::string(KELVITBELT_SOURCE_DIR) + "/assets/clips", registry.classNames());
        // A failed load returns from here with s_library still null, which symbol() and the
        // tear-down both accept.
        ASSERT_FALSE(loaded.isError()) << loaded.error;
        // The suite owns the library through this raw pointer from here on; TearDownTestSuite
        // deletes it.
        s_library = std::move(loaded.library).release();
    }
    static void TearDownTestSuite()
    {
        delete s_library;
        s_library = nullptr;
    }

    // The reference points into the shared library, so it holds until the suite is torn down.
    const kb::Symbol& symbol(const std::string& name)
    {
        const kb::Symbol* found = s_library ? s_library->find(name) : nullptr;
        if (!found) {
            ADD_FAILURE() << "no symbol " << name;
            // Static, so the reference returned outlives the call. The failure is already
            // recorded, so a caller that goes on with this symbol cannot turn a missing one into a
            // pass.
            static const kb::Symbol none;
            return none;
        }
        return *found;
    }
    /// The placement named `name` that `symbolName` places on `frame`, or nullptr.
    const kb::Placement* placementOn(const std::string& symbolName, const std::string& name, int frame)
    {
        for (const kb::Placement& placement : symbol(symbolName).placements) {
            // Both ends of the range count: a placement from frame 2 to frame 2 is found on frame
            // 2 and on no other.
            if (placement.instanceName == name && placement.firstFrame <= frame && frame <= placement.lastFrame)
                return &placement;
        }
        return nullptr;
    }
    // Labels beyond the ones asked for do not matter, so the art may add some without failing a
    // test.
    bool hasLabels(const std::string& symbolName, std::initializer_list<const char*> labels)
    {
        const kb::Symbol& found = symbol(symbolName);
        return std::all_of(labels.begin(), labels.end(), [&](const char* label) { return found.labels.contains(label); });
    }

    static inline kb::AssetLibrary* s_library = nullptr;
};

} // namespace

TEST(ItemMenuTable, HoldsTheGroupsTabsAndKeysInTheDesignsOrder)
{
    // Stops the test when the sizes differ, because the loop reads both tables with one index.
    ASSERT_EQ(itemMenuGroups().size(), designGroups().size());
    for (std::size_t index = 0; index < designGroups().size(); ++index) {
        const ItemMenuGroup& group = itemMenuGroups()[index];
        SCOPED_TRACE(designGroups()[index].group);
        EXPECT_EQ(group.group, designGroups()[index].group);
        EXPECT_EQ(group.tab, designGroups()[index].tab);
        EXPECT_EQ(group.listClass, std::string("menuListArea_") + designGroups()[index].group);
        // Compared as a vector, so the order of the keys counts as well as their names.
        EXPECT_EQ(std::vector<std::string>(group.keys.begin(), group.keys.end()), designGroups()[index].keys);
    }
}

TEST(ItemMenuTable, TheListsTogetherHoldEveryCatalogueKeyOnce)
{
    // Multisets keep duplicates: a key listed in two groups makes the two sides differ, where a
    // plain set would hide it. The order of groups and records plays no part.
    std::multiset<std::string> listed;
    for (const ItemMenuGroup& group : itemMenuGroups())
        listed.insert(group.keys.begin(), group.keys.end());
    std::multiset<std::string> catalogue;
    for (const KelvitRecord& record : KORDEX())
        catalogue.insert(record.name);
    EXPECT_EQ(listed.size(), KORDEX::RECORD_COUNT);
    EXPECT_EQ(listed, catalogue);
}

TEST(ItemMenuTable, NamesEachButtonAfterItsKeyButOne)
{
    struct Row {
        const char* key;
        const char* button;
    };
    // The usual name is "menuItem" and the key with a capital first letter, so "diobu" gives
    // "menuItemDiobu"; a digit at the end stays, which keeps "legend2" apart from "legend".
    const Row rows[] = {
        {"diobu", "menuItemDiobu"},
        {"legend2", "menuItemLegend2"},
        {"skaflin", "menuItemCode"}, // the one button named after the item's code
        {"legend", "menuItemLegend"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(menuItemButtonName(row.key), row.button) << row.key;
}

TEST(ItemMenuTable, ListsTheFourStartCallsAsFileSounds)
{
    SoundIdList ids = itemMenuSoundIds();
    EXPECT_EQ(ids.fileIds, (std::vector<std::string>{"fiorioStartSound", "zovrunStartSound", "brinolStartSound", "gobenStartSound"}));
    EXPECT_TRUE(ids.loopIds.empty());
}

TEST_F(MenuClipsTest, EachListPlacesOneButtonPerKeyInTheOrderOfItsGroup)
{
    for (const ItemMenuGroup& group : itemMenuGroups()) {
        SCOPED_TRACE(std::string(group.listClass));
        // Takes each placement of the list, whatever its name. A further piece of art in the list,
        // or a button split over two placements, therefore makes the comparison fail.
        std::vector<std::string> placed;
        for (const kb::Placement& placement : symbol(std::string(group.listClass)).placements) {
            placed.push_back(placement.instanceName);
            // A button can be placed under the right name and still refer to a symbol that the
            // library does not hold.
            EXPECT_TRUE(s_library->find(placement.className)) << placement.className;
        }
        std::vector<std::string> expected;
        for (std::string_view key : group.keys)
            expected.push_back(menuItemButtonName(key));
        EXPECT_EQ(placed, expected);
    }
}

TEST_F(MenuClipsTest, ThePanelPlacesThePickerOnlyWhenOpenAndThePickerItsTabsAndListSlot)
{
    EXPECT_TRUE(hasLabels("Symbol16_3", {"none", "active"}));
    int open = symbol("Symbol16_3").labels.at("active");
    EXPECT_TRUE(placementOn("Symbol16_3", "areaBuckle", open));
    EXPECT_TRUE(placementOn("Symbol16_3", "closeAreaBuckle", open));
    // The same lookup on the closed label must fail, or the picker would be there while the panel
    // is closed.
    EXPECT_FALSE(placementOn("Symbol16_3", "areaBuckle", symbol("Symbol16_3").labels.at("none")));

    for (const ItemMenuGroup& group : itemMenuGroups()) {
        const kb::Placement* tab = placementOn("Symbol4_5", std::string(group.tab), 1);
        // tab is dereferenced next, so a missing tab ends the test and leaves the groups after it
        // unchecked.
        ASSERT_TRUE(tab) << group.tab;
        EXPECT_TRUE(hasLabels(tab->className, {"none", "active"})) << tab->className;
    }
    // Follows the way down to the list: the slot areaMenuItem is a menuListArea_6, whose menuItem
    // is the container that holds the list itself.
    const kb::Placement* slot = placementOn("Symbol4_5", "areaMenuItem", 1);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->className, "menuListArea_6");
    const kb::Placement* container = placementOn("menuListArea_6", "menuItem", 1);
    ASSERT_TRUE(container);
    EXPECT_EQ(symbol(container->className).placements.size(), 1u) << "one list at index 0 from the start";
}

TEST_F(MenuClipsTest, TheOtherMenuPanelPlacesEachPickersButtonsOnItsOwnLabelOnly)
{
    struct Row {
        // A std::string, so that the trace message can be joined with +.
        std::string button;
        const char* label;
    };
    // The buttons as the pickers' design names them; `menuItemWelm` is on two labels.
    const std::vector<Row> rows = {
        {"menuItemWelm", "unit"}, {"menuItemZovrun", "unit"}, {"menuItemBrinol", "unit"}, {"buttonClose", "unit"},
        {"menuItemVortan", "henshinbelt"}, {"menuItemWelm", "henshinbelt"}, {"menuItemTarko", "henshinbelt"},
        {"menuItemQuessBrantel", "henshinbelt"}, {"menuItemUlmar", "henshinbelt"},
        {"menuItemSivrapendrow", "henshinbelt"}, {"buttonDriverClose", "henshinbelt"},
        {"menuItemVortanPhone", "weapon"}, {"menuItemHolvane", "weapon"}, {"menuItemHolvanebreak", "weapon"},
        {"menuItemBuster", "weapon"}, {"menuItemCorvethBlaster", "weapon"}, {"menuItemTriplevortaner", "weapon"},
        {"buttonWeaponClose", "weapon"},
    };
    // Must hold before the loop, which looks up the frame of these labels for each row.
    ASSERT_TRUE(hasLabels("Symbol34_21", {"none", "unit", "henshinbelt", "weapon"}));
    const auto& labels = symbol("Symbol34_21").labels;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button + " on " + row.label);
        const int frame = labels.at(row.label);
        const kb::Placement* placed = placementOn("Symbol34_21", row.button, frame);
        ASSERT_TRUE(placed);
        // One instance per label: a button spanning two labels would keep the handler armed on the first.
        EXPECT_EQ(placed->firstFrame, frame);
        EXPECT_EQ(placed->lastFrame, frame);
        EXPECT_FALSE(placementOn("Symbol34_21", row.button, labels.at("none")));
    }

    EXPECT_TRUE(hasLabels("Symbol31_thousandwp_90", {"none", "remove"}));
    // The two buttons take turns by frame: activeButton is there on frame 1 and gone on frame 2,
    // where removeButton is placed. The frames are plain numbers here, so they must follow if the
    // art moves them.
    EXPECT_TRUE(placementOn("Symbol31_thousandwp_90", "activeButton", 1));
    EXPECT_FALSE(placementOn("Symbol31_thousandwp_90", "activeButton", 2));
    EXPECT_TRUE(placementOn("Symbol31_thousandwp_90", "removeButton", 2));
    EXPECT_TRUE(placementOn("Symbol70_93", "activeButton", 1));
}
