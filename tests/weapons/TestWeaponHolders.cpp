// The weapon item holders in the bodies' art in the whole app: the load and its label, the shown item, the
// empty state, a key without an item clip, and an item clip's own tap inside a weapon.
#include "tests/weapons/WeaponScene.h"

#include "weapons/kelvit_ofphone_811.h"
#include "weapons/kelvit_weapon_776.h"

#include "runtime/ClipError.h"

#include <gtest/gtest.h>

using weapontest::WeaponScene;

namespace {

// The reference points into the clip itself, so the caller must hold the clip's Ptr for as long as
// it uses the result. Both holder classes, the weapon one and the phone one, are reached through
// this one interface.
ItemHolderOperations& holderOf(kb::Clip& clip)
{
    return kb::operationsOf<ItemHolderOperations>(clip, "holder");
}

// Turns an expected ClipError into its kind so that a test can compare it. If the call throws
// nothing, ADD_FAILURE has already failed the test, and the NoSuchOperation returned after it
// merely satisfies the return type. An exception of another type is not caught here and reaches
// the test.
kb::ClipErrorKind kindOfFailure(const std::function<void()>& call)
{
    try {
        call();
    } catch (const kb::ClipError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "no error";
    return kb::ClipErrorKind::NoSuchOperation;
}

} // namespace

TEST(WeaponHolders, TheWeaponHolderStopsOnActiveShowsTheItemAndKeepsItAtNone)
{
    WeaponScene scene;
    scene.host().weaponReload("holvane");
    scene.runtime.runFrames(1);
    kb::Clip::Ptr holderClip = scene.body()->child("kelvitItem");
    ASSERT_EQ(holderClip->className(), kelvit_weapon_776::CLASS_NAME);
    EXPECT_EQ(holderClip->currentFrame(), 1);
    EXPECT_FALSE(holderClip->isPlaying());

    ItemHolderOperations& holder = holderOf(*holderClip);
    // The last key, "none", is an item class here and not the holder's frame label of the same
    // word: loading it still ends on the label "active", with a clip of class "none" inside.
    for (const char* key : {"diobu", "fiorio", "goben", "none"}) {
        SCOPED_TRACE(key);
        holder.lumbretReload(key);
        kb::Clip::Ptr item = holderClip->child("lumbret")->childAt(0);
        EXPECT_EQ(item->className(), key);
        EXPECT_EQ(item->name(), "tamblet");
        // One child after each of the four loads means a load replaces the previous item and does
        // not stack on it.
        EXPECT_EQ(holderClip->child("lumbret")->numChildren(), 1);
        EXPECT_EQ(holder.getInfoKelvit(), item);
        EXPECT_EQ(holderClip->currentLabel(), "active");
        EXPECT_FALSE(holderClip->isPlaying());
        scene.runtime.runFrames(1); // The item clip's set-up.
    }

    holder.lumbretReload("gioben");
    kb::Clip::Ptr item = holder.getInfoKelvit();
    // Moving to the empty state hides `lumbret` but does not take the item out, so getInfoKelvit
    // still answers with the same clip. Code that asks the holder for its item can't read "empty"
    // from that answer.
    holderClip->gotoAndStop("none");
    EXPECT_EQ(holder.getInfoKelvit(), item) << "the item stays the holder's child";
    EXPECT_FALSE(holderClip->child("lumbret")->isVisible()) << "the holder shows its empty state";
}

TEST(WeaponHolders, AKeyWithoutAnItemClipFailsBeforeAnythingIsShown)
{
    WeaponScene scene;
    scene.host().weaponReload("triplevortaner");
    scene.runtime.runFrames(1);
    for (const char* slot : {"kelvitItemLeft", "kelvitItemCenter", "kelvitItemRight"}) {
        SCOPED_TRACE(slot);
        kb::Clip::Ptr holderClip = scene.body()->child(slot);
        ASSERT_EQ(holderClip->className(), kelvit_weapon_776::CLASS_NAME);
        holderOf(*holderClip).lumbretReload("diobu");
        // A good load leaves the label at "active", so the holder is moved to "none" first.
        // Otherwise a failed load that still jumped to "active" would look the same as one that
        // left the label alone.
        holderClip->gotoAndStop("none");
        kb::Clip::Ptr item = holderOf(*holderClip).getInfoKelvit();
        EXPECT_EQ(kindOfFailure([&] { holderOf(*holderClip).lumbretReload("nosuchitem"); }), kb::ClipErrorKind::NoSuchClass);
        EXPECT_EQ(holderOf(*holderClip).getInfoKelvit(), item);
        EXPECT_EQ(holderClip->currentLabel(), "none") << "the label is not changed";
    }
}

TEST(WeaponHolders, ThePhoneHolderPlaysItsLoadAndHasNoInfoKelvit)
{
    WeaponScene scene;
    scene.host().weaponReload("phone");
    scene.runtime.runFrames(1);
    kb::Clip::Ptr holderClip = scene.body("vortanPhone")->child("kelvitItem");
    ASSERT_EQ(holderClip->className(), kelvit_ofphone_811::CLASS_NAME);
    EXPECT_EQ(holderClip->currentFrame(), 1);
    EXPECT_FALSE(holderClip->isPlaying());

    for (const char* key : {"diobu", "gioben"}) {
        SCOPED_TRACE(key);
        holderOf(*holderClip).lumbretReload(key);
        EXPECT_EQ(holderClip->currentLabel(), "active");
        EXPECT_TRUE(holderClip->isPlaying());
        EXPECT_EQ(holderClip->child("lumbret")->childAt(0)->className(), key);
        // Ten frames are enough for the run from "active" to reach the last frame. The second key
        // then starts from that resting frame, which shows that a load restarts the run.
        scene.runtime.runFrames(10);
        EXPECT_EQ(holderClip->currentFrame(), holderClip->totalFrames()) << "the load's run rests on its last frame";
        EXPECT_FALSE(holderClip->isPlaying());
    }
    // The same lookup serves lumbretReload on this clip without error, so it is the getInfoKelvit
    // call that raises NoSuchOperation.
    EXPECT_EQ(kindOfFailure([&] { holderOf(*holderClip).getInfoKelvit(); }), kb::ClipErrorKind::NoSuchOperation);
    EXPECT_EQ(kindOfFailure([&] { holderOf(*holderClip).lumbretReload("nosuchitem"); }), kb::ClipErrorKind::NoSuchClass);
}

TEST(WeaponHolders, AnItemInAWeaponKeepsItsOwnTapAndLeavesTheWeaponAlone)
{
    WeaponScene scene;
    scene.host().weaponReload("holvane");
    scene.runtime.runFrames(1);
    scene.host().reloadKelvit("diobu");
    scene.runtime.runFrames(1);
    kb::Clip::Ptr item = scene.itemIn("kelvitItem");
    // The load of "diobu" above recorded a playSummonKelvit line; it is dropped so that the final
    // check for no body calls covers the taps alone.
    weapontest::bodyCalls().clear();

    // Nothing in the belt's driver: the item's own tap does nothing.
    scene.mark();
    scene.tap(*item->child("activeButton"));
    EXPECT_TRUE(scene.storyOf("goto areaWeapon").empty());

    // With an item in the driver it turns, whichever holder shows it; the weapon is not asked anything.
    scene.app->pilgoMember.itemSelect.indriver = true;
    scene.mark();
    scene.tap(*item->child("activeButton"));
    // The path runs from the host through its `lumbret` to the wrapper `tamblet`, then the body
    // `holvane`, its holder, and the holder's own `lumbret` and `tamblet`, which is the item.
    const std::string itemPath = "areaWeapon/lumbret/tamblet/holvane/kelvitItem/lumbret/tamblet";
    std::vector<std::string> moves = scene.storyOf("goto " + itemPath + "/activeButton");
    EXPECT_EQ(moves, std::vector<std::string>{"goto " + itemPath + "/activeButton active"});
    EXPECT_TRUE(weapontest::bodyCalls().empty());
    EXPECT_EQ(scene.wrapper()->className(), "weapon_holvane");
}
