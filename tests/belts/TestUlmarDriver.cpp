// The ulmar driver and its form item on the real belt, holders, items, item menu and displays: its chains
// against the trace, with the placeholder sound pack on the offline mixer in virtual time.
#include "tests/belts/UlmarDriverScene.h"

#include "belts/drivers/DriverSoundIds.h"
#include "belts/drivers/TurnKelvit.h"
#include "belts/drivers/UlmarDriverTable.h"

#include "items/KelvitOperations.h"

#include "runtime/ClipError.h"

#include <gtest/gtest.h>

#include <algorithm>

using drivertest::UlmarDriverScene;
using Story = std::vector<std::string>;

namespace {

// The match is on the whole line, so a suffix counts: with "loop holvaneulmarLoopSound x999" in
// the story, asking for "loop holvaneulmarLoopSound" gives false.
bool holds(const Story& story, const std::string& line) {
    return std::find(story.begin(), story.end(), line) != story.end();
}

/// The lines of `story` from the first `line` on (none when it is missing).
Story from(const Story& story, const std::string& line) {
    // When the line is absent, find gives end(), and the range end() to end() builds an empty
    // story, so a caller can test the result with empty().
    auto found = std::find(story.begin(), story.end(), line);
    return Story(found, story.end());
}

} // namespace

// --- Set-up ------------------------------------------------------------------------------------------------

TEST(UlmarDriverSetUp, TakesItsSoundsArmsItsButtonsAndSilencesTheFormItemHolder) {
    UlmarDriverScene scene;
    ulmardriver_base_602& driver = scene.driver();
    EXPECT_EQ(driver.sounds().size(), 37u) << "the 37 sounds of the table, each once";
    EXPECT_TRUE(driver.isFirtOpenBelt()) << "the mode clip's stop frame woke it";
    EXPECT_TRUE(driver.isMergeBlade());
    EXPECT_FALSE(driver.isSuperFinish());
    EXPECT_EQ(driver.summonKelvitName(), std::nullopt);
    EXPECT_EQ(driver.soundVortanInsert(), nullptr);
    EXPECT_FALSE(scene.formItemHolder()->isTouchEnabled());
    // The start sound plays during set-up, so this reads the runtime's whole trace. The match is
    // by prefix, so whatever follows the file name on that line does not matter.
    const Story whole = scene.runtime.traceEvents();
    EXPECT_TRUE(std::any_of(whole.begin(), whole.end(), [](const std::string& line) {
        return line.starts_with("play assets/sound/holvaneulmarStartSound.mp3");
    }));
}

// Ties three places together: the ids the driver's steps use, the sounds the driver took at
// set-up, and the app-wide id lists. An id present in one place and absent from another fails here
// under its own name.
TEST(UlmarDriverSetUp, EverySoundItsStepsNameIsARowOfItsTableAndOfTheOneList) {
    const UlmarDriverTable& table = ulmarDriverTable();
    // Only the numbers of arming rows and arming steps are compared. A new ArmActiveButton row
    // needs a matching entry in armSteps, but a wrong pairing of the two does not show here.
    const std::size_t armingRows =
        std::count_if(table.driver.setUp.begin(), table.driver.setUp.end(), [](const DriverSetUpRow& row) {
            return row.action == DriverSetUpAction::ArmActiveButton;
        });
    EXPECT_EQ(armingRows, table.armSteps.size()) << "one arming step per arming row";

    // This list is filled by hand. A sound field added to the table is checked only once it is
    // added here as well.
    std::vector<std::string_view> named = {
        table.driver.startSound,
        table.driver.insertSound,
        table.driver.fiorioInsertSound,
        table.driver.rotateSound,
        table.superChargeLoop,
        table.normalChargeLoop,
        table.splitSound,
        table.henshinSound,
        table.legendHenshinSound,
        table.legendHenshinEndSound,
        table.mergeSound,
        table.finisherStartSound,
        table.formItemShotSound,
        table.formItemOutSound,
    };
    // The loop goes over pointers, so the table's entries are not copied. Both blade states must
    // name a sound, so neither id is tested for being empty.
    for (const UlmarBladeSounds* blade :
         {&table.attackSound, &table.normalFinisherSound, &table.superFinisherShotItemSound,
          &table.superFinisherOtherSound}) {
        named.push_back(blade->merged);
        named.push_back(blade->split);
    }
    // A kind may lack either part of a step. The insert cases below show the shapes: vrasik has a
    // single pass and then a long loop, lioqui only a loop, and diobu neither.
    for (const UlmarKindSounds* kind : {&table.shotItemSounds, &table.legendSounds, &table.plainSounds}) {
        for (const UlmarLoopStep* step : {&kind->afterInsertName, &kind->afterReadyRotate}) {
            for (std::string_view id : {step->once, step->loop}) {
                // An empty id means the step has no such part; looking it up would fail the checks
                // below for no reason.
                if (!id.empty())
                    named.push_back(id);
            }
        }
    }

    UlmarDriverScene scene;
    const SoundIdList listed = soundIdsOf(table.driver);
    const SoundIdList all = driverSoundIds();
    for (std::string_view id : named) {
        SCOPED_TRACE(std::string(id));
        EXPECT_NE(scene.driver().sounds()[id], nullptr) << "a row of the set-up table, in the sound pack";
        // Either list is enough, as `named` mixes sounds that are played with sounds that are
        // looped.
        const bool isListed = holds(all.fileIds, std::string(id)) || holds(all.loopIds, std::string(id));
        EXPECT_TRUE(isListed) << "in the app's one list of sound ids";
    }
    // 26 file ids and 11 loop ids make up the 37 sounds that the set-up test counts. Adding or
    // removing a table row changes one of these numbers and that total.
    EXPECT_EQ(listed.fileIds.size(), 26u);
    EXPECT_EQ(listed.loopIds.size(), 11u);
}

// --- Insert ------------------------------------------------------------------------------------------------

TEST(UlmarDriverInsert, PlaysTheInsertSoundThenTheItemsNameCallAndItsStandbyByKind) {
    struct Case {
        const char* item;
        Story chain;
    };
    // Each link starts when the sound before it ends, hence the "end" line ahead of the next
    // "play". The x9999 loops have no "end" line, as they are still sounding when the chain is
    // read. An item without a name call stops right after the insert sound.
    const Case cases[] = {
        {"vrasik",
         {"stopall", "animation kelvitani_vrasik", "play holvaneulmarInsertSound",
          "end holvaneulmarInsertSound", "play holvaneulmarNameVrasikSound",
          "end holvaneulmarNameVrasikSound", "loop holvaneulmarLoopBeforeASound once",
          "end holvaneulmarLoopBeforeASound", "loop holvaneulmarLoopBeforeSound x9999"}},
        {"lioqui", // A legend item.
         {"stopall", "animation kelvitani_lioqui", "play holvaneulmarInsertSound",
          "end holvaneulmarInsertSound", "play holvaneulmarNameLioquiSound",
          "end holvaneulmarNameLioquiSound", "loop holvaneulmarLoopLegendASound x9999"}},
        {"diobu", // A plain item falls silent after its name call.
         {"stopall", "animation kelvitani_diobu", "play holvaneulmarInsertSound",
          "end holvaneulmarInsertSound", "play holvaneulmarNameDiobuSound",
          "end holvaneulmarNameDiobuSound"}},
        {"modio", // A plain item without a name call for this belt.
         {"stopall", "animation kelvitani_modio", "play holvaneulmarInsertSound",
          "end holvaneulmarInsertSound"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // A fresh scene for each item keeps the flags, the blade and the trace of one case out of
        // the next.
        UlmarDriverScene scene;
        scene.insert(c.item);
        scene.settle();
        // No mark() is needed first: the chain starts at the insert and leaves out the start sound
        // played at set-up.
        EXPECT_EQ(scene.chain(), c.chain);
        EXPECT_TRUE(scene.member().itemSelect.indriver);
        // The driver keeps the very sound object from its own list, not an equal one. Before the
        // first insert this is null, as the set-up test shows.
        EXPECT_EQ(scene.driver().soundVortanInsert(), scene.driver().sounds()["holvaneulmarInsertSound"]);
    }
}

// Fiorio goes from its insert sound straight to its own loop, with no name call between them and
// none of the standby loops of the other kinds.
TEST(UlmarDriverInsert, FiorioHasItsOwnInsertSoundAndItsItemLoop) {
    UlmarDriverScene scene;
    scene.pick("fiorio");
    scene.host().playSuperInsertKelvit(); // Its side buttons insert it; a tap does not.
    scene.settle();
    // sounds() gives the stopall, play and loop lines and leaves out "end" and picture lines, so
    // this story is shorter than a chain() would be. The parentheses round Story keep the macro
    // from splitting its arguments at the commas inside the braces.
    EXPECT_EQ(scene.sounds(),
              (Story{"stopall", "play fiorioInsertSound", "loop fiorioMervintaLoopSound x9999"}));
    EXPECT_EQ(scene.driver().soundVortanInsert(), scene.driver().sounds()["fiorioInsertSound"]);
}

// --- The ready tap -----------------------------------------------------------------------------------------

TEST(UlmarDriverReadyTap, RotatesThenLoops999TimesByKindAndChargesAPlainItemAtOnce) {
    struct Case {
        const char* item;
        Story sounds;
        // One flag is enough for three checks, since the first tap either sets isHenshin, isFinish
        // and isSuperFinish together or leaves them all false.
        bool transformedAndCharged;
    };
    const Case cases[] = {
        {"vrasik",
         {"stopall", "play holvaneulmarKelvitRotateSound", "loop holvaneulmarLoopReadySound once",
          "loop holvaneulmarLoopSound x999"},
         false},
        {"lioqui",
         {"stopall", "play holvaneulmarKelvitRotateSound", "loop holvaneulmarLoopLegendBSound x999"},
         false},
        {"diobu",
         {"stopall", "play holvaneulmarKelvitRotateSound", "loop holvaneulmarLoopFinishOtherSound x999"},
         true},
        {"subren", // A dark item is a plain one here.
         {"stopall", "play holvaneulmarKelvitRotateSound", "loop holvaneulmarLoopFinishOtherSound x999"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        UlmarDriverScene scene;
        scene.insert(c.item);
        scene.settle();
        // Drops the insert chain, so that the sounds compared below come from the tap alone.
        scene.mark();
        scene.tapItemInDriver();
        scene.settle();
        EXPECT_EQ(scene.sounds(), c.sounds);
        EXPECT_TRUE(scene.member().itemSelect.ready);
        // For diobu and subren, one tap readies, transforms and charges the item. vrasik and
        // lioqui only become ready and wait for the blade.
        EXPECT_EQ(scene.member().isHenshin, c.transformedAndCharged);
        EXPECT_EQ(scene.member().isFinish, c.transformedAndCharged);
        EXPECT_EQ(scene.driver().isSuperFinish(), c.transformedAndCharged);
        EXPECT_FALSE(holds(scene.story(), "stop holvaneulmarLoopSound"))
            << "only a stop of all ends the loop";
    }
}

// --- The blade and the transformation ----------------------------------------------------------------------

TEST(UlmarDriverBlade, SplitOfTheMergedBladeTransformsAReadyVrasikOrLegendItem) {
    struct Case {
        const char* item;
        // Switches the form display on or off. The sounds must be the same either way.
        bool formPictures;
        Story chain;
    };
    // Shared by both vrasik cases. Their chains differ in one line only, "form form_vrasik", which
    // comes after the stopall and before the first sound.
    const Story vrasikSounds = {"play holvaneulmarModeSeparateSound", "end holvaneulmarModeSeparateSound",
                                "play holvaneulmarHenshinSound", "end holvaneulmarHenshinSound"};
    Story vrasikWithForm = {"bladelight active", "blade active", "stopall", "form form_vrasik"};
    vrasikWithForm.insert(vrasikWithForm.end(), vrasikSounds.begin(), vrasikSounds.end());
    Story vrasikWithoutForm = {"bladelight active", "blade active", "stopall"};
    vrasikWithoutForm.insert(vrasikWithoutForm.end(), vrasikSounds.begin(), vrasikSounds.end());
    // A legend item leaves out the separate sound and plays three linked sounds: its first
    // transformation sound, the item's own finish name, then the second transformation sound.
    const Case cases[] = {
        {"vrasik", true, vrasikWithForm},
        {"vrasik", false, vrasikWithoutForm},
        // No other item touches the form display here.
        {"lioqui",
         true,
         {"bladelight active", "blade active", "stopall", "play holvaneulmarHenshinLegendASound",
          "end holvaneulmarHenshinLegendASound", "play holvaneulmarFinishNameLioquiSound",
          "end holvaneulmarFinishNameLioquiSound", "play holvaneulmarHenshinLegendBSound",
          "end holvaneulmarHenshinLegendBSound"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.formPictures ? ", form pictures on" : ", form pictures off"));
        UlmarDriverScene scene;
        // Set before anything is inserted, so that the whole run of the case sees the same
        // setting.
        scene.setting().animationForm = c.formPictures;
        scene.insert(c.item);
        scene.settle();
        scene.tapItemInDriver();
        scene.settle();
        scene.mark();
        scene.pressBlade();
        scene.settle();
        EXPECT_EQ(scene.chain(), c.chain);
        EXPECT_TRUE(scene.member().isHenshin);
        // The blade starts merged and each press changes its state, so this first press leaves it
        // split.
        EXPECT_FALSE(scene.driver().isMergeBlade());
    }
}

// In the full chain the finish name comes second and holvaneulmarHenshinLegendBSound third.
// Without the second link nothing starts the third, so the transformation falls silent after one
// sound.
TEST(UlmarDriverBlade, ALegendItemWithoutAFinishNameEndsItsTransformationAfterItsFirstSound) {
    UlmarDriverScene scene;
    scene.insert("lioqui");
    scene.settle();
    scene.tapItemInDriver();
    scene.settle();
    // Cleared by hand on the selected item, because lioqui does have a finish name, as the
    // previous test shows.
    scene.member().itemSelect.ulmarFinishNameSound = nullptr;
    scene.mark();
    scene.pressBlade();
    scene.settle();
    EXPECT_EQ(scene.sounds(), (Story{"stopall", "play holvaneulmarHenshinLegendASound"}));
}

// Only the step from merged to split can transform, and only with a ready item. The presses here
// go: split with no item, merge while vrasik is getting ready, split again, which transforms.
TEST(UlmarDriverBlade, SplitWithoutTheTransformationIsSilentAndABladeAlreadySplitMustMergeFirst) {
    UlmarDriverScene scene;
    // Split before any item: no sound, nothing stopped.
    scene.pressBlade();
    scene.settle();
    EXPECT_EQ(scene.chain(), (Story{"bladelight active", "blade active"}));

    scene.insert("vrasik");
    scene.settle();
    scene.tapItemInDriver();
    // A full settle would already have reached the x999 loop. Stopping early makes the merge
    // overlap the ready chain, and so proves that the chain still moves on to that loop
    // afterwards.
    scene.settle(40); // Inside the ready chain.
    scene.mark();
    scene.pressBlade(); // The merge plays over the ready chain.
    scene.settle();
    // The merge lines and the ready chain's lines mix in this trace, so apart from the first line
    // the checks ask whether a line is present, not where it is.
    Story merge = scene.chain();
    EXPECT_EQ(merge.front(), "bladelight active");
    EXPECT_TRUE(holds(merge, "play holvaneulmarModeMergeSound"));
    EXPECT_TRUE(holds(merge, "blade unactive"));
    // A stopall here would cut the ready chain, and the x999 loop checked below would never start.
    EXPECT_FALSE(holds(merge, "stopall"));
    EXPECT_TRUE(holds(merge, "loop holvaneulmarLoopSound x999")) << "the ready chain went on";
    EXPECT_FALSE(scene.member().isHenshin);

    scene.mark();
    // The blade is merged again and vrasik is ready but not transformed, so this split does what
    // the first press could not.
    scene.pressBlade();
    scene.settle();
    EXPECT_EQ(scene.sounds(),
              (Story{"stopall", "play holvaneulmarModeSeparateSound", "play holvaneulmarHenshinSound"}));
    EXPECT_TRUE(scene.member().isHenshin);
}

// diobu is inserted but never tapped, so it is not ready and the splits between the merges do not
// transform it. That leaves the merge sounds and the insert chain as the only sounds in play.
TEST(UlmarDriverBlade, EachMergeStopsTheMergeSoundBeforeItAndNothingElse) {
    UlmarDriverScene scene;
    scene.insert("diobu");
    scene.settle(20); // Inside the insert sound.
    scene.pressBlade();
    scene.pressBlade(); // Merge 1.
    // Short enough for merge 1 to be still sounding when merge 2 comes. If it had ended, there
    // would be nothing to stop.
    scene.settle(3);
    scene.pressBlade();
    // The mark comes after the third press, a split, so a stop line found below belongs to merge
    // 2.
    scene.mark();
    scene.pressBlade(); // Merge 2, while merge 1 still sounds.
    scene.settle();
    const Story sounds = scene.chain();
    EXPECT_FALSE(from(sounds, "stop holvaneulmarModeMergeSound").empty()) << "merge 1 stopped";
    // The old merge sound must stop before the new one starts. If the stop line were absent, its
    // find would give end(), which is not less than the other position, so this fails as well.
    EXPECT_LT(std::find(sounds.begin(), sounds.end(), "stop holvaneulmarModeMergeSound"),
              std::find(sounds.begin(), sounds.end(), "play holvaneulmarModeMergeSound"));
    EXPECT_TRUE(holds(sounds, "end holvaneulmarInsertSound")) << "the insert chain was not stopped";
    EXPECT_FALSE(holds(sounds, "stopall"));
    EXPECT_NE(scene.driver().soundMerge(), nullptr);
}

// --- The charge tap and the finisher -----------------------------------------------------------------------

TEST(UlmarDriverFinisher, ChargeByTheBladeThenTheFinisherByTheBladeAtTheAttack) {
    // The blade is read at two moments. Its state at the charge tap picks the super or the normal
    // charge; its state at the attack picks the super finisher's sound.
    struct Case {
        const char* name;
        bool splitAtCharge;
        bool splitAtAttack;
        Story charge;
        const char* finisher;
    };
    // Charged with the blade merged: the rotate sound leads straight into the loop.
    const Story superCharge = {"stopall", "play holvaneulmarKelvitRotateSound",
                               "loop holvaneulmarLoopFinishSound x999"};
    // Charged with the blade split: the item's name call comes between the rotate sound and a
    // different loop.
    const Story normalCharge = {"stopall", "play holvaneulmarKelvitRotateSound",
                                "play holvaneulmarNameVrasikSound",
                                "loop holvaneulmarLoopFinishNormalSound x999"};
    // After a super charge the attack gives the Shoot sound when merged and the Edge sound when
    // split. After a normal charge both blade states give the same finisher, so the last two rows
    // share one sound.
    const Case cases[] = {
        {"merged, merged", false, false, superCharge, "holvaneulmarFinishVrasikShootSound"},
        {"merged, split", false, true, superCharge, "holvaneulmarFinishVrasikEdgeSound"},
        {"split, split", true, true, normalCharge, "holvaneulmarFinishOtherKelvitSound"},
        {"split, merged", true, false, normalCharge, "holvaneulmarFinishOtherKelvitSound"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UlmarDriverScene scene;
        scene.transform("vrasik"); // The blade is split now.
        // transform() leaves the blade split for vrasik, so a merged charge needs one more press.
        if (!c.splitAtCharge) {
            scene.pressBlade();
            scene.settle();
        }
        scene.mark();
        scene.tapItemInDriver();
        scene.settle();
        EXPECT_EQ(scene.sounds(), c.charge);
        EXPECT_TRUE(scene.member().isFinish);
        // A merged blade at the charge arms the super finisher, a split one does not. This driver
        // flag is separate from the shared isFinish, which is true in both cases.
        EXPECT_EQ(scene.driver().isSuperFinish(), !c.splitAtCharge);

        // Further item taps while charged do nothing.
        scene.mark();
        scene.tapItemInDriver();
        scene.settle(30);
        EXPECT_EQ(scene.sounds(), Story{});

        // Presses only if the blade is not yet as the case wants it. For "merged, split" the blade
        // is not split, so true != false holds and it is pressed; for "merged, merged" false !=
        // false does not hold and it stays.
        if (c.splitAtAttack != !scene.driver().isMergeBlade()) {
            scene.pressBlade();
            scene.settle(30);
        }
        scene.mark();
        scene.pressAttack();
        scene.settle();
        // vrasik has no finish name call.
        EXPECT_EQ(scene.chain(),
                  (Story{"attacklight active", "stopall", "play holvaneulmarButtonActiveSound",
                         "end holvaneulmarButtonActiveSound", std::string("play ") + c.finisher,
                         std::string("end ") + c.finisher}));
        // The attack clears both charge flags, which lets a later item tap charge again.
        EXPECT_FALSE(scene.member().isFinish);
        EXPECT_FALSE(scene.driver().isSuperFinish());
        EXPECT_TRUE(scene.member().isHenshin) << "the finisher leaves the hero transformed";
    }
}

// Unlike vrasik, diobu transforms on the item tap and not by the blade, so after transform() the
// blade is still merged and the super finisher is armed.
TEST(UlmarDriverFinisher, APlainItemFiresTheSuperFinisherAfterItsFirstTapWithItsFinishName) {
    struct Case {
        bool split;
        const char* finisher;
    };
    for (const Case& c : {Case{false, "holvaneulmarShootTheendSound"},
                          Case{true, "holvaneulmarFinishDoubleEdgeOtherKelvitSound"}}) {
        SCOPED_TRACE(c.finisher);
        UlmarDriverScene scene;
        scene.transform("diobu"); // The first tap readied, transformed and charged it.
        // Splitting now plays nothing, because diobu is already transformed, but it changes the
        // finisher that the attack will choose.
        if (c.split) {
            scene.mark();
            scene.pressBlade();
            scene.settle();
            EXPECT_EQ(scene.chain(), (Story{"bladelight active", "blade active"})) << "no transformation";
        }
        scene.mark();
        scene.pressAttack();
        scene.settle();
        // diobu has a finish name, so its call comes between the button sound and the finisher,
        // where vrasik's chain goes directly to the finisher.
        EXPECT_EQ(scene.sounds(),
                  (Story{"stopall", "play holvaneulmarButtonActiveSound",
                         "play holvaneulmarFinishNameDiobuSound", std::string("play ") + c.finisher}));

        // The next item tap charges again: super with the blade merged, normal with it split.
        scene.mark();
        scene.tapItemInDriver();
        scene.settle();
        const Story merged = {"stopall", "play holvaneulmarKelvitRotateSound",
                              "loop holvaneulmarLoopFinishSound x999"};
        const Story split = {"stopall", "play holvaneulmarKelvitRotateSound",
                             "play holvaneulmarNameDiobuSound",
                             "loop holvaneulmarLoopFinishNormalSound x999"};
        EXPECT_EQ(scene.sounds(), c.split ? split : merged);
    }
}

// modio has neither a name call nor a finish name for this belt. A chain that reaches a call the
// item lacks ends there, so both the finisher and the charge loop stay silent.
TEST(UlmarDriverFinisher, AnItemWithoutUlmarCallsEndsItsChainsAtThoseSteps) {
    UlmarDriverScene scene;
    scene.transform("modio");
    scene.mark();
    scene.pressAttack();
    scene.settle();
    EXPECT_EQ(scene.sounds(), (Story{"stopall", "play holvaneulmarButtonActiveSound"}));

    // The attack has used up the charge. Splitting the blade makes the next tap a normal charge,
    // which goes through the name call; a super charge would have gone directly to its loop.
    scene.pressBlade();
    scene.settle();
    scene.mark();
    scene.tapItemInDriver(); // A charge tap with the blade split asks for the missing name call.
    scene.settle();
    EXPECT_EQ(scene.sounds(), (Story{"stopall", "play holvaneulmarKelvitRotateSound"}));
}

TEST(UlmarDriverFinisher, ClearedFlagsLetAnyItemTransformBySplitAndKeepTheSuperCharge) {
    // What a fiorio form item's clip does to the shared flags when it is created: the driver then counts as
    // ready and not transformed, and `isSuperFinish` keeps its value.
    UlmarDriverScene scene;
    scene.transform("diobu");
    // Leaves a state that the item tap alone does not produce: ready, not transformed, not
    // charged, yet with isSuperFinish still true.
    scene.member().isHenshin = false;
    scene.member().isFinish = false;
    scene.mark();
    scene.tapItemInDriver();
    scene.settle();
    EXPECT_EQ(scene.sounds(), Story{}) << "ready, not transformed: item taps do nothing";

    // The blade is still merged, so this press is a split. With a ready item that is not
    // transformed, it starts the same transformation sounds as for vrasik.
    scene.pressBlade();
    scene.settle();
    EXPECT_EQ(scene.sounds(),
              (Story{"stopall", "play holvaneulmarModeSeparateSound", "play holvaneulmarHenshinSound"}));
    ASSERT_TRUE(scene.driver().isSuperFinish());

    scene.mark();
    // With isSuperFinish false, a split blade would give the name call and
    // holvaneulmarLoopFinishNormalSound. The flag outweighs the blade here, so the super loop
    // plays.
    scene.tapItemInDriver(); // Split, but the charge still finds the super finisher armed.
    scene.settle();
    EXPECT_EQ(scene.sounds(), (Story{"stopall", "play holvaneulmarKelvitRotateSound",
                                     "loop holvaneulmarLoopFinishSound x999"}));
    scene.mark();
    scene.pressAttack();
    scene.settle();
    // Only this line is looked for, since other sounds come before it. The blade is split at the
    // attack, hence the double edge finisher and not the one for a merged blade.
    EXPECT_TRUE(holds(scene.sounds(), "play holvaneulmarFinishDoubleEdgeOtherKelvitSound"));
}

// Reaches by a real summon the state that the previous test sets by hand. Summoning a form item
// can therefore change what the driver's own item does next.
TEST(UlmarDriverFinisher, AFiorioFormItemClearsTheSharedFlagsSoTheNextSplitTransformsAPlainItem) {
    UlmarDriverScene scene;
    scene.transform("diobu"); // Charged for the super finisher, the blade merged.
    // "drawformkelvit" sends the item to the form display and not to the driver, so diobu stays
    // selected and ready.
    scene.host().reloadKelvit("fiorio", "drawformkelvit");
    scene.settle(5);
    ASSERT_EQ(scene.formItem()->className(), "fiorio");
    EXPECT_FALSE(scene.member().isHenshin) << "the new fiorio clip cleared the shared flags";
    EXPECT_FALSE(scene.member().isFinish);
    EXPECT_TRUE(scene.member().itemSelect.ready);
    EXPECT_TRUE(scene.driver().isSuperFinish()) << "the driver's own charge stays";

    scene.settle();
    scene.mark();
    // Two actions and one sound: the tap is ignored, and the attack button follows the shared
    // isFinish, now false, although the driver's isSuperFinish is still true. With the blade
    // merged it plays the dual attack.
    scene.tapItemInDriver();
    scene.pressAttack();
    scene.settle();
    EXPECT_EQ(scene.sounds(), Story{"play holvaneulmarAttackDualSound"})
        << "ready, not transformed: the item tap does nothing and the attack button attacks";

    scene.mark();
    scene.pressBlade();
    scene.settle();
    EXPECT_EQ(scene.sounds(),
              (Story{"stopall", "play holvaneulmarModeSeparateSound", "play holvaneulmarHenshinSound"}));
    EXPECT_TRUE(scene.member().isHenshin);
}

// --- The attack button -------------------------------------------------------------------------------------

TEST(UlmarDriverAttack, PlaysItsAttackByTheBladeWithNoItemAndOverTheStandbyLoop) {
    UlmarDriverScene scene;
    scene.pressAttack();
    scene.settle();
    // Merged gives the dual attack sound, split the plain one. There is no stopall in this chain,
    // which is why a loop can go on beneath an attack.
    EXPECT_EQ(scene.chain(), (Story{"attacklight active", "play holvaneulmarAttackDualSound",
                                    "end holvaneulmarAttackDualSound"}));
    scene.pressBlade();
    scene.settle();
    scene.mark();
    scene.pressAttack();
    scene.settle();
    EXPECT_EQ(scene.sounds(), Story{"play holvaneulmarAttackSound"});

    // The blade was split before this insert and stays so, so vrasik becomes ready without
    // transforming and the attack below is still the split one.
    scene.insert("vrasik");
    scene.settle();
    scene.tapItemInDriver();
    scene.settle();
    scene.mark();
    scene.pressAttack();
    scene.settle();
    EXPECT_EQ(scene.chain(),
              (Story{"attacklight active", "play holvaneulmarAttackSound", "end holvaneulmarAttackSound"}))
        << "the standby loop goes on";
}

// --- The form item -----------------------------------------------------------------------------------------

TEST(UlmarDriverFormItem, TheButtonDoesNothingUntilTheHeroIsTransformedWithTheItemInTheDriver) {
    UlmarDriverScene scene;
    scene.pressFormButton();
    scene.insert("vrasik");
    scene.settle();
    scene.tapItemInDriver(); // Ready, not transformed.
    scene.settle();
    scene.pressFormButton();
    // No mark() has been set, so this covers both earlier presses: one with an empty driver, one
    // with vrasik ready but not transformed.
    EXPECT_FALSE(holds(scene.chain(), "menu active"));
    EXPECT_EQ(scene.itemMenu().currentLabel(), "none");

    scene.pressBlade();
    scene.settle();
    scene.mark();
    scene.pressFormButton();
    EXPECT_EQ(scene.chain(), Story{"menu active"});
    // The open menu carries the target for its next pick, so the item goes to the form display and
    // not to the driver.
    EXPECT_EQ(scene.itemMenu().isOtherMenu(), "drawformkelvit");
}

// Follows one form item through its whole life: picked in the menu, turned twice, removed, after
// which the button opens the menu again.
TEST(UlmarDriverFormItem, SummonedThroughTheMenuTurnedOnEveryTapAndRemovedByTheDisplay) {
    UlmarDriverScene scene;
    scene.transform("vrasik");
    scene.pressFormButton();
    scene.mark();
    scene.pickInMenu("diobu");
    scene.settle(5);
    // The form item's own set-up rests its animation on "ready" at the next frame.
    EXPECT_EQ(scene.chain(), (Story{"formitem diobu", "formholder active", "play holvaneulmarInsertSound",
                                    "menu none", "formitem animation ready"}));
    EXPECT_TRUE(scene.formItemDisplay()->isVisible());
    EXPECT_EQ(scene.driver().summonKelvitName(), "diobu");
    EXPECT_EQ(scene.member().itemSelect.name, "vrasik") << "the pick leaves the selected item alone";
    EXPECT_TRUE(scene.member().isHenshin);
    EXPECT_EQ(scene.overBeltHolder()->currentLabel(), "none");

    // The second turn shows that turning uses nothing up; the button gives the same chain each
    // time while the form item is there.
    for (int turn = 1; turn <= 2; ++turn) {
        SCOPED_TRACE(turn);
        // Clears the flip of the previous turn. Otherwise isFlipping() below could be true without
        // this press having started anything.
        scene.app->resetKelvitFlip();
        scene.mark();
        scene.pressFormButton();
        // Read before settle(), since the press itself starts the flip.
        EXPECT_TRUE(scene.app->flip().isFlipping());
        EXPECT_EQ(scene.app->flip().kelvitMirrorParent(), scene.formItem()->child("mirrorButton"));
        scene.settle();
        const Story chain = scene.chain();
        // The slice below takes four lines; a shorter chain would run past the end, so the test
        // has to stop here and not just record a failure.
        ASSERT_GE(chain.size(), 4u);
        EXPECT_EQ(Story(chain.begin(), chain.begin() + 4),
                  (Story{"stopall", "play holvaneulmarKelvitRotateSound", "formitem button active",
                         "formitem animation active"}));
        // The rotate sound is followed by holvaneulmarFinishVrasikShootSound although the form
        // item is diobu.
        EXPECT_EQ(scene.sounds(), (Story{"stopall", "play holvaneulmarKelvitRotateSound",
                                         "play holvaneulmarFinishVrasikShootSound"}));
        EXPECT_TRUE(holds(chain, "end holvaneulmarFinishVrasikShootSound"));
        EXPECT_TRUE(scene.member().isHenshin) << "no flag changes";
        EXPECT_FALSE(scene.member().isFinish);
    }

    scene.mark();
    scene.tap(*scene.formItemDisplay()->child("removeButton"));
    EXPECT_FALSE(scene.formItemDisplay()->isVisible());
    // Removing the form item plays the out sound without a stopall, so it cuts off nothing that is
    // still sounding.
    EXPECT_EQ(scene.chain(),
              (Story{"play holvaneulmarKelvitOutSound", "formitem none", "formholder active"}));
    EXPECT_EQ(scene.driver().summonKelvitName(), std::nullopt);

    scene.mark();
    scene.pressFormButton();
    EXPECT_EQ(scene.chain(), Story{"menu active"}) << "without a form item the button opens the menu again";
}

TEST(UlmarDriverFormItem, TheFormItemTakesNoTouchesAndASecondSummonReplacesIt) {
    UlmarDriverScene scene;
    scene.transform("vrasik");
    // Calls the host directly instead of going through the menu, as the way the item arrives is
    // not what is tested here.
    scene.host().reloadKelvit("zovrun", "drawformkelvit");
    scene.settle(5);
    scene.mark();
    scene.tap(*scene.formItem());
    EXPECT_FALSE(holds(scene.chain(), "stopall")) << "the form item's own tap handler is never reached";
    const Story story = scene.story();
    const std::string holderTap = "tap " + scene.formItemHolder()->path();
    // The form item's holder is closed to touches at set-up, so no trace line may even begin with
    // a tap on its path.
    EXPECT_TRUE(std::none_of(story.begin(), story.end(),
                             [&](const std::string& line) { return line.starts_with(holderTap); }));

    // Summoned over zovrun without removing it first. Both the driver's name and the clip on
    // display must change to the new item.
    scene.host().reloadKelvit("diobu", "drawformkelvit");
    EXPECT_EQ(scene.driver().summonKelvitName(), "diobu");
    EXPECT_EQ(scene.formItem()->className(), "diobu");
}

TEST(UlmarDriverFormItem, TheTurnGoesOnWhenTheRotateSoundGivesNoChannel) {
    // The scene is given the ids of sounds that get no channel, which the trace marks with "(no
    // channel)".
    UlmarDriverScene scene({"holvaneulmarKelvitRotateSound"});
    scene.transform("diobu");
    scene.host().reloadKelvit("diobu", "drawformkelvit");
    scene.settle(5);
    scene.mark();
    scene.pressFormButton();
    scene.settle();
    const Story chain = scene.chain();
    ASSERT_GE(chain.size(), 4u);
    EXPECT_EQ(Story(chain.begin(), chain.begin() + 4),
              (Story{"stopall", "play holvaneulmarKelvitRotateSound (no channel)", "formitem button active",
                     "formitem animation active"}));
    // The button and the animation do not wait for the sound. The finisher sound does follow the
    // rotate sound's end, and with no channel there is no end, so it never plays.
    EXPECT_EQ(scene.sounds(), (Story{"stopall", "play holvaneulmarKelvitRotateSound (no channel)"}));
}

// --- The eject ---------------------------------------------------------------------------------------------

TEST(UlmarDriverEject, ClearsTheChargeAndKeepsTheBladeAndTheFormItem) {
    UlmarDriverScene scene;
    scene.transform("diobu");
    scene.pressBlade();
    scene.settle();
    scene.host().reloadKelvit("zovrun", "drawformkelvit");
    scene.settle(5);
    // Stops the test if the charge is not there, since the check that the eject clears it would
    // then prove nothing.
    ASSERT_TRUE(scene.driver().isSuperFinish());

    scene.mark();
    scene.eject();
    scene.settle();
    EXPECT_EQ(scene.sounds(), (Story{"stopall", "play holvaneulmarKelvitOutSound"}));
    EXPECT_FALSE(scene.driver().isSuperFinish());
    EXPECT_EQ(scene.driver().numberActiveFinish(), 0);
    EXPECT_FALSE(scene.member().itemSelect.indriver);
    EXPECT_FALSE(scene.driver().isMergeBlade());
    kb::Clip::Ptr blade = scene.driver().child("areaBlade2");
    // The split pose covers the frames from "active" up to, but not including, "unactive"; the
    // current frame must lie in that range.
    EXPECT_GE(blade->currentFrame(), blade->frameOfLabel("active")) << "the blade rests split";
    EXPECT_LT(blade->currentFrame(), blade->frameOfLabel("unactive"));
    EXPECT_EQ(scene.driver().summonKelvitName(), "zovrun");
    EXPECT_EQ(scene.formItem()->className(), "zovrun");
    EXPECT_TRUE(scene.formItemDisplay()->isVisible());

    // Empty again: the attack button attacks; the form-item button still turns the form item.
    scene.mark();
    scene.pressAttack();
    // Opening the menu needs a transformed hero and an item in the driver. With a form item
    // already there, the button turns it even though the driver is empty.
    scene.pressFormButton();
    scene.settle();
    EXPECT_EQ(scene.sounds(),
              (Story{"play holvaneulmarAttackSound", "stopall", "play holvaneulmarKelvitRotateSound",
                     "play holvaneulmarFinishVrasikShootSound"}));
}

// --- The turn step -----------------------------------------------------------------------------------------

namespace {

/// An item clip built from the library's parts, that counts its rotor turns.
class CountingItem : public kb::Clip, public KelvitOperations {
  public:
    // Counts the fallback: turnKelvit calls this when it cannot play the button or the animation,
    // so the count is 0 after a full turn and 1 after a failed step.
    void rotateKelvit() override { ++rotations; }
    int rotations = 0;
};

} // namespace

// The steps run in the order button, flip, animation. A failed button stops the turn before the
// flip; a failed animation comes after it, so the flip has started and the rotors turn as well.
TEST(TurnKelvit, PlaysTheButtonTheFlipAndTheAnimationOrTurnsTheRotorsWhenAStepFails) {
    struct Case {
        const char* name;
        const char* activeButton; ///< Classes of the parts; "" leaves the part out.
        const char* mirror;
        const char* animation;
        bool flips;
        int rotations;
    };
    // Read `flips` and `rotations` together. "no button" gives false and 1, as nothing before the
    // rotors worked; "no animation" gives true and 1. An absent mirror is not a failure: false and
    // 0.
    const Case cases[] = {
        {"every part", "kelvit_activebutton", "kelvitcapsule_diobu", "kelvitani_diobu", true, 0},
        {"no mirror: no flip, nothing fails", "kelvit_activebutton", "", "kelvitani_diobu", false, 0},
        {"no button", "", "kelvitcapsule_diobu", "kelvitani_diobu", false, 1},
        {"a button without \"active\"", "kelvitHolder_empty", "kelvitcapsule_diobu", "kelvitani_diobu", false,
         1},
        {"no animation: the flip has started", "kelvit_activebutton", "kelvitcapsule_diobu", "", true, 1},
    };
    // One scene serves all the cases, so each has to reset the flip and take its item out again,
    // or the next case would start from what the last one left.
    UlmarDriverScene scene;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene.app->resetKelvitFlip();
        auto item = std::make_shared<CountingItem>();
        auto place = [&](const char* part, const char* className) {
            // An empty class name leaves the part out, so that the turn cannot find a child of
            // that name.
            if (!*className)
                return;
            kb::Clip::Ptr clip = scene.runtime.registry.create(className);
            clip->setName(part);
            item->addChild(clip);
        };
        place("activeButton", c.activeButton);
        place("mirrorButton", c.mirror);
        place("kelvitAnimation", c.animation);
        scene.app->addChild(item);

        turnKelvit(*scene.app, *item);

        EXPECT_EQ(item->rotations, c.rotations);
        EXPECT_EQ(scene.app->flip().isFlipping(), c.flips);
        // The labels are read only after a complete turn. In the failing cases a part may be
        // absent, and its child would have no label to read.
        if (c.rotations == 0) {
            EXPECT_EQ(item->child("activeButton")->currentLabel(), "active");
            EXPECT_EQ(item->child("kelvitAnimation")->currentLabel(), "active");
        }
        scene.app->removeChild(item);
    }
    // The last case does start a flip, so it is cleared before the next call.
    scene.app->resetKelvitFlip();

    // An item without rotors that cannot turn ends the caller's handler.
    auto bare = std::make_shared<kb::Clip>();
    // A plain Clip has neither the parts nor the rotor operation, so the fallback fails too and
    // the error reaches the caller. The try block is there to check the error's kind as well as
    // its type.
    try {
        turnKelvit(*scene.app, *bare);
        ADD_FAILURE() << "no error";
    } catch (const kb::ClipError& error) {
        EXPECT_EQ(error.kind(), kb::ClipErrorKind::NoSuchOperation);
    }
}

// zovrun takes the table's "no mirror" path with a real item: the button and the animation both
// reach "active", and no flip starts.
TEST(TurnKelvit, ARotatingFormItemTurnsWithoutAFlip) {
    UlmarDriverScene scene;
    scene.transform("diobu");
    scene.host().reloadKelvit("zovrun", "drawformkelvit");
    scene.settle(5);
    scene.mark();
    scene.pressFormButton();
    EXPECT_FALSE(scene.app->flip().isFlipping()) << "a rotating item has no flip part";
    EXPECT_TRUE(holds(scene.chain(), "formitem button active"));
    EXPECT_TRUE(holds(scene.chain(), "formitem animation active"));
}
