// The unit display on the app: the unit removal takes the unit off, resets the form and ejects the item
// without a sound; on the quessbrantel belt, which carries no unit display, a unit pick leaves the item alone.
#include "tests/belts/DisplayScene.h"

#include "belts/displays/SelectionDisplayOperations.h"
#include "belts/displays/Symbol72_87.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace displaytest;

namespace {

using Lines = std::vector<std::string>;

/// What the unit picker does on the belt (its own form and sound steps left out).
void fitUnit(DisplayScene& scene, const std::string& unitName)
{
    scene.host().setMenuUnitMode("remove");
    scene.host().unitReload(unitName);
    scene.member().unitName = unitName;
}

std::string unitShown(DisplayScene& scene)
{
    return scene.driver()->child("areaUnit")->child("unit")->childAt(0)->className();
}

} // namespace

TEST(Symbol72_87, RemovalTakesTheUnitOffAndEjectsTheItemSilently)
{
    DisplayScene scene("vortan");
    fitUnit(scene, "unit_zovrun");
    scene.insert("diobu");
    ASSERT_EQ(scene.unitDisplay()->currentLabel(), "remove");
    ASSERT_EQ(unitShown(scene), "unit_zovrun");
    scene.mark();

    scene.tap(*scene.unitDisplay()->child("removeButton"));

    EXPECT_EQ(scene.story(), (Lines{
                                 "tap belt/displaySelectUnit/removeButton",
                                 "swap areaForm/formBody/lumbret form_none",
                                 "swap areaForm/areaFormbase/baseForm formbase_normal",
                                 "swap driver/areaUnit/unit unit_normal",
                                 // The item display's eject, whose out sound the removal's own stop ends.
                                 "stopall",
                                 "play vortanDriverItemOutSound",
                                 "goto belt/kelvitItem none",
                                 "goto driver/kelvitItem none",
                                 "driver clearBeltData indriver=1",
                                 "goto belt/displaySelectKordex none",
                                 "stopall",
                                 "goto belt/displaySelectUnit none",
                             }));
    EXPECT_EQ(scene.member().unitName, "unit_normal");
    EXPECT_EQ(unitShown(scene), "unit_normal");
    EXPECT_FALSE(scene.member().itemSelect.indriver);

    scene.settle(5 * FRAMES_PER_SECOND);
    EXPECT_EQ(scene.storyOf({"end "}), Lines{}) << "the out sound was stopped, not heard to its end";
    EXPECT_EQ(scene.mixer().activeChannelCount(), 0);
}

TEST(Symbol72_87, RemovalWithNoItemOnTheBeltStillResetsTheUnit)
{
    DisplayScene scene("vortan");
    fitUnit(scene, "unit_brinol");
    scene.mark();

    scene.tap(*scene.unitDisplay()->child("removeButton"));

    EXPECT_EQ(scene.storyOf({"swap ", "stopall", "play ", "driver ", "goto belt/displaySelectUnit"}),
        (Lines{"swap areaForm/formBody/lumbret form_none", "swap areaForm/areaFormbase/baseForm formbase_normal",
            "swap driver/areaUnit/unit unit_normal", "stopall", "driver clearBeltData indriver=0", "stopall",
            "goto belt/displaySelectUnit none"}));
    EXPECT_EQ(unitShown(scene), "unit_normal");
}

// The quessbrantel belt carries no unit display (its driver has no unit slot, so a unit could never be taken
// off there): the host's unit calls end at the missing parts and the item stays in the driver.
TEST(Symbol72_87, QuessbrantelBeltShowsNoUnitDisplayAndKeepsTheItem)
{
    DisplayScene scene("quessbrantel");
    EXPECT_EQ(scene.belt()->findChild("displaySelectUnit"), nullptr);
    scene.insert("diobu");
    scene.mark();

    fitUnit(scene, "unit_zovrun");

    EXPECT_EQ(scene.storyOf({"stopall", "play ", "driver ", "goto "}), Lines{});
    EXPECT_TRUE(scene.member().itemSelect.indriver);
    EXPECT_EQ(scene.itemDisplay()->currentLabel(), "remove");
}

// Were a unit display placed on a belt whose driver has no unit slot, its removal would end at the slot:
// the unit name and the form are reset, nothing is ejected or stopped, and the display stays on "remove".
TEST(Symbol72_87, RemovalEndsAtADriverWithoutUnitSlot)
{
    DisplayScene scene("quessbrantel");
    kb::Clip::Ptr display = scene.runtime.registry.create(Symbol72_87::CLASS_NAME);
    display->setName("displaySelectUnit");
    scene.belt()->addChild(display);
    scene.runtime.runFrames(1);
    scene.insert("diobu");
    display->gotoAndStop("remove");
    scene.member().unitName = "unit_zovrun";
    scene.mark();

    try {
        kb::operationsOf<SelectionDisplayOperations>(*display, "clearUnitMaedrak").clearUnitMaedrak();
        ADD_FAILURE() << "the removal should end at the missing unit slot";
    } catch (const kb::ClipError& error) {
        EXPECT_EQ(error.kind(), kb::ClipErrorKind::NoSuchChild) << error.what();
    }

    EXPECT_EQ(scene.story(), (Lines{"swap areaForm/formBody/lumbret form_none",
                                 "swap areaForm/areaFormbase/baseForm formbase_normal"}));
    EXPECT_EQ(scene.member().unitName, "unit_normal");
    EXPECT_TRUE(scene.member().itemSelect.indriver);
    EXPECT_EQ(display->currentLabel(), "remove");
}
