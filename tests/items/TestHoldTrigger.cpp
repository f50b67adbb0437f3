// The press-and-hold count: display frames from a press, the end step at a release on the hit area, the cap,
// a press while counting and an owner that is no longer shown.
#include "items/HoldTrigger.h"

#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace kb;
using namespace kb::test;

namespace {

/// An owner clip with a trigger armed on its child `pad`; it writes down what the trigger made it do.
class HoldOwner : public Clip {
  public:
    explicit HoldOwner(HoldTrigger::Options options) : trigger(*this, options)
    {
        trigger.onPress = [this] { events.push_back("press"); };
        trigger.onHoldFrame = [this](int frameCounter) { counts.push_back(frameCounter); };
        // The count is read inside the callback, so the text shows its value at that moment:
        // "release at 0" means the trigger had already reset it before calling the owner.
        trigger.onRelease = [this] { events.push_back("release at " + std::to_string(trigger.frameCounter())); };
        // Arming waits for the first frame's script, when `pad` is there to be looked up; the
        // constructor is given no symbol and so has no child yet.
        addFrameScript(1, [this] { trigger.arm(*child("pad")); });
    }

    HoldTrigger trigger;
    std::vector<std::string> events;
    std::vector<int> counts;
};

struct HoldTriggerTest : ::testing::Test {
    RuntimeFixture runtime;

    // The two pads lie 200 apart and their hit areas are far smaller than that, so a touch at one
    // never lands on the other. Both use the same symbol, but only `pad` is armed.
    HoldTriggerTest()
    {
        runtime.library.add(symbol("testPad").hitArea(-20, -20, 40, 40).build());
        runtime.library.add(symbol("testHoldOwner")
                                .place("pad", "testPad", 1, 1, 0, at(100, 100))
                                .place("elsewhere", "testPad", 2, 1, 0, at(300, 100))
                                .build());
    }

    std::shared_ptr<HoldOwner> makeOwner(HoldTrigger::Options options = {})
    {
        // Registered before the symbol is added, so that the clip made for it is a HoldOwner with
        // these options, which is also what the unchecked cast relies on. The one frame then runs
        // the script that arms the trigger; a press before it would go unseen.
        runtime.registry.registerClass("testHoldOwner", [options] { return std::make_shared<HoldOwner>(options); });
        auto owner = std::static_pointer_cast<HoldOwner>(runtime.addToRoot("testHoldOwner"));
        runtime.runFrames(1);
        return owner;
    }
    void pressPad() { runtime.stage.pressAt(100, 100); }
    void releasePad() { runtime.stage.releaseAt(100, 100); }
    void pressElsewhere() { runtime.stage.pressAt(300, 100); }
    void releaseElsewhere() { runtime.stage.releaseAt(300, 100); }
};

} // namespace

TEST_F(HoldTriggerTest, CountsOneDisplayFramePerFrameFromThePressAndAReleaseEndsIt)
{
    auto owner = makeOwner();
    pressPad();
    EXPECT_TRUE(owner->trigger.isCounting());
    EXPECT_EQ(owner->trigger.frameCounter(), 0) << "nothing is counted before the next display frame";
    runtime.runFrames(4);
    EXPECT_EQ(owner->counts, (std::vector<int>{1, 2, 3, 4}));

    releasePad();
    EXPECT_EQ(owner->events, (std::vector<std::string>{"press", "release at 0"})) << "the end step comes first";
    EXPECT_FALSE(owner->trigger.isCounting());
    runtime.runFrames(3);
    EXPECT_EQ(owner->counts.size(), 4u) << "no counting after the release";

    // A new press counts from 1 again.
    pressPad();
    runtime.runFrames(2);
    EXPECT_EQ(owner->counts, (std::vector<int>{1, 2, 3, 4, 1, 2}));
    EXPECT_EQ(runtime.droppedErrors, 0);
}

TEST_F(HoldTriggerTest, APressWhileCountingChangesNothing)
{
    // A cap of 0 means none. The cap of 20 is never reached in the 6 frames run, so both rounds
    // must behave alike: 5 + 1 gives 6, where a restarted count would give 1.
    for (int cap : {0, 20}) {
        SCOPED_TRACE(cap == 0 ? "no cap" : "a cap");
        auto owner = makeOwner({cap});
        pressPad();
        runtime.runFrames(5);
        pressPad();
        runtime.runFrames(1);
        EXPECT_EQ(owner->events, (std::vector<std::string>{"press"})) << "no second press action";
        EXPECT_EQ(owner->trigger.frameCounter(), 6) << "the count goes on";
        releasePad();
        // Takes this round's owner off the stage, so the next round's press at the same point
        // meets only the new one.
        runtime.stage.root()->removeChild(owner);
    }
}

TEST_F(HoldTriggerTest, AReleaseOnTheHitAreaRunsTheEndStepWhereverThePressBegan)
{
    auto owner = makeOwner();
    // A press elsewhere, lifted on the hit area: the release action runs with a count of 0.
    pressElsewhere();
    runtime.runFrames(3);
    releasePad();
    EXPECT_EQ(owner->events, (std::vector<std::string>{"release at 0"}));
    EXPECT_TRUE(owner->counts.empty());
}

TEST_F(HoldTriggerTest, AFingerLiftedElsewhereIsNotSeenAndCountingGoesOn)
{
    auto owner = makeOwner();
    pressPad();
    runtime.runFrames(2);
    releaseElsewhere();
    runtime.runFrames(3);
    EXPECT_TRUE(owner->trigger.isCounting());
    // The two frames before the lift and the three after it add up to 5; the release elsewhere
    // neither stopped nor reset the count.
    EXPECT_EQ(owner->trigger.frameCounter(), 5);
    EXPECT_EQ(owner->events, (std::vector<std::string>{"press"}));

    // The next press and release on the hit area end it.
    pressPad();
    // The press before it is ignored, as a count is still running, so it is this release that ends
    // it.
    releasePad();
    EXPECT_FALSE(owner->trigger.isCounting());
    EXPECT_EQ(owner->events.back(), "release at 0");
}

TEST_F(HoldTriggerTest, ACapEndsTheCountAsAReleaseAndTheRealReleaseRunsAgain)
{
    auto owner = makeOwner({5});
    pressPad();
    runtime.runFrames(4);
    EXPECT_EQ(owner->events, (std::vector<std::string>{"press"}));
    // The fifth frame does two things in order: it reports 5 to the owner, then ends the count and
    // runs the release action with the counter back at 0.
    runtime.runFrames(1);
    EXPECT_EQ(owner->counts, (std::vector<int>{1, 2, 3, 4, 5})) << "the owner sees the cap's frame first";
    EXPECT_EQ(owner->events, (std::vector<std::string>{"press", "release at 0"}));
    EXPECT_FALSE(owner->trigger.isCounting());
    runtime.runFrames(3);
    EXPECT_EQ(owner->counts.size(), 5u);

    // The finger is still down when the cap ends the count, so its lift runs the release action a
    // second time. An owner with a cap has to cope with two release calls for one press.
    releasePad();
    EXPECT_EQ(owner->events, (std::vector<std::string>{"press", "release at 0", "release at 0"}));
}

TEST_F(HoldTriggerTest, CountsOnlyWhileItsOwnerIsOnTheDisplayList)
{
    auto owner = makeOwner();
    pressPad();
    runtime.runFrames(2);
    runtime.stage.root()->removeChild(owner);
    runtime.runFrames(3);
    // Off the display list the count is frozen, not lost: it stays at 2 through three frames and
    // goes on to 3 once the owner is back. A hidden owner, in the next test, loses its count
    // instead.
    EXPECT_EQ(owner->trigger.frameCounter(), 2);

    runtime.stage.root()->addChild(owner);
    runtime.runFrames(1);
    EXPECT_EQ(owner->trigger.frameCounter(), 3);

    // An owner that goes while counting takes its count with it; later frames run as before.
    runtime.stage.root()->removeChild(owner);
    owner.reset();
    runtime.runFrames(3);
    EXPECT_EQ(runtime.droppedErrors, 0);
}

TEST_F(HoldTriggerTest, AnOwnerNoLongerShownStopsCountingAndFiresNothing)
{
    struct Case {
        const char* name;
        bool hideParent;
    };
    const Case cases[] = {{"the owner hidden", false}, {"an ancestor hidden", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto holder = std::make_shared<Clip>();
        runtime.stage.root()->addChild(holder);
        auto owner = makeOwner({5});
        // The holder has no offset of its own, so the pad stays under the point that `pressPad`
        // touches.
        holder->addChild(owner);
        pressPad();
        runtime.runFrames(2);
        (c.hideParent ? *holder : static_cast<Clip&>(*owner)).setVisible(false);
        // Three more counted frames would have reached the cap of 5, so ten are enough to show
        // that hiding ends the count without the cap's release.
        runtime.runFrames(10);
        EXPECT_FALSE(owner->trigger.isCounting());
        EXPECT_EQ(owner->trigger.frameCounter(), 0);
        EXPECT_EQ(owner->counts, (std::vector<int>{1, 2})) << "no test of the count once hidden";
        EXPECT_EQ(owner->events, (std::vector<std::string>{"press"})) << "not even the cap's release action";

        // Shown again, it counts only from a new press.
        holder->setVisible(true);
        // Both clips are shown again whichever was hidden, so the same lines serve both cases.
        owner->setVisible(true);
        runtime.runFrames(2);
        EXPECT_EQ(owner->counts.size(), 2u);
        pressPad();
        runtime.runFrames(1);
        // The count begins again at 1 and not at 3, so nothing was kept from before the owner was
        // hidden.
        EXPECT_EQ(owner->counts.back(), 1);
        releasePad();
        runtime.stage.root()->removeChild(holder);
    }
    EXPECT_EQ(runtime.droppedErrors, 0);
}
