// The clip's timeline and children: moves by code, labels and frames, placed children over their spans,
// keyframes and tweens, and the child lookups with their errors.
#include "tests/support/RuntimeFixture.h"

#include "runtime/Trace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kb;
using namespace kb::test;

namespace {

class ClipTest : public ::testing::Test {
  protected:
    // "box": 6 frames, label "open" on 3, a "lid" placed on 3..5, scripts logging "box<frame>" on 1..6 and
    // whether the lid exists while frame 3's script runs.
    void SetUp() override
    {
        runtime.library.add(symbol("lid").rect(0, 0, 10, 10).build());
        runtime.library.add(
            symbol("box").frames(6).label("open", 3).label("shut", 6).place("lid", "lid", 1, 3, 5).build());
        runtime.registerScripted("box", [this](ScriptedClip& clip) {
            for (int frame = 1; frame <= 6; ++frame)
                clip.addFrameScript(frame, [this, frame] { log.push_back("box" + std::to_string(frame)); });
            // A second script on the same frame replaces the first. The loop above already gave
            // frame 3 one, yet entering frame 3 logs only the line with the lid.
            clip.addFrameScript(3, [this, &clip] {
                log.push_back(clip.findChild("lid") ? "box3 with lid" : "box3 without lid");
            });
        });
    }

    RuntimeFixture runtime;
    std::vector<std::string> log;
};

} // namespace

TEST_F(ClipTest, MoveRunsTheTargetScriptAfterBringingChildrenUpToDate)
{
    // Adding the clip does not run the script of frame 1 yet; otherwise "box1" would stand in the
    // log before the first move.
    auto box = runtime.addToRoot("box", "box");
    box->gotoAndStop("open");
    // Synchronous: the script ran before the call returned, and the lid placed on frame 3 already existed.
    EXPECT_EQ(log, (std::vector<std::string>{"box3 with lid"}));
    EXPECT_EQ(box->currentFrame(), 3);
    EXPECT_EQ(box->currentLabel(), "open");
    EXPECT_FALSE(box->isPlaying());

    box->gotoAndPlay(5);
    EXPECT_EQ(log.back(), "box5");
    EXPECT_TRUE(box->isPlaying());
    // The label is that of the frame itself, not the last one passed: frame 5 lies after "open" on
    // 3 but has no label of its own.
    EXPECT_EQ(box->currentLabel(), "");
}

TEST_F(ClipTest, MoveToTheFrameShownIsNotAnEntry)
{
    auto box = runtime.addToRoot("box", "box");
    box->gotoAndStop(3);
    auto lid = box->child("lid");
    // A mark the timeline would never set, so a keyframe applied a second time would show as x
    // going back to its placed value.
    lid->setX(42);
    log.clear();

    // Both moves resolve to frame 3, once by number and once by label, so neither form may count
    // as an entry.
    box->gotoAndStop(3);
    box->gotoAndPlay("open");
    EXPECT_TRUE(log.empty()) << "no script on a move to the frame already shown";
    EXPECT_EQ(box->child("lid"), lid);
    EXPECT_EQ(lid->x(), 42) << "the keyframe of frame 3 is not applied again";
    EXPECT_TRUE(box->isPlaying()) << "gotoAndPlay still sets the playing flag";
}

TEST_F(ClipTest, MissingLabelsAndFramesAreErrorsThatLeaveTheClipAlone)
{
    auto box = runtime.addToRoot("box", "box");
    // Starts from a playing clip on a frame that no row asks for, so that a changed frame and a
    // changed playing flag both show.
    box->gotoAndPlay(2);
    log.clear();
    struct Case {
        const char* name;
        std::function<void()> call;
        ClipErrorKind kind;
    };
    // Labels fail as NoSuchLabel and numbers as NoSuchFrame. With 6 frames, 0 and 7 are the
    // nearest values outside the valid range 1 to 6.
    const Case cases[] = {
        {"gotoAndStop unknown label", [&] { box->gotoAndStop("ajar"); }, ClipErrorKind::NoSuchLabel},
        {"gotoAndPlay unknown label", [&] { box->gotoAndPlay("Open"); },
         ClipErrorKind::NoSuchLabel}, // case-sensitive
        {"frameOfLabel unknown label", [&] { box->frameOfLabel(""); }, ClipErrorKind::NoSuchLabel},
        {"frame 0", [&] { box->gotoAndStop(0); }, ClipErrorKind::NoSuchFrame}, // frames count from 1
        {"frame past the end", [&] { box->gotoAndPlay(7); }, ClipErrorKind::NoSuchFrame},
        {"negative frame", [&] { box->gotoAndStop(-1); }, ClipErrorKind::NoSuchFrame},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        try {
            row.call();
            ADD_FAILURE() << "no error";
        } catch (const ClipError& error) {
            EXPECT_EQ(error.kind(), row.kind);
        }
        // Checked after each row, because the target must be resolved before any state changes. A
        // gotoAndStop that cleared the playing flag first and then threw would leave the clip
        // stopped on frame 2.
        EXPECT_EQ(box->currentFrame(), 2);
        EXPECT_TRUE(box->isPlaying());
    }
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(box->frameOfLabel("shut"), 6);
    EXPECT_TRUE(box->hasLabel("open"));
    EXPECT_FALSE(box->hasLabel("ajar"));
}

TEST_F(ClipTest, EveryMoveByCodeIsTracedWithPathFrameAndLabel)
{
    auto holder = runtime.addToRoot("box", "holder");
    auto box = runtime.registry.create("box");
    box->setName("inner");
    holder->addChild(box);
    // Capture starts after the tree is built, so the list holds just the moves below.
    runtime.captureTrace();

    box->gotoAndStop("open");
    box->gotoAndPlay(2);
    box->gotoAndPlay(2); // Not an entry, but still a move by code.
    EXPECT_THROW(box->gotoAndStop("ajar"), ClipError);
    // A line holds the path without the root, the frame and its label, with "-" where the frame
    // has none. The failed move to "ajar" adds no line, since the label is looked up before
    // anything is traced.
    EXPECT_EQ(runtime.traceEvents(),
              (std::vector<std::string>{"goto holder/inner 3 open", "goto holder/inner 2 -",
                                        "goto holder/inner 2 -"}));
}

TEST_F(ClipTest, PlacedChildIsOneInstanceForItsSpanAndCodeChildrenStay)
{
    auto box = runtime.addToRoot("box", "box");
    auto extra = std::make_shared<Clip>();
    extra->setName("extra");
    box->addChild(extra);
    // The lid's span is frames 3 to 5, so on frame 1 there is none yet.
    EXPECT_EQ(box->findChild("lid"), nullptr);

    box->gotoAndStop(3);
    auto lid = box->child("lid");
    EXPECT_EQ(lid->className(), "lid");
    box->gotoAndStop(5);
    EXPECT_EQ(box->child("lid"), lid) << "same instance over the whole span";

    box->gotoAndStop(6);
    EXPECT_EQ(box->findChild("lid"), nullptr);
    // The test's own pointer keeps the removed lid alive, which makes it possible to see that its
    // parent link was cleared.
    EXPECT_EQ(lid->parent(), nullptr);
    EXPECT_EQ(box->child("extra"), extra) << "the timeline never removes a child code added";

    // Goes backwards from 6 into the middle of the span, so the lid has to be made on a frame
    // other than the first of its span.
    box->gotoAndStop(4);
    EXPECT_NE(box->child("lid"), lid) << "re-entering the span makes a new instance";
}

TEST_F(ClipTest, PlacedChildTakenAwayByCodeStaysAwayUntilTheSpanIsLeft)
{
    auto box = runtime.addToRoot("box", "box");
    box->gotoAndStop(3);
    auto lid = box->child("lid");
    box->removeChild(lid);
    // Frame 4 is still inside the span 3 to 5. The timeline has to remember that this placement
    // was already made, rather than fill in whatever is missing on each frame.
    box->gotoAndStop(4);
    EXPECT_EQ(box->findChild("lid"), nullptr);
    // Leaving the span ends that memory, so the next entry makes a fresh lid.
    box->gotoAndStop(1);
    box->gotoAndStop(3);
    EXPECT_NE(box->findChild("lid"), nullptr);
    EXPECT_NE(box->findChild("lid"), lid);
}

TEST(ClipPlacement, NewPlacedChildrenGoToTheirDepthAmongPlacedSiblings)
{
    RuntimeFixture runtime;
    runtime.library.add(symbol("part").build());
    // Depths 1 and 3 live over the whole timeline, depth 2 only from frame 3; the builder is given them out
    // of depth order on purpose.
    runtime.library.add(symbol("stack")
                            .frames(4)
                            .place("top", "part", 3)
                            .place("low", "part", 1)
                            .place("mid", "part", 2, 3, 4)
                            .build());
    auto stack = runtime.addToRoot("stack");
    // A child added by code has no timeline depth, so it can show whether placed children are
    // sorted only against each other.
    auto code = std::make_shared<Clip>();
    code->setName("code");
    stack->addChild(code);
    auto names = [&] {
        std::string joined;
        for (const auto& child : stack->children())
            joined += child->name() + " ";
        return joined;
    };
    // Depth decides, not the order of the place calls: "low" at 1 comes before "top" at 3. The
    // code child was added last and lies above both.
    EXPECT_EQ(names(), "low top code ");
    stack->gotoAndStop(3);
    // "mid" goes directly below "top", its next higher placed sibling. Appending it would have put
    // it above "code".
    EXPECT_EQ(names(), "low mid top code ");
    // Puts the code child at the bottom, so that indexes no longer match the order of the placed
    // children: "low" is now at 1 instead of 0.
    stack->addChildAt(code, 0);
    // Frame 1 lies outside the span of "mid" and drops it, so the move to 4 has to insert a new
    // one in the changed list. It must still land between "low" and "top", without moving "code".
    stack->gotoAndStop(1);
    stack->gotoAndStop(4);
    EXPECT_EQ(names(), "code low mid top ");
}

TEST(ClipPlacement, KeyframesAndTweensSetStateOnlyWhereTheTimelineSaysSo)
{
    RuntimeFixture runtime;
    runtime.library.add(symbol("part").build());
    // The end state of the tween. The part starts with x 0, rotation 0 and alpha 1, so each of
    // these three values changes between frames 1 and 5.
    Transform rotated = at(100, 40);
    rotated.rotation = 90;
    rotated.alpha = 0.5;
    // Frames 1..5 tween x 0 -> 100; 6..7 hold; 8 is a hidden keyframe; 9..10 hold.
    runtime.library.add(symbol("mover")
                            .frames(10)
                            .place("part", "part", 1)
                            .tween()
                            .key(5, rotated)
                            .key(8, at(0, 0), false)
                            .build());
    auto mover = runtime.addToRoot("mover");
    auto part = mover->child("part");
    struct Row {
        int frame;
        bool setByCodeBefore; // x = -7 set by code before entering the frame
        double x;
        double rotation;
        double alpha;
        bool visible;
    };
    // Frame 2 is a quarter of the way from 1 to 5: x is 100 / 4 = 25, rotation 90 / 4 = 22.5,
    // alpha 1 - 0.5 / 4 = 0.875. Frame 4 is three quarters: 75, 67.5 and 0.625. The rows share one
    // part and must stay in this order, as later ones rely on state left by earlier ones: frame 7
    // still shows the -7 set before frame 6, and frame 10 keeps the part hidden since frame 8.
    const Row rows[] = {
        {2, true, 25, 22.5, 0.875, true}, // inside the tween: code changes are overwritten
        {4, false, 75, 67.5, 0.625, true}, {5, false, 100, 90, 0.5, true}, // the keyframe tweened to
        {6, true, -7, 90, 0.5, true}, // no keyframe, no tween: the code change persists
        {7, false, -7, 90, 0.5, true},     {8, false, 0, 0, 1, false}, // keyframe
        {10, true, -7, 0, 1, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("frame " + std::to_string(row.frame));
        if (row.setByCodeBefore)
            part->setX(-7);
        mover->gotoAndStop(row.frame);
        // Must be the same instance throughout, or a fresh part with freshly computed state could
        // pass for one that was held or overwritten. ASSERT, because the checks below read the
        // pointer taken on frame 1.
        ASSERT_EQ(mover->child("part"), part);
        EXPECT_DOUBLE_EQ(part->x(), row.x);
        EXPECT_DOUBLE_EQ(part->rotation(), row.rotation);
        EXPECT_DOUBLE_EQ(part->alpha(), row.alpha);
        EXPECT_EQ(part->isVisible(), row.visible);
    }
}

TEST(ClipPlacement, InstanceMadeInsideASpanTakesTheStateOfThatFrame)
{
    RuntimeFixture runtime;
    runtime.library.add(symbol("part").build());
    runtime.library.add(symbol("mover")
                            .frames(10)
                            .place("part", "part", 1, 2, 10, at(0, 0))
                            .tween()
                            .key(6, at(40, 8))
                            .build());
    auto mover = runtime.addToRoot("mover");
    EXPECT_EQ(mover->findChild("part"), nullptr);
    // The share of the tween is (4 - 2) / (6 - 2) = 0.5, which gives x 20 and y 4. The part is
    // made here, so its state cannot come from having passed frame 2.
    mover->gotoAndStop(4); // halfway through the tween 2 -> 6
    EXPECT_DOUBLE_EQ(mover->child("part")->x(), 20);
    EXPECT_DOUBLE_EQ(mover->child("part")->y(), 4);
    // Frame 1 is before the span and drops the part. The move to 9 then skips the keyframe on 6,
    // whose state must be found by looking back along the timeline.
    mover->gotoAndStop(1);
    mover->gotoAndStop(9); // held from the keyframe of 6
    EXPECT_DOUBLE_EQ(mover->child("part")->x(), 40);
}

// --- Children ---------------------------------------------------------------------------------------------

static Clip::Ptr named(const std::string& name)
{
    // A plain clip made without registry or symbol, so the tests below see only children that code
    // has added.
    auto clip = std::make_shared<Clip>();
    clip->setName(name);
    return clip;
}

TEST(ClipChildren, LookupsByIndexNameAndPathWithTheirErrors)
{
    auto top = named("top");
    auto middle = named("middle");
    auto leaf = named("leaf");
    top->addChild(middle);
    middle->addChild(leaf);
    EXPECT_EQ(top->childByPath("middle/leaf"), leaf);
    EXPECT_EQ(top->findByPath("middle/leaf"), leaf);
    EXPECT_EQ(top->childAt(0), middle);
    EXPECT_EQ(leaf->root(), top.get());
    // The topmost clip's name is left out of a path, so a path read from a clip can be given to
    // childByPath on its root. For the root itself nothing remains.
    EXPECT_EQ(leaf->path(), "middle/leaf");
    EXPECT_EQ(top->path(), "");

    auto empty = named("empty");
    struct Case {
        const char* name;
        std::function<void()> call;
        ClipErrorKind kind;
    };
    // An index into an empty container has its own error kind: index 0 fails as EmptyContainer
    // there, while index 1 in "top", which has one child, fails as NoSuchChild. The InvalidChild
    // rows about ancestors guard the tree: adding "top" under "leaf" would close a ring top,
    // middle, leaf, top, in which a walk up the parents has no end.
    const Case cases[] = {
        {"childAt on an empty container", [&] { empty->childAt(0); }, ClipErrorKind::EmptyContainer},
        {"removeChildAt on an empty container", [&] { empty->removeChildAt(0); },
         ClipErrorKind::EmptyContainer},
        {"childAt past the end", [&] { top->childAt(1); }, ClipErrorKind::NoSuchChild},
        {"childAt negative", [&] { top->childAt(-1); }, ClipErrorKind::NoSuchChild},
        {"child by unknown name", [&] { top->child("leaf"); },
         ClipErrorKind::NoSuchChild}, // only direct children
        {"path with a missing step", [&] { top->childByPath("middle/twig"); }, ClipErrorKind::NoSuchChild},
        {"path with an empty step", [&] { top->childByPath("middle//leaf"); }, ClipErrorKind::NoSuchChild},
        {"removeChild of a stranger", [&] { top->removeChild(leaf); }, ClipErrorKind::NoSuchChild},
        {"swapChildren with a stranger", [&] { top->swapChildren(middle, leaf); },
         ClipErrorKind::NoSuchChild},
        // These four were assertions only: undefined behaviour in a release build.
        {"addChild of no clip", [&] { top->addChild(nullptr); }, ClipErrorKind::InvalidChild},
        {"addChildAt of no clip", [&] { top->addChildAt(nullptr, 0); }, ClipErrorKind::InvalidChild},
        {"addChild of the clip itself", [&] { leaf->addChild(leaf); }, ClipErrorKind::InvalidChild},
        {"addChild of an ancestor", [&] { leaf->addChild(top); }, ClipErrorKind::InvalidChild},
        {"addChildAt of the parent", [&] { leaf->addChildAt(middle, 0); }, ClipErrorKind::InvalidChild},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        try {
            row.call();
            ADD_FAILURE() << "no error";
        } catch (const ClipError& error) {
            EXPECT_EQ(error.kind(), row.kind);
        }
    }
    // The checks have to come before the child is taken from its old parent. Had
    // addChildAt(middle, 0) detached "middle" first and refused afterwards, "top" would be left
    // without children.
    EXPECT_EQ(top->numChildren(), 1) << "a refused add changes nothing";
    EXPECT_EQ(leaf->numChildren(), 0);
    EXPECT_EQ(leaf->parent(), middle.get());
    EXPECT_EQ(middle->parent(), top.get());
    EXPECT_EQ(top->parent(), nullptr);
    // The find calls answer null for a missing clip where the child calls throw, so a caller picks
    // the one that fits whether absence is an error.
    EXPECT_EQ(top->findByPath("middle/twig"), nullptr);
    EXPECT_EQ(top->findChild("twig"), nullptr);
    try {
        top->childByPath("middle/twig");
    } catch (const ClipError& error) {
        // The message names the step that failed, not just the whole path, so a long path shows
        // where it breaks.
        EXPECT_NE(std::string(error.what()).find("'twig'"), std::string::npos) << error.what();
    }
}

TEST(ClipChildren, AddingAtIndexMovesAClipFromItsOldParentAndSwapsDepths)
{
    auto parent = named("parent");
    auto other = named("other");
    auto a = named("a"), b = named("b"), c = named("c");
    parent->addChild(a);
    parent->addChild(b);
    parent->addChildAt(c, 0);
    parent->addChildAt(named("d"), 99); // past the end: on top
    // The order is now c, a, b, d. The index 99 was clamped to the end, not refused.
    EXPECT_EQ(parent->childIndex(*c), 0);
    EXPECT_EQ(parent->childAt(3)->name(), "d");

    other->addChild(b);
    EXPECT_EQ(b->parent(), other.get());
    // A clip has one parent at a time, so adding b to "other" took it from here. childIndex
    // answers -1 for a clip that is not a child, while removeChild throws.
    EXPECT_EQ(parent->childIndex(*b), -1);
    EXPECT_EQ(parent->numChildren(), 3);

    // From c, a, d the clip is taken out and put last, giving a, d, c. The index is therefore 2,
    // not 3, and the number of children stays the same.
    parent->addChild(c); // already a child: moves to the top
    EXPECT_EQ(parent->childIndex(*c), 2);
    // Swaps only the two places: a, d, c becomes c, d, a.
    parent->swapChildren(a, c);
    EXPECT_EQ(parent->childIndex(*a), 2);
    EXPECT_EQ(parent->childIndex(*c), 0);

    auto removed = parent->removeChildAt(0);
    EXPECT_EQ(removed, c);
    EXPECT_EQ(c->parent(), nullptr);
    // A clip without a parent is its own root.
    EXPECT_EQ(c->root(), c.get());
}

TEST(ClipChildren, ChildOutlivingItsParentForgetsIt)
{
    auto child = named("child");
    {
        auto parent = named("parent");
        // The local pointer is the only owner of the parent, which dies at the end of this block
        // while the child lives on. The parent has to clear its children's links then, or parent()
        // would return a dangling pointer and path() would follow it.
        parent->addChild(child);
    }
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->path(), "");
}
