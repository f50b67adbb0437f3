// The welm and sivrapendrow drivers on the real belts, holders, slots, items and displays: their chains against
// the trace, with the placeholder sound pack on the offline mixer in virtual time.
#include "tests/belts/WelmDriverScene.h"

#include "belts/slots/KelvitAnimationSlot.h"
#include "belts/drivers/Symbol66_634.h"
#include "belts/drivers/WelmDriverTable.h"

#include "items/KelvitAnimation.h"

#include "sound/PlayChannel.h"

#include <gtest/gtest.h>

#include <algorithm>

using drivertest::WelmDriverScene;
using Story = std::vector<std::string>;

namespace {

// Keys handed to the scene; tests that loop over them expect the same behaviour on both belts and
// write a difference as a comparison with "welm".
constexpr const char* BELTS[] = {"welm", "sivrapendrow"};

// Compares whole lines, so "play x" does not match "play x (no channel)" or a line with a count
// behind it. Use a prefix search where the tail of the line may vary.
bool holds(const Story& story, const std::string& line) {
    return std::find(story.begin(), story.end(), line) != story.end();
}

/// The lines of `story` from the first `line` on (none when it is missing).
Story from(const Story& story, const std::string& line) {
    // A missing line gives an empty story, so the caller's comparison fails and prints the
    // expected lines instead of reading past the end.
    return Story(std::find(story.begin(), story.end(), line), story.end());
}

} // namespace

// --- Set-up ------------------------------------------------------------------------------------------------

TEST(WelmDriverSetUp, TakesEverySoundOfItsTablesAndPlaysItsStartSound) {
    for (const char* beltKey : BELTS) {
        SCOPED_TRACE(beltKey);
        WelmDriverScene scene(beltKey);
        WelmDriver& driver = scene.driver();
        EXPECT_EQ(driver.className(), driver.table().className);
        // The std::string on one side makes this a comparison of text; two plain char pointers
        // would compare addresses.
        EXPECT_EQ(scene.member().henshinBelt, beltKey == std::string("welm") ? "welmdriver" : "pendrowdriver");

        // The two lists must not share an id: 24 file ids and 5 loop ids give the 29 entries
        // checked below, and an id repeated within or across the lists would make that sum
        // disagree with the map.
        const SoundIdList listed = welmDriverSoundIds();
        EXPECT_EQ(listed.fileIds.size(), 24u);
        EXPECT_EQ(listed.loopIds.size(), 5u);
        EXPECT_EQ(driver.sounds().size(), 29u) << "each sound once";
        for (const auto* ids : {&listed.fileIds, &listed.loopIds}) {
            for (const std::string& id : *ids) {
                SCOPED_TRACE(id);
                EXPECT_NE(driver.sounds()[id], nullptr) << "taken at set-up, present in the sound pack";
            }
        }
        // Every id a step can name is a row of the set-up.
        const WelmDriverTable& table = driver.table();
        // Gathers the ids from the table itself, so a new row is checked without touching this
        // test. The fallback rows for items without a row of their own are separate members and
        // have to be added by hand.
        std::vector<std::string_view> named = {table.readySound, table.insertLoopSound};
        std::vector<WelmItemSoundsRow> rows(table.itemSounds.begin(), table.itemSounds.end());
        rows.push_back(table.otherItemSounds);
        for (const WelmItemSoundsRow& row : rows)
            named.insert(named.end(), {row.insertSound, row.firstSound, row.henshinSound, row.finisherName});
        std::vector<WelmStandbyLoopRow> loops(table.standbyLoops.begin(), table.standbyLoops.end());
        loops.push_back(table.otherStandbyLoop);
        for (const WelmStandbyLoopRow& row : loops)
            named.insert(named.end(), {row.notTransformed, row.transformed});
        for (std::string_view id : named) {
            SCOPED_TRACE(std::string(id));
            EXPECT_NE(driver.sounds()[id], nullptr);
        }

        EXPECT_TRUE(driver.isFirtOpenBelt()) << "woken by the mode clip's first stop frame";
        EXPECT_EQ(driver.mode(), "normal");
        EXPECT_FALSE(scene.slot()->isTouchEnabled()) << "touches pass through the animation slot";
        // Reads the complete trace, because the start sound is played while the scene is being
        // built, before a test can set a mark. The prefix match leaves open whatever the trace
        // writes behind the path.
        const Story whole = scene.runtime.traceEvents();
        EXPECT_TRUE(std::any_of(whole.begin(), whole.end(), [](const std::string& line) {
            return line.starts_with("play assets/sound/welmbeltStartSound.mp3");
        }));
    }
}

// --- Insert --------------------------------------------------------------------------------------------------

TEST(WelmDriverSetUp, EachDriverPlacesAnAnimationAreaOfItsOwnThatNothingMoves) {
    for (const char* belt : BELTS) {
        SCOPED_TRACE(belt);
        WelmDriverScene scene(belt);
        // The area is looked up below the driver, whereas scene.slot() is the one the presses act
        // on. Both have the same slot type, so the pointer comparison is what proves they are two
        // objects.
        kb::Clip::Ptr own = scene.driver().findChild("areaAnimation");
        ASSERT_NE(own, nullptr);
        EXPECT_NE(dynamic_cast<KelvitAnimationSlot*>(own.get()), nullptr);
        EXPECT_NE(own, scene.slot()) << "not the panel's slot";

        // Runs an item through its transformation first, so that the search below has real
        // animation events to look through and does not pass on an idle scene.
        scene.transform("kuzisk");
        const std::string path = own->path();
        for (const std::string& event : scene.eventsSinceMark()) {
            // The delimiter behind the path matters: a space catches events of the clip itself and
            // a slash those of its descendants. A bare path would also match a sibling whose name
            // merely starts the same way, such as "areaAnimation2".
            EXPECT_EQ(event.find(" " + path + " "), std::string::npos) << event;
            EXPECT_EQ(event.find(" " + path + "/"), std::string::npos) << event;
        }
        // The final state backs up the event search: the area still holds the "none" clip and
        // stands on its first frame.
        EXPECT_EQ(own->child("kelvitAnimation")->childAt(0)->className(), "kelvitani_none");
        EXPECT_EQ(own->currentFrame(), 1);
    }
}

// Compares the complete chain, so the order counts: the holder moves, running sounds are stopped,
// the slot loads its clip, the insert sound plays, and its end starts the loop.
TEST(WelmDriverInsert, PlaysTheItemsInsertSoundThenTheInsertLoop) {
    struct Case {
        const char* belt;
        const char* item;
        const char* animation;
        const char* insertSound;
    };
    // Clip and sound are spelled out per item because they do not follow from the item key:
    // "subren" plays the Pivlent sound and "diobu" the Nightmare one.
    const Case cases[] = {
        {"welm", "kuzisk", "kelvitani_kuzisk", "welmbeltInsertKuziskSound"},
        {"welm", "bedrir", "kelvitani_bedrir", "welmbeltInsertBedrirSound"},
        {"sivrapendrow", "plunind", "kelvitani_plunind", "welmbeltInsertPlunindSound"},
        {"welm", "subren", "kelvitani_subren", "welmbeltInsertPivlentSound"},
        {"welm", "tanol", "kelvitani_none", "welmbeltInsertTanolSound"}, // No animation clip of its own.
        {"sivrapendrow", "diobu", "kelvitani_diobu", "welmbeltInsertNightmareSound"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " on " + c.belt);
        WelmDriverScene scene(c.belt);
        scene.insert(c.item);
        scene.settle();
        EXPECT_EQ(scene.chain(), (Story{"holder active", "stopall", std::string("animation ") + c.animation,
                                        std::string("play ") + c.insertSound, std::string("end ") + c.insertSound,
                                        "loop welmbeltInsertLoopSound x999"}));
        EXPECT_TRUE(scene.member().itemSelect.indriver);
        EXPECT_EQ(scene.driver().mode(), "normal");
        // The insert loop runs x999 and is not kept in loopChannel, unlike the x9999 standby loops
        // that a ready press starts. Code that looks at loopChannel therefore finds nothing at
        // this stage.
        EXPECT_FALSE(scene.member().loopChannel) << "a plain play, not the belt loop channel";
    }
}

// Goben is inserted by the fifth tap over the belt instead of the first. Four taps must leave
// holder, sounds and the indriver flag untouched; the fifth then runs the usual insert chain with
// its own holder label.
TEST(WelmDriverInsert, GobenWaitsForItsFifthWindUpAndRestsOnActiveGoben) {
    for (const char* beltKey : BELTS) {
        SCOPED_TRACE(beltKey);
        WelmDriverScene scene(beltKey);
        scene.pick("goben");
        for (int windUp = 1; windUp <= 4; ++windUp) {
            scene.tap(*scene.overBeltHolder());
            scene.settle(10);
        }
        EXPECT_FALSE(scene.member().itemSelect.indriver) << "a tap over the belt only winds it up";
        EXPECT_EQ(scene.storyOf("holder "), Story{});
        EXPECT_FALSE(holds(scene.chain(), "stopall"));

        // Drops the events of the first four taps, so the chain below belongs to the fifth one.
        scene.mark();
        scene.tap(*scene.overBeltHolder());
        scene.settle();
        // Starts at the holder line, since the winning tap may leave lines of its own in front of
        // the insert.
        EXPECT_EQ(from(scene.chain(), "holder activeGoben"),
                  (Story{"holder activeGoben", "stopall", "animation kelvitani_none", "play gobenInsertGobenSound",
                         "end gobenInsertGobenSound", "loop welmbeltInsertLoopSound x999"}));
        EXPECT_EQ(scene.driverHolder()->currentLabel(), "activeGoben");
    }
}

// --- The base button and the item tap -----------------------------------------------------------------------

TEST(WelmDriverBaseButton, DoesNothingWithoutAnItemInTheDriver) {
    // Goes through the three states in which the driver is empty: nothing picked, picked but not
    // inserted, and ejected after an insert.
    WelmDriverScene scene;
    scene.pressBase();
    scene.settle();
    EXPECT_EQ(scene.chain(), Story{}) << "before any pick";
    scene.pick("kuzisk");
    scene.pressBase();
    scene.settle();
    EXPECT_EQ(scene.chain(), Story{}) << "picked, not inserted";
    // The mode matters as much as the silence: if an ignored press had switched it to "ready", the
    // first press after the insert would transform instead of preparing.
    EXPECT_EQ(scene.driver().mode(), "normal");

    scene.tap(*scene.overBeltHolder());
    scene.settle();
    scene.pressBase();
    scene.settle();
    scene.eject();
    scene.settle();
    // Set after the eject has settled, so that the eject's own sound and resets do not count
    // against the press.
    scene.mark();
    scene.pressBase();
    scene.settle();
    EXPECT_EQ(scene.chain(), Story{}) << "after the eject";
    EXPECT_EQ(scene.driver().mode(), "normal") << "the eject put the mode back";
}

// The item is inserted and the base pressed once, so the mode is "ready" and the standby loop
// runs. If the tap reached the base button now, it would start the "active" run, stop the loop and
// transform, which is what the checks below rule out.
TEST(WelmDriverBaseButton, AnItemTapInTheDriverDoesNotReachIt) {
    WelmDriverScene scene;
    scene.insert("diobu");
    scene.settle();
    scene.pressBase();
    scene.settle();
    scene.mark();
    scene.tap(*scene.itemInDriver());
    scene.settle();
    Story chain = scene.chain();
    EXPECT_FALSE(holds(chain, "stopall"));
    EXPECT_TRUE(std::none_of(chain.begin(), chain.end(), [](const std::string& line) {
        return line.starts_with("play ") || line.starts_with("area ");
    }));
    EXPECT_FALSE(scene.member().isHenshin);
    // Asserted rather than expected, because the next line dereferences the channel.
    ASSERT_TRUE(scene.member().loopChannel);
    EXPECT_TRUE(scene.member().loopChannel->isActive()) << "the standby loop plays on";
}

// --- The road of one item ----------------------------------------------------------------------------------

TEST(WelmDriverRoad, ReadyTransformChargeFinishAndEjectOnBothBelts) {
    // Follows one item through four presses and an eject. The mode alternates: a press in "normal"
    // goes to "ready", a press in "ready" runs "active" and falls back to "normal". What the pair
    // means depends on isHenshin: the first pair transforms, the second charges and fires the
    // finisher.
    for (const char* beltKey : BELTS) {
        SCOPED_TRACE(beltKey);
        const bool isWelm = beltKey == std::string("welm");
        WelmDriverScene scene(beltKey);
        scene.setting().animationForm = true;
        scene.insert("kuzisk");
        scene.settle();

        scene.mark();
        scene.pressBase();
        scene.settle();
        // The standby loop starts from the end of the ready sound, not from the press, so a ready
        // sound that is cut off brings no loop.
        EXPECT_EQ(scene.chain(), (Story{"area ready", "stopall", "play welmbeltReadyActiveSound",
                                        "end welmbeltReadyActiveSound", "loop welmbeltReadyLoopSound x9999"}));
        EXPECT_EQ(scene.driver().mode(), "ready");
        EXPECT_EQ(scene.area()->currentFrame(), 6);
        EXPECT_FALSE(scene.area()->isPlaying());

        scene.mark();
        scene.pressBase();
        scene.settle();
        // Sound ends drive this chain. The end of the active sound brings the form (welm belt),
        // the slot's "henshincross" and the item's call; the end of that call puts the slot back
        // to "none".
        Story transformation = {"area active", "stopall", "open active", "play welmbeltHenshinActiveSound",
                                "end welmbeltHenshinActiveSound"};
        if (isWelm)
            transformation.push_back("form form_kuzisk"); // The other belt shows no form.
        transformation.insert(transformation.end(), {"slot henshincross", "play welmbeltHenshinKuziskSound",
                                                     "end welmbeltHenshinKuziskSound", "slot none"});
        EXPECT_EQ(scene.chain(), transformation);
        // Clip moves appear in story() but are left out of chain(), which is why they are checked
        // apart from the exact comparison.
        EXPECT_TRUE(holds(scene.story(), "clip active"));
        EXPECT_TRUE(holds(scene.story(), "clip none"));
        EXPECT_TRUE(scene.member().isHenshin);
        EXPECT_FALSE(scene.member().isFinish);
        EXPECT_EQ(scene.driver().mode(), "normal");
        EXPECT_EQ(scene.area()->currentFrame(), 1) << "the run comes to rest on frame 1";
        EXPECT_FALSE(scene.area()->isPlaying());

        scene.mark();
        scene.pressBase();
        scene.settle();
        // Same press as the first one, but isHenshin is now set: the slot moves too, the finish
        // loop replaces the ready loop and isFinish records the charge.
        EXPECT_EQ(scene.chain(), (Story{"area ready", "stopall", "slot active", "play welmbeltReadyActiveSound",
                                        "end welmbeltReadyActiveSound", "loop welmbeltFinishLoopSound x9999"}));
        EXPECT_TRUE(holds(scene.story(), "clip readyFinish"));
        EXPECT_TRUE(scene.member().isFinish);

        scene.mark();
        scene.pressBase();
        scene.settle();
        // The two "slot active" lines come from frames 7 and 17 of the run. They stand before
        // "stopall", so the standby loop plays on until frame 17, where the finisher's three
        // sounds start, one after the end of the other.
        EXPECT_EQ(scene.chain(),
                  (Story{"area active", "slot active", "slot active", "stopall", "play welmbeltHenshinActiveSound",
                         "end welmbeltHenshinActiveSound", "play welmbeltKuziskRedemptionSound",
                         "end welmbeltKuziskRedemptionSound", "play welmbeltRedemptionSound",
                         "end welmbeltRedemptionSound"}));
        Story clipMoves = scene.storyOf("clip ");
        // Compares just the first two clip moves, as more may follow. The min keeps the range
        // valid when there are fewer, so a short list fails the comparison instead of running past
        // the end.
        EXPECT_EQ(Story(clipMoves.begin(), clipMoves.begin() + std::min<std::size_t>(2, clipMoves.size())),
                  (Story{"clip rotateFinish", "clip finish"}));
        EXPECT_FALSE(scene.member().isFinish);
        EXPECT_TRUE(scene.member().isHenshin);
        // Firing spends the charge but not the transformation, and the finisher counter is back at
        // zero once the last sound has ended.
        EXPECT_EQ(scene.driver().numberActiveFinish(), 0);

        scene.mark();
        scene.eject();
        scene.settle();
        // The resets of holder, slot and area happen while the out sound is still playing; they do
        // not wait for its end.
        EXPECT_EQ(scene.chain(), (Story{"stopall", "play welmbeltOutSound", "holder none", "slot none", "area none",
                                        "end welmbeltOutSound"}));
        EXPECT_FALSE(scene.driver().isFirtOpenBelt());
        EXPECT_EQ(scene.driver().mode(), "normal");
        EXPECT_FALSE(scene.member().itemSelect.indriver);
    }
}

// Runs the same four presses for further items and compares by kind of line (loop, play, open,
// slot) instead of by complete chain. The columns follow the presses: loopBefore, transformation,
// loopAfter, finisher.
TEST(WelmDriverRoad, EachItemKeyHasItsSoundsLoopsAndOpening) {
    struct Case {
        const char* item;
        bool isValid; ///< Opens at the transformation; its animation moves on at the ready step.
        const char* loopBefore;
        Story transformation;
        const char* loopAfter;
        Story finisher;
    };
    const Case cases[] = {
        {"plunind", true, "welmbeltReadyLoopSound", {"welmbeltHenshinActiveSound", "welmbeltHenshinPlunindSound"},
         "welmbeltFinishLoopSound",
         {"welmbeltHenshinActiveSound", "welmbeltPlunindRedemptionSound", "welmbeltRedemptionSound"}},
        {"bedrir", true, "welmbeltReadyLoopSound", {"welmbeltHenshinActiveSound", "welmbeltHenshinBedrirSound"},
         "welmbeltFinishLoopSound",
         {"welmbeltHenshinActiveSound", "welmbeltBedrirRedemptionSound", "welmbeltRedemptionSound"}},
        // Its transformation call doubles as the finisher's name call; the finish loop serves both steps.
        {"tanol", true, "welmbeltFinishLoopSound", {"welmbeltHenshinActiveSound", "welmbeltHenshinTanolSound"},
         "welmbeltFinishLoopSound", {"welmbeltHenshinActiveSound", "welmbeltHenshinTanolSound"}},
        {"subren", false, "welmbeltFinishLoopSound", {"welmbeltHenshinActiveSound", "welmbeltHenshinPivlentSound"},
         "welmbeltFinishLoopSound", {"welmbeltHenshinActiveSound", "welmbeltHenshinPivlentSound"}},
        {"diobu", false, "welmbeltReadyLoopSound", {"welmbeltHenshinActiveSound", "welmbeltHenshinNightmareSound"},
         "welmbeltFinishLoopSound", {"welmbeltHenshinActiveSound", "welmbeltNightmareRedemptionSound"}},
        {"goben", false, "welmbeltLoopSuperSound", {"gobenBeltRotateSound", "gobenHenshinSound"},
         "welmbeltLoopSuper1Sound", {"gobenBeltRotateSound", "gobenNovaBladesSound"}},
    };
    // Turns bare sound ids into trace lines, so "gobenHenshinSound" becomes "play
    // gobenHenshinSound" and the table stays readable.
    auto plays = [](const Story& ids) {
        Story lines;
        for (const std::string& id : ids)
            lines.push_back("play " + id);
        return lines;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        WelmDriverScene scene;
        // Goben needs its wind-up taps before it enters the driver, hence an insert of its own.
        if (std::string(c.item) == "goben")
            scene.insertGoben();
        else
            scene.insert(c.item);
        scene.settle();
        scene.mark();
        scene.pressBase();
        scene.settle();
        // The mark before the press keeps the insert loop out, so exactly one loop line is
        // expected.
        EXPECT_EQ(scene.storyOf("loop "), Story{std::string("loop ") + c.loopBefore + " x9999"});

        scene.mark();
        scene.pressBase();
        scene.settle();
        EXPECT_EQ(scene.storyOf("play "), plays(c.transformation));
        EXPECT_EQ(scene.storyOf("open "), c.isValid ? Story{"open active"} : Story{});
        const bool isWindUp = std::string(c.item) == "goben";
        // Both rotors are started once (their counted runs then move them on their own).
        EXPECT_EQ(scene.storyOf("second rotor active"), isWindUp ? Story{"second rotor active"} : Story{});
        EXPECT_EQ(scene.storyOf("rotor active"), isWindUp ? Story{"rotor active"} : Story{});
        // "active" has no condition: the slot shows the transformation for every item.
        EXPECT_TRUE(holds(scene.chain(), "slot henshincross"));

        scene.mark();
        scene.pressBase();
        scene.settle();
        EXPECT_EQ(scene.storyOf("loop "), Story{std::string("loop ") + c.loopAfter + " x9999"});
        // The ready step of a transformed driver moves the slot for these items as well, but to
        // "none" when the item is not a valid one.
        EXPECT_EQ(scene.storyOf("slot "), Story{c.isValid ? "slot active" : "slot none"});

        scene.mark();
        scene.pressBase();
        scene.settle();
        EXPECT_EQ(scene.storyOf("play "), plays(c.finisher));
        // Frames 7 and 17: outside the valid items the slot goes to "none" and the clip's missing label
        // ends the step.
        const char* frameSlot = c.isValid ? "slot active" : "slot none";
        EXPECT_EQ(scene.storyOf("slot "), (Story{frameSlot, frameSlot}));
        EXPECT_FALSE(scene.member().isFinish);
    }
}

// Calls the host's animation entry directly instead of going through a press, to show how a step
// name is turned into a slot move and a clip move.
TEST(WelmDriverRoad, TheDarkItemsIndriverStepMovesOnlyValidItems) {
    struct Case {
        const char* belt;
        const char* item;
        bool animationLed;
        Story moves;
    };
    const Case cases[] = {
        {"welm", "kuzisk", true, {"slot active", "clip indriver"}},
        {"welm", "kuzisk", false, {"slot active", "clip indriver"}}, // Whatever the options.
        {"sivrapendrow", "plunind", true, {"slot active", "clip indriver"}},
        // Outside the valid items the slot goes to "none"; the clip still plays the label the mode names.
        {"welm", "diobu", true, {"slot none", "clip indriver"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " on " + c.belt + (c.animationLed ? "" : ", LEDs off"));
        WelmDriverScene scene(c.belt);
        scene.insert(c.item);
        scene.settle();
        // Switched after the insert: with the LEDs off, an insert would not load the item's clip,
        // and there would be nothing of this item to move.
        scene.setting().animationLed = c.animationLed;
        scene.mark();
        scene.host().playAnimationKelvitBelt("indriver");
        Story moves;
        // Filters both prefixes in one pass to keep their relative order, which two storyOf()
        // calls would lose. No settle comes before it, so the moves have to happen within the call
        // itself.
        for (const std::string& line : scene.story()) {
            if (line.starts_with("slot ") || line.starts_with("clip "))
                moves.push_back(line);
        }
        EXPECT_EQ(Story(moves.begin(), moves.begin() + std::min(moves.size(), c.moves.size())), c.moves);
    }
}

// --- Edge cases ----------------------------------------------------------------------------------------------

TEST(WelmDriverItemAnimation, TheDriverMarksTheClipItPlaysAtTheTransformation) {
    WelmDriverScene scene;
    scene.insert("kuzisk");
    scene.settle();
    // The reference cast throws on a wrong type, which fails the test at once. The reference is
    // taken before the presses and stays meaningful because a press does not reload the slot.
    auto& clip = dynamic_cast<KelvitAnimation&>(*scene.slot()->child("kelvitAnimation")->childAt(0));
    scene.pressBase();
    scene.settle();
    EXPECT_FALSE(clip.isAnimationFromBelt()) << "not played before the transformation";
    scene.pressBase();
    scene.settle();
    EXPECT_TRUE(holds(scene.storyOf("clip "), "clip active"));
    EXPECT_TRUE(clip.isAnimationFromBelt());
}

// Separates two sources of slot moves. Those made by the press and its sound chain depend on
// animationLed; those made by frames 7 and 17 of the area clip do not.
TEST(WelmDriverEdge, WithLedsOffTheSlotKeepsItsClipAndOnlyTheClipsFramesMoveIt) {
    WelmDriverScene scene;
    scene.insert("kuzisk");
    scene.settle();
    scene.eject();
    scene.settle();
    // The first insert ran with the LEDs on, so the slot holds the kuzisk clip. Turning them off
    // now makes the bedrir insert keep it, which the class name check shows.
    scene.setting().animationLed = false;
    scene.setting().animationForm = true;
    scene.mark();
    scene.insert("bedrir");
    scene.settle();
    EXPECT_FALSE(holds(scene.chain(), "animation kelvitani_bedrir")) << "no reload at the insert";
    EXPECT_EQ(scene.slot()->child("kelvitAnimation")->childAt(0)->className(), "kelvitani_kuzisk");

    scene.pressBase();
    scene.settle();
    scene.mark();
    scene.pressBase();
    scene.settle();
    EXPECT_EQ(scene.storyOf("slot "), Story{}) << "no \"active\" and \"none\" at the transformation";
    EXPECT_TRUE(holds(scene.chain(), "form form_kuzisk")) << "bedrir shows the kuzisk form on this belt";

    scene.mark();
    scene.pressBase();
    scene.settle();
    EXPECT_EQ(scene.storyOf("slot "), Story{}) << "no \"readyFinish\" at the charge";
    EXPECT_TRUE(scene.member().isFinish);

    scene.mark();
    scene.pressBase();
    scene.settle();
    EXPECT_EQ(scene.storyOf("slot "), (Story{"slot active", "slot active"})) << "frames 7 and 17 still act";
    Story clipMoves = scene.storyOf("clip ");
    // Guards the begin() + 2 below, which would be invalid on a shorter list.
    ASSERT_GE(clipMoves.size(), 2u);
    EXPECT_EQ(Story(clipMoves.begin(), clipMoves.begin() + 2), (Story{"clip rotateFinish", "clip finish"}));
}

// The mode has already left "ready" when the "active" run begins, so a press in mid-run counts as
// a ready press. It moves the area away before frame 17, where the transformation or finisher
// would have started.
TEST(WelmDriverEdge, APressDuringTheActiveRunGoesBackToReadyAndSkipsFrameSeventeen) {
    struct Case {
        bool transformed;
        const char* loop;
    };
    const Case cases[] = {{false, "welmbeltReadyLoopSound"}, {true, "welmbeltFinishLoopSound"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transformed ? "charging the finisher" : "before the transformation");
        WelmDriverScene scene;
        if (c.transformed)
            scene.transform("diobu");
        else
            scene.insert("diobu");
        scene.settle();
        scene.pressBase();
        scene.settle();
        scene.pressBase(); // The "active" run starts.
        scene.settle(5);
        // Checks the premise: a run already past the acting frame would make the rest of the test
        // meaningless.
        ASSERT_LT(scene.area()->currentFrame(), Symbol66_634::HENSHIN_FRAME);
        scene.mark();
        scene.pressBase();
        scene.settle();
        Story chain = scene.chain();
        ASSERT_FALSE(chain.empty());
        EXPECT_EQ(chain.front(), "area ready");
        EXPECT_EQ(scene.storyOf("play "), Story{"play welmbeltReadyActiveSound"}) << "no transformation, no finisher";
        EXPECT_EQ(scene.storyOf("loop "), Story{std::string("loop ") + c.loop + " x9999"});
        EXPECT_EQ(scene.area()->currentFrame(), 6);
        EXPECT_EQ(scene.driver().mode(), "ready");
        // Untransformed, the extra press leaves both flags false. Transformed, isHenshin stays
        // true and isFinish is true, because the charge was not spent and the press charges
        // anyway.
        EXPECT_EQ(scene.member().isHenshin, c.transformed);
        EXPECT_EQ(scene.member().isFinish, c.transformed);
    }
}

// The transformation hangs on reaching the acting frame, not on the press, so an eject that sends
// the area to "none" in time leaves no sound, opening or flag behind.
TEST(WelmDriverEdge, AnEjectDuringTheActiveRunStopsTheClipBeforeFrameSeventeen) {
    WelmDriverScene scene;
    scene.insert("kuzisk");
    scene.settle();
    scene.pressBase();
    scene.settle();
    scene.pressBase(); // The "active" run starts.
    scene.settle(3);
    ASSERT_LT(scene.area()->currentFrame(), Symbol66_634::HENSHIN_FRAME);
    scene.mark();
    scene.eject();
    scene.settle();
    EXPECT_TRUE(holds(scene.chain(), "area none"));
    EXPECT_FALSE(holds(scene.chain(), "play welmbeltHenshinActiveSound")) << "frame 17 is never reached";
    EXPECT_EQ(scene.storyOf("open "), Story{});
    EXPECT_FALSE(scene.member().isHenshin);
    EXPECT_EQ(scene.area()->currentFrame(), 1);
    EXPECT_FALSE(scene.area()->isPlaying());
    EXPECT_EQ(scene.driver().mode(), "normal");
}

TEST(WelmDriverEdge, APressDuringTheFinisherStopsItAndChargesAgain) {
    WelmDriverScene scene;
    scene.transform("kuzisk");
    scene.pressBase();
    scene.settle();
    scene.pressBase();
    // The run starts at frame 7, so the difference is the way to the acting frame, and 10 more
    // steps go into the sound: with frame 17 that is 17 - 7 + 10 = 20.
    scene.settle(Symbol66_634::HENSHIN_FRAME - 7 + 10); // Into the finisher's first sound.
    ASSERT_TRUE(holds(scene.storyOf("play "), "play welmbeltHenshinActiveSound"));
    // The charge is already spent when the first finisher sound plays, not when the last one ends.
    // The next press must therefore set isFinish again.
    ASSERT_FALSE(scene.member().isFinish);
    scene.mark();
    scene.pressBase();
    scene.settle();
    Story chain = scene.chain();
    EXPECT_EQ(Story(chain.begin(), chain.begin() + std::min<std::size_t>(3, chain.size())),
              (Story{"area ready", "stopall", "slot active"}));
    EXPECT_FALSE(holds(chain, "play welmbeltKuziskRedemptionSound")) << "the stopped finisher never goes on";
    EXPECT_TRUE(holds(chain, "loop welmbeltFinishLoopSound x9999"));
    EXPECT_TRUE(scene.member().isFinish);
}

// The mode belongs to the driver, not to the item, and it is an eject that resets it. A replaced
// item inherits "ready", so its first press is taken as the second step.
TEST(WelmDriverEdge, APickWithoutEjectKeepsTheReadyModeSoTheFirstPressTransforms) {
    WelmDriverScene scene;
    scene.insert("kuzisk");
    scene.settle();
    scene.pressBase();
    scene.settle();
    ASSERT_EQ(scene.driver().mode(), "ready");
    scene.insert("diobu");
    scene.settle();
    EXPECT_EQ(scene.driver().mode(), "ready") << "a pick leaves the mode alone";
    scene.mark();
    scene.pressBase();
    scene.settle();
    EXPECT_EQ(scene.storyOf("play "),
              (Story{"play welmbeltHenshinActiveSound", "play welmbeltHenshinNightmareSound"}))
        << "no ready sound first";
    EXPECT_EQ(scene.chain().front(), "area active");
    EXPECT_TRUE(scene.member().isHenshin);
}

TEST(WelmDriverEdge, TransformedButNotChargedAtFrameSeventeenPlaysNothing) {
    WelmDriverScene scene;
    scene.transform("kuzisk");
    scene.pressBase();
    scene.settle();
    // As when the two-mode item transformed itself after the ready press.
    scene.member().isFinish = false;
    scene.mark();
    scene.pressBase();
    scene.settle();
    Story chain = scene.chain();
    // Frame 17 transforms an untransformed driver or fires a charged one; here neither applies.
    // The frames still move the slot, but there is no "stopall", which is why the loop survives.
    EXPECT_EQ(chain, (Story{"area active", "slot active", "slot active"}));
    ASSERT_TRUE(scene.member().loopChannel);
    EXPECT_TRUE(scene.member().loopChannel->isActive()) << "the standby loop plays on";
}

// The second argument names the sounds that get no channel. Without one there is no "end" line,
// and whatever waits for that end is dropped. State set by the frame handler itself, such as
// isHenshin, still changes.
TEST(WelmDriverNoChannel, APlayWithoutChannelEndsItsChainWhileTheHandlerGoesOn) {
    WelmDriverScene scene("welm", {"welmbeltHenshinActiveSound"});
    scene.setting().animationForm = true;
    scene.insert("kuzisk");
    scene.settle();
    scene.pressBase();
    scene.settle();
    scene.mark();
    scene.pressBase();
    scene.settle();
    EXPECT_EQ(scene.chain(),
              (Story{"area active", "stopall", "open active", "play welmbeltHenshinActiveSound (no channel)"}))
        << "no form, no item animation, no transformation call";
    EXPECT_TRUE(scene.member().isHenshin);

    // Charges the finisher as usual; the ready sound still has a channel. The finisher then opens
    // with the same blocked sound and breaks off there, its name call unplayed.
    scene.pressBase();
    scene.settle();
    scene.mark();
    scene.pressBase();
    scene.settle();
    EXPECT_EQ(scene.storyOf("play "), Story{"play welmbeltHenshinActiveSound (no channel)"});
    EXPECT_FALSE(scene.member().isFinish) << "the finisher spent the charge all the same";
    EXPECT_EQ(scene.driver().numberActiveFinish(), 0);
}
