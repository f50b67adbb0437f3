// The quessbrantel driver on the real belt, holders, slots, items and displays: its chains against the trace,
// with the placeholder sound pack on the offline mixer in virtual time.
#include "tests/belts/QuessDriverScene.h"

#include "belts/drivers/DriverSoundIds.h"
#include "belts/drivers/QuessbrantelDriverTable.h"

#include "sound/PlayChannel.h"

#include <gtest/gtest.h>

#include <algorithm>

using drivertest::QuessDriverScene;
using Story = std::vector<std::string>;

namespace {

// The whole line has to match. "play x" is therefore not found in a story that holds "play x (no
// channel)".
bool holds(const Story& story, const std::string& line) {
    return std::find(story.begin(), story.end(), line) != story.end();
}

/// The lines of `story` that begin with one of `prefixes`.
Story linesOf(const Story& story, std::initializer_list<const char*> prefixes) {
    Story picked;
    for (const std::string& line : story) {
        // A trailing space in a prefix matters: "led" also picks the "ledbelt" lines and "form"
        // the "formmid" lines, while "led " picks the strip's lines alone. Order and repeats are
        // kept.
        if (std::any_of(prefixes.begin(), prefixes.end(), [&](const char* p) { return line.starts_with(p); }))
            picked.push_back(line);
    }
    return picked;
}

/// `story` without the lines in `dropped`.
Story without(Story story, std::initializer_list<const char*> dropped) {
    // Every occurrence of a dropped line goes, not just the first. The story is taken by value, so
    // the caller's copy stays whole.
    for (const char* line : dropped)
        story.erase(std::remove(story.begin(), story.end(), line), story.end());
    return story;
}

/// Insert and ready press of `key`, each chain played out.
void insertAndReady(QuessDriverScene& scene, const std::string& key) {
    // The first settle lets the insert chain reach its standby loop before the button is pressed.
    // Tests that compare a later chain call `mark()` after this helper, which leaves these lines
    // out.
    scene.insert(key);
    scene.settle();
    scene.pressActiveButton();
    scene.settle();
}

} // namespace

// --- Set-up and insert -------------------------------------------------------------------------------------

TEST(QuessDriverSetUp, PlaysItsStartSoundPinsTheTableAndShowsBeltStart) {
    // Building the scene already runs the set-up. Its lines are kept in `setUpStory`, which is why
    // `chain()` can still be empty at the end of this test.
    QuessDriverScene scene;
    quessbrantel_base_625& driver = scene.quess();
    // Sounds are held by id, so the three rows of the first press sound share one entry: 30 - 2 =
    // 28.
    EXPECT_EQ(driver.sounds().size(), 28u) << "30 rows, the first press sound pinned three times";
    EXPECT_TRUE(driver.isFirtOpenBelt());
    EXPECT_EQ(driver.numberActiveFinish(), 0);
    // The insert sound is known only once an item has been inserted; the insert tests below check
    // which one it becomes.
    EXPECT_EQ(driver.soundVortanInsert(), nullptr);
    EXPECT_TRUE(holds(scene.setUpStory, "led belt_start"));
    EXPECT_TRUE(std::any_of(scene.setUpStory.begin(), scene.setUpStory.end(), [](const std::string& line) {
        return line.starts_with("play quessbrantelStartSound");
    }));

    // Later stop frames find the driver awake: nothing more.
    driver.playStartVortanDriver();
    EXPECT_EQ(scene.chain(), Story{});
}

TEST(QuessDriverSetUp, EverySoundItsStepsNameIsTakenAtSetUpAndListed) {
    const QuessbrantelDriverTable& table = quessbrantelDriverTable();
    const DriverTable& shared = table.driver;
    // Collects the ids that the two tables refer to, from single fields, lists, rotor rows and
    // choice cells. Repeated ids do no harm, as they are merely looked up again.
    std::vector<std::string_view> named = {shared.startSound, shared.insertSound, shared.fiorioInsertSound,
                                           shared.afterEjectSound, shared.rotateSound, table.rotate2Sound,
                                           table.verdictSound};
    named.insert(named.end(), shared.pressSounds.begin(), shared.pressSounds.end());
    for (const RotorItemRow& row : shared.rotorItems)
        named.push_back(row.rotateSound);
    std::vector<SoundSource> cells;
    for (const SoundChoice* choice : {&shared.standbyLoop, &shared.readyLoop, &shared.chargeLoop,
                                      &shared.finishClose, &shared.superClose, &table.superChargeLoop}) {
        // All five cells of a choice are taken, whichever of them an item would really select, so
        // that a rarely used cell cannot name an unlisted sound.
        cells.insert(cells.end(),
                     {choice->fiorio, choice->rotorItem, choice->unitFitted, choice->dark, choice->otherwise});
    }
    for (const QuessItemRow& row : table.items)
        cells.insert(cells.end(), {row.henshinStart, row.henshinMiddle, row.henshinEnd, row.ability});
    for (const SoundSource& cell : cells) {
        // A cell can also refer to a source other than the driver's own sounds. Those are passed
        // over, because their id is not one to look up among the driver's sounds.
        if (cell.kind == SoundSourceKind::DriverSound)
            named.push_back(cell.id);
    }
    EXPECT_TRUE(table.items.back().item.empty()) << "the last item row is the one for every other item";

    QuessDriverScene scene;
    // The list is built from the shared table alone, yet the ids taken from the quessbrantel table
    // must be in it too. A new sound in an item row therefore also needs a row in the shared
    // table.
    const SoundIdList listed = soundIdsOf(shared);
    for (std::string_view id : named) {
        SCOPED_TRACE(std::string(id));
        EXPECT_NE(scene.quess().sounds()[id], nullptr) << "a row of the set-up table, in the sound pack";
        EXPECT_TRUE(holds(listed.fileIds, std::string(id)) || holds(listed.loopIds, std::string(id)));
    }
    // Rows are counted here, with repeats, so the total is 30 and not the 28 distinct sounds the
    // driver holds. With six loops that leaves 24 file rows.
    EXPECT_EQ(listed.fileIds.size() + listed.loopIds.size(), 30u);
    EXPECT_EQ(listed.loopIds.size(), 6u);
}

TEST(QuessDriverInsert, PlaysTheInsertSoundThenLoopbeltAndTheStandbyLoop) {
    struct Case {
        const char* item;
        const char* animation;
    };
    // A dark item stands by on the driver's own loop too.
    const Case cases[] = {{"diobu", "kelvitani_diobu"}, {"subren", "kelvitani_subren"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // A new scene for each row keeps the state of the previous item out. No `mark()` is
        // needed, since the set-up lines are stored apart.
        QuessDriverScene scene;
        scene.insert(c.item);
        scene.settle();
        // The position of the "end" line is the point: "loopbelt" and the standby loop may begin
        // only after the insert sound has finished.
        EXPECT_EQ(scene.chain(),
                  (Story{"stopall", std::string("animation ") + c.animation, "led belt_insert",
                         "play quessbrantelInsertSound", "end quessbrantelInsertSound", "led loopbelt",
                         "loop quessbrantelLoopSound"}));
        EXPECT_TRUE(scene.member().itemSelect.indriver);
        // Compares pointers, so the driver must refer to the very sound it holds under this id and
        // not to another instance of it.
        EXPECT_EQ(scene.quess().soundVortanInsert(), scene.quess().sounds()["quessbrantelInsertSound"]);
    }
}

TEST(QuessDriverInsert, FiorioHasItsOwnInsertSoundAndLoop) {
    QuessDriverScene scene;
    scene.pick("fiorio");
    scene.host().playSuperInsertKelvit(); // Its side buttons insert it.
    scene.settle();
    // Fiorio shows the empty "kelvitani_none" in the slot. The steps and LEDs are those of any
    // other item; the insert sound and the loop are what differ.
    EXPECT_EQ(scene.chain(),
              (Story{"stopall", "animation kelvitani_none", "led belt_insert", "play fiorioInsertSound",
                     "end fiorioInsertSound", "led loopbelt", "loop fiorioMervintaLoopSound"}));
    EXPECT_EQ(scene.quess().soundVortanInsert(), scene.quess().sounds()["fiorioInsertSound"]);
}

// --- The active button -------------------------------------------------------------------------------------

TEST(QuessDriverReadyPress, CallsTheButtonThenTheNameThenLoopsTheStandby) {
    struct Case {
        const char* item;
        const char* nameCall;
        const char* loop;
        bool hasAnimation; ///< The rotor items show the empty item animation, which has no labels.
    };
    // The two rotor items share the name call and the standby loop but keep their own LED names:
    // "brinol" is called with the Zovrun sound while the strip shows "loop_brinol".
    const Case cases[] = {
        {"diobu", "quessbrantelKelvitDiobuSound", "quessbrantelLoopActiveSound", true},
        {"zovrun", "quessbrantelKelvitZovrunSound", "quessbrantelLoopZovrunSound", false},
        {"brinol", "quessbrantelKelvitZovrunSound", "quessbrantelLoopZovrunSound", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const std::string item = c.item;
        QuessDriverScene scene;
        scene.insert(item);
        scene.settle();
        // Leaves out the insert chain, so the comparison begins with the button press.
        scene.mark();
        scene.pressActiveButton();
        scene.settle();
        // The two LED requests frame the sounds: "loop_before_" comes before the button sound, and
        // "loop_" has to wait until the name call has ended.
        EXPECT_EQ(scene.chain(),
                  (Story{"button active", "stopall", "slot ready", "led loop_before_" + item,
                         "play quessbrantelActiveButton1Sound", "end quessbrantelActiveButton1Sound",
                         std::string("play ") + c.nameCall, std::string("end ") + c.nameCall,
                         "led loop_" + item, std::string("loop ") + c.loop}));
        // Clip moves are in `story()` but not in `chain()`, so they are looked up separately from
        // the ordered comparison.
        EXPECT_EQ(holds(scene.story(), "clip indriver"), c.hasAnimation);
        EXPECT_TRUE(scene.member().itemSelect.ready);
        if (c.hasAnimation) {
            // An `ASSERT` leaves the test here, because the next line would otherwise go through a
            // null pointer.
            ASSERT_NE(scene.quess().kelvitAnimationInfo(), nullptr);
            EXPECT_EQ(scene.quess().kelvitAnimationInfo()->className(), "kelvitani_" + item);
        } else {
            EXPECT_EQ(scene.quess().kelvitAnimationInfo(), nullptr) << "a failed move holds no clip";
        }
        // The driver keeps the name it last requested, without the "led " that the trace puts in
        // front.
        EXPECT_EQ(scene.quess().ledName(), "loop_" + item);
    }
}

TEST(QuessDriverReadyPress, ASecondPressReplaysTheWholeStepAndATapCutsIt) {
    QuessDriverScene scene;
    insertAndReady(scene, "diobu");
    scene.mark();
    // The item is ready but not transformed, so this press counts as another ready step and not as
    // a charge.
    scene.pressActiveButton();
    scene.settle();
    EXPECT_EQ(linesOf(scene.chain(), {"play ", "loop "}),
              (Story{"play quessbrantelActiveButton1Sound", "play quessbrantelKelvitDiobuSound",
                     "loop quessbrantelLoopActiveSound"}));

    // A tap while the name call runs transforms at once; the stopped call never goes on to the loop.
    scene.pressActiveButton();
    // A limited wait that stops partway through the chain. The assertion after it confirms that
    // the name call has begun, so a change in sound lengths shows up there and not in the checks
    // on the tap.
    scene.settle(70); // Inside the name call.
    ASSERT_TRUE(holds(scene.storyOf("play "), "play quessbrantelKelvitDiobuSound"));
    scene.mark();
    scene.tapItemInDriver();
    scene.settle();
    Story chain = scene.chain();
    EXPECT_EQ(chain.front(), "stopall");
    // A sound that is stopped must not report its end. If it did, the step chained to it would
    // start the standby loop on top of the transformation.
    EXPECT_FALSE(holds(chain, "end quessbrantelKelvitDiobuSound"));
    EXPECT_FALSE(holds(chain, "loop quessbrantelLoopActiveSound"));
    EXPECT_TRUE(holds(chain, "play quessbrantelOtherHenshinStartSound"));
}

TEST(QuessDriverActiveButton, APressWithoutAnItemClearsPanelsAndFormAndPlaysTheOutSound) {
    // The complete answer to a press with no item in the driver: strip, belt panel, form and
    // middle form are cleared before the out sound plays. It is compared exactly, both before an
    // insert and after an eject.
    const Story out = {"button active", "stopall", "led none", "ledbelt none", "form form_none",
                       "formmid formmid_none", "play quessbrantelOutHenshinSound",
                       "end quessbrantelOutHenshinSound"};

    QuessDriverScene scene;
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE("before any insert, press " + std::to_string(press));
        scene.mark();
        scene.pressActiveButton();
        scene.settle();
        EXPECT_EQ(scene.chain(), out) << "every such press, not only the first";
    }
    // A press on the empty driver must not mark the selection as ready; otherwise an item inserted
    // later could skip its ready step.
    EXPECT_FALSE(scene.member().itemSelect.ready);

    // After an eject of a charged item: the out press changes no state of the driver.
    scene.setting().animationForm = true;
    insertAndReady(scene, "diobu");
    scene.tapItemInDriver();
    scene.settle();
    scene.pressActiveButton();
    scene.settle();
    // By now the item is inserted, ready, transformed and charged once, so the eject has a press
    // count and a transformed state to undo.
    scene.eject();
    scene.settle();
    scene.mark();
    scene.pressActiveButton();
    scene.settle();
    EXPECT_EQ(scene.chain(), out);
    // The press on the emptied driver is not counted as a charge: the number stays at 0 instead of
    // rising to 1.
    EXPECT_EQ(scene.quess().numberActiveFinish(), 0);
    EXPECT_FALSE(scene.member().isHenshin);
}

// --- The item tap ------------------------------------------------------------------------------------------

TEST(QuessDriverItemTap, DoesNothingBeforeTheReadyPress) {
    QuessDriverScene scene;
    scene.insert("diobu");
    scene.settle();
    scene.mark();
    scene.tapItemInDriver();
    scene.settle();
    // An empty chain also means that there was no "stopall", so the tap leaves the standby loop
    // running.
    EXPECT_EQ(scene.chain(), Story{});
    EXPECT_FALSE(scene.member().isHenshin);
}

TEST(QuessDriverTransformation, EachItemSingsItsOwnSequence) {
    struct Case {
        const char* item;
        Story chain; ///< Without the end of the rotor items' own transformation sound, which overlaps.
        // The line taken out before the ordered comparison, or null where the item has no
        // overlapping sound.
        const char* ownHenshinSound;
    };
    // Three patterns: the common one plays start, the item's own call and end after the rotate
    // sound; zedior, bokrir and ledren replace those three with one sound, and "henshinend_"
    // follows it; the rotor items skip the rotate sound and let two sounds overlap.
    const Case cases[] = {
        {"diobu",
         {"stopall", "led kelvit_rotate", "slot active", "play quessbrantelKelvitRotateSound",
          "end quessbrantelKelvitRotateSound", "led henshin_diobu", "play quessbrantelOtherHenshinStartSound",
          "end quessbrantelOtherHenshinStartSound", "led henshinend_diobu",
          "play quessbrantelKelvitDiobuHenshinSound", "end quessbrantelKelvitDiobuHenshinSound",
          "play quessbrantelOtherHenshinEndSound", "end quessbrantelOtherHenshinEndSound"},
         nullptr},
        // A dark item without a driver sound of its own goes the common way.
        {"subren",
         {"stopall", "led kelvit_rotate", "slot active", "play quessbrantelKelvitRotateSound",
          "end quessbrantelKelvitRotateSound", "led henshin_subren", "play quessbrantelOtherHenshinStartSound",
          "end quessbrantelOtherHenshinStartSound", "led henshinend_subren",
          "play quessbrantelKelvitSubrenHenshinSound", "end quessbrantelKelvitSubrenHenshinSound",
          "play quessbrantelOtherHenshinEndSound", "end quessbrantelOtherHenshinEndSound"},
         nullptr},
        {"zedior",
         {"stopall", "led kelvit_rotate", "slot active", "play quessbrantelKelvitRotateSound",
          "end quessbrantelKelvitRotateSound", "led henshin_zedior", "play quessbrantelKelvitZediorHenshinSound",
          "end quessbrantelKelvitZediorHenshinSound", "led henshinend_zedior"},
         nullptr},
        {"bokrir",
         {"stopall", "led kelvit_rotate", "slot active", "play quessbrantelKelvitRotateSound",
          "end quessbrantelKelvitRotateSound", "led henshin_bokrir", "play quessbrantelKelvitBokrirHenshinSound",
          "end quessbrantelKelvitBokrirHenshinSound", "led henshinend_bokrir"},
         nullptr},
        {"ledren",
         {"stopall", "led kelvit_rotate", "slot active", "play quessbrantelKelvitRotateSound",
          "end quessbrantelKelvitRotateSound", "led henshin_ledren", "play quessbrantelKelvitLedrenHenshinSound",
          "end quessbrantelKelvitLedrenHenshinSound", "led henshinend_ledren"},
         nullptr},
        // No rotate sound; the start is the loop sound played once, over the item's own transformation call.
        {"zovrun",
         {"stopall", "led kelvit_rotate", "slot active", "led henshin_zovrun", "play zovrunHenshinSound",
          "loop quessbrantelLoopOtherHenshinStartNovoiceSound",
          "end quessbrantelLoopOtherHenshinStartNovoiceSound", "led henshinend_zovrun",
          "play quessbrantelKelvitZovrunHenshinSound", "end quessbrantelKelvitZovrunHenshinSound"},
         "end zovrunHenshinSound"},
        {"brinol",
         {"stopall", "led kelvit_rotate", "slot active", "led henshin_brinol", "play brinolHenshinSound",
          "loop quessbrantelLoopOtherHenshinStartNovoiceSound",
          "end quessbrantelLoopOtherHenshinStartNovoiceSound", "led henshinend_brinol",
          "play quessbrantelKelvitZovrunHenshinSound", "end quessbrantelKelvitZovrunHenshinSound"},
         "end brinolHenshinSound"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        QuessDriverScene scene;
        insertAndReady(scene, c.item);
        scene.mark();
        scene.tapItemInDriver();
        scene.settle();
        Story chain = scene.chain();
        if (c.ownHenshinSound) {
            // Where this end falls among the other lines depends on the lengths of the overlapping
            // sounds. Its presence is checked first, and then it is removed so that the rest can
            // be compared in order.
            EXPECT_TRUE(holds(chain, c.ownHenshinSound)) << "played out, nothing chained to it";
            chain = without(chain, {c.ownHenshinSound});
        }
        EXPECT_EQ(chain, c.chain);
        EXPECT_TRUE(scene.member().isHenshin);
        // The slot's clip must have moved to "active" and later to "none"; as with other clip
        // moves, these lines are in `story()` alone.
        EXPECT_TRUE(holds(scene.story(), "clip active"));
        EXPECT_TRUE(holds(scene.story(), "clip none")) << "the sequence puts the item animation to rest";
    }
}

TEST(QuessDriverTransformation, ShowsTheFormOnlyWithFormPicturesOn) {
    struct Case {
        const char* item;
        bool animationForm;
        Story form;
    };
    // The first two rows differ in the option alone. "dubreth" goes by another route: the form is
    // cleared, an overlay runs, the middle form appears and the overlay is taken away.
    const Case cases[] = {
        {"diobu", false, {}},
        {"diobu", true, {"form form_diobu"}},
        {"dubreth",
         true,
         {"form form_none", "overlay animation_dubreth", "formmid formmid_dubreth", "overlay animation_none"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.animationForm ? " with form pictures" : " without"));
        QuessDriverScene scene;
        // Set before the insert, so that the option holds for the whole run.
        scene.setting().animationForm = c.animationForm;
        insertAndReady(scene, c.item);
        scene.mark();
        scene.tapItemInDriver();
        scene.settle();
        // The prefix "form" takes in "formmid" as well, so the diobu rows also prove that no
        // middle form is requested.
        EXPECT_EQ(linesOf(scene.chain(), {"form", "overlay"}), c.form);
    }
}

TEST(QuessDriverAbility, Rotate2ThenTheNameCallThenTheAbilitySound) {
    struct Case {
        const char* item;
        Story plays;
    };
    // Each ability is three plays: rotate, name call, ability. "brinol" turns with its own sound
    // and then uses the name call and ability of "zovrun".
    const Case cases[] = {
        {"diobu",
         {"play quessbrantelKelvitRotate2Sound", "play quessbrantelKelvitDiobuSound", "play diobuAbilitySound"}},
        {"zedior",
         {"play quessbrantelKelvitRotate2Sound", "play quessbrantelKelvitZediorSound",
          "play quessbrantelKelvitZediorAbilitySound"}},
        {"bokrir",
         {"play quessbrantelKelvitRotate2Sound", "play quessbrantelKelvitBokrirSound",
          "play quessbrantelKelvitBokrirAbilitySound"}},
        {"ledren",
         {"play quessbrantelKelvitRotate2Sound", "play quessbrantelKelvitLedrenSound",
          "play quessbrantelKelvitLedrenAbilitySound"}},
        // The rotor items turn with their own sound for the ability too.
        {"zovrun", {"play zovrunRotateSound", "play quessbrantelKelvitZovrunSound", "play zovrunAbilitySound"}},
        {"brinol", {"play brinolRotateSound", "play quessbrantelKelvitZovrunSound", "play zovrunAbilitySound"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        QuessDriverScene scene;
        insertAndReady(scene, c.item);
        scene.tapItemInDriver();
        scene.settle();
        scene.mark();
        // The earlier tap transformed. This one finds the item transformed and not charged, which
        // makes it an ability.
        scene.tapItemInDriver();
        scene.settle();
        EXPECT_EQ(scene.storyOf("play "), c.plays);
        Story chain = scene.chain();
        // Guards the two indexed reads and the `back()` that follow.
        ASSERT_GE(chain.size(), 2u);
        EXPECT_EQ(chain[0], "stopall");
        EXPECT_EQ(chain[1], std::string("led ability_") + c.item);
        std::string lastEnd = c.plays.back();
        // Swaps the four letters of "play" for "end", turning "play zovrunAbilitySound" into "end
        // zovrunAbilitySound". As the last line of the chain, it shows that no loop or LED follows
        // an ability.
        EXPECT_EQ(chain.back(), lastEnd.replace(0, 4, "end"));
        EXPECT_TRUE(linesOf(scene.story(), {"slot ", "clip active"}).empty()) << "no item animation";
    }
}

TEST(QuessDriverAbility, AnItemWithoutAnAbilitySoundEndsAfterItsNameCall) {
    QuessDriverScene scene;
    insertAndReady(scene, "diobu");
    scene.tapItemInDriver();
    scene.settle();
    // Cleared once the transformation is over, so the second tap is the step that meets the null
    // sound. With it set, the same tap on "diobu" would go on to "diobuAbilitySound".
    scene.member().itemSelect.abilitySound = nullptr;
    scene.mark();
    scene.tapItemInDriver();
    scene.settle();
    // The null sound leaves no "play" line at all, and the chain simply stops after the name call.
    EXPECT_EQ(scene.chain(),
              (Story{"stopall", "led ability_diobu", "play quessbrantelKelvitRotate2Sound",
                     "end quessbrantelKelvitRotate2Sound", "play quessbrantelKelvitDiobuSound",
                     "end quessbrantelKelvitDiobuSound"}));
}

// --- Charge and finishers ----------------------------------------------------------------------------------

TEST(QuessDriverCharge, PressesOneToFourLightTheirLedAndLoopTheCharge) {
    struct Press {
        const char* sound;
        const char* loop;
    };
    // One row per press, in order. The fourth brings the second button sound and the super loop.
    const Press presses[] = {
        {"quessbrantelActiveButton1Sound", "quessbrantelLoopFinishSound"},
        {"quessbrantelActiveButton1Sound", "quessbrantelLoopFinishSound"},
        {"quessbrantelActiveButton1Sound", "quessbrantelLoopFinishSound"},
        {"quessbrantelActiveButton2Sound", "quessbrantelLoopFinishSuperSound"},
    };
    // A single scene serves all rows, because the driver's press count has to carry over from one
    // press to the next.
    QuessDriverScene scene;
    insertAndReady(scene, "diobu");
    scene.tapItemInDriver();
    scene.settle();
    int count = 0;
    for (const Press& press : presses) {
        ++count;
        SCOPED_TRACE(count);
        scene.mark();
        scene.pressActiveButton();
        scene.settle();
        // Here the LED is requested before "stopall", whereas the ready press stops the sounds
        // first. The number in the name is the press count, so the third press shows
        // "active3_diobu".
        EXPECT_EQ(scene.chain(), (Story{"button active", "led active" + std::to_string(count) + "_diobu",
                                        "stopall", std::string("play ") + press.sound,
                                        std::string("end ") + press.sound, "led loopfinish_diobu",
                                        std::string("loop ") + press.loop}));
        EXPECT_EQ(scene.quess().numberActiveFinish(), count);
        EXPECT_TRUE(scene.member().isFinish);
        // False after the first three presses and true from the fourth, the one that changes the
        // loop.
        EXPECT_EQ(scene.quess().isSuperFinish(), count == 4);
    }

    // A fifth and later press only animates the button: no sound, no LED, the charge loop goes on.
    for (int press = 5; press <= 6; ++press) {
        scene.mark();
        scene.pressActiveButton();
        scene.settle();
        EXPECT_EQ(scene.chain(), Story{"button active"});
        // The count keeps rising past 4 although nothing else happens, so code that reads it must
        // not take 4 as its upper limit.
        EXPECT_EQ(scene.quess().numberActiveFinish(), press);
    }
    // The two silent presses send no "stopall", so the loop started by the fourth press is still
    // on its channel.
    EXPECT_TRUE(scene.member().loopChannel && scene.member().loopChannel->isActive());
}

TEST(QuessDriverFinisher, NormalAfterOneToThreePressesSuperWithTheVerdictAfterFour) {
    // The slot moves before the LED request here, the reverse of the transformation, where "led
    // kelvit_rotate" comes first. The exact comparison holds both orders in place.
    const Story normal = {"stopall", "slot active", "led kelvit_rotate", "play quessbrantelKelvitRotateSound",
                          "end quessbrantelKelvitRotateSound", "led henshinend_diobu",
                          "play quessbrantelKelvitDiobuSound", "end quessbrantelKelvitDiobuSound",
                          "led finish_diobu", "play quessbrantelFinishSound", "end quessbrantelFinishSound"};
    // Differs from the normal finisher in the verdict sound between the rotate sound and the name
    // call, and in the super LED and sound at the end.
    const Story super = {"stopall", "slot active", "led kelvit_rotate", "play quessbrantelKelvitRotateSound",
                         "end quessbrantelKelvitRotateSound", "led henshinend_diobu",
                         "play quessbrantelVerdictSound", "end quessbrantelVerdictSound",
                         "play quessbrantelKelvitDiobuSound", "end quessbrantelKelvitDiobuSound",
                         "led finishsuper_diobu", "play quessbrantelFinishSuperSound",
                         "end quessbrantelFinishSuperSound"};
    struct Case {
        int presses;
        // A reference to one of the two stories above, which therefore have to be declared before
        // the table and live as long as it does.
        const Story& chain;
    };
    // The limit lies between 3 and 4. Six covers the presses beyond the fourth, which count
    // without a sound and must still lead to the super finisher.
    const Case cases[] = {{1, normal}, {3, normal}, {4, super}, {6, super}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presses);
        QuessDriverScene scene;
        insertAndReady(scene, "diobu");
        scene.tapItemInDriver();
        scene.settle();
        for (int press = 0; press < c.presses; ++press) {
            scene.pressActiveButton();
            scene.settle(90);
        }
        scene.mark();
        scene.tapItemInDriver();
        // Read before `settle()`, so the reset must happen in the tap itself and not at the end of
        // a sound. That is why a second tap during the finisher is treated as an ability.
        EXPECT_FALSE(scene.member().isFinish) << "the charge is spent as the chain starts";
        EXPECT_EQ(scene.quess().numberActiveFinish(), 0);
        EXPECT_FALSE(scene.quess().isSuperFinish());
        scene.settle();
        EXPECT_EQ(scene.chain(), c.chain);
        // Only the super finisher puts the item animation to rest, right after the rotate sound.
        Story story = scene.story();
        // Searches `story()` and not `chain()`, since the clip line looked for next to it appears
        // only there.
        auto rotateEnd = std::find(story.begin(), story.end(), "end quessbrantelKelvitRotateSound");
        ASSERT_NE(rotateEnd, story.end());
        // The end iterator is ruled out before it is read. Comparing with `c.presses >= 4` checks
        // both ways: "clip none" must follow for 4 and 6 presses and must not for 1 and 3.
        EXPECT_EQ(rotateEnd + 1 != story.end() && *(rotateEnd + 1) == "clip none", c.presses >= 4);
        EXPECT_TRUE(scene.member().isHenshin);

        scene.mark();
        scene.tapItemInDriver();
        scene.settle();
        // The first LED line is enough to tell the branches apart: a finisher would begin with
        // "kelvit_rotate" and a transformation likewise.
        EXPECT_EQ(scene.storyOf("led ").front(), "led ability_diobu")
            << "transformed again: the next tap is an ability";
    }
}

TEST(QuessDriverFinisher, RotorItemsTurnWithTheirOwnSound) {
    QuessDriverScene scene;
    insertAndReady(scene, "brinol");
    scene.tapItemInDriver();
    scene.settle();
    scene.pressActiveButton();
    scene.settle();
    scene.mark();
    scene.tapItemInDriver();
    scene.settle();
    // One charge gives the normal finisher. The rotate sound is brinol's own, while the name call
    // is the one it shares with "zovrun".
    EXPECT_EQ(scene.storyOf("play "), (Story{"play brinolRotateSound", "play quessbrantelKelvitZovrunSound",
                                             "play quessbrantelFinishSound"}));
}

TEST(QuessDriverFinisher, ATapDuringTheFinisherIsAnAbilityThatCutsIt) {
    QuessDriverScene scene;
    insertAndReady(scene, "diobu");
    scene.tapItemInDriver();
    scene.settle();
    scene.pressActiveButton();
    scene.settle();
    scene.tapItemInDriver();
    // Short enough to leave the finisher in its first sound; its charge was already spent when the
    // tap came.
    scene.settle(10); // Inside the finisher's rotate sound.
    scene.mark();
    scene.tapItemInDriver();
    scene.settle();
    Story chain = scene.chain();
    EXPECT_EQ(chain.front(), "stopall");
    EXPECT_TRUE(holds(chain, "led ability_diobu"));
    EXPECT_TRUE(holds(chain, "play quessbrantelKelvitRotate2Sound"));
    // The finish sound hangs on steps that follow the rotate sound. Stopping that sound ends the
    // chain, so it must not turn up behind the ability.
    EXPECT_FALSE(holds(chain, "play quessbrantelFinishSound"));
}

// --- The eject ---------------------------------------------------------------------------------------------

TEST(QuessDriverEject, TheItemDisplayReachesClearBeltDataAndForgetsTheItem) {
    QuessDriverScene scene;
    insertAndReady(scene, "diobu");
    scene.tapItemInDriver();
    scene.settle();
    for (int press = 0; press < 4; ++press) {
        scene.pressActiveButton();
        scene.settle(90);
    }
    // Confirms the super state before the eject, since the check that it is gone would otherwise
    // prove nothing.
    ASSERT_TRUE(scene.quess().isSuperFinish());
    scene.mark();
    scene.eject();
    scene.settle();
    Story eject = scene.chain();
    // The first line has to be "stopall", so the charge loop is silent before the out sound
    // starts.
    EXPECT_EQ(eject.front(), "stopall");
    EXPECT_TRUE(holds(eject, "play quessbrantelOutKelvitSound"));
    EXPECT_TRUE(holds(eject, "led none"));
    EXPECT_FALSE(holds(eject, "ledbelt none")) << "the eject clears the strip alone";
    EXPECT_EQ(scene.quess().numberActiveFinish(), 0);
    EXPECT_FALSE(scene.quess().isSuperFinish());
    // The steps after the driver's clear ran too.
    EXPECT_FALSE(scene.member().itemSelect.indriver);
    // The eject must undo the transformation as well as the charge; a flag left set would turn the
    // first tap on the next item into an ability.
    EXPECT_FALSE(scene.member().isHenshin);
    // The name is an optional that must be empty again, not one that still holds the ejected key.
    EXPECT_FALSE(scene.member().itemSelect.name.has_value());
    EXPECT_EQ(scene.belt()->child("displaySelectKordex")->currentLabel(), "none");

    // A new item starts from the beginning: the first press after its insert is the ready step.
    insertAndReady(scene, "tidrath");
    scene.mark();
    scene.tapItemInDriver();
    scene.settle();
    // The same scene is used on purpose: "henshin_tidrath" can appear only if the state of the
    // ejected item is gone. With that state kept, the tap would show "ability_tidrath".
    EXPECT_TRUE(holds(scene.chain(), "led henshin_tidrath"));
}

// --- Options -----------------------------------------------------------------------------------------------

TEST(QuessDriverOptions, OnlyTheUngatedRequestsShowWithLedsOffAndTheBeltPanelStaysDark) {
    struct Case {
        const char* name;
        bool animationLed;
        bool animationLedBelt;
        Story transformationLeds;
        Story chargeLeds;
    };
    // With the strip off, the transformation shows no LED at all, while a charge press still shows
    // "active1_diobu": that request does not depend on the option. The "loopfinish_" request after
    // it does.
    const Case cases[] = {
        {"defaults",
         true,
         false,
         {"led kelvit_rotate", "led henshin_diobu", "led henshinend_diobu"},
         {"led active1_diobu", "led loopfinish_diobu"}},
        // The belt panel's option does not light this driver's belt panel.
        {"belt panel on",
         true,
         true,
         {"led kelvit_rotate", "led henshin_diobu", "led henshinend_diobu"},
         {"led active1_diobu", "led loopfinish_diobu"}},
        {"strip off", false, false, {}, {"led active1_diobu"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuessDriverScene scene;
        // Both options are set before the insert, so no step of the run sees the default values.
        scene.setting().animationLed = c.animationLed;
        scene.setting().animationLedBelt = c.animationLedBelt;
        insertAndReady(scene, "diobu");
        scene.mark();
        scene.tapItemInDriver();
        scene.settle();
        // Without a trailing space the prefix also catches "ledbelt" lines, so the "belt panel on"
        // row would fail if the panel showed anything.
        EXPECT_EQ(linesOf(scene.chain(), {"led"}), c.transformationLeds);
        scene.mark();
        scene.pressActiveButton();
        scene.settle();
        EXPECT_EQ(linesOf(scene.chain(), {"led"}), c.chargeLeds);
        scene.mark();
        scene.eject();
        // Read straight after the eject without `settle()`, so the strip must be cleared at once
        // and not at the end of a sound. The request is made in all three rows, even with the
        // strip off.
        EXPECT_EQ(linesOf(scene.chain(), {"led"}), Story{"led none"});
    }
}

TEST(QuessDriverOptions, WithItemAnimationsOffTheSlotAndClipNeverMove) {
    QuessDriverScene scene;
    // Switched off before the insert. The slot is still reloaded for the new item; it is the later
    // moves that the option holds back.
    scene.setting().animationKelvit = false;
    scene.insert("diobu");
    scene.settle();
    EXPECT_TRUE(holds(scene.chain(), "animation kelvitani_diobu")) << "the insert still reloads the slot";
    scene.mark();
    scene.pressActiveButton();
    scene.settle();
    scene.tapItemInDriver();
    scene.settle();
    // Four charges, so that the run ends in the super finisher, the one that would otherwise put
    // the item animation to rest.
    for (int press = 0; press < 4; ++press) {
        scene.pressActiveButton();
        scene.settle(90);
    }
    scene.tapItemInDriver();
    scene.settle();
    Story story = scene.story();
    // No `mark()` was made since the ready press, so the story covers ready step, transformation,
    // charges and finisher together.
    EXPECT_TRUE(std::none_of(story.begin(), story.end(), [](const std::string& line) {
        return line.starts_with("slot ") || line == "clip indriver" || line == "clip none";
    }));
    // The driver takes hold of the clip when the slot moves. With no move there is none to hold,
    // as with the rotor items.
    EXPECT_EQ(scene.quess().kelvitAnimationInfo(), nullptr);
    // The last sound of the longest chain is reached, which shows that sounds follow one another
    // by their ends and do not wait for the slot.
    EXPECT_TRUE(holds(story, "play quessbrantelFinishSuperSound")) << "the chains go on without the animation";
}

// --- LED names ---------------------------------------------------------------------------------------------

TEST(QuessDriverLeds, ItemNamedLedsUseTheLedBaseWhileTheAnimationUsesTheItemKey) {
    // "stesend" shares the LED clips of "quefli".
    QuessDriverScene scene;
    scene.insert("stesend");
    scene.settle();
    // The slot animation is named after the item key, in contrast to the LED names in the steps
    // below.
    EXPECT_TRUE(holds(scene.chain(), "animation kelvitani_stesend"));
    struct Step {
        const char* what;
        bool isPress; ///< The active button, else the item in the driver.
        Story leds;
    };
    // The rows are one walk through a single scene and depend on their order: the same tap is a
    // transformation after the ready step, an ability after that, and a finisher once a charge has
    // been pressed.
    const Step steps[] = {
        {"ready", true, {"led loop_before_quefli", "led loop_quefli"}},
        {"transformation", false, {"led kelvit_rotate", "led henshin_quefli", "led henshinend_quefli"}},
        {"ability", false, {"led ability_quefli"}},
        {"charge 1", true, {"led active1_quefli", "led loopfinish_quefli"}},
        {"normal finisher", false, {"led kelvit_rotate", "led henshinend_quefli", "led finish_quefli"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        scene.mark();
        if (step.isPress)
            scene.pressActiveButton();
        else
            scene.tapItemInDriver();
        scene.settle();
        // The full list of LED lines is compared, so a name built from "stesend" in any of the
        // steps would fail the test.
        EXPECT_EQ(linesOf(scene.chain(), {"led"}), step.leds);
    }
}

// --- Plays without a channel -------------------------------------------------------------------------------

TEST(QuessDriverNoChannel, APlayWithoutChannelEndsItsChainWhileTheHandlerGoesOn) {
    // The rotate sound fails to load: every play of it gives no channel.
    QuessDriverScene scene({"quessbrantelKelvitRotateSound"});
    insertAndReady(scene, "diobu");
    scene.mark();
    scene.tapItemInDriver();
    scene.settle();
    // The steps after the rotate sound wait for its end. Without a channel there is no end, so
    // neither "henshin_diobu" nor a later sound follows.
    EXPECT_EQ(scene.chain(), (Story{"stopall", "led kelvit_rotate", "slot active",
                                    "play quessbrantelKelvitRotateSound (no channel)"}));
    // The flag is set by the tap handler and not by the chain, so the item counts as transformed
    // although its sequence stopped at the first sound.
    EXPECT_TRUE(scene.member().isHenshin);

    // These presses count as charges, which is possible because the transformed state was set
    // above. Four of them arm the super finisher.
    for (int press = 0; press < 4; ++press) {
        scene.pressActiveButton();
        scene.settle(90);
    }
    scene.mark();
    scene.tapItemInDriver();
    scene.settle();
    // The finisher also stops at its first sound. Slot and LED still change, as both requests come
    // before the play.
    EXPECT_EQ(scene.chain(), (Story{"stopall", "slot active", "led kelvit_rotate",
                                    "play quessbrantelKelvitRotateSound (no channel)"}));
    // The charge is cleared in the handler, ahead of the chain. Otherwise every further tap would
    // start the same finisher again and never reach the ability.
    EXPECT_FALSE(scene.member().isFinish) << "the finisher spent the charge all the same";
    EXPECT_FALSE(scene.quess().isSuperFinish());
    EXPECT_EQ(scene.quess().numberActiveFinish(), 0);

    // The ability turns with the other rotate sound, which is there.
    scene.mark();
    scene.tapItemInDriver();
    scene.settle();
    // The ability sound is the last of three plays, so finding it shows that the whole chain ran
    // and that the earlier broken ones left nothing blocked.
    EXPECT_TRUE(holds(scene.chain(), "play diobuAbilitySound"));
}
