// The LED naming scheme: the LED key of an item, the stage names, the list of every name a driver can build
// for the catalogue, and the app's LED art holding a clip for each of them on both panels.
#include "tests/belts/SlotRuntime.h"

#include "belts/slots/CountedLedClip.h"
#include "belts/slots/LedName.h"
#include "belts/slots/LedSlot.h"

#include "shell/ItemSelect.h"
#include "shell/KORDEX.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace kb;
using namespace slottest;

namespace {

// Builds a selection with just the two fields that decide the LED key; the others keep their
// defaults.
ItemSelect item(std::optional<std::string> name, std::optional<std::string> ledbase)
{
    ItemSelect selected;
    selected.name = std::move(name);
    selected.ledbase = std::move(ledbase);
    return selected;
}

} // namespace

// A non-empty ledbase wins even without a name, and with neither the key is empty, not an error.
TEST(LedName, TheLedKeyIsTheBorrowedKeyWhenTheItemHasOneElseItsOwn)
{
    struct Row {
        ItemSelect selected;
        const char* ledKey;
        const char* why;
    };
    const Row rows[] = {
        {item("stesend", "quefli"), "quefli", "a legend item borrows another item's LED clips"},
        {item("diobu", std::nullopt), "diobu", "no ledbase: the item's own key"},
        {item("diobu", ""), "diobu", "an empty ledbase counts as none"},
        {item("CRYdiobu", std::nullopt), "CRYdiobu", "the key as picked, markers included"},
        {item(std::nullopt, std::nullopt), "", "no item selected"},
        {item(std::nullopt, "quefli"), "quefli", "a ledbase left behind after the item was forgotten"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(ledKeyOf(row.selected), row.ledKey);
    }
    // The borrowed key reaches the finished clip name: press 1 gives the stage prefix "active1",
    // then an underscore and "quefli", not "stesend".
    EXPECT_EQ(ledNameOf(chargeLedStage(1), item("stesend", "quefli")), "active1_quefli");
}

TEST(LedName, EachStageNamesItsClipsWithItsPrefix)
{
    const std::pair<LedStage, const char*> rows[] = {
        {LedStage::LoopBefore, "loop_before_diobu"}, {LedStage::Loop, "loop_diobu"},
        {LedStage::Active1, "active1_diobu"},        {LedStage::Active2, "active2_diobu"},
        {LedStage::Active3, "active3_diobu"},        {LedStage::Active4, "active4_diobu"},
        {LedStage::LoopFinish, "loopfinish_diobu"},  {LedStage::Henshin, "henshin_diobu"},
        {LedStage::HenshinEnd, "henshinend_diobu"},  {LedStage::FinishSuper, "finishsuper_diobu"},
        {LedStage::Finish, "finish_diobu"},          {LedStage::Ability, "ability_diobu"},
    };
    // Ties the table to the stage list, so a stage added there without a row here fails.
    ASSERT_EQ(std::size(rows), LED_STAGES.size());
    for (const auto& [stage, expected] : rows)
        EXPECT_EQ(ledNameOf(stage, "diobu"), expected);
    // Charge presses count from 1 to 4 and map to the four active stages, so press 3 gives
    // "active3_diobu".
    for (int press = 1; press <= 4; ++press)
        EXPECT_EQ(ledNameOf(chargeLedStage(press), "diobu"), "active" + std::to_string(press) + "_diobu");
}

// Works out the distinct LED keys on its own and uses them to check the size, uniqueness and
// spelling of the generated list.
TEST(LedName, TheCatalogueNamesCoverEveryLedKeyOnceAndNoBorrowingItem)
{
    const KORDEX catalogue;
    // A set, because a borrowing item has the same LED key as the item it borrows from and must
    // not be counted twice.
    std::set<std::string> ledKeys;
    for (const KelvitRecord& record : catalogue)
        ledKeys.insert(ledKeyOf(record));

    const std::vector<CatalogueLedName> names = catalogueLedNames(catalogue);
    // Each key appears with all twelve stages, and the fixed names are added once. Two keys would
    // give 2 * 12 = 24 names plus the fixed ones.
    EXPECT_EQ(names.size(), ledKeys.size() * LED_STAGES.size() + LED_FIXED_NAMES.size());
    std::set<std::string> unique;
    for (const CatalogueLedName& led : names) {
        // insert reports false in second for a name already present, which would also mean the
        // right total above was reached with a wrong list.
        EXPECT_TRUE(unique.insert(led.name).second) << led.name << " listed twice";
        // Fixed names belong to no stage and have no key to build from, so only names with a stage
        // are rebuilt and compared.
        if (led.stage) {
            EXPECT_EQ(led.name, ledNameOf(*led.stage, led.ledKey));
        }
    }
    for (const char* fixed : LED_FIXED_NAMES)
        EXPECT_TRUE(unique.contains(fixed)) << fixed;
    EXPECT_TRUE(unique.contains("active1_quefli"));
    EXPECT_FALSE(unique.contains("active1_stesend")) << "stesend shows quefli's LED clips";
    EXPECT_TRUE(unique.contains("ability_tidrath"));
    // Every counted clip is one a driver can ask for.
    for (const CountedLedRun& run : CountedLedClip::runs()) {
        const std::string className = run.className;
        // Cuts the panel prefix at the first underscore only: "led_ability_tidrath" becomes
        // "ability_tidrath", with its second underscore kept. Names on both panels are thus
        // compared without their prefix.
        const std::string name = className.substr(className.find('_') + 1);
        EXPECT_TRUE(unique.contains(name)) << run.className;
    }
}

// The app's LED art against the naming scheme: for every name a driver can build for a catalogue item, each
// panel shows a clip of its own, and a name outside the scheme shows the panel's empty clip.
TEST(LedName, TheLedArtHasAClipForEveryCatalogueNameOnBothPanels)
{
    // Both panels stay placed for the whole run and take one request after another, so each clip
    // replaces the one before it.
    SlotRuntime slots;
    Clip::Ptr strip = slots.place("vortandriverled_64", "areaLed");
    Clip::Ptr belt = slots.place("vortandriverbeltled_57", "areaLedBelt");
    const KORDEX catalogue;
    int checked = 0;
    for (const CatalogueLedName& led : catalogueLedNames(catalogue)) {
        // Each panel is paired with its own prefix, since the same request shows a different clip
        // class on each.
        for (const auto& [slot, prefix] : {std::pair{strip, LED_PANEL_PREFIX}, std::pair{belt, LED_BELT_PANEL_PREFIX}}) {
            operationsOf<LedSlotOperations>(*slot, "ledAnimationReload").ledAnimationReload(led.name);
            EXPECT_EQ(shownClass(*slot, LedSlot::CONTAINER_NAME), prefix + led.name);
            ++checked;
        }
    }
    // Keeps the loop from passing on an empty or cut-down catalogue. Each name counts twice, once
    // per panel, so this asks for more than 1000 names.
    EXPECT_GT(checked, 2000);

    // A fifth charge stage that does not exist, a stage without a key, and a borrowing item's own
    // key, for which no clip is made.
    for (const char* outside : {"active5_diobu", "ability_", "loop_stesend"}) {
        SCOPED_TRACE(outside);
        operationsOf<LedSlotOperations>(*strip, "ledAnimationReload").ledAnimationReload(outside);
        EXPECT_EQ(shownClass(*strip, LedSlot::CONTAINER_NAME), "led_none");
        operationsOf<LedSlotOperations>(*belt, "ledAnimationReload").ledAnimationReload(outside);
        EXPECT_EQ(shownClass(*belt, LedSlot::CONTAINER_NAME), "ledbelt_none");
    }
}
