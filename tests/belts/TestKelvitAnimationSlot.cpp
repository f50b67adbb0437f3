// The item-animation slots on the app's item animation clips: the clip of the item's key or the empty
// `kelvitani_none`, a fresh clip per insert, the clip shown for the drivers, and the slot's own labels.
#include "tests/belts/SlotRuntime.h"

#include "belts/slots/KelvitAnimationSlot.h"

#include "shell/KORDEX.h"

#include "runtime/ClipError.h"

#include <gtest/gtest.h>

#include <string>

using namespace kb;
using namespace slottest;

namespace {

// Every test gets its own runtime and slot. The order of the members matters: the slot is placed
// through the runtime, which must therefore be built first.
struct KelvitAnimationSlotTest : ::testing::Test {
    SlotRuntime slots;
    Clip::Ptr slot = slots.place("Symbol24_76", "areaAnimation");

    KelvitAnimationSlotOperations& animationSlot()
    {
        return operationsOf<KelvitAnimationSlotOperations>(*slot, "kelvitAnimationReload");
    }
    std::string shown() const { return shownClass(*slot, KelvitAnimationSlot::CONTAINER_NAME); }
};

} // namespace

// Asks for each catalogue item in turn on the same slot and takes the expected class from the
// registry: the item's own clip where one is registered, the empty one otherwise.
TEST_F(KelvitAnimationSlotTest, EveryCatalogueItemShowsItsAnimationOrTheEmptyOne)
{
    EXPECT_EQ(shown(), "kelvitani_none") << "the slot's first content";
    const KORDEX catalogue;
    int withoutClip = 0;
    for (const KelvitRecord& record : catalogue) {
        SCOPED_TRACE(record.name);
        animationSlot().kelvitAnimationReload(record.name);
        const std::string own = "kelvitani_" + record.name;
        if (slots.runtime.registry.has(own)) {
            EXPECT_EQ(shown(), own);
            continue;
        }
        EXPECT_EQ(shown(), "kelvitani_none");
        ++withoutClip;
    }
    // The loop above accepts a missing clip, so this count is what notices one that is lost from
    // the art, or a new item without an animation.
    EXPECT_EQ(withoutClip, 13);

    // Keys that match no item: empty, the empty clip's own key, wrong case, and a key with a
    // marker in front, which is not stripped here.
    for (const char* key : {"", "none", "Diobu", "CRYdiobu"}) {
        SCOPED_TRACE(key);
        // Shows a real clip before each key, so that the empty clip must be put in anew and is not
        // just left over from the key before.
        animationSlot().kelvitAnimationReload("diobu");
        animationSlot().kelvitAnimationReload(key);
        EXPECT_EQ(shown(), "kelvitani_none");
    }
}

// Holds on to the first clip to show that a repeated key replaces it, then empties the container
// to compare the two operations on it.
TEST_F(KelvitAnimationSlotTest, EachInsertShowsAFreshClipThatTheDriversGetBack)
{
    animationSlot().kelvitAnimationReload("diobu");
    Clip::Ptr first = animationSlot().getInformation();
    EXPECT_EQ(first->className(), "kelvitani_diobu");
    EXPECT_EQ(first->name(), "tamblet");

    animationSlot().kelvitAnimationReload("diobu");
    Clip::Ptr second = animationSlot().getInformation();
    EXPECT_TRUE(second != first) << "the same key again makes a new clip";
    EXPECT_EQ(first->parent(), nullptr);
    // The old clip is replaced, not covered by the new one.
    EXPECT_EQ(slot->child(KelvitAnimationSlot::CONTAINER_NAME)->numChildren(), 1);

    // With its container empty the slot has no clip to hand out, so getInformation throws, while a
    // reload on the same slot returns quietly.
    slot->child(KelvitAnimationSlot::CONTAINER_NAME)->removeChildAt(0);
    try {
        animationSlot().getInformation();
        FAIL() << "expected EmptyContainer";
    } catch (const ClipError& error) {
        EXPECT_EQ(error.kind(), ClipErrorKind::EmptyContainer);
    }
    EXPECT_NO_THROW(animationSlot().kelvitAnimationReload("diobu")) << "an empty slot ignores the insert";
}

// Makes both lookups fail, first the unknown item's and then the fallback's, and checks that the
// slot swallows the error and keeps what it showed.
TEST_F(KelvitAnimationSlotTest, WhenTheEmptyClipFailsTooTheOldClipStays)
{
    animationSlot().kelvitAnimationReload("diobu");
    Clip::Ptr diobu = animationSlot().getInformation();
    int emptyClipLookups = 0;
    // Replaces the factory of the empty clip. The return type is spelled out because a body that
    // only throws would deduce void. The counter is captured by reference, so this class must not
    // be asked for after the test body ends.
    slots.runtime.registry.registerClass("kelvitani_none", [&]() -> Clip::Ptr {
        ++emptyClipLookups;
        throw ClipError(ClipErrorKind::NoSuchClass, "create: no class 'kelvitani_none'");
    });
    EXPECT_NO_THROW(animationSlot().kelvitAnimationReload("no_such_item"));
    // One lookup proves that the fallback was tried and not repeated.
    EXPECT_EQ(emptyClipLookups, 1);
    EXPECT_TRUE(animationSlot().getInformation() == diobu);
}

TEST_F(KelvitAnimationSlotTest, TheSlotStopsOnItsFirstFrameAndFollowsItsDriversLabels)
{
    animationSlot().kelvitAnimationReload("diobu");
    Clip::Ptr clip = animationSlot().getInformation();
    slots.runtime.runFrames(3);
    EXPECT_EQ(slot->currentFrame(), 1);
    EXPECT_FALSE(slot->isPlaying());

    slot->gotoAndStop("ready");
    slot->gotoAndPlay("active");
    // From frame f the slot is back on frame 1 after totalFrames - f + 1 frames, which is at most
    // totalFrames, so the run is long enough wherever "active" lies.
    slots.runtime.runFrames(slot->totalFrames()); // plays on, wraps and stops again on frame 1
    EXPECT_EQ(slot->currentFrame(), 1);
    EXPECT_FALSE(slot->isPlaying());
    EXPECT_TRUE(animationSlot().getInformation() == clip) << "the labels do not touch the content";

    // A second slot class with labels of its own. Nothing is inserted into it, so moving between
    // the labels must leave its first, empty content.
    Clip::Ptr welm = slots.place("Symbol24_sivra_620", "welmAnimation");
    for (const char* label : {"henshincross", "active", "none"})
        EXPECT_NO_THROW(welm->gotoAndStop(label)) << label;
    EXPECT_EQ(shownClass(*welm, KelvitAnimationSlot::CONTAINER_NAME), "kelvitani_none");
}
