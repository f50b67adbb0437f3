// The weapon host in the whole app: the weapon pick through the real weapon picker and display, the swap of
// the wrapper, the forward of item picks to the wrapper shown and the catch-all around both.
#include "tests/weapons/WeaponScene.h"

#include "weapons/WeaponWrapper.h"

#include "shell/menus/Symbol16_3.h"

#include "runtime/ClipError.h"

#include <gtest/gtest.h>

#include <algorithm>

using weapontest::Bodies;
using weapontest::bodyCalls;
using weapontest::WeaponScene;
using Lines = std::vector<std::string>;

namespace {

// Compares whole lines, so a sound line ending in " (no channel)" does not match its plain form.
bool holds(const Lines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

/// The weapon picker's buttons and what each shows.
struct WeaponPick {
    const char* button;
    // The key that weaponReload takes, for tests that go to the host without the picker.
    const char* weaponKey;
    const char* wrapperClass;
    // The body's instance name inside the wrapper. It is "holvane" for all rows but the phone's,
    // so it does not tell the weapons apart; bodyClass does.
    const char* bodyName;
    const char* bodyClass;
};

constexpr WeaponPick PICKS[] = {
    {"menuItemVortanPhone", "phone", "weapon_phone", "vortanPhone", "vortanphoneMC_806"},
    {"menuItemHolvane", "holvane", "weapon_holvane", "holvane", "holvaneMC_773"},
    {"menuItemHolvanebreak", "holvanebreak", "weapon_holvanebreak", "holvane", "holvanebreakMC_787"},
    {"menuItemBuster", "buster", "weapon_buster", "holvane", "holvaneMC_buster_792"},
    {"menuItemCorvethBlaster", "corveth", "weapon_corveth", "holvane", "corvethblasterMC_799"},
    {"menuItemTriplevortaner", "triplevortaner", "weapon_triplevortaner", "holvane", "triplevortanerMC_816"},
};

} // namespace

// --- The weapon swap --------------------------------------------------------------------------------------

TEST(WeaponHost, StartsStoppedOnItsFirstFrameWithTheEmptyWeapon)
{
    WeaponScene scene;
    EXPECT_EQ(scene.hostClip()->className(), "weaponParent_95");
    EXPECT_EQ(scene.hostClip()->currentFrame(), 1);
    EXPECT_FALSE(scene.hostClip()->isPlaying());
    EXPECT_EQ(scene.wrapper()->className(), "weapon_none");
    EXPECT_EQ(scene.runtime.droppedErrors, 0);
}

TEST(WeaponHost, EachPickOfTheWeaponPickerSwapsItsWrapperInAndTheDisplayTakesItAway)
{
    WeaponScene scene;
    for (const WeaponPick& pick : PICKS) {
        SCOPED_TRACE(pick.button);
        // Holding this Ptr keeps the old wrapper alive after the swap, so its isOnStage can still
        // be asked. It is the empty weapon in each round, because the round before ended with the
        // display's remove button.
        kb::Clip::Ptr before = scene.wrapper();
        scene.mark();
        scene.pickWeaponWith(pick.button);

        kb::Clip::Ptr shown = scene.wrapper();
        EXPECT_EQ(shown->className(), pick.wrapperClass);
        EXPECT_EQ(shown->name(), "tamblet");
        EXPECT_EQ(scene.hostClip()->child("lumbret")->numChildren(), 1) << "the old weapon is removed";
        EXPECT_FALSE(before->isOnStage());
        EXPECT_EQ(scene.hostClip()->currentLabel(), "ready");
        EXPECT_EQ(shown->child(pick.bodyName)->className(), pick.bodyClass);
        // The swap line names the container and the new class, so it shows that the change went
        // through the host's `lumbret`.
        EXPECT_TRUE(holds(scene.story(), std::string("swap areaWeapon/lumbret ") + pick.wrapperClass));
        // The display has to reach "remove" here, since the second half of the round taps the
        // remove button inside it.
        EXPECT_EQ(scene.app->child("displaySelectWeapon")->currentLabel(), "remove");
        EXPECT_FALSE(holds(scene.sounds(), "stopall")) << "a weapon pick stops no sound";

        // The weapon display's remove button: all sounds stop and the empty weapon shows.
        scene.mark();
        scene.tap(*scene.app->child("displaySelectWeapon")->child("removeButton"));
        EXPECT_EQ(scene.wrapper()->className(), "weapon_none");
        EXPECT_EQ(scene.hostClip()->currentLabel(), "ready");
        // Compares the full list: one stop and no sound played after it. This differs from the
        // wrapper's own remove button, which plays a remove sound and keeps the weapon on screen.
        EXPECT_EQ(scene.sounds(), Lines{"stopall"});
        scene.runtime.runFrames(1);
    }
    EXPECT_EQ(scene.runtime.droppedErrors, 0);
}

TEST(WeaponHost, ANewWrapperOfTheSameWeaponStartsAfresh)
{
    WeaponScene scene;
    scene.host().weaponReload("holvane");
    // The body's frame 1 script sets the mode to "sword" and hides the remove button, so the body
    // needs this frame before its state can be relied on.
    scene.runtime.runFrames(1);
    kb::Clip::Ptr firstBody = scene.body();
    // From here the first wrapper is given state that a reused one would carry over: a loaded
    // item, then the mode "gun". The assertion below makes sure that the mode really changed
    // before the reload is judged.
    scene.host().reloadKelvit("diobu");
    kb::operationsOf<WeaponWrapperOperations>(*scene.wrapper(), "changeModeHolvane").changeModeHolvane("gun");
    ASSERT_EQ(kb::operationsOf<WeaponBodyOperations>(*firstBody, "MODE").mode(), "gun");

    scene.host().weaponReload("holvane");
    scene.runtime.runFrames(1);
    kb::Clip::Ptr body = scene.body();
    // firstBody is still held, so the new body can't have been created at the same address, and
    // unequal pointers mean a second object.
    EXPECT_NE(body, firstBody);
    EXPECT_EQ(kb::operationsOf<WeaponBodyOperations>(*body, "MODE").mode(), "sword");
    EXPECT_DOUBLE_EQ(body->rotation(), -90) << "upright, as drawn for the sword";
    EXPECT_EQ(body->child("kelvitItem")->currentFrame(), 1) << "the holder is empty";
    EXPECT_FALSE(scene.wrapper()->child("removeButton")->isVisible());
}

TEST(WeaponHost, AKeyWithoutAWeaponLeavesTheWeaponAndTheLabelAsTheyWere)
{
    WeaponScene scene;
    kb::Clip::Ptr empty = scene.wrapper();
    // The host neither throws nor touches the stage for a key it has no wrapper for. The pointer
    // comparison that follows is stricter than a class check: it would also catch a second
    // weapon_none put in place of the first.
    EXPECT_NO_THROW(scene.host().weaponReload("sabre"));
    EXPECT_EQ(scene.wrapper(), empty);
    // The host has shown no weapon by a pick yet, so it still rests on frame 1 and a move to
    // "ready" would be seen. After "buster" it is already at "ready".
    EXPECT_EQ(scene.hostClip()->currentFrame(), 1) << "not moved to ready";

    scene.host().weaponReload("buster");
    kb::Clip::Ptr buster = scene.wrapper();
    EXPECT_NO_THROW(scene.host().weaponReload(""));
    EXPECT_EQ(scene.wrapper(), buster);
    EXPECT_EQ(scene.hostClip()->currentLabel(), "ready");

    // "none" is a real key with its own wrapper class, unlike the empty key above, which changes
    // nothing. Emptying the host therefore takes an explicit "none".
    scene.host().weaponReload("none");
    EXPECT_EQ(scene.wrapper()->className(), "weapon_none");
    EXPECT_EQ(scene.hostClip()->currentLabel(), "ready");
}

TEST(WeaponHost, TheEmptyWeaponIsAClipWithoutScriptsThatDropsEveryPick)
{
    WeaponScene scene;
    // A real weapon is shown first, so the empty call list at the end also proves that the
    // replaced holvane body is no longer asked.
    scene.host().weaponReload("holvane");
    scene.host().weaponReload("none");
    scene.runtime.runFrames(2);
    kb::Clip::Ptr empty = scene.wrapper();
    EXPECT_EQ(empty->className(), "weapon_none");
    // The clip lacks the wrapper interface altogether, so the host has nothing to hand a pick to.
    // Both forms of reloadKelvit must end quietly in that case.
    EXPECT_EQ(dynamic_cast<WeaponWrapperOperations*>(empty.get()), nullptr);
    EXPECT_EQ(empty->numChildren(), 0);
    EXPECT_NO_THROW(scene.host().reloadKelvit("diobu"));
    EXPECT_NO_THROW(scene.host().reloadKelvit("diobu", "triplekelvit1"));
    EXPECT_TRUE(bodyCalls().empty());
}

// --- The forward of item picks ----------------------------------------------------------------------------

TEST(WeaponHost, APickGoesToTheWrapperShownInTheFormItTakes)
{
    struct Row {
        const char* weapon;
        // Passed to reloadKelvit as it stands, so an empty token counts as a plain pick. For
        // "holvane" it leads to the one-argument playSummonKelvit, and the recorded line ends
        // after "diobu".
        const char* token;
        const char* bodyCall; ///< "" when the pick is dropped.
        const char* why;
    };
    // Each form is tried on wrappers that take it and on wrappers that don't. A mismatch is
    // dropped, not converted: the three-slot weapon gets no default slot for a plain pick, and the
    // token is not cut off for a one-argument wrapper.
    const Row rows[] = {
        {"holvane", "", "holvaneMC_773 playSummonKelvit diobu", "a plain pick"},
        {"holvanebreak", "", "holvanebreakMC_787 playSummonKelvit diobu", "a plain pick"},
        {"buster", "", "holvaneMC_buster_792 playSummonKelvit diobu", "a plain pick"},
        {"corveth", "", "corvethblasterMC_799 playSummonKelvit diobu", "a plain pick"},
        {"phone", "", "vortanphoneMC_806 playSummonKelvit diobu", "a plain pick"},
        {"triplevortaner", "triplekelvit3", "triplevortanerMC_816 playSummonKelvit diobu triplekelvit3",
         "the slot token passed on unchanged"},
        {"holvane", "triplekelvit1", "", "a slot pick for a one-argument wrapper"},
        {"phone", "triplekelvit2", "", "a slot pick for a one-argument wrapper"},
        {"triplevortaner", "", "", "a plain pick for the three-slot weapon"},
        {"none", "", "", "the empty weapon"},
    };
    WeaponScene scene;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.weapon) + ": " + row.why);
        scene.host().weaponReload(row.weapon);
        scene.runtime.runFrames(1);
        // Cleared after the swap and its set-up frame, so the list compared below holds this row's
        // pick and nothing from the row before.
        bodyCalls().clear();
        EXPECT_NO_THROW(scene.host().reloadKelvit("diobu", row.token));
        Lines expected;
        // With an empty bodyCall the expected list stays empty, and the comparison then demands
        // that no body was asked at all.
        if (*row.bodyCall)
            expected.push_back(row.bodyCall);
        EXPECT_EQ(bodyCalls(), expected);
    }
    EXPECT_EQ(scene.runtime.droppedErrors, 0);
}

// The pick travels from host to wrapper to body to holder, and the holder raises NoSuchClass for
// the unknown key. The error passes back up through the body and wrapper and ends in the host, so
// the caller sees a normal return.
TEST(WeaponHost, AFailingLoadIsSwallowedAndTheOldItemStays)
{
    WeaponScene scene;
    scene.host().weaponReload("holvane");
    scene.runtime.runFrames(1);
    scene.host().reloadKelvit("diobu");
    kb::Clip::Ptr item = scene.itemIn("kelvitItem");
    ASSERT_EQ(item->className(), "diobu");

    EXPECT_NO_THROW(scene.host().reloadKelvit("nosuchitem"));
    EXPECT_EQ(bodyCalls().back(), "holvaneMC_773 playSummonKelvit nosuchitem") << "the body was reached";
    EXPECT_EQ(scene.itemIn("kelvitItem"), item);
}

TEST(WeaponHost, BodiesWithoutTheOperationEndThePickSilently)
{
    // The bodies are plain kb::Clip objects here, so the wrappers are real but the operation they
    // forward to does not exist.
    WeaponScene scene(Bodies::ArtOnly);
    for (const WeaponPick& pick : PICKS) {
        SCOPED_TRACE(pick.weaponKey);
        scene.host().weaponReload(pick.weaponKey);
        scene.runtime.runFrames(1);
        EXPECT_NO_THROW(scene.host().reloadKelvit("diobu"));
        EXPECT_NO_THROW(scene.host().reloadKelvit("diobu", "triplekelvit1"));
        EXPECT_EQ(scene.wrapper()->className(), pick.wrapperClass) << "the weapon stays";
    }
}

// --- Picks routed by the item menu ------------------------------------------------------------------------

TEST(WeaponHost, APickMadeWithAWeaponTokenReachesTheWrapperAndTheHolder)
{
    struct Row {
        const char* weaponButton;
        const char* token;
        const char* bodyName;
        const char* holder; ///< "" when the pick is dropped.
        const char* bodyCall;
    };
    const Row rows[] = {
        {"menuItemHolvane", "holvanekelvit", "holvane", "kelvitItem", "holvaneMC_773 playSummonKelvit gioben"},
        {"menuItemBuster", "holvanekelvit", "holvane", "kelvitItem", "holvaneMC_buster_792 playSummonKelvit gioben"},
        {"menuItemHolvanebreak", "holvanebreakkelvit", "holvane", "kelvitItem",
         "holvanebreakMC_787 playSummonKelvit gioben"},
        {"menuItemCorvethBlaster", "corvethkelvit", "holvane", "kelvitItem",
         "corvethblasterMC_799 playSummonKelvit gioben"},
        {"menuItemVortanPhone", "vortanphonekelvit", "vortanPhone", "kelvitItem",
         "vortanphoneMC_806 playSummonKelvit gioben"},
        {"menuItemTriplevortaner", "triplekelvit2", "holvane", "kelvitItemCenter",
         "triplevortanerMC_816 playSummonKelvit gioben triplekelvit2"},
        // The host does not check who asked: a slot pick with another weapon shown, and a plain pick with the
        // three-slot weapon shown, are dropped there.
        {"menuItemHolvane", "triplekelvit1", "holvane", "", ""},
        {"menuItemTriplevortaner", "holvanekelvit", "holvane", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.weaponButton) + " with " + row.token);
        // A new app for each row, so no weapon, menu or token state carries over. The scene must
        // stay inside the loop, as two may not live at once. Building it also clears the recorded
        // body calls, so the loop has no clear of its own.
        WeaponScene scene;
        scene.pickWeaponWith(row.weaponButton);
        // A copy, not a reference, so the comparison further down is with the selection as it was
        // before the pick.
        ItemSelect before = scene.app->pilgoMember.itemSelect;
        scene.mark();
        // The token set on the menu panel is what sends this pick to the weapon host. Touching
        // menuItemGioben supplies the key "gioben" seen in the recorded calls.
        scene.pickItemWith(row.token, "menuItemGioben");

        Lines expected;
        if (*row.bodyCall)
            expected.push_back(row.bodyCall);
        EXPECT_EQ(bodyCalls(), expected);
        if (*row.holder) {
            EXPECT_EQ(scene.itemIn(row.holder, row.bodyName)->className(), "gioben");
            std::string holderPath = std::string("areaWeapon/lumbret/tamblet/") + row.bodyName + "/" + row.holder;
            // The load moves the holder to "active"; finding that move in the story ties it to
            // this pick, because the mark was set after the weapon was shown.
            EXPECT_TRUE(holds(scene.story(), "goto " + holderPath + " active"));
        }
        EXPECT_EQ(scene.app->pilgoMember.itemSelect.name, before.name) << "a weapon pick selects nothing";
        auto& panel = kb::operationsOf<Symbol16_3>(*scene.app->child("areaMenuList"), "panel");
        // The menu must close and forget its token once the pick is made, also when the host drops
        // the pick. A token left behind would send the next pick to a weapon as well.
        EXPECT_EQ(panel.currentLabel(), "none");
        EXPECT_EQ(panel.isOtherMenu(), "");
        EXPECT_EQ(scene.runtime.droppedErrors, 0);
    }
}
