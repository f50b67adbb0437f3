// The stage's damage record: which changes to clips damage which parts of the stage, which changes damage
// nothing, and how the parts come out for the window.
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace kb;
using namespace kb::test;

namespace {

// Compares the rectangles that `collect()` returns with the areas a change ought to touch. The
// fixture registers three small symbols, `add()` puts their clips on the stage, and `track()`
// restarts recording once the set-up is drawn. A test then changes clips and collects again. As a
// collection empties the record, each one opens the next interval, so the order of changes, frames
// and collections matters. `covered()` gives the lower limit, that an area lies within the damage,
// and `totalArea()` the upper one, that little else does.
const PixelRect WHOLE{0, 0, Stage::WIDTH, Stage::HEIGHT};

class StageDamageTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        runtime.library.add(symbol("box").rect(0, 0, 20, 20).build());
        // Frames 1 and 2 show the left square, 3 and 4 the right one.
        runtime.library.add(symbol("blinker").frames(4).rect(0, 0, 10, 10, 1, 2).rect(30, 0, 10, 10, 3, 4).build());
        // A box held at (0, 0) on frames 1 and 2, moved to (50, 0) by the keyframe of frame 3.
        runtime.library.add(symbol("holder").frames(3).place("box", "box", 1).key(3, at(50, 0)).build());
        runtime.runFrames(1);
    }

    // The clip joins the root first and is positioned afterwards, so the setters act on a clip
    // that is already on the stage. Call this before `track()`, or the placing counts as damage.
    Clip::Ptr add(const std::string& className, double x, double y)
    {
        Clip::Ptr clip = runtime.addToRoot(className);
        clip->setX(x);
        clip->setY(y);
        return clip;
    }

    /// Starts tracking with everything so far drawn: the next collection holds only what changes from now.
    void track()
    {
        runtime.runFrames(1); // First-frame set-ups.
        // Switching off before on makes a stage that is already tracked start over, which happens
        // from the second row of a table test onwards. The first collection after that is the
        // single whole-stage rectangle, and checking it below also takes it out of the way.
        runtime.stage.damage().setTracking(false);
        runtime.stage.damage().setTracking(true);
        EXPECT_EQ(collect(), std::vector<PixelRect>{WHOLE}) << "nothing was recorded before tracking began";
    }

    std::vector<PixelRect> collect() { return runtime.stage.damage().collect(); }

    RuntimeFixture runtime;
};

// True when one of `rects` holds the whole of `area` (stage coordinates).
bool covered(const std::vector<PixelRect>& rects, const Rect& area)
{
    // The area must fit inside one rectangle; two that cover it only together do not count. Shared
    // edges are enough: 100..120 is held by 98..122 and also by 100..120 itself.
    for (const PixelRect& rect : rects) {
        if (rect.x <= area.x && rect.y <= area.y && rect.right() >= area.right() && rect.bottom() >= area.bottom())
            return true;
    }
    return false;
}

// Adds the rectangles one by one, so ground shared by two of them counts twice.
long long totalArea(const std::vector<PixelRect>& rects)
{
    long long area = 0;
    for (const PixelRect& rect : rects)
        area += rect.area();
    return area;
}

} // namespace

TEST_F(StageDamageTest, EachChangeDamagesTheOldAndTheNewPlaceOnly)
{
    struct Case {
        const char* name;
        std::function<void(Clip& box, Clip& other)> change;
        std::vector<Rect> damaged; ///< box starts at (100, 100), other at (300, 500); both 20 by 20.
    };
    // Areas are in stage coordinates. The scale lists one area because the new place, 100..160,
    // holds the old one. The turn is about the clip's origin: a 20 by 20 square at 45 degrees
    // spans 28.28, from x 85.86 to 114.14, given here as 86 and 28. Under `other` the box keeps
    // its own (100, 100), which becomes (400, 600) on the stage. The double move leaves out x 150,
    // since nothing was drawn there.
    const Case cases[] = {
        {"a move", [](Clip& box, Clip&) { box.setX(200); }, {{100, 100, 20, 20}, {200, 100, 20, 20}}},
        {"a new transform", [](Clip& box, Clip&) { box.setTransform(at(100, 300)); }, {{100, 100, 20, 20}, {100, 300, 20, 20}}},
        {"a scale", [](Clip& box, Clip&) { box.setScaleX(3); }, {{100, 100, 60, 20}}},
        {"a turn", [](Clip& box, Clip&) { box.setRotation(45); }, {{100, 100, 20, 20}, {86, 100, 28, 28}}},
        {"hidden", [](Clip& box, Clip&) { box.setVisible(false); }, {{100, 100, 20, 20}}},
        {"faded", [](Clip& box, Clip&) { box.setAlpha(0.5); }, {{100, 100, 20, 20}}},
        {"removed", [](Clip& box, Clip&) { box.parent()->removeChild(box.shared_from_this()); }, {{100, 100, 20, 20}}},
        {"moved under another clip", [](Clip& box, Clip& other) { other.addChild(box.shared_from_this()); },
            {{100, 100, 20, 20}, {400, 600, 20, 20}}},
        {"swapped", [](Clip& box, Clip& other) { box.parent()->swapChildren(box.shared_from_this(), other.shared_from_this()); },
            {{100, 100, 20, 20}, {300, 500, 20, 20}}},
        {"moved, then moved on within one frame", [](Clip& box, Clip&) { box.setX(150); box.setX(250); },
            {{100, 100, 20, 20}, {250, 100, 20, 20}}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Clip::Ptr box = add("box", 100, 100);
        Clip::Ptr other = add("box", 300, 500);
        // Runs after both clips are placed, so that the row's change is the only thing left to
        // record.
        track();
        row.change(*box, *other);
        runtime.runFrames(1);
        std::vector<PixelRect> damage = collect();
        ASSERT_FALSE(damage.empty());
        // The whole stage would hold every listed area and pass the checks below, so it is ruled
        // out first.
        EXPECT_NE(damage.front(), WHOLE);
        // Sum of the areas, each grown by the margin and one more pixel a side. With a margin of 2
        // a box allows 26 * 26 = 676, and two boxes 1352. A third rectangle, such as one for the x
        // 150 passed over in the double move, would go beyond that.
        long long expected = 0;
        for (const Rect& area : row.damaged) {
            EXPECT_TRUE(covered(damage, area)) << area.x << "," << area.y << " " << area.width << "x" << area.height;
            // Margins and the generous bounds of strokes and text may add a few pixels a side, no more.
            expected += static_cast<long long>((area.width + 2 * StageDamage::MARGIN + 2) * (area.height + 2 * StageDamage::MARGIN + 2));
        }
        EXPECT_LE(totalArea(damage), expected);
        EXPECT_EQ(collect(), std::vector<PixelRect>{}) << "a collection starts afresh";
        // Each clip is asked for its present parent: after the removal row `box` has none, and
        // after the reparenting row it sits under `other`, not the root.
        for (const Clip::Ptr& clip : {box, other}) {
            if (clip->parent())
                clip->parent()->removeChild(clip);
        }
        // Takes out the damage made by removing the clips, before the next row adds its own.
        collect();
    }
}

TEST_F(StageDamageTest, WhatDrawsTheSameDamagesNothing)
{
    Clip::Ptr box = add("box", 100, 100);
    Clip::Ptr blinker = add("blinker", 200, 200);
    Clip::Ptr holder = add("holder", 300, 300);
    Clip::Ptr loose = runtime.registry.create("box"); // never on the stage
    track();
    runtime.runFrames(1);
    // The later expectations count frames from here: the next step takes the blinker to 3, where
    // its picture changes.
    ASSERT_EQ(blinker->currentFrame(), 2);
    EXPECT_EQ(collect(), std::vector<PixelRect>{}) << "frame 2 of each shows what frame 1 showed";

    // These four calls set values the box already has. The two calls on `loose` are real changes,
    // but to a clip with no place on the stage.
    box->setX(100);
    box->setTransform(box->transform());
    box->setVisible(true);
    box->setAlpha(1);
    loose->setX(50);
    loose->setVisible(false);
    runtime.runFrames(1); // one-frame box: no entry; blinker 2 -> 3 and holder 2 -> 3 change
    std::vector<PixelRect> damage = collect();
    EXPECT_TRUE(covered(damage, {200, 200, 10, 10}) && covered(damage, {230, 200, 10, 10})) << "the blinker's squares";
    EXPECT_TRUE(covered(damage, {300, 300, 20, 20}) && covered(damage, {350, 300, 20, 20})) << "the held box's keyframe";
    EXPECT_FALSE(covered(damage, {100, 100, 20, 20})) << "the still box";

    runtime.runFrames(1); // blinker 3 -> 4 (held), holder 3 -> 1 (the keyframe of frame 1 puts the box back)
    // The holder's box goes back from x 350 to 300, so the same two squares are damaged as on the
    // way out, while the blinker keeps its right square.
    damage = collect();
    EXPECT_FALSE(covered(damage, {230, 200, 10, 10}));
    EXPECT_TRUE(covered(damage, {300, 300, 20, 20}) && covered(damage, {350, 300, 20, 20}));
}

TEST_F(StageDamageTest, QualityRootAndUntrackedStagesDamageTheWholeStage)
{
    Clip::Ptr box = add("box", 100, 100);
    EXPECT_EQ(collect(), std::vector<PixelRect>{WHOLE}) << "a stage nobody tracks knows nothing";
    track();
    runtime.stage.setQuality(runtime.stage.quality());
    EXPECT_EQ(collect(), std::vector<PixelRect>{});
    runtime.stage.setQuality(StageQuality::High);
    EXPECT_EQ(collect(), std::vector<PixelRect>{WHOLE}) << "every antialiased edge changes";
    // The same root is set again. Unlike a quality set to its present value, this still damages
    // everything.
    runtime.stage.setRoot(runtime.root);
    EXPECT_EQ(collect(), std::vector<PixelRect>{WHOLE});
    // The area spans x -50..50 and y 790..890. A margin of 2 makes that -52..52 and 788..892, and
    // cutting it to the 480 by 800 stage leaves x 0..52 and y 788..800, hence 52 by 12.
    runtime.stage.damage().invalidate({-50, 790, 100, 100});
    EXPECT_EQ(collect(), (std::vector<PixelRect>{{0, 788, 52, 12}})) << "kept inside the stage, margins included";
}

TEST_F(StageDamageTest, ManyChangesComeOutAsFewRectanglesHoldingThemAll)
{
    std::vector<Clip::Ptr> boxes;
    for (int index = 0; index < 20; ++index)
        boxes.push_back(add("box", 20 + (index % 5) * 90, 20 + (index / 5) * 190));
    Clip::Ptr first = add("box", 200, 700);
    Clip::Ptr overlapping = add("box", 210, 705);
    track();
    for (const Clip::Ptr& box : boxes)
        box->setY(box->y() + 5);
    // No frame runs between the moves and this collection: the setters alone must have recorded
    // the damage. Merging may take in ground between the boxes, so only the number of rectangles
    // and the cover are checked, not the total area.
    std::vector<PixelRect> damage = collect();
    EXPECT_LE(damage.size(), StageDamage::MAX_RECTS);
    for (const Clip::Ptr& box : boxes)
        EXPECT_TRUE(covered(damage, {box->x(), box->y() - 5, 20, 25}));

    // The old and new places together span x 200..231 and y 700..725, which gives the 31 by 25
    // checked below.
    first->setX(201);
    overlapping->setX(211);
    damage = collect();
    EXPECT_EQ(damage.size(), 1u) << "overlapping areas become one";
    EXPECT_TRUE(covered(damage, {200, 700, 31, 25}));
}
