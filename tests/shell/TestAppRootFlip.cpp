// The item flip of AppRoot in virtual time: 112 ticks of 33 ms, the mirror's scale at each, the end state, and
// what a second start, a reset, removed parts and a broken part do.
#include "tests/shell/AppRootFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace shelltest;
using kb::test::symbol;

namespace {

// The parts of one item clip that the flip works on.
struct ItemParts {
    // The pointers share ownership, so a test can still read scale and labels after the item has
    // been taken off the stage.
    kb::Clip::Ptr mirror;
    kb::Clip::Ptr animation;
    kb::Clip::Ptr activeButton;
};

// The mirror's horizontal scale after tick `tick` (1..112) of a flip: 8 ticks a half turn, front to back on
// the even half turns, back to front on the odd ones.
double expectedScaleAfterTick(int tick)
{
    // Counting from tick - 1 keeps the tick that completes a half turn inside it: tick 8 gives
    // half turn 0 with t = 1, so -1, and tick 9 gives half turn 1 with t = 1/8, so -0.75.
    int halfTurn = (tick - 1) / 8;
    double t = ((tick - 1) % 8 + 1) / 8.0;
    return halfTurn % 2 == 0 ? 1 - 2 * t : -1 + 2 * t;
}

struct AppRootFlipTest : ::testing::Test {
    AppRootFixture fixture;
    AppRoot* app = nullptr;
    std::int64_t startMs = 0;

    void SetUp() override
    {
        // These symbols have to be in the library before makeItem creates clips by their names.
        // The labels are the ones the flip's end looks for: "ready" on the animation and "none" on
        // the button. The last symbol has neither, for the test of a failing end step.
        fixture.library->add(symbol("testMirror").rect(0, 0, 40, 40).build());
        fixture.library->add(symbol("testAnimation").frames(3).label("ready", 1).label("active", 2).label("none", 3).build());
        fixture.library->add(symbol("testActiveButton").frames(2).label("active", 1).label("none", 2).build());
        fixture.library->add(symbol("testPartWithoutLabels").build());
        app = &fixture.start();
    }

    // With `onStage` false the three parts get no parent at all; otherwise they share one holder
    // clip under AppRoot, which a test can remove as a whole.
    ItemParts makeItem(bool onStage = true)
    {
        ItemParts parts{kb::createClip("testMirror"), kb::createClip("testAnimation"), kb::createClip("testActiveButton")};
        if (onStage) {
            auto item = kb::createClip("testMirror");
            for (const auto& part : {parts.mirror, parts.animation, parts.activeButton})
                item->addChild(part);
            app->addChild(item);
        }
        // Both parts are moved to "active" because the animation's first frame is already "ready",
        // the label a finished flip leaves. Without this step a flip that never touched the
        // animation could pass the end checks.
        parts.animation->gotoAndStop("active");
        parts.activeButton->gotoAndStop("active");
        return parts;
    }

    // Notes the start time that runToTick counts from, so a test that calls startKelvitFlip
    // directly can't rely on runToTick for that flip.
    void start(const ItemParts& parts)
    {
        startMs = fixture.now();
        app->startKelvitFlip(parts.mirror, parts.animation, parts.activeButton);
    }
    // The target is absolute, counted from the last start(): tick 1 falls at startMs + 33 and tick
    // 112 at startMs + 3696. Calls in one test therefore need rising tick numbers, and running
    // past the end just lets time pass.
    void runToTick(int tick) { fixture.runLoopUntil(startMs + tick * KelvitFlip::TICK_MS); }

    // The rest state shared by a finished, a reset and a never started flip. Its 8 steps times 14
    // half turns make the 112 ticks, and the null parents show that the flip no longer holds on to
    // the item's clips.
    void expectAtRest()
    {
        const KelvitFlip& flip = app->flip();
        EXPECT_EQ(flip.steps(), 8);
        EXPECT_EQ(flip.currentStep(), 0);
        EXPECT_EQ(flip.direction(), -1);
        EXPECT_FALSE(flip.isFlipping());
        EXPECT_EQ(flip.flipCount(), 0);
        EXPECT_EQ(flip.maxFlips(), 14);
        EXPECT_EQ(flip.kelvitMirrorParent(), nullptr);
        EXPECT_EQ(flip.kelvitAnimationParent(), nullptr);
        EXPECT_EQ(flip.kelvitActiveButtonParent(), nullptr);
        EXPECT_EQ(flip.flipTimer(), nullptr);
    }
};

} // namespace

TEST_F(AppRootFlipTest, FullFlipIs112TicksOf33MsWithTheScaleOfEachAndEndsFacingFront)
{
    ItemParts item = makeItem();
    start(item);
    ASSERT_TRUE(app->flip().isFlipping());

    for (int tick = 1; tick <= 111; ++tick) {
        // Nothing happens between two ticks.
        fixture.runLoopUntil(startMs + tick * KelvitFlip::TICK_MS - 1);
        // Before the first tick the mirror still has its untouched scale of 1; the helper is only
        // defined from tick 1 on.
        ASSERT_NEAR(item.mirror->scaleX(), tick == 1 ? 1.0 : expectedScaleAfterTick(tick - 1), 1e-9) << "before tick " << tick;
        runToTick(tick);
        ASSERT_NEAR(item.mirror->scaleX(), expectedScaleAfterTick(tick), 1e-9) << "tick " << tick;
        ASSERT_TRUE(app->flip().isFlipping()) << "tick " << tick;
    }
    // Tick 104 completed the thirteenth half turn, and tick 111 is the seventh of eight steps in
    // the fourteenth, so the count has not reached maxFlips and the end step has not run.
    EXPECT_EQ(app->flip().flipCount(), 13);
    EXPECT_EQ(item.activeButton->currentLabel(), "active");

    runToTick(112);
    EXPECT_EQ(item.mirror->scaleX(), 1.0);
    EXPECT_EQ(item.activeButton->currentLabel(), "none");
    EXPECT_EQ(item.animation->currentLabel(), "ready");
    expectAtRest();

    // The timer is gone: no tick moves the mirror again.
    item.mirror->setScaleX(0.5);
    runToTick(200);
    EXPECT_EQ(item.mirror->scaleX(), 0.5);
}

TEST_F(AppRootFlipTest, ScaleValuesOfTheFirstTwoHalfTurns)
{
    // The values written out, as a check on the formula of the test above.
    const double expected[] = {0.75, 0.5, 0.25, 0, -0.25, -0.5, -0.75, -1, -0.75, -0.5, -0.25, 0, 0.25, 0.5, 0.75, 1};
    ItemParts item = makeItem();
    start(item);
    for (int tick = 1; tick <= 16; ++tick) {
        runToTick(tick);
        EXPECT_NEAR(item.mirror->scaleX(), expected[tick - 1], 1e-9) << "tick " << tick;
    }
    // Two half turns swap the direction twice, from -1 to 1 at tick 8 and back to -1 at tick 16.
    EXPECT_EQ(app->flip().flipCount(), 2);
    EXPECT_EQ(app->flip().direction(), -1);
}

TEST_F(AppRootFlipTest, SecondStartWhileFlippingIsIgnored)
{
    ItemParts first = makeItem();
    ItemParts second = makeItem();
    start(first);
    runToTick(5);
    app->startKelvitFlip(second.mirror, second.animation, second.activeButton);
    // Checked while the first flip still runs, since the end step clears the parent pointers and
    // the step count.
    EXPECT_EQ(app->flip().kelvitMirrorParent(), first.mirror);
    EXPECT_EQ(app->flip().currentStep(), 5) << "a second start does not restart the count";

    runToTick(112);
    EXPECT_EQ(first.activeButton->currentLabel(), "none");
    EXPECT_EQ(first.animation->currentLabel(), "ready");
    EXPECT_EQ(second.mirror->scaleX(), 1.0);
    EXPECT_EQ(second.activeButton->currentLabel(), "active");
    EXPECT_EQ(second.animation->currentLabel(), "active");
    expectAtRest();
}

TEST_F(AppRootFlipTest, StartWithoutAMirrorDoesNothing)
{
    ItemParts item = makeItem();
    app->startKelvitFlip(nullptr, item.animation, item.activeButton);
    expectAtRest();
    // Counts from the present time because start() was not used and startMs was not set. A whole
    // flip's length passes, so a timer started in spite of the missing mirror would have moved the
    // button to "none".
    fixture.runLoopUntil(fixture.now() + 112 * KelvitFlip::TICK_MS);
    EXPECT_EQ(item.activeButton->currentLabel(), "active");
}

TEST_F(AppRootFlipTest, FlipOnPartsOffTheStageTicksToItsEnd)
{
    struct Row {
        const char* name;
        bool everOnStage;
        int removedAfterTick;
    };
    const Row rows[] = {
        {"parts never on the stage", false, 0},
        {"item removed in the middle of the flip", true, 40},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ItemParts item = makeItem(row.everOnStage);
        start(item);
        // Zero means the item is not removed during the flip, as in the row whose parts have no
        // holder to remove.
        if (row.removedAfterTick) {
            runToTick(row.removedAfterTick);
            kb::Clip::Ptr holder = item.mirror->parent()->shared_from_this();
            app->removeChild(holder);
            ASSERT_FALSE(item.mirror->isOnStage());
        }
        // At tick 40 the mirror stood at -1 and at tick 100 it has to be at 0 (half turn 12, t =
        // 0.5), so this fails if the ticks stopped when the item left the stage.
        runToTick(100);
        EXPECT_NEAR(item.mirror->scaleX(), expectedScaleAfterTick(100), 1e-9);
        runToTick(112);
        EXPECT_EQ(item.activeButton->currentLabel(), "none");
        EXPECT_EQ(item.animation->currentLabel(), "ready");
        EXPECT_EQ(item.mirror->scaleX(), 1.0);
        expectAtRest();
    }
}

TEST_F(AppRootFlipTest, EjectDuringAFlipStopsItAtOnceAndLeavesTheParts)
{
    ItemParts item = makeItem();
    start(item);
    runToTick(21);
    double lastTick = item.mirror->scaleX();
    EXPECT_NEAR(lastTick, expectedScaleAfterTick(21), 1e-9);

    // clearMemberData alone leaves the timer running, as the next test shows; resetKelvitFlip is
    // what ends it. Neither runs the end step, so the mirror stays at -0.25 and both labels stay
    // "active".
    app->clearMemberData();
    app->resetKelvitFlip();
    expectAtRest();
    runToTick(200);
    EXPECT_EQ(item.mirror->scaleX(), lastTick);
    EXPECT_EQ(item.activeButton->currentLabel(), "active");
    EXPECT_EQ(item.animation->currentLabel(), "active");

    // The next flip starts from its rest values.
    start(item);
    runToTick(1);
    // The mirror was left at -0.25, yet the first tick gives 0.75: the scale comes from the step
    // count and direction, not from the scale the mirror had before.
    EXPECT_NEAR(item.mirror->scaleX(), 0.75, 1e-9);
}

TEST_F(AppRootFlipTest, TickAfterClearMemberDataAloneTurnsNothing)
{
    ItemParts item = makeItem();
    start(item);
    runToTick(3);
    app->clearMemberData();
    // Tick 3 left the scale at 0.25 and a working tick 4 would make it 0. It stays at 0.25 because
    // the timer still fires but has no mirror to turn.
    runToTick(4);
    EXPECT_NEAR(item.mirror->scaleX(), expectedScaleAfterTick(3), 1e-9);
    EXPECT_TRUE(app->flip().isFlipping()) << "the timer runs until resetKelvitFlip";
    app->resetKelvitFlip();
    expectAtRest();
}

TEST_F(AppRootFlipTest, PartWithoutItsEndLabelEndsTheLastTickButTheTimerIsGone)
{
    ItemParts item = makeItem();
    // Only the flip gets this clip as its button. Moving it to "none" fails in the last tick, and
    // the runtime counts that as one dropped error.
    item.activeButton = kb::createClip("testPartWithoutLabels");
    start(item);
    runToTick(112);
    EXPECT_EQ(fixture.runtime.droppedErrors, 1);
    EXPECT_FALSE(app->flip().isFlipping());
    EXPECT_EQ(app->flip().flipTimer(), nullptr);
    // The steps after the failing one did not run.
    EXPECT_EQ(item.animation->currentLabel(), "active");

    // The dropped timer never ticks again, and a new flip can start.
    runToTick(300);
    EXPECT_EQ(fixture.runtime.droppedErrors, 1);
    ItemParts next = makeItem();
    start(next);
    EXPECT_EQ(app->flip().kelvitMirrorParent(), next.mirror);
}

TEST_F(AppRootFlipTest, EndStepLeavesTheMirrorFacingTheWayOfItsDirection)
{
    struct Row {
        int ticks; // ticks run before the end step
        int direction;
        double mirrorScale;
    };
    const Row rows[] = {
        {3, -1, 1.0},  // the first half turn: front to back
        {8, 1, -1.0},  // one half turn done: back to front
        {12, 1, -1.0}, // inside the second half turn
        {21, -1, 1.0}, // inside the third half turn: front to back again
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ticks);
        ItemParts item = makeItem();
        start(item);
        runToTick(row.ticks);
        // Has to be read before the end step, which puts the direction back to -1.
        ASSERT_EQ(app->flip().direction(), row.direction);

        // The direction decides the final side, not the nearer one: after 21 ticks the scale is
        // -0.25, but direction -1 sends it to 1. A full flip ends after 14 half turns, an even
        // number, so it comes out facing front.
        app->stopFlipSmooth();

        EXPECT_EQ(item.mirror->scaleX(), row.mirrorScale);
        EXPECT_EQ(item.activeButton->currentLabel(), "none");
        EXPECT_EQ(item.animation->currentLabel(), "ready");
        expectAtRest();
        runToTick(row.ticks + 20);
        EXPECT_EQ(item.mirror->scaleX(), row.mirrorScale) << "no tick after the end";
    }
}

TEST_F(AppRootFlipTest, MainScreenPutsTheFlipToRest)
{
    ItemParts item = makeItem();
    start(item);
    runToTick(10);
    // Entering frame 2 has to reset the flip by itself; the test makes no call to resetKelvitFlip.
    app->gotoAndStop(2);
    expectAtRest();
    EXPECT_EQ(app->currentFrame(), 2);
    EXPECT_FALSE(app->isPlaying());
}
