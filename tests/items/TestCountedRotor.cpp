// The counted rotors on the items' own art: `kelvitrotate_107` of the rotating and two-mode items, and the
// two rotors of the wind-up item with its twist.
#include "items/CountedRotor.h"
#include "items/KelvitOperations.h"

#include "tests/items/ItemFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kb;
using namespace kb::test;

// Checks how the items' rotors count their passes, by stepping virtual display frames and looking
// one frame before and exactly at each expected end. Every test shows an item in a new fixture,
// finds its rotor by path, starts it by a label or through the item's operations, and then
// compares label, play state and count. The frame totals are exact, so a pass that becomes one
// frame longer or shorter fails these tests.
struct CountedRotorTest : ::testing::Test {
    ItemFixture fixture;
};

TEST_F(CountedRotorTest, ARunCountsItsPassesAndRestsOnNoneAfterTheLast)
{
    struct Case {
        const char* item;
        const char* rotorPath;
        std::function<void(Clip&)> start;
        int passes;        ///< Arrivals at the counting frame, the first one included.
        int framesPerPass; ///< Display frames from one arrival to the next.
    };
    // The lambda keeps only the pointer, which is enough because the paths are string literals.
    auto playActive = [](const char* path) { return [path](Clip& item) { item.childByPath(path)->gotoAndPlay("active"); }; };
    const Case cases[] = {
        {"zovrun", "rotateButton", playActive("rotateButton"), 61, 19},
        {"fiorio", "areaRotateTwo/activeRotate",
         [](Clip& item) { operationsOf<KelvitOperations>(item, "rotateKelvit").rotateKelvit(); }, 61, 19},
        {"goben", "activeButton/rotateButton",
         [](Clip& item) { operationsOf<KelvitOperations>(item, "rotateKelvit").rotateKelvit(); }, 17, 10},
        {"goben", "shadowrotate/rotateButton",
         [](Clip& item) { operationsOf<KelvitOperations>(item, "rotateBoth").rotateBoth(); }, 17, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.rotorPath);
        // The wind-up item is in the table twice. Showing it again gives a new clip, so the second
        // case does not inherit a count from the first.
        Clip::Ptr item = fixture.showItem(c.item);
        auto rotor = std::dynamic_pointer_cast<CountedRotor>(item->childByPath(c.rotorPath));
        // A wrong path or another clip type gives null here. The assertion then leaves the whole
        // test, so the cases after it do not run.
        ASSERT_NE(rotor, nullptr);
        EXPECT_EQ(rotor->currentFrame(), 1);
        EXPECT_FALSE(rotor->isPlaying());

        c.start(*item);
        EXPECT_EQ(rotor->currentLabel(), "active");
        fixture.runtime.runFrames(c.framesPerPass);
        EXPECT_EQ(rotor->count(), 1);
        // Stops one frame before the last arrival. With 61 passes of 19 frames that is frame 19 +
        // 60 * 19 - 1 = 1158, where the count is still 60; frame 1159 ends the run.
        fixture.runtime.runFrames((c.passes - 1) * c.framesPerPass - 1);
        EXPECT_EQ(rotor->count(), c.passes - 1);
        EXPECT_TRUE(rotor->isPlaying());
        fixture.runtime.runFrames(1);
        EXPECT_EQ(rotor->currentLabel(), "none");
        EXPECT_FALSE(rotor->isPlaying());
        EXPECT_EQ(rotor->count(), 0);
        // Two more pass lengths, enough to show a rotor that started turning again.
        fixture.runtime.runFrames(c.framesPerPass * 2);
        EXPECT_EQ(rotor->currentLabel(), "none") << "it rests";
    }
    EXPECT_EQ(fixture.runtime.droppedErrors, 0);
}

TEST_F(CountedRotorTest, ARunStartedAgainWhileOneGoesOnKeepsTheCount)
{
    Clip::Ptr item = fixture.showItem("zovrun");
    auto rotor = std::dynamic_pointer_cast<CountedRotor>(item->child("rotateButton"));
    ASSERT_NE(rotor, nullptr);
    rotor->gotoAndPlay("active");
    // 760 frames are exactly 40 passes, so the second start falls on an arrival and no part of a
    // pass is lost.
    fixture.runtime.runFrames(19 * 40);
    EXPECT_EQ(rotor->count(), 40);
    rotor->gotoAndPlay("active");
    // 40 passes are done and 21 remain of the 61, which is 399 frames, less one to look just
    // before the end. Had the second start cleared the count, the rotor would still be turning 40
    // passes later.
    fixture.runtime.runFrames(19 * 21 - 1);
    EXPECT_NE(rotor->currentLabel(), "none");
    fixture.runtime.runFrames(1);
    EXPECT_EQ(rotor->currentLabel(), "none") << "the 61 passes of the one count";
}

TEST_F(CountedRotorTest, TheWindUpTwistEndsOnNoneWithoutCounting)
{
    Clip::Ptr item = fixture.showItem("goben");
    auto rotor = std::dynamic_pointer_cast<CountedRotor>(item->childByPath("activeButton/rotateButton"));
    ASSERT_NE(rotor, nullptr);
    rotor->gotoAndPlay("ready");
    fixture.runtime.runFrames(9);
    // The twist takes ten frames in all, so after nine it must still be moving.
    EXPECT_TRUE(rotor->isPlaying());
    fixture.runtime.runFrames(1); // Frame 23.
    EXPECT_EQ(rotor->currentLabel(), "none");
    EXPECT_FALSE(rotor->isPlaying());
    EXPECT_EQ(rotor->count(), 0);
}

// The twist can cut a turning run short (a tap on the item while its rotor turns); it ends on "none", where
// the count goes back to 0, so the next run turns its full 17 passes.
TEST_F(CountedRotorTest, AWindUpTwistThatCutsARunShortLeavesTheNextRunItsSeventeenPasses)
{
    Clip::Ptr item = fixture.showItem("goben");
    auto rotor = std::dynamic_pointer_cast<CountedRotor>(item->childByPath("activeButton/rotateButton"));
    ASSERT_NE(rotor, nullptr);
    auto& operations = operationsOf<KelvitOperations>(*item, "rotateKelvit");
    operations.rotateKelvit();
    fixture.runtime.runFrames(6 * 10);
    ASSERT_EQ(rotor->count(), 6);

    rotor->gotoAndPlay("ready");
    fixture.runtime.runFrames(10);
    ASSERT_EQ(rotor->currentLabel(), "none");
    EXPECT_EQ(rotor->count(), 0);

    operations.rotateKelvit();
    // 169 frames, one short of 17 passes of 10. If the 6 passes from the cut run had stayed in the
    // count, this run would have ended after 11 passes, at frame 110.
    fixture.runtime.runFrames(17 * 10 - 1);
    EXPECT_EQ(rotor->count(), 16);
    EXPECT_TRUE(rotor->isPlaying()) << "a run of 17 passes";
    fixture.runtime.runFrames(1);
    EXPECT_EQ(rotor->currentLabel(), "none");
    EXPECT_FALSE(rotor->isPlaying());
    EXPECT_EQ(fixture.runtime.droppedErrors, 0);
}
