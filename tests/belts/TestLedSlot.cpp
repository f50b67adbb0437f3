// The LED panels: the prefixed swap and its "none" fallback, fresh clips on every request, the counted LED
// clips' replays on the app's LED art, and the option gates on the requests a driver sends.
#include "tests/belts/SlotRuntime.h"

#include "belts/slots/CountedLedClip.h"
#include "belts/slots/LedName.h"
#include "belts/slots/LedRequest.h"
#include "belts/slots/LedSlot.h"

#include "runtime/ClipError.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace kb;
using namespace kb::test;
using namespace slottest;

namespace {

// Shared set-up of the panel tests: a fresh runtime per test and two helpers that work on
// whichever panel they are given.
struct LedSlotTest : ::testing::Test {
    SlotRuntime slots;

    LedSlotOperations& panel(const Clip::Ptr& slot) { return operationsOf<LedSlotOperations>(*slot, "ledAnimationReload"); }
    // Returns the clip itself, not its class, so tests can tell a fresh clip from an old one of
    // the same class. The container must have a child.
    Clip::Ptr shown(const Clip::Ptr& slot) { return slot->child(LedSlot::CONTAINER_NAME)->childAt(0); }
};

} // namespace

// Places a new panel for each row, sends one request and checks that the container's single
// content was exchanged.
TEST_F(LedSlotTest, ShowsThePrefixedNameOrThePanelsEmptyClip)
{
    struct Row {
        const char* slotClass;
        const char* request;
        const char* expected;
        const char* why;
    };
    const Row rows[] = {
        {"vortandriverled_64", "loop_diobu", "led_loop_diobu", "an art-only LED clip"},
        {"vortandriverled_64", "belt_start", "led_belt_start", "a counted one"},
        {"vortandriverled_64", "active1_stesend", "led_none", "a borrowing item has no LED clips of its own"},
        {"vortandriverled_64", "", "led_none", "an item without a key"},
        {"vortandriverbeltled_57", "henshin_tidrath", "ledbelt_henshin_tidrath", "the belt panel's own prefix"},
        {"vortandriverbeltled_57", "no_such_led", "ledbelt_none", "the belt panel's empty clip"},
        {"vortandriverbeltled_57", "none", "ledbelt_none", "the eject's request"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.slotClass) + " " + row.request + ": " + row.why);
        Clip::Ptr slot = slots.place(row.slotClass, "areaLed");
        Clip::Ptr before = shown(slot);
        panel(slot).ledAnimationReload(row.request);
        // Exactly one child means that the new clip took the old one's place; its instance name
        // stays "tamblet" whatever its class is.
        ASSERT_EQ(slot->child(LedSlot::CONTAINER_NAME)->numChildren(), 1);
        EXPECT_EQ(shown(slot)->className(), row.expected);
        EXPECT_EQ(shown(slot)->name(), "tamblet");
        EXPECT_EQ(before->parent(), nullptr) << "the placed first content is dropped";
        // Takes the panel away again, because the next row places its own under the same name.
        slots.appRoot->removeChild(slot);
    }
}

// Three panels that cannot show what is asked: one without a clip to fall back on, one with
// nothing in its container, one with no container.
TEST_F(LedSlotTest, WithoutAFallbackClipTheOldContentStaysAndNothingIsThrown)
{
    // A panel whose prefix has no "none" clip, and panels whose container is empty or missing.
    slots.runtime.registry.registerClass("testPanel", [] { return std::make_shared<LedSlot>("test_"); });
    // The container starts with the strip's empty clip, but the panel looks for names with
    // "test_", so neither the request nor its "none" is found.
    slots.runtime.library.add(symbol("testPanel").place(LedSlot::CONTAINER_NAME, "slotContent_led_none", 1).build());
    slots.runtime.library.add(symbol("emptyContainer").build());
    // This panel has no children at all, so the reload finds no container to work on.
    slots.runtime.library.add(symbol("bareLedPanel").build());
    slots.runtime.registry.registerClass("bareLedPanel", [] { return std::make_shared<LedSlot>("led_"); });

    Clip::Ptr slot = slots.place("testPanel", "areaLed");
    Clip::Ptr before = shown(slot);
    EXPECT_NO_THROW(panel(slot).ledAnimationReload("loop_diobu"));
    // The same clip object is still there, so the old content was not taken out before the lookups
    // failed.
    EXPECT_TRUE(shown(slot) == before);

    Clip::Ptr emptySlot = slots.place("vortandriverled_64", "emptyLed");
    auto container = emptySlot->child(LedSlot::CONTAINER_NAME);
    container->removeChildAt(0);
    EXPECT_NO_THROW(panel(emptySlot).ledAnimationReload("loop_diobu"));
    EXPECT_EQ(container->numChildren(), 0) << "a container without a child can never be filled";

    Clip::Ptr bare = slots.place("bareLedPanel", "bareLed");
    EXPECT_NO_THROW(panel(bare).ledAnimationReload("loop_diobu"));
    EXPECT_EQ(bare->numChildren(), 0);
}

// Interrupts a counted clip in its second pass with the same request, then interrupts the new clip
// with another one. Each time the old clip is dropped at once, without finishing its count.
TEST_F(LedSlotTest, EveryRequestShowsAFreshClipFromItsFirstFrameAlsoDuringAReplay)
{
    Clip::Ptr slot = slots.place("vortandriverled_64", "areaLed");
    panel(slot).ledAnimationReload("ability_tidrath");
    slots.runtime.runFrames(40); // inside the second pass of frames 8 to 31
    auto first = std::dynamic_pointer_cast<CountedLedClip>(shown(slot));
    ASSERT_TRUE(first);
    ASSERT_EQ(first->replayCount(), 1);
    // This is frame 17: the first arrival at 31, on display frame 31, jumps back to show frame 8,
    // and nine more display frames follow up to the fortieth.
    const int frameWhenReplaced = first->currentFrame();

    panel(slot).ledAnimationReload("ability_tidrath"); // two ability touches in a row
    auto second = std::dynamic_pointer_cast<CountedLedClip>(shown(slot));
    ASSERT_TRUE(second);
    EXPECT_TRUE(second != first);
    EXPECT_EQ(first->parent(), nullptr);
    // A fresh clip already stands on frame 1 before the runtime has run, and the first display
    // frame shows that same frame. Five display frames therefore end on frame 5, not 6.
    EXPECT_EQ(second->currentFrame(), 1);
    slots.runtime.runFrames(5);
    EXPECT_EQ(second->currentFrame(), 5) << "the new clip starts again from its frame 1";
    EXPECT_EQ(first->currentFrame(), frameWhenReplaced) << "the old clip no longer advances";

    panel(slot).ledAnimationReload("kelvit_rotate");
    EXPECT_EQ(shown(slot)->className(), "led_kelvit_rotate");
    EXPECT_EQ(second->parent(), nullptr);
}

// Each counted clip, swapped into its panel as a driver would: the segment is shown N times (its first frame
// is shown once per pass), the clip rests on its stop frame from the display frame the last pass ends, and the
// counter is back at 0.
TEST_F(LedSlotTest, CountedClipsReplayTheirSegmentNTimesThenRestOnTheirStopFrame)
{
    Clip::Ptr strip = slots.place("vortandriverled_64", "areaLed");
    Clip::Ptr belt = slots.place("vortandriverbeltled_57", "areaLedBelt");
    for (const CountedLedRun& run : CountedLedClip::runs()) {
        SCOPED_TRACE(run.className);
        const std::string className = run.className;
        // The prefix of the clip's class tells which panel it belongs to. "ledbelt_" cannot be
        // mistaken for "led_", as they differ in their fourth character.
        const bool onBelt = className.starts_with(LED_BELT_PANEL_PREFIX);
        Clip::Ptr slot = onBelt ? belt : strip;
        const std::string prefix = onBelt ? LED_BELT_PANEL_PREFIX : LED_PANEL_PREFIX;
        // The panel puts its own prefix in front, so the request must go without it.
        panel(slot).ledAnimationReload(className.substr(prefix.size()));
        auto clip = std::dynamic_pointer_cast<CountedLedClip>(shown(slot));
        // The cast gives null if the panel fell back to its empty clip or the class is not a
        // counted one.
        ASSERT_TRUE(clip) << "shown: " << shown(slot)->className();
        ASSERT_GE(clip->totalFrames(), run.stopFrame) << "the art is long enough for its run";

        // Frame k shows on display frame k until the first arrival; each later pass takes last - first frames.
        const int restsAt = run.segmentLast + (run.replays - 1) * (run.segmentLast - run.segmentFirst) +
                            (run.stopFrame - run.segmentLast);
        int segmentStarts = 0;
        // Stops one display frame short of the rest, so that the single step after the loop must
        // be the one that reaches the stop frame.
        for (int frame = 1; frame < restsAt; ++frame) {
            slots.runtime.runFrames(1);
            // The first pass comes to this frame by playing and each later pass by the jump back,
            // so the count equals the number of passes.
            if (clip->currentFrame() == run.segmentFirst)
                ++segmentStarts;
            ASSERT_TRUE(clip->isPlaying()) << "display frame " << frame;
        }
        EXPECT_EQ(segmentStarts, run.replays);
        EXPECT_NE(clip->currentFrame(), run.stopFrame);
        slots.runtime.runFrames(1);
        EXPECT_EQ(clip->currentFrame(), run.stopFrame);
        EXPECT_FALSE(clip->isPlaying());
        // The counter does not keep the finished run's value.
        EXPECT_EQ(clip->replayCount(), 0);
        slots.runtime.runFrames(40);
        EXPECT_EQ(clip->currentFrame(), run.stopFrame) << "it rests there";
    }
}

// A driver's LED requests through the option gates of gameSetting, read at each request.
struct LedGateTest : LedSlotTest {
    Clip::Ptr driver;

    // The base fixture is complete before this runs, so the runtime can take the new symbol. The
    // two instance names must be the ones ledPanelInstanceName gives, as requests find the panels
    // by them.
    LedGateTest()
    {
        slots.runtime.library.add(symbol("testDriver")
                                      .place("areaLed", "vortandriverled_64", 1)
                                      .place("areaLedBelt", "vortandriverbeltled_57", 2)
                                      .build());
        driver = slots.place("testDriver", "driver");
    }
    std::string shownOn(LedPanel panel) { return shownClass(*driver->child(ledPanelInstanceName(panel)), LedSlot::CONTAINER_NAME); }
};

// Sends the same request through each mix of options and gate. A request that is held back is
// recognised by the panel still showing its first, empty clip.
TEST_F(LedGateTest, GatedRequestsReachAPanelOnlyWhileItsOptionIsOn)
{
    struct Row {
        LedPanel panel;
        // Both options are set for every row, so one panel's option can be seen to have no effect
        // on the other panel.
        bool animationLed;
        bool animationLedBelt;
        LedGate gate;
        bool shown;
        const char* why;
    };
    const Row rows[] = {
        {LedPanel::Strip, true, false, LedGate::ByOption, true, "the strip's option is on by default"},
        {LedPanel::Strip, false, false, LedGate::ByOption, false, "LED animations off"},
        {LedPanel::Strip, false, false, LedGate::Always, true, "the charge presses' LEDs are ungated"},
        {LedPanel::Strip, false, true, LedGate::ByOption, false, "the belt panel's option does not open the strip"},
        {LedPanel::Belt, true, false, LedGate::ByOption, false, "the belt panel's option is off by default"},
        {LedPanel::Belt, false, true, LedGate::ByOption, true, "belt LED animations on"},
        {LedPanel::Belt, false, false, LedGate::Always, true, "the ungated \"none\" of an eject"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // A new driver per row, because a clip left from an earlier row would make a shut gate
        // look open.
        driver = slots.place("testDriver", "driver");
        slots.appRoot->gameSetting.animationLed = row.animationLed;
        slots.appRoot->gameSetting.animationLedBelt = row.animationLedBelt;
        const std::string prefix = row.panel == LedPanel::Strip ? LED_PANEL_PREFIX : LED_BELT_PANEL_PREFIX;
        sendLedRequest(*driver, row.panel, "henshin_diobu", row.gate);
        // Both outcomes carry the panel's own prefix; only the part after it depends on the gate.
        EXPECT_EQ(shownOn(row.panel), row.shown ? prefix + "henshin_diobu" : prefix + "none");
    }
}

// Shows the effect of mixing gated and ungated requests: the charge LED gets in while the option
// is off, and the gated request that would replace it does not.
TEST_F(LedGateTest, WithLedAnimationsOffAChargeLedStaysSinceTheFollowingRequestIsNotSent)
{
    slots.appRoot->gameSetting.animationLed = false;
    sendLedRequest(*driver, LedPanel::Strip, "active1_diobu", LedGate::Always);
    Clip::Ptr charge = driver->child("areaLed")->child(LedSlot::CONTAINER_NAME)->childAt(0);
    sendLedRequest(*driver, LedPanel::Strip, "loopfinish_diobu", LedGate::ByOption);
    // Compares the clip object, so even a reload of the same class would be noticed.
    EXPECT_TRUE(driver->child("areaLed")->child(LedSlot::CONTAINER_NAME)->childAt(0) == charge);
    EXPECT_EQ(charge->className(), "led_active1_diobu");

    slots.appRoot->gameSetting.animationLed = true; // read at each request, never kept
    sendLedRequest(*driver, LedPanel::Strip, "loopfinish_diobu", LedGate::ByOption);
    EXPECT_EQ(shownOn(LedPanel::Strip), "led_loopfinish_diobu");
}

// A missing panel is an error of the driver and reaches the caller, unlike a missing clip, which
// the panel itself answers with its fallback.
TEST_F(LedGateTest, ADriverWithoutThePanelEndsTheRequestWithAnError)
{
    // The driver has the strip but no belt panel. The options stay at their defaults, with the
    // belt's off, so the gated request at the end is held back before the panel is looked up.
    slots.runtime.library.add(symbol("stripOnlyDriver").place("areaLed", "vortandriverled_64", 1).build());
    Clip::Ptr stripOnly = slots.place("stripOnlyDriver", "stripOnly");
    try {
        // The ungated request goes straight to the panel lookup, which throws. If it returned
        // instead, FAIL would record the failure and leave the test.
        sendLedRequest(*stripOnly, LedPanel::Belt, "none", LedGate::Always);
        FAIL() << "expected NoSuchChild";
    } catch (const ClipError& error) {
        EXPECT_EQ(error.kind(), ClipErrorKind::NoSuchChild);
    }
    // A shut gate asks nothing of the panel, so a missing one goes unnoticed.
    EXPECT_NO_THROW(sendLedRequest(*stripOnly, LedPanel::Belt, "kelvit_rotate", LedGate::ByOption));
}
