// The unit slot and the winged units: units by exact class name with the lookup error left to the caller, and
// the wings' latch (at most once per unit clip, again after a new clip, closed again on frame 1).
#include "tests/belts/SlotRuntime.h"

#include "belts/slots/Symbol11_68.h"
#include "belts/slots/UnitClip.h"

#include "runtime/ClipError.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace kb;
using namespace kb::test;
using namespace slottest;

namespace {

// Each test gets a fresh runtime with one unit slot placed in it, drives that slot through its
// operations and reads the outcome from the clip tree. unit() looks up child 0 of the container on
// each call and so follows a reload, while a pointer kept from an earlier call still names the old
// clip. slots must stay declared before slot, whose initializer uses it.
struct UnitSlotTest : ::testing::Test {
    SlotRuntime slots;
    Clip::Ptr slot = slots.place(Symbol11_68::CLASS_NAME, "areaUnit");

    UnitSlotOperations& unitSlot() { return operationsOf<UnitSlotOperations>(*slot, "unitReload"); }
    Clip::Ptr unit() { return slot->child(Symbol11_68::CONTAINER_NAME)->childAt(0); }
    // Null when the shown unit is not a UnitClip, which is how the tests tell a unit without
    // wings.
    std::shared_ptr<UnitClip> wingedUnit() { return std::dynamic_pointer_cast<UnitClip>(unit()); }
};

} // namespace

TEST_F(UnitSlotTest, ShowsTheUnitOfExactlyTheGivenName)
{
    EXPECT_EQ(unit()->className(), "unit_normal") << "the driver's look without a unit";
    for (const char* name : {"unit_welm", "unit_zovrun", "unit_brinol", "unit_normal"}) {
        SCOPED_TRACE(name);
        unitSlot().unitReload(name);
        EXPECT_EQ(unit()->className(), name);
        EXPECT_EQ(unit()->name(), "tamblet");
        // The count shows that a reload replaces the previous unit; childAt(0) alone would not
        // reveal a leftover second clip.
        EXPECT_EQ(slot->child(Symbol11_68::CONTAINER_NAME)->numChildren(), 1);
    }
    EXPECT_TRUE(wingedUnit() == nullptr) << "unit_normal has no wings";
}

TEST_F(UnitSlotTest, ANameOfNoClassGoesToTheCallerAndTheUnitStays)
{
    unitSlot().unitReload("unit_zovrun");
    Clip::Ptr fitted = unit();
    // The first name differs from the fitted unit only in the case of one letter, so a lookup that
    // ignored case would succeed and reach FAIL().
    for (const char* name : {"unit_Zovrun", "unit_none", ""}) {
        SCOPED_TRACE(name);
        try {
            unitSlot().unitReload(name);
            FAIL() << "expected NoSuchClass";
        } catch (const ClipError& error) {
            EXPECT_EQ(error.kind(), ClipErrorKind::NoSuchClass);
        }
        // Compares pointers, not names: a failed reload has to leave the very same clip in place,
        // not a rebuilt one of the same class.
        EXPECT_TRUE(unit() == fitted);
    }
}

TEST_F(UnitSlotTest, TheWingsOpenOncePerUnitClip)
{
    unitSlot().unitReload("unit_zovrun");
    slots.runtime.runFrames(2);
    auto zovrun = wingedUnit();
    ASSERT_TRUE(zovrun);
    Clip::Ptr left = zovrun->child("wingLeft");
    Clip::Ptr right = zovrun->child("wingRight");
    EXPECT_FALSE(zovrun->isOpenWing());
    EXPECT_EQ(left->currentFrame(), 1) << "folded until asked";

    unitSlot().openWing();
    EXPECT_TRUE(zovrun->isOpenWing());
    EXPECT_EQ(left->currentLabel(), "active");
    EXPECT_EQ(right->currentLabel(), "active");
    slots.runtime.runFrames(20);
    const int openFrame = left->currentFrame();
    EXPECT_EQ(openFrame, left->totalFrames()) << "the wing rests open";
    EXPECT_FALSE(left->isPlaying());

    // Capture begins after the first opening has played out, so an empty trace speaks for the
    // second call alone.
    slots.runtime.captureTrace();
    unitSlot().openWing();
    EXPECT_TRUE(slots.runtime.traceEvents().empty()) << "a second openWing plays nothing";
    EXPECT_EQ(left->currentFrame(), openFrame);
    EXPECT_EQ(right->currentFrame(), openFrame);

    // A new clip of the same unit starts closed and can open once more.
    unitSlot().unitReload("unit_zovrun");
    auto again = wingedUnit();
    ASSERT_TRUE(again);
    // zovrun still owns the old clip, so its address cannot be reused and the inequality really
    // proves a new object.
    ASSERT_TRUE(again != zovrun);
    EXPECT_FALSE(again->isOpenWing());
    unitSlot().openWing();
    EXPECT_TRUE(again->isOpenWing());
    EXPECT_EQ(again->child("wingLeft")->currentLabel(), "active");
}

TEST_F(UnitSlotTest, OpeningTheWingsOfAUnitWithoutWingsIsIgnored)
{
    for (const char* name : {"unit_normal", "unit_welm"}) {
        SCOPED_TRACE(name);
        unitSlot().unitReload(name);
        EXPECT_NO_THROW(unitSlot().openWing());
    }
    slot->child(Symbol11_68::CONTAINER_NAME)->removeChildAt(0);
    EXPECT_NO_THROW(unitSlot().openWing()) << "nor does an empty slot end the driver's step";
}

TEST_F(UnitSlotTest, AWingedUnitThatLoopsBackToItsFrameOneClosesItsLatch)
{
    // The class registration and the library symbol must both exist before unitReload asks for
    // this name.
    slots.runtime.registry.registerClass<UnitClip>("unit_looping");
    slots.runtime.library.add(symbol("unit_looping")
                                  .frames(3)
                                  .place("wingLeft", "unitWingLeft", 1)
                                  .place("wingRight", "unitWingRight", 2)
                                  .build());
    unitSlot().unitReload("unit_looping");
    slots.runtime.runFrames(1); // its first-frame set-up
    auto looping = wingedUnit();
    ASSERT_TRUE(looping);
    unitSlot().openWing();
    ASSERT_TRUE(looping->isOpenWing());
    slots.runtime.runFrames(2); // frames 2 and 3: it does not stop on frame 1
    EXPECT_TRUE(looping->isOpenWing());
    // Of the three frames, set-up used frame 1 and the two steps above reached frame 3, so this
    // step wraps to frame 1. The latch closes although the clip object is the same.
    slots.runtime.runFrames(1); // back on frame 1
    EXPECT_EQ(looping->currentFrame(), 1);
    EXPECT_FALSE(looping->isOpenWing());
    EXPECT_TRUE(looping->isPlaying());
}
