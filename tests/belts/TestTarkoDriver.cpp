// The tarko driver on the real tarko belt, reached through the belt picker and the item menu: its chains
// against the trace, with the placeholder sound pack on the offline mixer in virtual time.
#include "tests/belts/TarkoDriverScene.h"

#include "belts/drivers/DriverSoundIds.h"
#include "belts/drivers/TarkoDriverTable.h"

#include "sound/PlayChannel.h"

#include <gtest/gtest.h>

#include <algorithm>

using drivertest::TarkoDriverScene;
using Story = std::vector<std::string>;

namespace {

// Matches a whole line, so "play a" is not found in "play a (no channel)".
bool holds(const Story& story, const std::string& line) {
    return std::find(story.begin(), story.end(), line) != story.end();
}

/// "play <id>" and "end <id>" of each id in turn: a chain played out.
Story playedOut(const std::vector<std::string>& ids) {
    // For the ids a and b this gives "play a", "end a", "play b", "end b". Comparing with it
    // therefore also proves that each sound ends before the next one starts, and that none is cut
    // short.
    Story lines;
    for (const std::string& id : ids) {
        lines.push_back("play " + id);
        lines.push_back("end " + id);
    }
    return lines;
}

/// `head`, then `tail`.
Story joined(Story head, const Story& tail) {
    // `head` is taken by value, so a braced list at the call can be extended in place and handed
    // back.
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

/// What the base button's tap plays for the ability of `item`.
Story abilityChain(const std::string& item) {
    // The LED and the stop come first, then three sounds in a row. For "diobu" the last two are
    // diobuNameSound and diobuAbilitySound.
    return joined({"tarkoLed active", "stopall"},
                  playedOut({"tarkobeltRotateSound", item + "NameSound", item + "AbilitySound"}));
}

} // namespace

// --- Set-up ------------------------------------------------------------------------------------------------

TEST(TarkoDriverSetUp, TakesItsTablePlaysItsStartSoundAndWakesOnce) {
    TarkoDriverScene scene;
    tarkodriver_base_640& driver = scene.driver();
    // The same 18 is reached from the other side in the next test, as the file ids plus the loop
    // ids of the table.
    EXPECT_EQ(driver.sounds().size(), 18u) << "the 18 sounds of the table, each once";
    EXPECT_TRUE(driver.isFirtOpenBelt()) << "the mode clip's first stop frame woke it";
    EXPECT_EQ(driver.numberActiveFinish(), 0);
    EXPECT_FALSE(driver.isSuperFinish());
    for (const char* part : {"baseButton/tarkoLed", "activeButton", "activeButtonOver"})
        EXPECT_NE(driver.findByPath(part), nullptr) << part;
    EXPECT_EQ(driver.child("areaLedBelt")->className(), "vortandriverbeltled_57");
    EXPECT_EQ(driver.findChild("kelvitItem"), nullptr) << "no item is shown in this driver";

    // The start sound is looked for in the runtime's whole trace, since story() holds nothing of
    // the set-up: it is expected to be empty at the end of this test.
    const Story whole = scene.runtime.traceEvents();
    EXPECT_TRUE(std::any_of(whole.begin(), whole.end(), [](const std::string& line) {
        // A play line ending in "ch=none" does not count, because the sound must really have got a
        // channel.
        return line.starts_with("play assets/sound/tarkobeltStartSound.mp3") && !line.ends_with("ch=none");
    }));

    // Later stop frames change nothing.
    driver.playStartVortanDriver();
    // Frames are run after the repeated call so that a sound or stop started late would show as
    // well; the empty story rules out both.
    scene.settle(30);
    EXPECT_TRUE(driver.isFirtOpenBelt());
    EXPECT_EQ(scene.story(), Story{});
}

// Gathers the ids from the places the driver's steps take them from, then checks each against the
// driver's own sounds and against the app's list. An id added to a step but not to the set-up
// would fail here by name.
TEST(TarkoDriverSetUp, EverySoundItsStepsNameIsTakenAtSetUpAndListed) {
    const DriverTable& table = tarkoDriverTable();
    std::vector<std::string_view> named = {table.startSound, table.rotateSound};
    named.insert(named.end(), table.pressSounds.begin(), table.pressSounds.end());
    // The closing of the insert comes from tarkoInsertClose() and not from a field of the table,
    // so it has to be added by hand. A new SoundChoice must be added here too, or its ids go
    // unchecked.
    for (const SoundChoice* choice : {&table.chargeLoop, &table.finishClose, &table.superClose,
                                      &table.henshinClose, &tarkoInsertClose()}) {
        for (const SoundSource& cell :
             {choice->fiorio, choice->rotorItem, choice->unitFitted, choice->dark, choice->otherwise}) {
            // Only cells of this kind hold the id of one of the driver's own sounds. The same id
            // may be gathered from several cells; it is then simply checked more than once.
            if (cell.kind == SoundSourceKind::DriverSound)
                named.push_back(cell.id);
        }
    }

    TarkoDriverScene scene;
    const SoundIdList listed = soundIdsOf(table);
    const SoundIdList all = driverSoundIds();
    for (std::string_view id : named) {
        SCOPED_TRACE(std::string(id));
        EXPECT_NE(scene.driver().sounds()[id], nullptr) << "a row of the set-up table, in the sound pack";
        // An id is listed either as a file or as a loop, and either one is enough.
        const bool isListed = holds(all.fileIds, std::string(id)) || holds(all.loopIds, std::string(id));
        EXPECT_TRUE(isListed) << "in the app's one list of sound ids";
    }
    EXPECT_EQ(listed.fileIds.size() + listed.loopIds.size(), 18u);
    // With 18 ids in all, 4 loops leave 14 plain files.
    EXPECT_EQ(listed.loopIds.size(), 4u);
}

// --- The pick ----------------------------------------------------------------------------------------------

TEST(TarkoDriverPick, GoesStraightIntoTheDriverAndTransformsAtOnce) {
    // The insert runs inside the belt's reloadKelvit, before the item display moves to "remove"; its stop
    // cuts the start sound that the item menu plays for some items.
    struct Case {
        const char* item;
        Story chain;
    };
    // "display remove" stands between the call's play and end lines: the insert has already
    // started the call when the item display moves, and the call is still sounding then.
    const Case cases[] = {
        {"diobu",
         {"stopall", "play diobuHenshinSound", "display remove", "end diobuHenshinSound",
          "play tarkobeltEmulatorDestroySound", "end tarkobeltEmulatorDestroySound"}},
        // A dark item closes the same way.
        {"subren",
         {"stopall", "play subrenHenshinSound", "display remove", "end subrenHenshinSound",
          "play tarkobeltEmulatorDestroySound", "end tarkobeltEmulatorDestroySound"}},
        {"zovrun",
         {"play zovrunStartSound", "stopall", "play zovrunHenshinSound", "display remove",
          "end zovrunHenshinSound", "play tarkobeltEmulatorDestroySound", "end tarkobeltEmulatorDestroySound"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        TarkoDriverScene scene;
        // Loading the item's sounds before the pick lets the call start at once. Without this step
        // the chain would hold a "(no channel)" line first, as the first-pick test below expects.
        scene.loadItemSounds(c.item);
        scene.pick(c.item);
        // These flags are read before settle(), so they prove that the pick itself sets them and
        // that the transformation does not wait for a sound to end.
        EXPECT_TRUE(scene.member().itemSelect.indriver);
        EXPECT_TRUE(scene.member().isHenshin);
        EXPECT_FALSE(scene.member().isFinish);
        EXPECT_FALSE(scene.member().itemSelect.ready) << "this driver never readies";
        scene.settle();
        EXPECT_EQ(scene.story(), c.chain);
    }
}

TEST(TarkoDriverPick, AFirstPickPlaysTheCallStillLoadingAsSoonAsItLoadsThenItsClosing) {
    // The first pick of an item finds its calls still loading: the transformation call starts the moment its
    // load ends, and the closing sound follows it.
    TarkoDriverScene scene;
    scene.pick("diobu");
    scene.settle();
    // The call has two play lines: the attempt made during the pick, which gets no channel, and
    // the real start after the load. Only the second has an end line, and the closing sound hangs
    // on that end.
    EXPECT_EQ(scene.storyOf({"stopall", "play ", "end "}),
              (Story{"stopall", "play diobuHenshinSound (no channel)", "play diobuHenshinSound",
                     "end diobuHenshinSound", "play tarkobeltEmulatorDestroySound",
                     "end tarkobeltEmulatorDestroySound"}));
    EXPECT_TRUE(scene.member().isHenshin);
}

// Both cases leave just the failed first attempt in the trace. Neither a late start of the call
// nor the closing sound may follow.
TEST(TarkoDriverPick, ACallThatFailsToLoadOrIsStoppedWhileLoadingEndsTheChain) {
    struct Case {
        const char* name;
        std::set<std::string> missing;
        bool stopWhileLoading;
    };
    const Case cases[] = {
        {"the load fails", {"diobuHenshinSound"}, false},
        {"every sound stopped before the load ends", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TarkoDriverScene scene(c.missing);
        scene.pick("diobu");
        // Called right after the pick, before any frames are run, so that the load is still under
        // way. The stop has to cancel the waiting start and not only the sounds already playing.
        if (c.stopWhileLoading)
            SoundManager::stopAll();
        scene.settle();
        EXPECT_EQ(scene.storyOf("play "), (Story{"play diobuHenshinSound (no channel)"}));
        EXPECT_TRUE(scene.member().isHenshin) << "the driver is transformed all the same";
    }
}

TEST(TarkoDriverPick, ShowsTheFormOnlyWithFormPicturesOnBeforeTheCall) {
    struct Case {
        const char* item;
        bool animationForm;
        Story form;
    };
    // The rows cover pictures switched off, an item with its own form picture, one that falls back
    // to form_other, and one that shows its picture on the middle body while the main body goes to
    // form_none.
    const Case cases[] = {
        {"diobu", false, {"play diobuHenshinSound"}},
        {"diobu", true, {"form form_diobu", "play diobuHenshinSound"}},
        {"lioqui", true, {"form form_other", "play lioquiHenshinSound"}}, // No picture of its own.
        // The overlay clears itself after its 26 frames.
        {"dubreth",
         true,
         {"form form_none", "overlay animation_dubreth", "formmid formmid_dubreth", "play dubrethHenshinSound",
          "overlay animation_none"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.animationForm ? " with form pictures" : " without"));
        TarkoDriverScene scene;
        // The setting must be in place before the pick, because the form is shown during the pick,
        // ahead of the call.
        scene.setting().animationForm = c.animationForm;
        scene.loadItemSounds(c.item);
        scene.pick(c.item);
        scene.settle();
        Story form;
        // Keeps the display lines and the item's call, whose place among them proves the order.
        // The prefix "form" takes in "formmid" lines too; stops, end lines and the closing sound
        // are dropped.
        for (const std::string& line : scene.story()) {
            if (line.starts_with("form") || line.starts_with("overlay") ||
                line == std::string("play ") + c.item + "HenshinSound")
                form.push_back(line);
        }
        EXPECT_EQ(form, c.form);
    }
}

// --- The base button ---------------------------------------------------------------------------------------

TEST(TarkoDriverBaseButton, TransformsAgainOnceSomethingElseClearedTheTransformation) {
    // What the two-mode item's clip does to `isHenshin` while the item stays in the driver: the active button
    // then only animates, and the base button transforms, without touching the form display.
    struct Case {
        const char* item;
        Story chain;
    };
    const Case cases[] = {
        {"diobu", joined({"tarkoLed active", "stopall"},
                         playedOut({"tarkobeltRotateSound", "diobuHenshinSound", "tarkobeltEmulatorDestroySound"}))},
        // A dark item leaves the closing out.
        {"subren",
         joined({"tarkoLed active", "stopall"}, playedOut({"tarkobeltRotateSound", "subrenHenshinSound"}))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        TarkoDriverScene scene;
        // Form pictures are switched on so that the absence of "form" lines in the chains means
        // something: with them off, none would be expected anyway.
        scene.setting().animationForm = true;
        scene.pickTransformed(c.item);
        // Only this flag is cleared. The item stays in the driver, which sets this state apart
        // from the empty driver, where the base button transforms nothing.
        scene.member().isHenshin = false;

        scene.pressActiveButton();
        scene.settle();
        EXPECT_EQ(scene.story(), Story{"button active"});
        // A press while not transformed must not count, or the first real charge would start from
        // 2.
        EXPECT_EQ(scene.driver().numberActiveFinish(), 0);

        scene.mark();
        scene.pressBaseButton();
        EXPECT_TRUE(scene.member().isHenshin);
        scene.settle();
        EXPECT_EQ(scene.story(), c.chain);
    }
}

TEST(TarkoDriverBaseButton, TheChargeCountOutlivesTheSharedFlagsBeingCleared) {
    // The two-mode item's clip clears `isHenshin` and `isFinish` but not the driver's own count: after the
    // base button transforms again, the next press carries on from the old count.
    struct Case {
        const char* label;
        int pressesBefore;
        int countAfterPress;
        Story pressStory;
        Story baseStory;
    };
    // After two presses the next is number 3, still within the four that charge, so it sets up a
    // finisher. After four the next is number 5: it only animates, isFinish stays cleared, and the
    // base button falls through to the ability although the count is above zero.
    const Case cases[] = {
        {"charged twice: the next press is the third, then the normal finisher",
         2,
         3,
         {"button active", "stopall", "play tarkobeltEmulatorFinishSound", "end tarkobeltEmulatorFinishSound",
          "loop vortanDriverLoopFinishSound"},
         joined({"tarkoLed active", "stopall"},
                playedOut({"tarkobeltRotateSound", "diobuNameSound", "vortanDriverFinishSound"}))},
        {"super charged: the next press is past the fourth and charges nothing, so the base is the ability",
         4,
         5,
         {"button active"},
         abilityChain("diobu")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TarkoDriverScene scene;
        scene.pickTransformed("diobu");
        for (int press = 0; press < c.pressesBefore; ++press) {
            scene.pressActiveButton();
            scene.settle(90);
        }
        // Both flags are cleared as the two-mode item's clip would do it, while
        // numberActiveFinish() is left alone.
        scene.member().isHenshin = false;
        scene.member().isFinish = false;
        // This tap only transforms again. It does not spend the count, which is why the press
        // after it reads 3 or 5 and not 1.
        scene.pressBaseButton();
        scene.settle();
        ASSERT_TRUE(scene.member().isHenshin);

        scene.mark();
        scene.pressActiveButton();
        scene.settle();
        EXPECT_EQ(scene.story(), c.pressStory);
        EXPECT_EQ(scene.driver().numberActiveFinish(), c.countAfterPress);

        // A new mark splits the press from the tap, so each story is compared on its own.
        scene.mark();
        scene.pressBaseButton();
        scene.settle();
        EXPECT_EQ(scene.story(), c.baseStory);
    }
}

TEST(TarkoDriverBaseButton, TheAbilityCallsTheNameThenTheAbilityWhileItCan) {
    struct Case {
        const char* label;
        std::set<std::string> missing;
        Story chain;
    };
    // The set names sounds that the scene is built without. A sound that cannot play leaves one
    // "(no channel)" line and no end line, and as each step waits for the end of the one before,
    // nothing follows it.
    const Case cases[] = {
        {"the whole ability", {}, abilityChain("diobu")},
        {"an ability call that cannot play ends the chain after the name call",
         {"diobuAbilitySound"},
         joined({"tarkoLed active", "stopall"},
                joined(playedOut({"tarkobeltRotateSound", "diobuNameSound"}), {"play diobuAbilitySound (no channel)"}))},
        {"a rotate sound that cannot play ends it at once",
         {"tarkobeltRotateSound"},
         {"tarkoLed active", "stopall", "play tarkobeltRotateSound (no channel)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TarkoDriverScene scene(c.missing);
        // pickTransformed leaves the story starting after the pick, so the chains expected here
        // hold none of the pick's own lines.
        scene.pickTransformed("diobu");
        scene.pressBaseButton();
        scene.settle();
        EXPECT_EQ(scene.story(), c.chain);
        // An ability changes neither flag, even when its chain breaks off, so the next tap is free
        // to be an ability again.
        EXPECT_TRUE(scene.member().isHenshin);
        EXPECT_FALSE(scene.member().isFinish);
    }
}

// --- Charge and finishers ----------------------------------------------------------------------------------

TEST(TarkoDriverCharge, EveryPressPlaysTheSameSoundThenTheLoopOfTheItemsKind) {
    struct Case {
        const char* item;
        const char* loop;
    };
    const Case cases[] = {
        {"diobu", "vortanDriverLoopFinishSound"},
        {"subren", "knightBrantelLoopFinishSound"}, // A dark item.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        TarkoDriverScene scene;
        scene.pickTransformed(c.item);
        // Counts from 1 so that `press` is also the expected charge count.
        for (int press = 1; press <= 4; ++press) {
            SCOPED_TRACE(press);
            scene.mark();
            scene.pressActiveButton();
            scene.settle();
            // From the second press on, "stopall" is what ends the loop of the press before; the
            // new loop starts only after the press sound has ended. A loop cut this way leaves no
            // end line.
            EXPECT_EQ(scene.story(), (Story{"button active", "stopall", "play tarkobeltEmulatorFinishSound",
                                            "end tarkobeltEmulatorFinishSound", std::string("loop ") + c.loop}));
            EXPECT_EQ(scene.driver().numberActiveFinish(), press);
            EXPECT_TRUE(scene.member().isFinish);
            // The super finish is set by the fourth press exactly, not by the third.
            EXPECT_EQ(scene.driver().isSuperFinish(), press == 4);
        }

        // A fifth and later press only animates the button: the loop goes on and the count keeps rising.
        for (int press = 5; press <= 6; ++press) {
            scene.mark();
            scene.pressActiveButton();
            scene.settle();
            EXPECT_EQ(scene.story(), Story{"button active"});
            EXPECT_EQ(scene.driver().numberActiveFinish(), press);
        }
        // The channel pointer may be null, so it is tested before it is asked whether it is
        // active. The loop still running is the one that the fourth press started.
        EXPECT_TRUE(scene.member().loopChannel && scene.member().loopChannel->isActive());
    }
}

TEST(TarkoDriverFinisher, NormalAfterOneToThreePressesSuperAfterFourThenTransformedAgain) {
    struct Case {
        const char* item;
        int presses;
        const char* close;
    };
    // The counts 3 and 4 sit on either side of the change from normal to super. The row with 6
    // shows that presses past the fourth keep the super finisher, even though they charge nothing
    // themselves.
    const Case cases[] = {
        {"diobu", 1, "vortanDriverFinishSound"},
        {"diobu", 3, "vortanDriverFinishSound"},
        {"diobu", 4, "vortanDriverFinishSuperSound"},
        {"diobu", 6, "vortanDriverFinishSuperSound"},
        {"subren", 2, "knightBrantelFatalSound"}, // Dark items end with the fatal sounds.
        {"subren", 4, "knightBrantelOverFatalSound"},
    };
    for (const Case& c : cases) {
        const std::string item = c.item;
        SCOPED_TRACE(item + ", " + std::to_string(c.presses) + " presses");
        TarkoDriverScene scene;
        scene.pickTransformed(item);
        for (int press = 0; press < c.presses; ++press) {
            scene.pressActiveButton();
            scene.settle(90);
        }
        scene.mark();
        scene.pressBaseButton();
        // Checked before settle(), while the rotate sound has yet to play out. Clearing the flags
        // only at the end of the chain would let a second tap in between start another finisher.
        EXPECT_FALSE(scene.member().isFinish) << "the charge is spent as the chain starts";
        EXPECT_EQ(scene.driver().numberActiveFinish(), 0);
        EXPECT_FALSE(scene.driver().isSuperFinish());
        EXPECT_TRUE(scene.member().isHenshin);
        scene.settle();
        EXPECT_EQ(scene.story(), joined({"tarkoLed active", "stopall"},
                                        playedOut({"tarkobeltRotateSound", item + "NameSound", c.close})));

        scene.mark();
        scene.pressBaseButton();
        scene.settle();
        // With the charge spent and isHenshin still set, the same button now takes the ability
        // branch.
        EXPECT_EQ(scene.story(), abilityChain(item)) << "transformed again: the next tap is an ability";
    }
}

// The first tap has already spent the charge, so the second finds the driver transformed and
// uncharged. Its "stopall" must also drop the finisher's remaining steps: the story has to equal
// the ability chain exactly, without a second name call or a finisher sound.
TEST(TarkoDriverFinisher, ASecondTapWhileItPlaysIsTheAbility) {
    TarkoDriverScene scene;
    scene.pickTransformed("diobu");
    scene.pressActiveButton();
    scene.settle();
    scene.pressBaseButton();
    scene.settle(10); // Inside the finisher's rotate sound.
    // Marking here leaves the finisher's own first lines out of the story.
    scene.mark();
    scene.pressBaseButton();
    scene.settle();
    EXPECT_EQ(scene.story(), abilityChain("diobu"));
}

// Guards the order inside the tap: the charge is cleared before the first sound is tried, so a
// broken chain cannot leave a finisher waiting.
TEST(TarkoDriverFinisher, SpendsTheChargeEvenWhenItsRotateSoundCannotPlay) {
    TarkoDriverScene scene({"tarkobeltRotateSound"});
    scene.pickTransformed("diobu");
    for (int press = 0; press < 4; ++press) {
        scene.pressActiveButton();
        scene.settle(90);
    }
    scene.mark();
    scene.pressBaseButton();
    scene.settle();
    EXPECT_EQ(scene.story(), (Story{"tarkoLed active", "stopall", "play tarkobeltRotateSound (no channel)"}));
    EXPECT_FALSE(scene.member().isFinish);
    EXPECT_FALSE(scene.driver().isSuperFinish());

    // The next press starts the count again from 1.
    scene.pressActiveButton();
    // Read without settling, since the press itself raises the count. Had the four earlier presses
    // not been spent, this would be 5 and the press would charge nothing.
    EXPECT_EQ(scene.driver().numberActiveFinish(), 1);
    EXPECT_FALSE(scene.driver().isSuperFinish());
}

// --- Empty driver and eject --------------------------------------------------------------------------------

TEST(TarkoDriverEmpty, BothButtonsOnlyAnimateWhileNoItemIsInTheDriver) {
    struct Case {
        const char* label;
        bool ejectFirst;
    };
    // The second row makes sure that an eject brings back the same idle state as a driver that
    // never held an item.
    const Case cases[] = {{"before any pick", false}, {"after an eject", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TarkoDriverScene scene;
        if (c.ejectFirst) {
            scene.pickTransformed("diobu");
            scene.eject();
            scene.settle();
            // Drops the eject's lines, so that both rows can be compared with the same two-line
            // story.
            scene.mark();
        }
        scene.pressBaseButton();
        scene.settle();
        scene.pressActiveButton();
        scene.settle();
        // There is no "stopall" here, so a tap on an empty driver does not cut any sound that may
        // be playing.
        EXPECT_EQ(scene.story(), (Story{"tarkoLed active", "button active"}));
        EXPECT_FALSE(scene.member().isHenshin);
        EXPECT_FALSE(scene.member().isFinish);
        EXPECT_EQ(scene.driver().numberActiveFinish(), 0);
    }
}

TEST(TarkoDriverEject, ClearsTheChargeAndBothFormBodiesThroughTheItemDisplay) {
    TarkoDriverScene scene;
    scene.setting().animationForm = true;
    scene.mark();
    scene.pickTransformed("diobu");
    for (int press = 0; press < 4; ++press) {
        scene.pressActiveButton();
        scene.settle(90);
    }
    // The driver has to be super charged at this point, or the clearing checked below would prove
    // nothing.
    ASSERT_TRUE(scene.driver().isSuperFinish());
    // A copy is kept because the next mark starts a new story, and the last check of this test
    // still needs these lines.
    const Story beforeEject = scene.story();

    scene.mark();
    scene.eject();
    scene.settle();
    const Story eject = scene.story();
    // The stop comes before the out sound, so the charge loop is silenced while the out sound
    // itself plays to its end. Both form bodies are cleared before the item display goes to
    // "none".
    EXPECT_EQ(eject, (Story{"stopall", "play tarkobeltOutSound", "formmid formmid_none", "form form_none",
                            "display none", "end tarkobeltOutSound"}));
    EXPECT_EQ(scene.driver().numberActiveFinish(), 0);
    EXPECT_FALSE(scene.driver().isSuperFinish());
    EXPECT_FALSE(scene.member().itemSelect.indriver);
    EXPECT_FALSE(scene.member().isHenshin);
    EXPECT_FALSE(scene.member().itemSelect.name.has_value());
    // Either no channel at all or one that is no longer active will do.
    EXPECT_FALSE(scene.member().loopChannel && scene.member().loopChannel->isActive()) << "the loop stopped";

    // The next item starts uncharged: its first press is press 1, and a tap after it the normal finisher.
    scene.pickTransformed("subren");
    scene.pressActiveButton();
    scene.settle();
    scene.mark();
    scene.pressBaseButton();
    scene.settle();
    const Story finisher = scene.story();
    EXPECT_TRUE(holds(finisher, "play knightBrantelFatalSound"));

    // This driver never sends its belt LED panel anything.
    for (const Story* story : {&beforeEject, &eject, &finisher}) {
        EXPECT_FALSE(std::any_of(story->begin(), story->end(),
                                 [](const std::string& line) { return line.starts_with("ledbelt "); }));
    }
}
