// The lever blaster in the whole app: picked through the weapon picker, items through the item menu with its
// token, its lever, blade and trigger worked by touches; its sound chains read back from the trace.
#include "tests/weapons/CorvethScene.h"

#include "weapons/bodies/CorvethBlasterTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using corvethtest::CorvethScene;
using Lines = std::vector<std::string>;

namespace {

// The id is turned into a std::string first because a string_view cannot be joined to a string
// with + in C++20.
std::string play(std::string_view id) { return "play " + std::string(id); }
std::string loop(std::string_view id) { return "loop " + std::string(id); }

} // namespace

// Checks the table against the lists of sounds to load: one-shots must be among the file ids and
// loops among the loop ids. An id that is missing, or in the wrong list, fails with its name
// printed.
TEST(CorvethBlasterTable, EverySoundItPlaysIsTakenAtItsSetUp)
{
    const CorvethBlasterTable& table = corvethBlasterTable();
    SoundIdList ids = corvethBlasterSoundIds();
    auto listed = [&](std::string_view id, const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), id) != list.end();
    };
    for (std::string_view id : {table.startSound, table.lever1Sound, table.lever2Sound, table.lever3SparkingSound,
                                table.lever3FullSound, table.bladeModeSound, table.bladeOutSound, table.keepAttack,
                                table.keepBladeAttack, table.sparkingFinish, table.bladeSparkingFinish, table.attack,
                                table.bladeAttack}) {
        EXPECT_TRUE(listed(id, ids.fileIds)) << id;
    }
    for (const CorvethItemRow& row : table.items) {
        EXPECT_TRUE(listed(row.onSound, ids.fileIds)) << row.onSound;
        EXPECT_TRUE(listed(row.finishSound, ids.fileIds)) << row.finishSound;
        EXPECT_TRUE(listed(row.bladeFinishSound, ids.fileIds)) << row.bladeFinishSound;
    }
    for (std::string_view id : {table.sparkingLoop, table.fullLoop, table.bladeFullLoop, table.keepLoop})
        EXPECT_TRUE(listed(id, ids.loopIds)) << id;
    // An item's key and the name in its sound can differ: "diobu" plays the Corveth sounds, while
    // "gioben" has sounds of its own.
    EXPECT_EQ(corvethItemRowOf(table, "diobu").onSound, "corvethblasterCorvethOnSound");
    EXPECT_EQ(corvethItemRowOf(table, "gioben").onSound, "corvethblasterGiobenOnSound");
}

TEST(CorvethBlaster, ShowsEmptyWithItsStartSoundAndTheRemoveButtonHidden)
{
    // Built on WeaponScene directly, because the CorvethScene constructor sets a mark after the
    // sounds load, and the start sound's lines would then lie before the mark.
    weapontest::WeaponScene scene;
    scene.runtime.registry.registerClass<corvethblasterMC_799>(corvethblasterMC_799::CLASS_NAME);
    scene.pickWeaponWith("menuItemCorvethBlaster");
    scene.runtime.runFrames(corvethtest::CHAIN_FRAMES);
    auto blaster = std::dynamic_pointer_cast<corvethblasterMC_799>(scene.body());
    ASSERT_TRUE(blaster);
    // Still loading at frame 1, the start sound plays as soon as it has loaded.
    EXPECT_EQ(scene.storyOf("play corvethblaster"),
              (Lines{play("corvethblasterStartSound") + " (no channel)", play("corvethblasterStartSound")}));
    EXPECT_FALSE(blaster->nameOfKelvit());
    EXPECT_FALSE(blaster->isFinish());
    EXPECT_FALSE(blaster->isBladeOn());
    EXPECT_EQ(blaster->numberLeverButton(), 0);
    // With no item, neither the item clip nor the arm button takes touches; the summon button is
    // the way to load one.
    EXPECT_FALSE(blaster->child("kelvitItem")->isTouchEnabled());
    EXPECT_FALSE(blaster->child("activeKelvitButton")->isTouchEnabled());
    EXPECT_FALSE(scene.wrapper()->child("removeButton")->isVisible());
    // Still frame 1 after all of CHAIN_FRAMES, so the body does not play on along its own
    // timeline.
    EXPECT_EQ(blaster->currentFrame(), 1);
}

TEST(CorvethBlaster, TheSummonButtonOpensTheItemMenuWithItsToken)
{
    CorvethScene blaster;
    blaster.scene.tap(*blaster.part("summonButton"));
    kb::Clip::Ptr menu = blaster.scene.app->child("areaMenuList");
    EXPECT_EQ(menu->currentLabel(), "active");
    // The same token that loadItem() hands to pickItemWith(), read here from the menu itself after
    // a plain tap on the button.
    EXPECT_EQ(kb::operationsOf<Symbol16_3>(*menu, "isOtherMenu").isOtherMenu(), "corvethkelvit");
}

TEST(CorvethBlaster, ALoadedItemPlaysItsSwitchOnSoundThenTheSparkingLoop)
{
    struct Case {
        const char* button;
        const char* key;
        const char* onSound;
    };
    const Case cases[] = {
        {"menuItemDubreth", "dubreth", "corvethblasterDubrethOnSound"},
        {"menuItemGioben", "gioben", "corvethblasterGiobenOnSound"},
        {"menuItemDiobu", "diobu", "corvethblasterCorvethOnSound"},
    };
    // A new scene for each case, so no loaded item or running loop carries over to the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        CorvethScene blaster;
        blaster.loadItem(c.button);
        blaster.settle();
        // Loading stops what was playing, then plays the switch-on sound. The loop follows only
        // when that sound ends, which is why the test settles first.
        EXPECT_EQ(blaster.sounds(), (Lines{"stopall", play(c.onSound), loop("corvethblasterLever3SparkingLoopSound")}));
        auto body = blaster.blaster();
        // value_or() turns a missing name into a failed comparison instead of an access to an
        // empty optional.
        EXPECT_EQ(body->nameOfKelvit().value_or(""), c.key);
        EXPECT_EQ(blaster.scene.itemIn("kelvitItem")->className(), c.key);
        EXPECT_FALSE(body->child("kelvitItem")->isTouchEnabled());
        // Loading swaps the two buttons: summoning is shut off while an item is in, and the arm
        // button opens. Removing the item swaps them back.
        EXPECT_FALSE(body->child("summonButton")->isTouchEnabled());
        EXPECT_TRUE(body->child("activeKelvitButton")->isTouchEnabled());
        EXPECT_TRUE(blaster.scene.wrapper()->child("removeButton")->isVisible());
    }
}

TEST(CorvethBlaster, TheLoopsPlay999Times)
{
    CorvethScene blaster;
    blaster.pull(3);
    blaster.settle();
    // The raw trace is read because sounds() gives only "loop <id>", without the number of
    // repeats.
    std::vector<std::string> events = blaster.scene.runtime.traceEvents();
    auto loopPlay = std::find_if(events.begin(), events.end(), [](const std::string& event) {
        return event.find("corvethblasterLever3SparkingLoopSoundClass") != std::string::npos;
    });
    ASSERT_NE(loopPlay, events.end());
    // The space after 999 is part of the check: without it a count such as 9990 would pass too.
    EXPECT_NE(loopPlay->find("loops=999 "), std::string::npos) << *loopPlay;
}

TEST(CorvethBlaster, TheLeverCountsToTheChargeAndItsChainFollowsTheItemAndTheBlade)
{
    struct Case {
        const char* name;
        const char* itemButton; ///< nullptr: no item.
        bool bladeOut;
        // What is heard from just before the third pull until its chain has settled.
        Lines thirdPull;
    };
    // The item decides the charge sound, Sparking without one and Full with one. The blade changes
    // only the loop after the Full sound; with no item, blade in and blade out give the same
    // lines.
    const Case cases[] = {
        {"no item", nullptr, false,
         {"stopall", play("corvethblasterLever3SparkingSound"), loop("corvethblasterLever3SparkingLoopSound")}},
        {"no item, blade out", nullptr, true,
         {"stopall", play("corvethblasterLever3SparkingSound"), loop("corvethblasterLever3SparkingLoopSound")}},
        {"item", "menuItemDiobu", false,
         {"stopall", play("corvethblasterLever3FullSound"), loop("corvethblasterLever3FullLoopSound")}},
        {"item, blade out", "menuItemDiobu", true,
         {"stopall", play("corvethblasterLever3FullSound"), loop("corvethblasterBladeLever3FullLoopSound")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CorvethScene blaster;
        if (c.itemButton)
            blaster.loadItem(c.itemButton);
        if (c.bladeOut)
            blaster.toggleBlade();
        // Lets the sounds of the load and the blade finish before the mark, so that they do not
        // mix with those of the first pull.
        blaster.settle();
        blaster.mark();
        blaster.pull();
        blaster.settle();
        // With an item loaded the sparking loop is already running, and the first two pulls leave
        // it running: there is no "stopall" before the third.
        EXPECT_EQ(blaster.sounds(), Lines{play("corvethblasterLever1Sound")}) << "nothing stops";
        blaster.mark();
        blaster.pull();
        blaster.settle();
        EXPECT_EQ(blaster.sounds(), Lines{play("corvethblasterLever2Sound")});
        EXPECT_FALSE(blaster.blaster()->isFinish());
        blaster.mark();
        blaster.pull();
        blaster.settle();
        EXPECT_EQ(blaster.sounds(), c.thirdPull);
        // The charge comes with the third pull; after the second, isFinish() was still false.
        EXPECT_TRUE(blaster.blaster()->isFinish());
        EXPECT_EQ(blaster.blaster()->numberLeverButton(), 3);
    }
}

TEST(CorvethBlaster, EachPullPlaysTheLeverAndTurnsALoadedItemAndAFourthPullIsSilent)
{
    CorvethScene blaster;
    blaster.loadItem("menuItemDiobu");
    blaster.pull(3);
    blaster.settle();
    blaster.mark();
    blaster.pull();
    // Past the third pull the lever makes no sound and sends no "stopall", so the loop of the
    // charge is left alone.
    EXPECT_EQ(blaster.sounds(), Lines{});
    EXPECT_TRUE(blaster.blaster()->isFinish());
    // The count goes on past 3 without charging again or losing the charge; it returns to 0 on a
    // release or when the item is removed.
    EXPECT_EQ(blaster.blaster()->numberLeverButton(), 4);
    // Holds only lines since the mark, so these moves belong to the fourth pull and not to the
    // three before it.
    Lines gotos = blaster.scene.storyOf("goto ");
    auto saw = [&](const std::string& line) { return std::find(gotos.begin(), gotos.end(), line) != gotos.end(); };
    const std::string body = blaster.scene.body()->path();
    EXPECT_TRUE(saw("goto " + body + "/leverButton active"));
    // These two clips lie inside the loaded item, so a silent pull still turns the item as well as
    // the lever.
    EXPECT_TRUE(saw("goto " + body + "/kelvitItem/lumbret/tamblet/activeButton active")) << "the item turns";
    EXPECT_TRUE(saw("goto " + body + "/kelvitItem/lumbret/tamblet/kelvitAnimation active"));
}

TEST(CorvethBlaster, PullsBeforeALoadStillCountAndTheThirdChargesWithTheItem)
{
    CorvethScene blaster;
    // Loading does not reset the count: two pulls before it and one after make 3. The item present
    // at the third pull decides the sound, so this is a Full charge although two pulls were made
    // empty.
    blaster.pull(2);
    blaster.loadItem("menuItemGioben");
    blaster.settle();
    blaster.mark();
    blaster.pull();
    blaster.settle();
    EXPECT_EQ(blaster.sounds(),
              (Lines{"stopall", play("corvethblasterLever3FullSound"), loop("corvethblasterLever3FullLoopSound")}));
}

TEST(CorvethBlaster, TheLoopAfterTheFullChargeFollowsTheBladeAsItStandsWhenTheSoundEnds)
{
    CorvethScene blaster;
    blaster.loadItem("menuItemDiobu");
    blaster.pull(2);
    blaster.settle();
    blaster.mark();
    blaster.pull();
    // Two frames are far too few for the charge sound to end, so the blade comes out before the
    // loop is chosen.
    blaster.frames(2);
    blaster.toggleBlade(); // While the charge sound still plays.
    blaster.settle();
    // The charge began with the blade in, yet the blade loop follows: the blade's state is read
    // when the sound ends, not when the lever is pulled. The blade sound plays over the charge
    // without a "stopall".
    EXPECT_EQ(blaster.sounds(), (Lines{"stopall", play("corvethblasterLever3FullSound"),
                                       play("corvethblasterBladeModeSound"),
                                       loop("corvethblasterBladeLever3FullLoopSound")}));
}

TEST(CorvethBlaster, TheBladeToggleStopsNothingAndMovesItsIndicator)
{
    CorvethScene blaster;
    kb::Clip::Ptr indicator = blaster.part("changeModeBlade");
    blaster.toggleBlade();
    EXPECT_TRUE(blaster.blaster()->isBladeOn());
    EXPECT_EQ(indicator->currentFrame(), indicator->frameOfLabel("active"));
    // Leaves a second between the two toggles, so the second one meets an indicator that has had
    // time to move on from its first frame.
    blaster.frames(corvethtest::FRAMES_PER_SECOND);
    blaster.toggleBlade();
    EXPECT_FALSE(blaster.blaster()->isBladeOn());
    EXPECT_EQ(indicator->currentLabel(), "none");
    blaster.settle();
    // Putting the blade out and taking it back have different sounds, and neither sends a
    // "stopall", so a running loop would go on.
    EXPECT_EQ(blaster.sounds(), (Lines{play("corvethblasterBladeModeSound"), play("corvethblasterBladeOutSound")}));
}

TEST(CorvethBlaster, TheReleaseFiresBySoundOfChargeItemKeepLoopAndBlade)
{
    struct Case {
        const char* name;
        const char* itemButton; ///< nullptr: no item.
        bool bladeOut;
        int pulls;
        int holdFrames;   ///< Display frames between the press and the release.
        Lines duringHold; ///< The sounds from the press to just before the release.
        Lines atRelease;
    };
    const std::string keepLoop = loop("corvethblasterKeepButtonLoopSound");
    // A charged release with an item plays that item's finish however long the press lasted.
    // Without an item the hold decides: 39 frames give the sparking finish, 40 give the keep
    // attack. An uncharged release plays the plain attack and stops nothing, even after 60 frames.
    // In each group the blade picks its own variant.
    const Case cases[] = {
        {"charged, empty, short press", nullptr, false, 3, 2, {}, {"stopall", play("corvethblasterLever3SparkingFinishSound")}},
        {"charged, empty, short press, blade out", nullptr, true, 3, 2, {},
         {"stopall", play("corvethblasterBladeLever3SparkingSound")}},
        {"charged, empty, held 40", nullptr, false, 3, 40, {"stopall", keepLoop},
         {"stopall", play("corvethblasterKeepButtonAttackSound")}},
        {"charged, empty, held 40, blade out", nullptr, true, 3, 40, {"stopall", keepLoop},
         {"stopall", play("corvethblasterKeepButtonBladeAttackSound")}},
        {"charged, empty, held 39", nullptr, false, 3, 39, {}, {"stopall", play("corvethblasterLever3SparkingFinishSound")}},
        {"charged, dubreth, held 40", "menuItemDubreth", false, 3, 40, {}, {"stopall", play("corvethblasterDubrethFinishSound")}},
        {"charged, dubreth, blade out", "menuItemDubreth", true, 3, 2, {},
         {"stopall", play("corvethblasterBladeDubrethFinishSound")}},
        {"charged, gioben", "menuItemGioben", false, 3, 2, {}, {"stopall", play("corvethblasterGiobenFinishSound")}},
        {"charged, gioben, blade out", "menuItemGioben", true, 3, 2, {},
         {"stopall", play("corvethblasterBladeGiobenFinishSound")}},
        {"charged, other item, held 40", "menuItemDiobu", false, 3, 40, {}, {"stopall", play("corvethblasterCorvethFinishSound")}},
        {"charged, other item, blade out", "menuItemDiobu", true, 3, 2, {},
         {"stopall", play("corvethblasterBladeCorvethFinishSound")}},
        {"uncharged, empty", nullptr, false, 2, 60, {}, {play("corvethblasterAttackSound")}},
        {"uncharged, item, blade out", "menuItemDiobu", true, 0, 2, {}, {play("corvethblasterBladeAttackSound")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CorvethScene blaster;
        if (c.itemButton)
            blaster.loadItem(c.itemButton);
        if (c.bladeOut)
            blaster.toggleBlade();
        blaster.pull(c.pulls);
        blaster.settle();
        // Marked after the charge has settled, so the loop it started is running but its line is
        // not in the lists below.
        blaster.mark();
        blaster.press();
        blaster.frames(c.holdFrames);
        EXPECT_EQ(blaster.sounds(), c.duringHold);
        // The counter goes up by one for each display frame of the hold. The longest hold here is
        // 60 frames, well below the cap of 500, so it is the release that ends it.
        EXPECT_EQ(blaster.blaster()->frameCounter(), c.holdFrames);
        EXPECT_TRUE(blaster.blaster()->isRotatingLever());
        EXPECT_EQ(blaster.part("activeButton")->currentLabel(), "active");
        // A second mark, so that `atRelease` does not repeat the "stopall" and keep loop of a long
        // hold.
        blaster.mark();
        blaster.release();
        blaster.settle();
        // The wait before this gives a restarted loop time to show up; the exact comparison would
        // then fail on the extra line.
        EXPECT_EQ(blaster.sounds(), c.atRelease) << "the loop a charged release stopped does not restart";
        auto body = blaster.blaster();
        EXPECT_FALSE(body->isFinish());
        EXPECT_FALSE(body->isFinishSpecial());
        EXPECT_FALSE(body->isRotatingLever());
        EXPECT_EQ(body->numberLeverButton(), 0);
        EXPECT_EQ(body->frameCounter(), 0);
        EXPECT_EQ(blaster.part("activeButton")->currentLabel(), "none");
        // A release clears the charge, the pull count and the frame count, but not the item: the
        // blaster can be charged again without a new load.
        EXPECT_EQ(body->nameOfKelvit().has_value(), c.itemButton != nullptr) << "the item stays loaded";
    }
}

TEST(CorvethBlaster, TheKeepLoopStartsOnTheFortiethFrameOnlyOnce)
{
    CorvethScene blaster;
    blaster.pull(3);
    blaster.settle();
    blaster.mark();
    blaster.press();
    // One frame short of the limit, to pin the exact edge: still silent at 39, and the keep loop
    // on the next frame.
    blaster.frames(39);
    EXPECT_EQ(blaster.sounds(), Lines{});
    EXPECT_FALSE(blaster.blaster()->isFinishSpecial());
    blaster.frames(1);
    EXPECT_EQ(blaster.sounds(), (Lines{"stopall", loop("corvethblasterKeepButtonLoopSound")}));
    EXPECT_TRUE(blaster.blaster()->isFinishSpecial());
    blaster.mark();
    // Brings the count to 140, past the start of the keep loop but far below the cap at 500, so
    // silence here can only mean that the loop was not started twice.
    blaster.frames(100);
    EXPECT_EQ(blaster.sounds(), Lines{}) << "the loop is not started again";
}

TEST(CorvethBlaster, APressWhileCountingIsIgnoredAndDoesNotResetTheCount)
{
    CorvethScene blaster;
    blaster.press();
    blaster.frames(10);
    blaster.mark();
    blaster.press();
    // Compares all events and not just the sounds, so a clip that moved on the second press would
    // fail the test too.
    EXPECT_EQ(blaster.scene.eventsSinceMark(), std::vector<std::string>{})
        << "the second press changes nothing";
    blaster.frames(5);
    // 10 frames before the second press and 5 after it make 15; a press that reset the count would
    // leave 5.
    EXPECT_EQ(blaster.blaster()->frameCounter(), 15);
}

TEST(CorvethBlaster, TheCapFiresAtFrame500AndTheRealReleaseFiresAgainUncharged)
{
    CorvethScene blaster;
    // An item keeps the keep loop from starting, so the hold is silent right up to the cap.
    blaster.loadItem("menuItemDubreth");
    blaster.toggleBlade();
    blaster.pull(3);
    blaster.settle();
    blaster.mark();
    blaster.press();
    blaster.frames(499);
    EXPECT_EQ(blaster.sounds(), Lines{});
    EXPECT_TRUE(blaster.blaster()->isFinish());
    blaster.frames(1);
    // At the cap the blaster fires by itself, with the same sounds a release would give for this
    // item and blade.
    EXPECT_EQ(blaster.sounds(), (Lines{"stopall", play("corvethblasterBladeDubrethFinishSound")}));
    EXPECT_FALSE(blaster.blaster()->isFinish());
    EXPECT_FALSE(blaster.blaster()->isRotatingLever());
    EXPECT_EQ(blaster.part("activeButton")->currentLabel(), "none");
    // The press has not been released yet; these frames show that the counter stays at 0 and does
    // not begin a new hold.
    blaster.frames(30);
    EXPECT_EQ(blaster.blaster()->frameCounter(), 0) << "counting stopped at the cap";
    blaster.mark();
    // The release still fires, but the cap has used up the charge, so the uncharged blade attack
    // plays, with no "stopall".
    blaster.release();
    EXPECT_EQ(blaster.sounds(), Lines{play("corvethblasterBladeAttackSound")});
}

TEST(CorvethBlaster, AReleaseResetsThePullCountSoTheNextPullIsTheFirstAgain)
{
    CorvethScene blaster;
    // Two pulls leave the lever one short of a charge, so a count that survived the release would
    // show at once in the next pull.
    blaster.pull(2);
    blaster.settle();
    blaster.mark();
    blaster.release(); // No press was counted: the release still fires.
    blaster.settle();
    EXPECT_EQ(blaster.sounds(), Lines{play("corvethblasterAttackSound")});
    blaster.mark();
    blaster.pull();
    blaster.settle();
    // The first lever sound proves the reset: had the count stayed at 2, this pull would have been
    // the third and played the charge.
    EXPECT_EQ(blaster.sounds(), Lines{play("corvethblasterLever1Sound")});
}

TEST(CorvethBlaster, TheArmButtonIsInert)
{
    CorvethScene blaster;
    blaster.loadItem("menuItemDiobu");
    blaster.pull(3);
    blaster.settle();
    blaster.mark();
    // The loaded item has enabled touches on this button, so the silence below is not that of a
    // disabled button.
    blaster.scene.tap(*blaster.part("activeKelvitButton"));
    blaster.settle();
    EXPECT_EQ(blaster.sounds(), Lines{});
    EXPECT_TRUE(blaster.blaster()->isFinish());
    EXPECT_EQ(blaster.blaster()->numberLeverButton(), 3);
}

TEST(CorvethBlaster, RemoveEmptiesTheBlasterButKeepsTheBladeAndASummonLoadsAgain)
{
    CorvethScene blaster;
    blaster.loadItem("menuItemGioben");
    blaster.toggleBlade();
    blaster.pull(3);
    blaster.settle();
    blaster.mark();
    blaster.scene.tap(*blaster.scene.wrapper()->child("removeButton"));
    blaster.settle();
    // The "stopall" ends the loop of the charge, and no blaster loop follows once the item is out.
    EXPECT_EQ(blaster.sounds(), (Lines{"stopall", play("vortanDriverItemOutSound")}));
    auto body = blaster.blaster();
    EXPECT_FALSE(body->nameOfKelvit());
    EXPECT_FALSE(body->isFinish());
    EXPECT_EQ(body->numberLeverButton(), 0);
    // The blade is separate from the item and the charge: removing resets those two and leaves the
    // blade as it was.
    EXPECT_TRUE(body->isBladeOn());
    kb::Clip::Ptr indicator = blaster.part("changeModeBlade");
    // The indicator may have played on since the toggle, so the test takes any frame from "active"
    // up to, but not including, "none".
    EXPECT_GE(indicator->currentFrame(), indicator->frameOfLabel("active")) << "the blade indicator stays out";
    EXPECT_LT(indicator->currentFrame(), indicator->frameOfLabel("none"));
    EXPECT_EQ(blaster.part("kelvitItem")->currentLabel(), "none");
    EXPECT_TRUE(blaster.part("summonButton")->isTouchEnabled());
    EXPECT_FALSE(blaster.part("activeKelvitButton")->isTouchEnabled());
    EXPECT_FALSE(blaster.scene.wrapper()->child("removeButton")->isVisible());

    // Works only because removing the item made the summon button touchable again.
    blaster.loadItem("menuItemDiobu");
    blaster.pull(3);
    blaster.settle();
    blaster.mark();
    blaster.release();
    EXPECT_EQ(blaster.sounds(), (Lines{"stopall", play("corvethblasterBladeCorvethFinishSound")})) << "the blade is still out";
}

TEST(CorvethBlaster, AChargeJustBeforeTheCapStartsTheKeepLoopAtFrame500AndTheCapWaitsOneFrame)
{
    // At one frame the keep-loop test comes first; the cap is tested only when the keep loop did not start.
    CorvethScene blaster;
    // Two pulls leave the blaster uncharged, so the hold runs to frame 499 without starting the
    // keep loop at frame 40.
    blaster.pull(2);
    blaster.settle();
    blaster.press();
    blaster.frames(499);
    blaster.mark();
    blaster.pull(); // The third pull, between frames 499 and 500 of the hold.
    blaster.frames(1);
    auto body = blaster.blaster();
    // The first "stopall" and the sparking sound come from the third pull; the second "stopall"
    // and the loop come from frame 500, where the hold is long past 40 and the blaster is now
    // charged and empty.
    EXPECT_EQ(blaster.sounds(), (Lines{"stopall", play("corvethblasterLever3SparkingSound"), "stopall",
                                       loop("corvethblasterKeepButtonLoopSound")}));
    EXPECT_TRUE(body->isFinishSpecial());
    EXPECT_TRUE(body->isRotatingLever()) << "no end step at the frame the keep loop started";
    EXPECT_EQ(body->frameCounter(), 500);
    blaster.mark();
    // At frame 501 the keep loop is already on and does not start again, so the cap gets its turn.
    // The cap must therefore accept a count above 500, not just 500 itself.
    blaster.frames(1);
    // The keep loop had started, so the cap fires the keep attack and not the short-press finish.
    EXPECT_EQ(blaster.sounds(), (Lines{"stopall", play("corvethblasterKeepButtonAttackSound")}));
    EXPECT_FALSE(body->isRotatingLever());
    EXPECT_FALSE(body->isFinish());
    EXPECT_FALSE(body->isFinishSpecial());
}

TEST(CorvethBlaster, ItsModeWordIsSwordAndStaysSoThroughLoadAndRemove)
{
    CorvethScene blaster;
    // Asks the current body anew on each call, so the answers after the load and the removal are
    // fresh ones.
    auto mode = [&] { return kb::operationsOf<WeaponBodyOperations>(*blaster.scene.body(), "MODE").mode(); };
    EXPECT_EQ(mode(), "sword");
    blaster.loadItem("menuItemDiobu");
    blaster.scene.tap(*blaster.scene.wrapper()->child("removeButton"));
    EXPECT_EQ(mode(), "sword");
}

TEST(CorvethBlaster, ASoundThatGivesNoChannelStartsNoLoopButItsHandlerGoesOn)
{
    // The blaster's sounds are still loading right after it shows: their first plays give no channel.
    struct Row {
        const char* name;
        // True loads an item and looks at its switch-on sound; false only pulls the lever, with no
        // item.
        bool load;
        int pulls;
        // Given without the " (no channel)" ending, which the check adds.
        const char* noChannel;
        const char* neverPlayed;
    };
    const Row rows[] = {
        {"switch-on", true, 0, "play corvethblasterCorvethOnSound", "loop corvethblasterLever3SparkingLoopSound"},
        {"third pull, empty", false, 3, "play corvethblasterLever3SparkingSound",
         "loop corvethblasterLever3SparkingLoopSound"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // CorvethScene would not do here: its constructor runs frames until the sounds have
        // loaded.
        weapontest::WeaponScene scene;
        scene.runtime.registry.registerClass<corvethblasterMC_799>(corvethblasterMC_799::CLASS_NAME);
        scene.pickWeaponWith("menuItemCorvethBlaster");
        auto blaster = std::dynamic_pointer_cast<corvethblasterMC_799>(scene.body());
        ASSERT_TRUE(blaster);
        scene.mark();
        // The body's methods are called directly, with no frames run by the test since the weapon
        // was picked, so the sounds have had no time to load.
        if (row.load)
            blaster->playSummonKelvit("diobu");
        for (int pull = 0; pull < row.pulls; ++pull)
            blaster->pullLever();
        // Exactly one line: the play was tried once and got no channel.
        EXPECT_EQ(scene.storyOf(std::string(row.noChannel) + " (no channel)").size(), 1u);
        if (row.load)
            EXPECT_TRUE(scene.wrapper()->child("removeButton")->isVisible()) << "the load went on after the play";
        else
            EXPECT_TRUE(blaster->isFinish()) << "charged all the same";
        // Long enough for the sounds to load and a chain to run, so a loop still waiting on the
        // failed play would show up by now.
        scene.runtime.runFrames(corvethtest::CHAIN_FRAMES);
        EXPECT_EQ(scene.storyOf(row.neverPlayed), Lines{}) << "no continuation hangs on a play without a channel";
    }
}
