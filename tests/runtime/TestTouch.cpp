// Touch on the stage: which clip a point hits, bubbling to the ancestors, press/release/tap pairing,
// screen-wide listeners and handler identity.
#include "tests/support/RuntimeFixture.h"

#include "runtime/Trace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kb;
using namespace kb::test;

namespace {

// Drives the stage with presses, releases and hit tests, and reads the outcome mostly from one
// shared log of strings. The fixture puts logging handlers on the root and on each clip made by
// `pad()`, so one touch writes a line per clip it passes, target first and ancestors after it. The
// log grows over a whole test, so tests with several touches clear it in between. The hit-test
// tables change one clip tree row by row, which makes the order of their rows part of the test.
const char* kindName(TouchKind kind)
{
    switch (kind) {
    case TouchKind::Press:
        return "press";
    case TouchKind::Release:
        return "release";
    case TouchKind::Tap:
        return "tap";
    }
    return "?";
}

/// "pad" is a 100 by 100 square at its origin. Each clip made by `pad` logs "<name>:<kind>" for every kind.
class TouchTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        runtime.library.add(symbol("pad").rect(0, 0, 100, 100).build());
        // A symbol without shapes can group other clips and never be hit through a shape of its
        // own.
        runtime.library.add(symbol("empty").build());
        // With the root listening too, the log shows that a touch bubbles all the way up; its
        // entries carry the name "AppRoot".
        listen(*runtime.root);
    }

    // The handler holds the clip by reference and reads its name when the touch arrives, not when
    // it is registered.
    void listen(Clip& clip)
    {
        for (TouchKind kind : {TouchKind::Press, TouchKind::Release, TouchKind::Tap}) {
            clip.addTouchHandler(kind, HandlerKey::named(this, "log"),
                                 [this, &clip](const TouchEvent& event) {
                                     EXPECT_EQ(event.currentTarget, &clip);
                                     // The target logs "button:press"; an ancestor adds whom the
                                     // touch was for, as in "outer:press<button".
                                     log.push_back(clip.name() + ":" + kindName(event.kind) +
                                                   (event.target == &clip ? "" : "<" + event.target->name()));
                                 });
        }
    }

    // The position is in the parent's coordinates, and a null parent means the root. The name is
    // set before any touch can be logged, since the log tells clips apart by it.
    Clip::Ptr pad(const std::string& name, double x, double y, Clip* parent = nullptr)
    {
        auto clip = runtime.registry.create("pad");
        clip->setName(name);
        clip->setX(x);
        clip->setY(y);
        (parent ? *parent : *runtime.root).addChild(clip);
        listen(*clip);
        return clip;
    }

    // Press and release at the same point, so both find the same clip unless a handler changes the
    // tree in between.
    void tapAt(double x, double y)
    {
        runtime.stage.pressAt(x, y);
        runtime.stage.releaseAt(x, y);
    }

    using Log = std::vector<std::string>;
    RuntimeFixture runtime;
    Log log;
};

} // namespace

TEST_F(TouchTest, TopmostVisibleTouchEnabledClipIsTheTarget)
{
    auto under = pad("under", 0, 0);
    auto group = runtime.registry.create("empty");
    group->setName("group");
    runtime.root->addChild(group);
    auto over = pad("over", 50, 50, group.get());
    auto inner = pad("inner", 50, 50, over.get()); // stage 100..200; a child lies above its parent's shapes

    struct Row {
        const char* name;
        std::function<void()> change;
        double x, y;
        Clip* expected;
    };
    // Each change stays in force for the rows after it. On the stage `under` covers 0..100, `over`
    // 50..150 and `inner` 100..200 both ways. So (120, 120) can only meet `inner` or `over`, while
    // at (60, 60) `under` lies below `over` and takes the touch when that is out of play. This is
    // why disabling `over` gives `under` at the one point and no clip at the other.
    const Row rows[] = {
        {"the child on top of its parent", [] {}, 120, 120, inner.get()},
        {"the parent's own shape over the lower pad", [] {}, 60, 60, over.get()},
        {"only the lower pad here", [] {}, 20, 20, under.get()},
        {"a hidden child lets the touch through", [&] { inner->setVisible(false); }, 120, 120, over.get()},
        {"a touch-disabled clip lets it through", [&] { over->setTouchEnabled(false); }, 60, 60, under.get()},
        {"touch disabling covers the subtree", [&] { inner->setVisible(true); }, 120, 120, nullptr},
        {"a hidden group hides its subtree",
         [&] {
             // `over` is made touchable again first, so that only the hidden group can explain the
             // result.
             over->setTouchEnabled(true);
             group->setVisible(false);
         },
         60, 60, under.get()},
        {"a touch-disabled group disables it",
         [&] {
             // Shown again before it is disabled, so this row does not pass merely because the
             // group is still hidden.
             group->setVisible(true);
             group->setTouchEnabled(false);
         },
         60, 60, under.get()},
        {"nothing outside every shape", [] {}, 300, 300, nullptr},
        {"a clip taken off the stage takes none",
         [&] {
             // Enabled again first, so that being off the stage is the only reason left for the
             // miss.
             group->setTouchEnabled(true);
             runtime.root->removeChild(group);
         },
         60, 60, under.get()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.change();
        EXPECT_EQ(runtime.stage.hitTest(row.x, row.y), row.expected);
    }
}

TEST_F(TouchTest, APileOfClipsTakingNoTouchesOnTopIsSkippedAsItChanges)
{
    // The hit test skips the touchless clips on top of a list at once; every change below must show.
    auto base = pad("base", 0, 0);
    auto a = pad("a", 0, 0);
    auto b = pad("b", 0, 0);
    auto c = pad("c", 0, 0);
    // All four pads cover the test point (20, 20). Disabling or hiding the upper three leaves
    // `base` as the only clip to hit.
    a->setTouchEnabled(false);
    b->setVisible(false);
    c->setTouchEnabled(false);
    // Created now but not on the stage until a row adds them, so they cannot affect the first
    // rows.
    Clip::Ptr d = runtime.registry.create("pad");
    Clip::Ptr e = runtime.registry.create("pad");
    Clip& root = *runtime.root;

    struct Row {
        const char* name;
        std::function<void()> change;
        Clip* expected;
    };
    // The rows build on each other. The list starts as base, a, b, c from bottom to top. When `e`
    // is enabled and moved to index 2, touchless clips still lie above it, so the test must find a
    // touchable clip within the pile and not only at its ends. Adding `base` while it is already a
    // child moves it to the top.
    const Row rows[] = {
        {"under the pile", [] {}, base.get()},
        {"one in the pile shown again", [&] { b->setVisible(true); }, b.get()},
        {"and hidden again", [&] { b->setVisible(false); }, base.get()},
        {"a touchable clip added on top", [&] { root.addChild(d); }, d.get()},
        {"a touchless one above it", [&] { root.addChild(e), e->setTouchEnabled(false); }, d.get()},
        {"the touchable one removed", [&] { root.removeChild(d); }, base.get()},
        {"a touchable one inserted into the pile", [&] { e->setTouchEnabled(true), root.addChildAt(e, 2); }, e.get()},
        {"and taken out", [&] { root.removeChild(e); }, base.get()},
        {"one of the pile taken out", [&] { root.removeChild(b); }, base.get()},
        {"the base swapped to the top", [&] { root.swapChildren(base, c); }, base.get()},
        {"a clip of the pile enabled after the swap back",
         [&] {
             // Puts `base` back at the bottom, so that `a` lies above it and wins as soon as it is
             // enabled.
             root.swapChildren(base, c);
             a->setTouchEnabled(true);
         },
         a.get()},
        {"added to the top while it has a parent", [&] { a->setTouchEnabled(false), root.addChild(base); }, base.get()},
        {"the whole pile disabled", [&] { base->setTouchEnabled(false); }, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.change();
        EXPECT_EQ(runtime.stage.hitTest(20, 20), row.expected);
    }
}

TEST_F(TouchTest, HitTestingFollowsTransformsAndShapeKinds)
{
    runtime.library.add(symbol("ring").ellipse(0, 0, 100, 100).text("label", 0, 150, 20).build());
    runtime.library.add(symbol("zone").hitArea(0, 0, 50, 50).build());
    auto flipped = pad("flipped", 300, 0);
    flipped->setScaleX(-1); // covers x 200..300
    auto turned = pad("turned", 100, 300);
    turned->setRotation(90); // covers x 0..100, y 300..400
    auto ring = runtime.registry.create("ring");
    ring->setY(500);
    runtime.root->addChild(ring);
    auto zone = runtime.registry.create("zone");
    zone->setX(400);
    runtime.root->addChild(zone);
    struct Row {
        const char* name;
        double x, y;
        Clip* expected;
    };
    // The ellipse row tests the outline and not the bounding box: the centre is (50, 550) and the
    // radius 50, while (4, 504) is 46 away both ways, about 65 in all. The zone draws nothing and
    // is still hit, at x 400..450.
    const Row rows[] = {
        {"flipped, left of its origin", 250, 50, flipped.get()},
        {"flipped, right of its origin", 350, 50, nullptr},
        {"turned", 50, 350, turned.get()},
        {"turned, where it lay unturned", 150, 350, nullptr},
        {"ellipse centre", 50, 550, ring.get()},
        {"ellipse box corner", 4, 504, nullptr},
        {"text takes no touches", 10, 645, nullptr},
        {"invisible hit area", 420, 20, zone.get()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(runtime.stage.hitTest(row.x, row.y), row.expected);
    }
}

TEST_F(TouchTest, PressBubblesFromTheTargetUpToTheRoot)
{
    auto outer = pad("outer", 0, 0);
    // Covers 10..110 on the stage and lies over its parent, so the press at (20, 20) is inside
    // both pads and must go to the child.
    pad("button", 10, 10, outer.get());
    runtime.stage.pressAt(20, 20);
    EXPECT_EQ(log, (Log{"button:press", "outer:press<button", "AppRoot:press<button"}));
}

TEST_F(TouchTest, ReleaseOnThePressedClipTapsItThenTheScreenListeners)
{
    auto outer = pad("outer", 0, 0);
    pad("button", 10, 10, outer.get());
    std::vector<Clip*> screenTargets;
    // Screen listeners run once the tap has bubbled to the root, which is why "screen" ends the
    // log. They hold the target as a raw pointer, null when the tap met no clip.
    runtime.stage.addScreenTapListener(HandlerKey::named(this, "screen"), [&](const TouchEvent& event) {
        log.push_back("screen");
        screenTargets.push_back(event.target);
    });
    runtime.captureTrace();
    tapAt(20, 20);
    EXPECT_EQ(log, (Log{"button:press", "outer:press<button", "AppRoot:press<button", "button:release",
                        "outer:release<button", "AppRoot:release<button", "button:tap", "outer:tap<button",
                        "AppRoot:tap<button", "screen"}));
    // One tap leaves one trace entry, although three clips handled it. The path leaves out the
    // root's name.
    EXPECT_EQ(runtime.traceEvents(), (std::vector<std::string>{"tap outer/button"}));

    log.clear();
    tapAt(400, 400); // on no clip: still a tap on the screen
    EXPECT_EQ(log, (Log{"screen"}));
    EXPECT_EQ(screenTargets.back(), nullptr);
}

TEST_F(TouchTest, ReleaseGoesToWhatIsUnderTheFingerAndTapsNothingElse)
{
    pad("first", 0, 0);
    pad("second", 200, 0);
    int screenTaps = 0;
    runtime.stage.addScreenTapListener(HandlerKey::named(this, "screen"),
                                       [&](const TouchEvent&) { ++screenTaps; });

    // The release is sent to the clip under the finger, here `second`, and not back to the pressed
    // one. As the two differ, neither is tapped.
    runtime.stage.pressAt(50, 50);
    runtime.stage.releaseAt(250, 50);
    EXPECT_EQ(log, (Log{"first:press", "AppRoot:press<first", "second:release", "AppRoot:release<second"}));

    log.clear();
    runtime.stage.pressAt(50, 50);
    runtime.stage.releaseAt(150, 50); // lifted outside every hit area: nobody sees it
    EXPECT_EQ(log, (Log{"first:press", "AppRoot:press<first"}));

    log.clear();
    runtime.stage.releaseAt(50, 50); // a release with no press before it
    EXPECT_EQ(log, (Log{"first:release", "AppRoot:release<first"}));
    // Covers all three touches above. Ending on no clip is not enough for a screen tap: the press
    // began on `first`, unlike a touch that both starts and ends on empty stage.
    EXPECT_EQ(screenTaps, 0);
}

TEST_F(TouchTest, PathIsFixedWhenDispatchStartsAndAThrowingHandlerEndsOnlyItself)
{
    auto outer = pad("outer", 0, 0);
    auto button = pad("button", 0, 0, outer.get());
    // Comes after the logging handler that `pad()` registered and before "after", so the log shows
    // what happens on both sides of the throw.
    button->addTouchHandler(TouchKind::Press, HandlerKey::named(this, "leave"), [&](const TouchEvent&) {
        // Takes the target out of the tree in the middle of the dispatch. The ancestors must still
        // get the press, which works only if the path was settled beforehand. The test's own
        // pointer keeps the clip alive.
        outer->removeChild(button);
        throw ClipError(ClipErrorKind::NoSuchChild, "after leaving");
    });
    button->addTouchHandler(TouchKind::Press, HandlerKey::named(this, "after"),
                            [&](const TouchEvent&) { log.push_back("button:after"); });
    runtime.stage.pressAt(5, 5);
    EXPECT_EQ(log, (Log{"button:press", "button:after", "outer:press<button", "AppRoot:press<button"}));
    EXPECT_EQ(button->parent(), nullptr);
    // The error does not reach the caller of `pressAt`; it is counted once here.
    EXPECT_EQ(runtime.droppedErrors, 1);
}

namespace {

// The second method adds 100 instead of 1, so a call to the wrong one would show in the total.
struct Counter {
    int presses = 0;
    void onPress(const TouchEvent&) { ++presses; }
    void onOtherPress(const TouchEvent&) { presses += 100; }
};

} // namespace

TEST_F(TouchTest, ArmingTheSameHandlerTwiceRegistersItOnce)
{
    auto button = pad("button", 0, 0);
    Counter counter;
    Counter other;
    // Owner and method together identify a handler within one clip and one kind of touch. The
    // repeated line therefore adds nothing, while another owner or another kind makes a
    // registration of its own.
    button->addTouchHandler(TouchKind::Press, &counter, &Counter::onPress);
    button->addTouchHandler(TouchKind::Press, &counter, &Counter::onPress);
    button->addTouchHandler(TouchKind::Press, &other, &Counter::onPress);     // another owner
    button->addTouchHandler(TouchKind::Release, &counter, &Counter::onPress); // another event
    runtime.stage.pressAt(5, 5);
    EXPECT_EQ(counter.presses, 1);
    EXPECT_EQ(other.presses, 1);
    EXPECT_TRUE(button->hasTouchHandler(TouchKind::Press, HandlerKey::of(&counter, &Counter::onPress)));
    EXPECT_FALSE(button->hasTouchHandler(TouchKind::Press, HandlerKey::of(&counter, &Counter::onOtherPress)));

    // Removes only the press registration of this owner: the next press raises `other` to 2 and
    // leaves `counter` at 1.
    button->removeTouchHandler(TouchKind::Press, &counter, &Counter::onPress);
    runtime.stage.pressAt(5, 5);
    EXPECT_EQ(counter.presses, 1);
    EXPECT_EQ(other.presses, 2);
    runtime.stage.releaseAt(5, 5);
    EXPECT_EQ(counter.presses, 2) << "the release registration is separate";
}
