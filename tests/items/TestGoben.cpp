// The wind-up item on the real app: the wind-up count over the belt and the insert from the fifth tap, its
// taps in the driver, the opening part and the rotors' counted runs, read back from the trace.
#include "tests/items/SpecialItemScene.h"

#include "items/CountedRotor.h"
#include "items/goben.h"

#include <gtest/gtest.h>

using itemtest::CHAIN_FRAMES;
using itemtest::holds;
using itemtest::SpecialItemScene;
using itemtest::Story;

namespace {

goben& asGoben(const kb::Clip::Ptr& clip) { return dynamic_cast<goben&>(*clip); }

const std::string TWIST = "part activeButton/rotateButton ready";

} // namespace

TEST(GobenWindUp, OnTheWelmBeltTapsOneToFourWindAndTheFifthAndLaterAskForTheInsert) {
    SpecialItemScene scene("welm");
    scene.pickLoaded("goben");
    kb::Clip::Ptr item = scene.itemOverBelt();
    EXPECT_TRUE(item->child("shadowButton")->isVisible());
    EXPECT_FALSE(item->child("shadowrotate")->isVisible());
    for (int tap = 1; tap <= 6; ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap));
        scene.mark();
        scene.tap(*item->child("activeButton"));
        scene.runtime.runFrames(1);
        Story story = scene.story();
        EXPECT_TRUE(holds(story, TWIST));
        EXPECT_EQ(holds(story, "play gobenWindupSound"), tap <= 4) << "no wind-up sound from the fifth tap";
        // The holder never inserts the item on a tap of its own; the fifth and the sixth (before the
        // hand-over) ask the belt for the insert.
        EXPECT_EQ(holds(story, "holder active"), tap >= 5);
        EXPECT_EQ(asGoben(item).numberButton(), tap);
        EXPECT_EQ(asGoben(item).isShadowOn(), tap >= 5);
        if (tap <= 4)
            scene.settle(2 * itemtest::FRAMES_PER_SECOND);
    }
    scene.settle(10);
    EXPECT_EQ(scene.storyOf("holder none"), (Story{"holder none"})) << "one hand-over";
    EXPECT_EQ(scene.itemInDriver()->className(), "goben");
    EXPECT_EQ(scene.driverHolder()->currentLabel(), "activeGoben");
}

TEST(GobenWindUp, OnTheVortanBeltTheFirstTapInsertsAndWindsOnceAndTheDriverTakesItsTouches) {
    SpecialItemScene scene;
    scene.pickLoaded("goben");
    kb::Clip::Ptr item = scene.itemOverBelt();
    EXPECT_FALSE(item->child("shadowButton")->isVisible());
    scene.mark();
    scene.tap(*item->child("activeButton"));
    scene.runtime.runFrames(1);
    EXPECT_TRUE(holds(scene.story(), "holder active")) << "the holder inserts it";
    EXPECT_TRUE(holds(scene.story(), TWIST));
    EXPECT_TRUE(holds(scene.story(), "play gobenWindupSound"));
    scene.settle();
    ASSERT_TRUE(scene.member().itemSelect.indriver);

    // In the driver: a new clip, its opening part hidden; each tap twists and passes the touch to the belt.
    goben& inDriver = asGoben(scene.itemInDriver());
    EXPECT_EQ(inDriver.numberButton(), 0);
    EXPECT_FALSE(inDriver.child("shadowButton")->isVisible());
    EXPECT_EQ(scene.driverHolder()->currentLabel(), "active");
    scene.tap(*BeltParts::driverOfBelt(*scene.belt())->child("activeButtonOver")); // The driver's ready step.
    scene.settle();
    scene.mark();
    scene.tap(*scene.itemInDriver()->child("activeButton"));
    EXPECT_TRUE(holds(scene.story(), TWIST));
    EXPECT_TRUE(scene.member().isHenshin) << "the touch reached the vortan driver, which transforms";
    EXPECT_FALSE(inDriver.isShadowOn());
    EXPECT_EQ(inDriver.numberButton(), 0);
}

TEST(GobenInDriver, OnTheWelmBeltTheFirstTapOpensTheSecondRotorAndPassesNothingOn) {
    SpecialItemScene scene("welm");
    scene.pickLoaded("goben");
    for (int tap = 0; tap < 5; ++tap)
        scene.tap(*scene.itemOverBelt()->child("activeButton"));
    scene.settle();
    ASSERT_TRUE(scene.member().itemSelect.indriver);
    goben& item = asGoben(scene.itemInDriver());
    EXPECT_TRUE(item.child("shadowButton")->isVisible());
    EXPECT_FALSE(item.isShadowOn()) << "a new clip in the driver";
    scene.runtime.runFrames(itemtest::FRAMES_PER_SECOND); // Its pinned sounds load.

    scene.mark();
    scene.tap(*item.child("activeButton"));
    EXPECT_TRUE(item.isShadowOn());
    EXPECT_EQ(scene.story(), (Story{"part shadowButton active"})) << "no twist, no touch passed on";
    EXPECT_FALSE(item.child("shadowrotate")->isVisible());
    scene.runtime.runFrames(10); // Frames 3 to 12.
    EXPECT_FALSE(item.child("shadowrotate")->isVisible());
    scene.runtime.runFrames(1); // Frame 13, the end of the opening run.
    EXPECT_TRUE(item.child("shadowrotate")->isVisible());
    EXPECT_EQ(item.child("shadowButton")->currentFrame(), 13);
    EXPECT_EQ(scene.sounds(), (Story{"play gobenInsertShadowSound"}));

    // Later taps twist the rotor; the touch goes to AppRoot, which passes nothing to the welm belt.
    scene.mark();
    scene.tap(*item.child("activeButton"));
    EXPECT_EQ(scene.story(), (Story{TWIST}));
    EXPECT_EQ(scene.runtime.droppedErrors, 0);
}
