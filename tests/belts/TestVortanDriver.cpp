// The vortan driver on the real belt, holders, slots, items and displays: its chains against the trace, with
// the placeholder sound pack on the offline mixer in virtual time.
#include "tests/belts/VortanDriverScene.h"

#include "belts/drivers/DriverSoundIds.h"
#include "belts/slots/UnitClip.h"
#include "belts/drivers/VortanDriverTable.h"

#include "items/KelvitAnimation.h"

#include "sound/PlayChannel.h"

#include <gtest/gtest.h>

#include <algorithm>

using drivertest::VortanDriverScene;
using Story = std::vector<std::string>;

namespace {

/// True when `story` holds `line`.
bool holds(const Story& story, const std::string& line) {
    // Compares whole lines, so "play kelvitRotateSound" does not match "play kelvitRotateSound (no
    // channel)".
    return std::find(story.begin(), story.end(), line) != story.end();
}

/// The lines of `story` after the first `line` (all of it when `line` is missing).
Story after(const Story& story, const std::string& line) {
    auto found = std::find(story.begin(), story.end(), line);
    // When the match is the last line, found + 1 equals end() and the result is an empty story, so
    // callers must check before they use front().
    return found == story.end() ? story : Story(found + 1, story.end());
}

} // namespace

// --- Set-up and insert
// ---------------------------------------------------------------------------------------

TEST(VortanDriverSetUp, PinsTheTableAndShowsBeltStartOnlyOnce) {
    VortanDriverScene scene;
    vortandriver_base_56& driver = scene.driver();
    // The same total is checked against the app's sound id lists in the next test; a sound added
    // to the table changes both numbers.
    EXPECT_EQ(driver.sounds().size(), 27u) << "the 27 sounds of the table, each once";
    EXPECT_TRUE(driver.isFirtOpenBelt());
    EXPECT_FALSE(driver.isEnableActiveButton());
    EXPECT_FALSE(driver.child("areaUnit")->isTouchEnabled());

    // The belt-mode switch, pressed twice, plays both segments; their stop frames find the driver awake.
    kb::Clip::Ptr modeSwitch = scene.belt()->child("switchMode");
    scene.tap(*modeSwitch->child("activeButton"));
    scene.settle(30);
    scene.tap(*modeSwitch->child("removeButton"));
    scene.settle(30);
    // The whole trace, from before the app was made.
    const Story whole = scene.runtime.traceEvents();
    // Matches only the end of the line, because the raw trace puts the clip's path before the LED
    // name. The sound check below matches only the beginning for the same kind of reason.
    long beltStarts = std::count_if(whole.begin(), whole.end(), [](const std::string& line) {
        return line.ends_with("/areaLed/ledAnimation led_belt_start");
    });
    EXPECT_EQ(beltStarts, 1);
    EXPECT_TRUE(std::any_of(whole.begin(), whole.end(), [](const std::string& line) {
        return line.starts_with("play assets/sound/vortanDriverStartSound.mp3");
    }));
}

TEST(VortanDriverSetUp, EverySoundItsStepsNameIsTakenAtSetUp) {
    // Gathers the ids that the driver's steps can name, from the single fields, the press sounds,
    // the rotor rows and the choice tables, then looks each one up in the driver's sounds and in
    // the app's lists. An id that a step names but set-up does not take would show up here rather
    // than as a silent step.
    const DriverTable& table = vortanDriverTable();
    std::vector<std::string_view> named = {table.startSound,        table.insertSound,
                                           table.fiorioInsertSound, table.afterEjectSound,
                                           table.unitCallSound,     table.rotateSound};
    named.insert(named.end(), table.pressSounds.begin(), table.pressSounds.end());
    for (const RotorItemRow& row : table.rotorItems)
        named.push_back(row.rotateSound);
    for (const SoundChoice* choice : {&table.standbyLoop, &table.readyLoop, &table.chargeLoop,
                                      &table.finishClose, &table.superClose, &table.henshinClose}) {
        for (const SoundSource& cell :
             {choice->fiorio, choice->rotorItem, choice->unitFitted, choice->dark, choice->otherwise}) {
            // Cells of another kind are left out, because this test speaks only for the sounds
            // that the driver itself takes at set-up.
            if (cell.kind == SoundSourceKind::DriverSound)
                named.push_back(cell.id);
        }
    }

    VortanDriverScene scene;
    const SoundIdList listed = soundIdsOf(table);
    for (std::string_view id : named) {
        SCOPED_TRACE(std::string(id));
        EXPECT_NE(scene.driver().sounds()[id], nullptr) << "a row of the set-up table, in the sound pack";
        // An id may stand in either list, since some of the named sounds are loops and the others
        // are played once.
        const bool isListed =
            holds(listed.fileIds, std::string(id)) || holds(listed.loopIds, std::string(id));
        EXPECT_TRUE(isListed) << "in the app's one list of sound ids";
    }
    // The sum counts an id twice if it stands in both lists. With 6 loops, the 27 leave 21 sounds
    // that are played once.
    EXPECT_EQ(listed.fileIds.size() + listed.loopIds.size(), 27u);
    EXPECT_EQ(listed.loopIds.size(), 6u);
}

TEST(VortanDriverInsert, PlaysTheInsertSoundThenLoopbeltAndTheStandbyLoop) {
    struct Case {
        const char* item;
        const char* animation;
        const char* loop;
    };
    const Case cases[] = {
        {"diobu", "kelvitani_diobu", "vortanDriverLoopSound"},
        {"subren", "kelvitani_subren", "knightBrantelLoopSound"}, // A dark item.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        VortanDriverScene scene;
        scene.insert(c.item);
        scene.settle();
        // The chain is compared whole and in order, so an extra event fails as well as a missing
        // one. "led loopbelt" after "end vortanDriverInsertSound" shows that the standby loop
        // waits until the insert sound has played out.
        EXPECT_EQ(scene.chain(),
                  (Story{"stopall", "button active", std::string("animation ") + c.animation,
                         "led belt_insert", "play vortanDriverInsertSound", "end vortanDriverInsertSound",
                         "led loopbelt", std::string("loop ") + c.loop}));
        EXPECT_TRUE(scene.member().itemSelect.indriver);
        EXPECT_TRUE(scene.driver().isEnableActiveButton());
    }
}

TEST(VortanDriverInsert, FiorioHasItsOwnInsertSoundAndLoopAndLeavesTheButtonOff) {
    VortanDriverScene scene;
    scene.pick("fiorio");
    scene.host().playSuperInsertKelvit(); // Its side buttons insert it; a tap does not.
    scene.settle();
    // Unlike an ordinary insert, this chain has no "button active" line, which agrees with the
    // button staying off below.
    EXPECT_EQ(scene.chain(),
              (Story{"stopall", "animation kelvitani_none", "led belt_insert", "play fiorioInsertSound",
                     "end fiorioInsertSound", "led loopbelt", "loop fiorioMervintaLoopSound"}));
    EXPECT_FALSE(scene.driver().isEnableActiveButton());

    // After mark(), chain(), story() and storyOf() report newer events only, so the lines of the
    // insert cannot disturb the check for an empty chain.
    scene.mark();
    scene.pressActiveButton();
    scene.settle();
    EXPECT_EQ(scene.chain(), Story{}) << "the button is still off";
}

// --- The active button
// ---------------------------------------------------------------------------------------

TEST(VortanDriverReadyPress, CallsTheNameThenLoopsTheItem) {
    VortanDriverScene scene;
    scene.insert("diobu");
    scene.settle();
    scene.mark();
    scene.pressActiveButton();
    scene.settle();
    // "stopall" comes before the first sound, since the standby loop from the insert is still
    // running at the press. The "loop_before_" LED covers both the button sound and the name call;
    // the item's own LED and loop start together once the name has ended.
    EXPECT_EQ(scene.chain(),
              (Story{"button activeAnimation", "stopall", "slot ready", "led loop_before_diobu",
                     "play vortanDriverActiveButton1Sound", "end vortanDriverActiveButton1Sound",
                     "play diobuNameSound", "end diobuNameSound", "led loop_diobu", "loop diobuLoopSound"}));
    // story() is the fuller record. The chain compared above has no "clip" line, so the move of
    // the item animation has to be looked up here.
    EXPECT_TRUE(holds(scene.story(), "clip indriver"));
    EXPECT_TRUE(scene.member().itemSelect.ready);
    EXPECT_EQ(scene.driver().kelvitAnimationInfo()->className(), "kelvitani_diobu");
}

TEST(VortanDriverReadyPress, BorrowsTheLedKeyOfItsLedbase) {
    VortanDriverScene scene;
    scene.insert("stesend");
    scene.settle();
    scene.mark();
    scene.pressActiveButton();
    scene.settle();
    // Both LED requests use "quefli" although the item is "stesend", so an LED key cannot be
    // derived from the item's name alone. ledName() holds the later of the two.
    EXPECT_EQ(scene.storyOf("led "), (Story{"led loop_before_quefli", "led loop_quefli"}));
    EXPECT_EQ(scene.driver().ledName(), "loop_quefli");
}

TEST(VortanDriverReadyPress, RepeatedPressRestartsTheChainAndAnItemTapStopsIt) {
    VortanDriverScene scene;
    scene.insert("diobu");
    scene.settle();
    scene.mark();
    scene.pressActiveButton();
    // A plain settle() would let the whole chain run out; the short one leaves the first button
    // sound playing, so that the second press interrupts it.
    scene.settle(10); // Inside "vortanDriverActiveButton1Sound".
    scene.pressActiveButton();
    scene.settle();
    // The button sound appears twice but the name only once: the first chain was stopped before
    // its name call and did not resume after the second press.
    EXPECT_EQ(scene.storyOf("play "), (Story{"play vortanDriverActiveButton1Sound",
                                             "play vortanDriverActiveButton1Sound", "play diobuNameSound"}));

    // A tap while the ready chain runs transforms at once; the stopped name call never goes on to the loop.
    scene.pressActiveButton();
    // The wait has to outlast the button sound yet end before the name call does, so it depends on
    // the lengths of both sounds in the pack.
    scene.settle(70); // Inside "diobuNameSound".
    ASSERT_TRUE(holds(scene.storyOf("play "), "play diobuNameSound"));
    scene.mark();
    scene.tapItemInDriver();
    scene.settle();
    Story chain = scene.chain();
    EXPECT_EQ(chain.front(), "stopall");
    EXPECT_FALSE(holds(chain, "end diobuNameSound"));
    EXPECT_FALSE(holds(chain, "led loop_diobu"));
    EXPECT_FALSE(holds(chain, "loop diobuLoopSound"));
    // The tap is accepted although the ready chain never reached its loop, so an item counts as
    // ready before that chain has finished.
    EXPECT_TRUE(holds(chain, "play diobuHenshinSound"));
}

TEST(VortanDriverActiveButton, DoesNothingBeforeAnyInsert) {
    VortanDriverScene scene;
    scene.pressActiveButton();
    scene.settle();
    EXPECT_EQ(scene.chain(), Story{}) << "not even the button's animation";
}

TEST(VortanDriverActiveButton, PressAfterAnEjectClearsPanelsAndFormThenTurnsTheButtonOff) {
    VortanDriverScene scene;
    scene.transform("diobu");
    scene.pressActiveButton(); // Charge 1, then the eject clears it.
    scene.settle();
    scene.mark();
    scene.eject();
    scene.settle();
    Story eject = scene.chain();
    EXPECT_TRUE(holds(eject, "led none"));
    // The belt panel is cleared although its option is off by default. In that state the ordinary
    // LED requests of the transformation do not reach this panel.
    EXPECT_TRUE(holds(eject, "ledbelt none"));
    EXPECT_EQ(scene.driver().numberActiveFinish(), 0);
    EXPECT_TRUE(scene.driver().isEnableActiveButton()) << "the eject leaves the button on";

    // Because the eject leaves the button on, one press still gets through with no item in the
    // driver. That press wipes both LED panels and both form displays and then switches the button
    // off, which is why the next one yields an empty chain.
    scene.mark();
    scene.pressActiveButton();
    scene.settle();
    EXPECT_EQ(scene.chain(), (Story{"stopall", "button unactive", "led none", "ledbelt none",
                                    "form form_none", "formmid formmid_none",
                                    "play vortanDriverActiveNoneSound", "end vortanDriverActiveNoneSound"}));
    EXPECT_FALSE(scene.driver().isEnableActiveButton());

    scene.mark();
    scene.pressActiveButton();
    scene.settle();
    EXPECT_EQ(scene.chain(), Story{}) << "off until the next insert";
}

// --- The item tap
// ------------------------------------------------------------------------------------------------

TEST(VortanDriverItemTap, DoesNothingBeforeTheReadyPress) {
    VortanDriverScene scene;
    scene.insert("diobu");
    scene.settle();
    scene.mark();
    scene.tapItemInDriver();
    scene.settle();
    // The item is in the driver but not yet ready, so the tap is dropped entirely: there is not
    // even a "stopall", and the standby loop is left alone.
    EXPECT_EQ(scene.chain(), Story{});
    EXPECT_FALSE(scene.member().isHenshin);
}

TEST(VortanDriverTransformation, RotatesThenSingsThenCloses) {
    struct Case {
        const char* item;
        Story chain;
    };
    // In all three cases the "henshinend_" LED waits for the end of the henshin sound, whether or
    // not a closing sound follows. The rotate LED is requested for the rotor item too, but with no
    // rotate sound to wait for, its henshin LED follows directly.
    const Case cases[] = {
        {"diobu",
         {"stopall", "led kelvit_rotate", "slot active", "play kelvitRotateSound", "end kelvitRotateSound",
          "led henshin_diobu", "play diobuHenshinSound", "end diobuHenshinSound", "led henshinend_diobu",
          "play kelvitHenshinEndSound", "end kelvitHenshinEndSound"}},
        // A dark item closes without a sound.
        {"subren",
         {"stopall", "led kelvit_rotate", "slot active", "play kelvitRotateSound", "end kelvitRotateSound",
          "led henshin_subren", "play subrenHenshinSound", "end subrenHenshinSound",
          "led henshinend_subren"}},
        // The rotor items sing at once and close without a sound.
        {"zovrun",
         {"stopall", "led kelvit_rotate", "slot active", "led henshin_zovrun", "play zovrunHenshinSound",
          "end zovrunHenshinSound", "led henshinend_zovrun"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        VortanDriverScene scene;
        scene.insert(c.item);
        scene.settle();
        scene.pressActiveButton();
        scene.settle();
        // Marking after the ready press makes each expected chain begin with the tap itself.
        scene.mark();
        scene.tapItemInDriver();
        scene.settle();
        EXPECT_EQ(scene.chain(), c.chain);
        EXPECT_TRUE(scene.member().isHenshin);
        EXPECT_TRUE(holds(scene.story(), "clip active"));
    }
}

TEST(VortanDriverTransformation, ShowsTheFormOnlyWithFormPicturesOn) {
    struct Case {
        const char* item;
        bool animationForm;
        Story form;
    };
    const Case cases[] = {
        {"diobu", false, {}},
        {"diobu", true, {"form form_diobu"}},
        {"lioqui", true, {"form form_other"}}, // No picture of its own.
        // The overlay clears itself after its 26 frames.
        {"dubreth",
         true,
         {"form form_none", "overlay animation_dubreth", "formmid formmid_dubreth",
          "overlay animation_none"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.animationForm ? " with form pictures" : " without"));
        VortanDriverScene scene;
        scene.setting().animationForm = c.animationForm;
        scene.insert(c.item);
        scene.settle();
        scene.pressActiveButton();
        scene.settle();
        scene.mark();
        scene.tapItemInDriver();
        scene.settle();
        Story form;
        // The prefix "form" catches both the "form" and the "formmid" lines. Filtering the chain
        // in one pass keeps their order relative to the "overlay" lines, which separate storyOf()
        // calls would lose.
        for (const std::string& line : scene.chain()) {
            if (line.starts_with("form") || line.starts_with("overlay"))
                form.push_back(line);
        }
        EXPECT_EQ(form, c.form);
    }
}

TEST(VortanDriverAbility, RotatesThenCallsTheNameThenTheAbility) {
    struct Case {
        const char* item;
        Story plays;
    };
    // "brinol" has a rotate sound of its own but shares the rise and ability sounds of "zovrun".
    // Its LED line still carries its own name, as checked below.
    const Case cases[] = {
        {"diobu", {"play kelvitRotateSound", "play diobuNameSound", "play diobuAbilitySound"}},
        // The rotor items turn with their own rotate sound.
        {"brinol", {"play brinolRotateSound", "play zovrunRiseSound", "play zovrunAbilitySound"}},
        {"zovrun", {"play zovrunRotateSound", "play zovrunRiseSound", "play zovrunAbilitySound"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        VortanDriverScene scene;
        scene.transform(c.item);
        scene.mark();
        scene.tapItemInDriver();
        scene.settle();
        EXPECT_EQ(scene.storyOf("play "), c.plays);
        Story chain = scene.chain();
        // Stops here if the chain is too short, since the next lines index its first two entries.
        ASSERT_GE(chain.size(), 2u);
        EXPECT_EQ(chain[0], "stopall");
        EXPECT_EQ(chain[1], std::string("led ability_") + c.item);
        std::string lastEnd = c.plays.back();
        // Replacing the first four letters turns "play diobuAbilitySound" into "end
        // diobuAbilitySound"; the space stays. The chain must therefore finish with the end of the
        // last sound, with nothing started after it.
        EXPECT_EQ(chain.back(), lastEnd.replace(0, 4, "end"));
    }
}

// --- Charge and finishers
// ------------------------------------------------------------------------------------------

TEST(VortanDriverCharge, PressesOneToFourLightTheirLedAndLoopTheCharge) {
    VortanDriverScene scene;
    // transform() leaves the scene past the ready press and the first item tap, so the first press
    // in the loop is already charge press 1.
    scene.transform("diobu");
    for (int press = 1; press <= 4; ++press) {
        SCOPED_TRACE(press);
        const std::string n = std::to_string(press);
        scene.mark();
        scene.pressActiveButton();
        scene.settle();
        // The press number selects both the LED and the sound: press 3 gives "led active3_diobu"
        // and "play vortanDriverActiveButton3Sound". From the second press on, "stopall" also ends
        // the charge loop of the press before, and the loop starts anew after the button sound.
        // The charge LED is requested before "stopall", unlike the LED of the ready press.
        EXPECT_EQ(scene.chain(), (Story{"button activeAnimation", "led active" + n + "_diobu", "stopall",
                                        "play vortanDriverActiveButton" + n + "Sound",
                                        "end vortanDriverActiveButton" + n + "Sound", "led loopfinish_diobu",
                                        "loop vortanDriverLoopFinishSound"}));
        EXPECT_EQ(scene.driver().numberActiveFinish(), press);
        EXPECT_TRUE(scene.member().isFinish);
        EXPECT_EQ(scene.driver().isSuperFinish(), press == 4);
    }

    // A fifth press only animates the button: the charge loop goes on and the count keeps rising.
    scene.mark();
    scene.pressActiveButton();
    scene.settle();
    EXPECT_EQ(scene.chain(), Story{"button activeAnimation"});
    EXPECT_EQ(scene.driver().numberActiveFinish(), 5);
    // The fifth press brought no "stopall", so the channel started by the fourth is still playing.
    // The pointer is tested first because there may be no loop channel at all.
    EXPECT_TRUE(scene.member().loopChannel && scene.member().loopChannel->isActive());
}

TEST(VortanDriverFinisher, NormalAfterOneToThreePressesSuperAfterFour) {
    struct Case {
        int presses;
        Story chain;
    };
    // The cases lie on both sides of the switch: 3 is the last count with the normal finisher and
    // 4 the first with the super one. 6 shows that further presses, which play nothing themselves,
    // do not undo it.
    const Case cases[] = {
        {1,
         {"stopall", "slot active", "led kelvit_rotate", "play kelvitRotateSound", "end kelvitRotateSound",
          "led henshinend_diobu", "play diobuNameSound", "end diobuNameSound", "led finish_diobu",
          "play vortanDriverFinishSound", "end vortanDriverFinishSound"}},
        {3,
         {"stopall", "slot active", "led kelvit_rotate", "play kelvitRotateSound", "end kelvitRotateSound",
          "led henshinend_diobu", "play diobuNameSound", "end diobuNameSound", "led finish_diobu",
          "play vortanDriverFinishSound", "end vortanDriverFinishSound"}},
        {4,
         {"stopall", "slot active", "led kelvit_rotate", "play kelvitRotateSound", "end kelvitRotateSound",
          "led henshinend_diobu", "play diobuNameSound", "end diobuNameSound", "led finishsuper_diobu",
          "play vortanDriverFinishSuperSound", "end vortanDriverFinishSuperSound"}},
        {6,
         {"stopall", "slot active", "led kelvit_rotate", "play kelvitRotateSound", "end kelvitRotateSound",
          "led henshinend_diobu", "play diobuNameSound", "end diobuNameSound", "led finishsuper_diobu",
          "play vortanDriverFinishSuperSound", "end vortanDriverFinishSuperSound"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presses);
        VortanDriverScene scene;
        scene.transform("diobu");
        for (int press = 0; press < c.presses; ++press) {
            scene.pressActiveButton();
            scene.settle(90);
        }
        scene.mark();
        scene.tapItemInDriver();
        // Checked before settle(), so the reset happens within the tap itself. The kind of
        // finisher must therefore be settled before the reset: after 4 presses the chain still
        // closes with the super sound, although isSuperFinish() is already false here.
        EXPECT_FALSE(scene.member().isFinish) << "the charge is spent as the chain starts";
        EXPECT_EQ(scene.driver().numberActiveFinish(), 0);
        EXPECT_FALSE(scene.driver().isSuperFinish());
        scene.settle();
        EXPECT_EQ(scene.chain(), c.chain);
        // Only the super finisher puts the item animation to rest after the rotate sound.
        Story afterRotate = after(scene.story(), "end kelvitRotateSound");
        // The equality works both ways: "clip none" must come first after 4 or 6 presses and must
        // not come first after 1 or 3. The emptiness test protects front().
        EXPECT_EQ(!afterRotate.empty() && afterRotate.front() == "clip none", c.presses >= 4);
        EXPECT_TRUE(scene.member().isHenshin);

        scene.mark();
        scene.tapItemInDriver();
        scene.settle();
        EXPECT_EQ(scene.storyOf("led ").front(), "led ability_diobu")
            << "transformed again: the next tap is an ability";
    }
}

TEST(VortanDriverFinisher, ATapDuringTheFinisherIsAnAbility) {
    VortanDriverScene scene;
    scene.transform("diobu");
    scene.pressActiveButton();
    scene.settle();
    scene.tapItemInDriver();
    scene.settle(10); // Inside the finisher's rotate sound.
    scene.mark();
    // The first tap has already spent the charge, so this one finds a transformed item with no
    // charge and takes the ability path. Its "stopall" cuts the finisher off before the closing
    // sound.
    scene.tapItemInDriver();
    scene.settle();
    Story chain = scene.chain();
    EXPECT_EQ(chain.front(), "stopall");
    EXPECT_TRUE(holds(chain, "led ability_diobu"));
    EXPECT_FALSE(holds(chain, "play vortanDriverFinishSound"));
}

TEST(VortanDriverFinisher, DarkItemsAndFittedUnitsChooseTheirLoopsAndClosings) {
    // The rows of the choice tables for the charge loop, the transformation's closing and both finishers'
    // closings: a fitted unit decides before a dark item; "zovrun" and "brinol" close their transformation
    // silently even with their own unit fitted; "unit_welm" counts as no unit.
    struct Case {
        const char* unit;
        const char* item;
        int presses;
        Story transformation;
        const char* chargeLoop;
        const char* finisherClose;
    };
    // Rows with the same item show which condition wins. "subren" alone takes the knightBrantel
    // sounds, and "unit_welm" changes nothing, but "unit_zovrun" replaces both the charge loop and
    // the finisher's closing. The number of presses then picks the normal closing for 1 or 2 and
    // the "Over" one for 4.
    const Case cases[] = {
        {"", "subren", 1, {"play kelvitRotateSound", "play subrenHenshinSound"},
         "loop knightBrantelLoopFinishSound", "play knightBrantelFatalSound"},
        {"", "subren", 4, {"play kelvitRotateSound", "play subrenHenshinSound"},
         "loop knightBrantelLoopFinishSound", "play knightBrantelOverFatalSound"},
        {"unit_welm", "subren", 4, {"play kelvitRotateSound", "play subrenHenshinSound"},
         "loop knightBrantelLoopFinishSound", "play knightBrantelOverFatalSound"},
        {"unit_zovrun", "subren", 4,
         {"play kelvitRotateSound", "play subrenHenshinSound", "play unitZovrunUnleashSound"},
         "loop unitZovrunLoopFinishSound", "play unitZovrunOverGreatBanishSound"},
        {"unit_brinol", "diobu", 4,
         {"play kelvitRotateSound", "play diobuHenshinSound", "play unitZovrunUnleashSound"},
         "loop unitZovrunLoopFinishSound", "play unitZovrunOverGreatBanishSound"},
        {"unit_brinol", "subren", 2,
         {"play kelvitRotateSound", "play subrenHenshinSound", "play unitZovrunUnleashSound"},
         "loop unitZovrunLoopFinishSound", "play unitZovrunGreatBanishSound"},
        {"unit_zovrun", "zovrun", 1, {"play zovrunHenshinSound"}, "loop unitZovrunLoopFinishSound",
         "play unitZovrunGreatBanishSound"},
        {"unit_brinol", "brinol", 4, {"play brinolHenshinSound"}, "loop unitZovrunLoopFinishSound",
         "play unitZovrunOverGreatBanishSound"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " with " + (*c.unit ? c.unit : "no unit") + ", " +
                     std::to_string(c.presses) + " presses");
        VortanDriverScene scene;
        // The unit has to go in before the item, because fitting a unit ejects the item that is in
        // the driver.
        if (*c.unit)
            scene.fitUnit(c.unit);
        scene.insert(c.item);
        scene.settle();
        scene.pressActiveButton();
        scene.settle();
        // Leaves out the ready press, whose button sound and name call would otherwise stand in
        // front of the transformation's sounds.
        scene.mark();
        scene.tapItemInDriver();
        scene.settle();
        EXPECT_EQ(scene.storyOf("play "), c.transformation);

        scene.mark();
        for (int press = 0; press < c.presses; ++press) {
            scene.pressActiveButton();
            scene.settle(90);
        }
        // Builds a story of equal lines, one per press: 2 presses expect the same loop line twice,
        // since each charge press starts the loop again. This holds up to 4 presses; a fifth would
        // start no further loop.
        EXPECT_EQ(scene.storyOf("loop "), Story(static_cast<std::size_t>(c.presses), c.chargeLoop));

        scene.mark();
        scene.tapItemInDriver();
        scene.settle();
        Story plays = scene.storyOf("play ");
        ASSERT_FALSE(plays.empty());
        EXPECT_EQ(plays.back(), c.finisherClose);
        // Adding 5 moves the pointer past "play ", so "play knightBrantelFatalSound" is looked for
        // as "end knightBrantelFatalSound". Each finisherClose in the table must therefore begin
        // with "play ".
        EXPECT_TRUE(holds(scene.chain(), std::string("end ") + (c.finisherClose + 5))) << "played out";
    }
}

// --- Units
// -----------------------------------------------------------------------------------------------------

TEST(VortanDriverUnit, AFittedUnitAddsItsCallsLoopsClosingsAndOpensItsWings) {
    VortanDriverScene scene;
    scene.fitUnit("unit_zovrun");
    scene.insert("diobu");
    scene.settle();
    scene.mark();
    scene.pressActiveButton();
    scene.settle();
    EXPECT_EQ(scene.storyOf("play ").size(), 3u);
    // The unit's call is placed between the button sound and the item's name, and its loop takes
    // the place of the item's own. The LEDs still follow the item, so a fitted unit changes what
    // is heard here but not what the LED shows.
    EXPECT_EQ(scene.chain(),
              (Story{"button activeAnimation", "stopall", "slot ready", "led loop_before_diobu",
                     "play vortanDriverActiveButton1Sound", "end vortanDriverActiveButton1Sound",
                     "play unitZovrunFullSound", "end unitZovrunFullSound", "play diobuNameSound",
                     "end diobuNameSound", "led loop_diobu", "loop unitZovrunLoopSound"}));

    scene.mark();
    scene.tapItemInDriver();
    scene.settle();
    // The unit sits as child 0 of the slot's container. The cast gives null for a unit without
    // wings, so the pointer is asserted before it is used.
    auto* unit = dynamic_cast<UnitClip*>(scene.driver().child("areaUnit")->child("unit")->childAt(0).get());
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(unit->isOpenWing());
    EXPECT_EQ(scene.storyOf("play ").back(), "play unitZovrunUnleashSound");

    scene.mark();
    scene.tapItemInDriver();
    scene.settle();
    // In the ability chain the unit's call likewise comes directly before the item's name, here
    // after the rotate sound.
    EXPECT_EQ(scene.storyOf("play "), (Story{"play kelvitRotateSound", "play unitZovrunFullSound",
                                             "play diobuNameSound", "play diobuAbilitySound"}));

    // A single charge press, so the finisher below is the normal one and closes with "GreatBanish"
    // rather than "OverGreatBanish".
    scene.mark();
    scene.pressActiveButton();
    scene.settle();
    EXPECT_EQ(scene.storyOf("loop "), Story{"loop unitZovrunLoopFinishSound"});
    scene.mark();
    scene.tapItemInDriver();
    scene.settle();
    EXPECT_EQ(scene.storyOf("play ").back(), "play unitZovrunGreatBanishSound");
}

TEST(VortanDriverUnit, OnlyZovrunAndBrinolUnitsCount) {
    struct Case {
        const char* unit;
        const char* readyLoop;
        bool hasWings;
    };
    // Both winged units share one set of sounds, so "unit_brinol" expects the unitZovrun loop too.
    // The other two leave the loop of "diobu" in place, as if no unit were fitted.
    const Case cases[] = {
        {"unit_zovrun", "loop unitZovrunLoopSound", true},
        {"unit_brinol", "loop unitZovrunLoopSound", true},
        {"unit_welm", "loop diobuLoopSound", false},
        {"unit_normal", "loop diobuLoopSound", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        VortanDriverScene scene;
        scene.fitUnit(c.unit);
        scene.insert("diobu");
        scene.settle();
        scene.mark();
        scene.pressActiveButton();
        scene.settle();
        EXPECT_EQ(scene.storyOf("loop "), Story{c.readyLoop});

        // The transformation opens the wings of both winged units at once.
        scene.tapItemInDriver();
        // Read without a settle() after the tap, so the wings have to open in the tap's own
        // handler and not at a later step of the chain.
        auto* unit =
            dynamic_cast<UnitClip*>(scene.driver().child("areaUnit")->child("unit")->childAt(0).get());
        EXPECT_EQ(unit != nullptr, c.hasWings);
        if (unit) {
            EXPECT_TRUE(unit->isOpenWing());
        }
    }
}

TEST(VortanDriverUnit, FittingAUnitEjectsTheItemMidChain) {
    VortanDriverScene scene;
    scene.insert("diobu");
    scene.settle();
    scene.pressActiveButton();
    scene.settle(10);
    scene.mark();
    // Fitting the unit is enough by itself: it stops the running chain and takes the item out,
    // with no separate eject. Scenes that need both therefore fit the unit first and insert
    // afterwards.
    scene.fitUnit("unit_brinol");
    scene.settle();
    Story chain = scene.chain();
    EXPECT_EQ(chain.front(), "stopall");
    EXPECT_FALSE(holds(chain, "play diobuNameSound")) << "the stopped ready chain never goes on";
    EXPECT_FALSE(scene.member().itemSelect.indriver);
}

// --- Options
// ---------------------------------------------------------------------------------------------------

TEST(VortanDriverOptions, LedRequestsFollowTheirPanelsOptions) {
    struct Case {
        const char* name;
        bool animationLed;
        bool animationLedBelt;
        Story transformationLeds;
        Story chargeLeds;
    };
    // When both panels are on, each request of the transformation goes to the strip first and then
    // to the belt panel. The charge requests appear on the strip alone, even with the belt panel
    // on.
    const Case cases[] = {
        {"defaults",
         true,
         false,
         {"led kelvit_rotate", "led henshin_diobu", "led henshinend_diobu"},
         {"led active1_diobu", "led loopfinish_diobu"}},
        {"belt panel on",
         true,
         true,
         {"led kelvit_rotate", "ledbelt kelvit_rotate", "led henshin_diobu", "ledbelt henshin_diobu",
          "led henshinend_diobu", "ledbelt henshinend_diobu"},
         {"led active1_diobu", "led loopfinish_diobu"}},
        // The charge LED is ungated; the loop after it is not.
        {"strip off", false, false, {}, {"led active1_diobu"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VortanDriverScene scene;
        scene.setting().animationLed = c.animationLed;
        scene.setting().animationLedBelt = c.animationLedBelt;
        scene.insert("diobu");
        scene.settle();
        scene.pressActiveButton();
        scene.settle();
        scene.mark();
        scene.tapItemInDriver();
        scene.settle();
        Story leds;
        for (const std::string& line : scene.chain()) {
            // Without a trailing space the prefix matches "led " and "ledbelt " alike, so the
            // requests of both panels are kept in their common order. storyOf("led") below relies
            // on the same match.
            if (line.starts_with("led"))
                leds.push_back(line);
        }
        EXPECT_EQ(leds, c.transformationLeds);
        scene.mark();
        scene.pressActiveButton();
        scene.settle();
        EXPECT_EQ(scene.storyOf("led"), c.chargeLeds);
    }
}

TEST(VortanDriverItemAnimation, TheDriverMarksTheClipItPlaysAndOnlyThatOne) {
    VortanDriverScene scene;
    scene.insert("diobu");
    scene.settle();
    // The reference is taken after the insert and read again after the ready press, so it follows
    // one clip from shown to played. The cast throws if the slot holds another type, which fails
    // the test at once.
    auto& played = dynamic_cast<KelvitAnimation&>(
        *scene.driver().childByPath("areaAnimation/kelvitAnimation")->childAt(0));
    EXPECT_FALSE(played.isAnimationFromBelt()) << "shown at the insert, not yet played";
    scene.pressActiveButton();
    EXPECT_TRUE(played.isAnimationFromBelt()) << "played from \"indriver\" at the ready step";

    // The item clip's own animation, played by its touch, is not the driver's.
    scene.settle();
    scene.tapItemInDriver();
    scene.settle();
    // This is a different object from the one above: it belongs to the item itself, not to the
    // driver's animation slot.
    auto& own = dynamic_cast<KelvitAnimation&>(*scene.itemInDriver()->child("kelvitAnimation"));
    EXPECT_FALSE(own.isAnimationFromBelt());
}

TEST(VortanDriverOptions, WithItemAnimationsOffTheSlotAndClipNeverMove) {
    VortanDriverScene scene;
    scene.setting().animationKelvit = false;
    scene.insert("diobu");
    scene.settle();
    EXPECT_TRUE(holds(scene.chain(), "animation kelvitani_diobu")) << "the insert still reloads the slot";
    scene.mark();
    // Walks through the ready press, the transforming tap, one charge press and the finishing tap
    // within a single mark, so the checks below cover each of these steps.
    scene.pressActiveButton();
    scene.settle();
    scene.tapItemInDriver();
    scene.settle();
    scene.pressActiveButton();
    scene.settle();
    scene.tapItemInDriver();
    scene.settle();
    Story story = scene.story();
    // Any "slot " line fails, but of the clip lines only "clip indriver" is ruled out; other clip
    // lines would pass.
    EXPECT_TRUE(std::none_of(story.begin(), story.end(), [](const std::string& line) {
        return line.starts_with("slot ") || line == "clip indriver";
    }));
    EXPECT_EQ(scene.driver().kelvitAnimationInfo(), nullptr);
    EXPECT_TRUE(holds(story, "play vortanDriverFinishSound")) << "the chains go on without the animation";
}

// --- Plays without a channel
// ---------------------------------------------------------------------------------------

TEST(VortanDriverNoChannel, APlayWithoutChannelEndsItsChainWhileTheHandlerGoesOn) {
    // The rotate sound fails to load: every play of it gives no channel.
    VortanDriverScene scene({"kelvitRotateSound"});
    scene.insert("diobu");
    scene.settle();
    scene.pressActiveButton();
    scene.settle();

    scene.mark();
    scene.tapItemInDriver();
    scene.settle();
    // A play without a channel is still recorded, but no "end" line can follow it. The steps that
    // wait for that end, the henshin LED and song, therefore never come, while "slot active",
    // requested in the tap's handler, is there.
    EXPECT_EQ(scene.chain(),
              (Story{"stopall", "led kelvit_rotate", "slot active", "play kelvitRotateSound (no channel)"}))
        << "no song: the chain ended at the rotate sound";
    // The transformed state does not depend on the sound, so the next press can charge as usual.
    EXPECT_TRUE(scene.member().isHenshin);

    scene.pressActiveButton();
    scene.settle();
    scene.mark();
    scene.tapItemInDriver();
    scene.settle();
    // The finisher requests the slot before the LED, the other way round from the transformation,
    // and it breaks off at the same sound.
    EXPECT_EQ(scene.chain(),
              (Story{"stopall", "slot active", "led kelvit_rotate", "play kelvitRotateSound (no channel)"}));
    EXPECT_FALSE(scene.member().isFinish) << "the finisher spent the charge all the same";
    EXPECT_EQ(scene.driver().numberActiveFinish(), 0);

    scene.mark();
    scene.tapItemInDriver();
    scene.settle();
    // The third tap is an ability, so the finisher left the item transformed and uncharged
    // although its chain ended at the first sound.
    EXPECT_EQ(scene.chain(), (Story{"stopall", "led ability_diobu", "play kelvitRotateSound (no channel)"}));
}

TEST(VortanDriverNoChannel, AnInsertSoundStillLoadingStartsNoStandbyLoop) {
    // Every file arrives a minute late: the pinned insert sound is still loading at the first insert.
    VortanDriverScene scene({}, 60'000);
    scene.insert("diobu");
    scene.settle();
    // The button, the item animation and the insert LED do not wait for the sound. Compared with a
    // normal insert, only what follows the sound's end is missing: "led loopbelt" and the loop.
    EXPECT_EQ(scene.chain(), (Story{"stopall", "button active", "animation kelvitani_diobu",
                                    "led belt_insert", "play vortanDriverInsertSound (no channel)"}));
    EXPECT_TRUE(scene.member().itemSelect.indriver);
    EXPECT_TRUE(scene.driver().isEnableActiveButton());
    // The loop is started by the end of the insert sound, so without a channel there is nothing to
    // start it and the pointer stays null.
    EXPECT_FALSE(scene.member().loopChannel) << "no standby loop";
}
