// The two-mode item on the real app: its first frame in any holder, the hold threshold in display frames, the
// release cycle in the driver, the mode switch and the insert buttons, read back from the trace.
#include "tests/items/SpecialItemScene.h"

#include "items/fiorio.h"

#include <gtest/gtest.h>

using itemtest::CHAIN_FRAMES;
using itemtest::holds;
using itemtest::SpecialItemScene;
using itemtest::Story;

namespace {

// The reference form of dynamic_cast throws std::bad_cast when the clip is of another class, so a
// test that finds a different item in the holder fails there and does not go on with a null
// pointer.
fiorio& asFiorio(const kb::Clip::Ptr& clip) { return dynamic_cast<fiorio&>(*clip); }

/// The vortan belt with `fiorio` inserted through its side button, the insert chain played out.
struct FiorioInDriver {
    SpecialItemScene scene;

    FiorioInDriver() {
        // The order matters: the item must be loaded and over the belt before its side button can
        // be tapped, and the short settle lets the insert set `indriver` before the long one plays
        // the rest out.
        scene.pickLoaded("fiorio");
        scene.tap(*scene.itemOverBelt()->child("buttonLeft"));
        scene.settle(10);
        // An EXPECT because gtest's fatal ASSERT macros contain a return that a constructor cannot
        // use. A failed insert is recorded here, but construction goes on.
        EXPECT_TRUE(scene.member().itemSelect.indriver);
        scene.settle(); // The insert chain and the new clip's loads.
        // Drops the insert's own events from what the tests read, so their exact sound lists start
        // with the first press they make themselves.
        scene.mark();
    }
    // Looks the clip up in the driver on each call, so the fixture keeps no reference that a newly
    // made clip would leave stale.
    fiorio& item() { return asFiorio(scene.itemInDriver()); }
    kb::Clip::Ptr holdArea() { return scene.itemInDriver()->child("activebuttonOver"); }
    /// A press and a release on the hold area with `frames` display frames between them.
    void hold(int frames) {
        // With 0 frames the release follows before any display frame, so nothing has been counted
        // and it is a plain release. With 15 the hold passes the threshold of 10.
        scene.press(*holdArea());
        scene.runtime.runFrames(frames);
        scene.release(*holdArea());
    }
    /// The transformation (a release on the hold area in standby), played out.
    void transform() {
        hold(0);
        scene.settle();
        // A failed ASSERT returns from this method only; the calling test carries on, without the
        // new mark.
        ASSERT_TRUE(scene.member().isHenshin);
        scene.mark();
    }
};

} // namespace

TEST(FiorioFirstFrame, TakesItsModeFromOriginNameAndWritesTheModesSoundsIntoItemSelect) {
    struct Case {
        std::optional<std::string> originName;
        bool mervinta;
    };
    // Only a missing name or "mervinta" gives the mervinta mode. Every other name here ends in
    // ablusk, "zovrun" included, so an unknown name falls back to ablusk and not to the mode used
    // when there is none.
    const Case cases[] = {{std::nullopt, true}, {"mervinta", true}, {"ablusk", false}, {"zovrun", false}};
    SpecialItemScene scene;
    scene.pick("fiorio");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.originName.value_or("(none)"));
        ItemSelect& selected = scene.member().itemSelect;
        // Both pointers are taken before the reload, so the comparisons further down show that the
        // new clip left these two entries alone, while it replaced the other sounds next to them.
        PlayableSoundPtr quessName = selected.nameQuessSound;
        PlayableSoundPtr quessHenshin = selected.henshinQuessSound;
        selected.originName = c.originName;
        // Both flags are raised again in each round; otherwise the false checks at the end of the
        // round would also pass if the first frame never cleared them.
        scene.member().isHenshin = true;
        scene.member().isFinish = true;

        // Every new clip, here the one the over-belt holder makes again.
        scene.host().reloadKelvit("fiorio");
        // One frame is enough for the new clip to run its first-frame step, and everything checked
        // below is the work of that single frame.
        scene.runtime.runFrames(1);
        fiorio& item = asFiorio(scene.itemOverBelt());

        // The expected labels and sound names come from the mode's own table, so one set of checks
        // serves both modes and a renamed sound needs no change here.
        const FiorioMode& mode = c.mervinta ? FIORIO_MERVINTA : FIORIO_ABLUSK;
        EXPECT_EQ(item.isMervinta(), c.mervinta);
        EXPECT_EQ(item.child("areaRotateTwo")->child("areaBg")->currentLabel(), mode.backgroundLabel);
        kb::Clip::Ptr modeSwitch = item.child("fiorioRotate");
        // The switch rests on a labelled frame in one mode and is checked by number in the other:
        // "none" for mervinta, frame 5 for ablusk.
        if (c.mervinta)
            EXPECT_EQ(modeSwitch->currentLabel(), "none");
        else
            EXPECT_EQ(modeSwitch->currentFrame(), 5);
        EXPECT_EQ(selected.originName, c.originName) << "the first frame does not write the mode's name";
        // Without this check a missing loop sound could pass the comparison below as null equal to
        // null. As a fatal check it also ends the remaining cases.
        ASSERT_NE(item.soundOf(mode.loopSound), nullptr);
        EXPECT_EQ(selected.abilitySound, item.soundOf(mode.abilitySound));
        EXPECT_EQ(selected.nameSound, item.soundOf(mode.nameSound));
        EXPECT_EQ(selected.henshinSound, item.soundOf(mode.henshinSound));
        EXPECT_EQ(selected.loopSound, item.soundOf(mode.loopSound));
        // The finish sound is the exception among the mode's sounds: it is read from the item
        // itself and not from `itemSelect`.
        EXPECT_EQ(item.soundKelvitFinish, item.soundOf(mode.finishSound));
        EXPECT_EQ(selected.nameQuessSound, quessName) << "the quessbrantel sounds keep the catalogue's";
        EXPECT_EQ(selected.henshinQuessSound, quessHenshin);
        EXPECT_FALSE(scene.member().isHenshin);
        EXPECT_FALSE(scene.member().isFinish);
    }
    EXPECT_EQ(scene.runtime.droppedErrors, 0);
}

// The threshold counts display frames: 9 are a plain release, the 10th fires the ability at once.
TEST(FiorioHold, TenDisplayFramesFireTheAbilityWhileTransformedNineDoNot) {
    {
        SCOPED_TRACE("released after 9 frames");
        // Each block builds its own scene, so the long hold starts from a fresh transformation and
        // not from the finisher state that the plain release in the first block leaves behind.
        FiorioInDriver fixture;
        fixture.transform();
        fixture.scene.press(*fixture.holdArea());
        fixture.scene.runtime.runFrames(9);
        EXPECT_EQ(fixture.item().frameCounter(), 9);
        // The press itself is silent; the activation sound comes only with the ability or with a
        // release.
        EXPECT_TRUE(fixture.scene.sounds().empty());
        fixture.scene.release(*fixture.holdArea());
        EXPECT_TRUE(fixture.item().isSuperFinish()) << "a plain release: the first finisher press";
        EXPECT_EQ(fixture.item().frameCounter(), 0);
        EXPECT_FALSE(fixture.item().isCounting());
    }
    {
        SCOPED_TRACE("held for 10 frames");
        FiorioInDriver fixture;
        fixture.transform();
        fixture.scene.press(*fixture.holdArea());
        fixture.scene.runtime.runFrames(9);
        EXPECT_FALSE(fixture.item().isAbility());
        // Running nine frames and then one, with the area still pressed, pins the ability to
        // exactly the tenth frame: it neither fires early nor waits for the release.
        fixture.scene.runtime.runFrames(1);
        EXPECT_TRUE(fixture.item().isAbility());
        EXPECT_EQ(fixture.scene.sounds(), (Story{"play fiorioActiveSound"}));
        fixture.scene.settle();
        // The area stays pressed while the chain plays out. Each sound starts after the end of the
        // one before, and a second firing would show up as a second activation sound in this exact
        // list.
        EXPECT_EQ(fixture.scene.sounds(),
                  (Story{"play fiorioActiveSound", "end fiorioActiveSound", "play fiorioMervintaNameSound",
                         "end fiorioMervintaNameSound", "play fiorioMervintaAbilitySound",
                         "end fiorioMervintaAbilitySound"}))
            << "fires once however long it is held";

        // Its release only resets the ability and the count.
        fixture.scene.mark();
        fixture.scene.release(*fixture.holdArea());
        fixture.scene.settle();
        EXPECT_FALSE(fixture.item().isAbility());
        // A plain release sets this flag, as after the nine frames above. That it stays false
        // shows that the release after a fired ability skips the release step.
        EXPECT_FALSE(fixture.item().isSuperFinish());
        EXPECT_TRUE(fixture.scene.sounds().empty());

        // The count starts again from 0 at the next press.
        fixture.scene.press(*fixture.holdArea());
        fixture.scene.runtime.runFrames(9);
        EXPECT_TRUE(fixture.scene.sounds().empty());
        fixture.scene.runtime.runFrames(1);
        EXPECT_EQ(fixture.scene.sounds(), (Story{"play fiorioActiveSound"}));
    }
}

TEST(FiorioHold, APressWhileCountingChangesNothing) {
    FiorioInDriver fixture;
    fixture.transform();
    fixture.scene.press(*fixture.holdArea());
    fixture.scene.runtime.runFrames(5);
    fixture.scene.mark();
    // Five frames before this press and five after it make 10. Had the press restarted the count,
    // it would stand at 5 at the end and the ability would not have fired.
    fixture.scene.press(*fixture.holdArea());
    EXPECT_EQ(fixture.scene.eventsSinceMark(), Story{}) << "the button and the rotor are left as they are";
    fixture.scene.runtime.runFrames(5);
    EXPECT_EQ(fixture.item().frameCounter(), 10);
    EXPECT_TRUE(fixture.item().isAbility()) << "the count went on to the threshold";
}

TEST(FiorioHold, ALongHoldBeforeTheTransformationFiresNothingAndTheReleaseRunsItsStep) {
    {
        SCOPED_TRACE("over the belt");
        SpecialItemScene scene;
        scene.pickLoaded("fiorio");
        scene.mark();
        kb::Clip::Ptr holdArea = scene.itemOverBelt()->child("activebuttonOver");
        scene.press(*holdArea);
        // Fifteen frames are well past the threshold of 10, so the silence shows that the
        // threshold has no effect before the transformation, not that the hold was too short.
        scene.runtime.runFrames(15);
        EXPECT_TRUE(scene.sounds().empty());
        scene.release(*holdArea);
        scene.settle();
        EXPECT_EQ(scene.sounds(),
                  (Story{"play fiorioActiveSound", "end fiorioActiveSound", "play fiorioMervintaNameSound",
                         "end fiorioMervintaNameSound", "play fiorioMervintaAbilitySound",
                         "end fiorioMervintaAbilitySound"}));
        EXPECT_FALSE(scene.member().isHenshin) << "over the belt no flag changes";
        EXPECT_TRUE(holds(scene.story(), "part fiorioButton active"));
        EXPECT_TRUE(holds(scene.story(), "part fiorioButton unactive"));
        EXPECT_TRUE(holds(scene.story(), "part areaRotateTwo/activeRotate active"));
    }
    {
        SCOPED_TRACE("in the driver, standby");
        FiorioInDriver fixture;
        fixture.hold(15);
        fixture.scene.settle();
        // In the driver the same release begins with a global stop and goes from the activation
        // sound straight to the transformation sound. Over the belt there is no stop, and the name
        // and ability sounds follow instead.
        EXPECT_EQ(fixture.scene.sounds(),
                  (Story{"stopall", "play fiorioActiveSound", "end fiorioActiveSound",
                         "play fiorioMervintaHenshinSound", "end fiorioMervintaHenshinSound"}));
        EXPECT_TRUE(fixture.scene.member().isHenshin);
    }
}

// standby -> transformed -> first finisher press -> second -> finisher, back to transformed.
TEST(FiorioRelease, RunsTheCycleInTheDriver) {
    FiorioInDriver fixture;
    SpecialItemScene& scene = fixture.scene;
    scene.app->gameSetting.animationForm = true;
    fixture.hold(0);
    // Up to the transformation sound: the form shows the mode, then the sound starts.
    for (int frame = 0; frame < CHAIN_FRAMES && scene.storyOf("play fiorioMervintaHenshinSound").empty(); ++frame)
        scene.runtime.runFrames(1);
    // The loop above ends in the frame that starts the transformation sound, or after CHAIN_FRAMES
    // if it never starts. The sound is therefore still playing here, which the next press depends
    // on.
    Story transformation = scene.story();
    EXPECT_EQ(transformation.front(), "part fiorioButton active");
    EXPECT_EQ(scene.storyOf("form "), (Story{"form form_mervinta"})) << "the form of the mode";
    EXPECT_EQ(scene.sounds(), (Story{"stopall", "play fiorioActiveSound", "end fiorioActiveSound",
                                     "play fiorioMervintaHenshinSound"}));
    EXPECT_TRUE(scene.member().isHenshin);

    // The first finisher press lets the transformation sound play on.
    scene.mark();
    fixture.hold(0);
    EXPECT_TRUE(fixture.item().isSuperFinish());
    scene.settle();
    // Checked by membership and not as an exact list, which leaves open where the end of the older
    // sound falls among the press's own sounds.
    Story first = scene.sounds();
    EXPECT_FALSE(holds(first, "stopall"));
    EXPECT_TRUE(holds(first, "end fiorioMervintaHenshinSound")) << "not stopped";
    EXPECT_TRUE(holds(first, "loop fiorioLoopFinishSound 999"));
    EXPECT_FALSE(scene.member().isFinish);

    struct Step {
        const char* name;
        Story sounds;
        bool isFinish;
        bool isSuperFinish;
    };
    // The steps must run in this order, since each starts from the state the last one left.
    // Written as isFinish and isSuperFinish, the flags go from false, true after the first press
    // to true, true and then to false, false. `isHenshin` stays true throughout, so the cycle
    // returns to transformed and not to standby.
    const Step steps[] = {
        {"second finisher press",
         {"stopall", "play fiorioActiveSound", "end fiorioActiveSound", "loop fiorioLoopFinishSound 999"},
         true,
         true},
        {"finisher",
         {"stopall", "play fiorioActiveSound", "end fiorioActiveSound", "play fiorioMervintaFinishSound",
          "end fiorioMervintaFinishSound"},
         false,
         false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        fixture.scene.mark();
        fixture.hold(0);
        fixture.scene.settle();
        EXPECT_EQ(fixture.scene.sounds(), step.sounds);
        EXPECT_EQ(fixture.scene.member().isFinish, step.isFinish);
        EXPECT_EQ(fixture.item().isSuperFinish(), step.isSuperFinish);
        EXPECT_TRUE(fixture.scene.member().isHenshin);
    }
    EXPECT_EQ(fixture.scene.runtime.droppedErrors, 0);
}

TEST(FiorioModeSwitch, InTheDriverStopsAllPlaysTheNewModesNameAndLoopAndReturnsToStandby) {
    FiorioInDriver fixture;
    SpecialItemScene& scene = fixture.scene;
    fixture.transform();
    // Leaves `isSuperFinish` set on top of `isHenshin` from the transformation, so the false
    // checks after the switch show a real reset.
    fixture.hold(0); // The first finisher press.
    scene.settle(itemtest::FRAMES_PER_SECOND);
    scene.member().isFinish = true; // Whatever the driver set, the switch clears it.
    scene.mark();

    scene.tap(*scene.itemInDriver()->child("fiorioRotate"));
    scene.settle();
    EXPECT_EQ(scene.sounds(), (Story{"stopall", "play fiorioRotateSound", "end fiorioRotateSound",
                                     "play fiorioAbluskNameSound", "end fiorioAbluskNameSound",
                                     "loop fiorioAbluskLoopSound 999"}));
    EXPECT_TRUE(holds(scene.story(), "part areaRotateTwo/areaBg ablusk"));
    EXPECT_TRUE(holds(scene.story(), "part fiorioRotate active"));
    // The item and its switch are kept and read again after the switch back: a tap changes the
    // mode inside the same clip and does not make a new one.
    fiorio& item = fixture.item();
    kb::Clip::Ptr modeSwitch = item.child("fiorioRotate");
    // This is the same rest frame that a newly made clip takes in ablusk, so a switched clip and a
    // fresh one end up alike.
    EXPECT_EQ(modeSwitch->currentFrame(), 5) << "the switch rests on its ablusk frame";
    EXPECT_FALSE(modeSwitch->isPlaying());
    EXPECT_FALSE(item.isMervinta());
    EXPECT_FALSE(item.isSuperFinish());
    EXPECT_FALSE(scene.member().isHenshin);
    EXPECT_FALSE(scene.member().isFinish);
    const ItemSelect& selected = scene.member().itemSelect;
    // The tap writes the mode's name, which the first frame only reads. This is how the choice
    // reaches a clip made later.
    EXPECT_EQ(selected.originName, std::optional<std::string>("ablusk"));
    EXPECT_EQ(selected.loopSound, item.soundOf("fiorioAbluskLoopSound"));
    EXPECT_EQ(selected.abilitySound, item.soundOf("fiorioAbluskAbilitySound"));

    // The next release transforms again, with the new mode's sound.
    scene.mark();
    fixture.hold(0);
    scene.settle();
    EXPECT_TRUE(holds(scene.sounds(), "play fiorioAbluskHenshinSound"));

    // And back: "unactive" on the switch, the mervinta sounds.
    scene.mark();
    scene.tap(*scene.itemInDriver()->child("fiorioRotate"));
    scene.settle();
    EXPECT_TRUE(holds(scene.story(), "part fiorioRotate unactive"));
    EXPECT_EQ(modeSwitch->currentLabel(), "none") << "back in mervinta the switch rests on \"none\"";
    EXPECT_FALSE(modeSwitch->isPlaying());
    EXPECT_TRUE(holds(scene.sounds(), "loop fiorioMervintaLoopSound 999"));
    EXPECT_TRUE(item.isMervinta());
    EXPECT_EQ(scene.member().itemSelect.originName, std::optional<std::string>("mervinta"));
}

TEST(FiorioModeSwitch, OverTheBeltOnlyPlaysTheSwitchSoundAndTheDriverTakesTheNewModesLoop) {
    SpecialItemScene scene;
    scene.pickLoaded("fiorio");
    scene.mark();
    scene.tap(*scene.itemOverBelt()->child("fiorioRotate"));
    scene.settle();
    EXPECT_EQ(scene.sounds(), (Story{"play fiorioRotateSound", "end fiorioRotateSound"}));

    scene.mark();
    // The clip in the driver is a new one, so the mode chosen over the belt has to reach it
    // through the selection and not through the old clip's state.
    scene.tap(*scene.itemOverBelt()->child("buttonRight"));
    scene.settle();
    // The count tells the two loops apart: the driver's own is started with 9999, the one the item
    // starts on a switch in the driver with 999.
    EXPECT_TRUE(holds(scene.sounds(), "loop fiorioAbluskLoopSound 9999")) << "the driver's standby loop";
    EXPECT_FALSE(asFiorio(scene.itemInDriver()).isMervinta()) << "the clip in the driver keeps the mode";
}

TEST(FiorioInsert, OnlyItsSideButtonsInsertItAndOnlyWhileItIsNotInTheDriver) {
    struct Case {
        const char* belt;
        const char* button;
        bool inserts;
    };
    const Case cases[] = {
        {"vortan", "capsule", false}, // The holder ignores a tap on the item itself.
        {"vortan", "buttonLeft", true},
        {"vortan", "buttonRight", true},
        {"quessbrantel", "buttonLeft", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.belt) + " " + c.button);
        SpecialItemScene scene(c.belt);
        scene.pick("fiorio");
        scene.mark();
        scene.tap(*scene.itemOverBelt()->child(c.button));
        scene.settle(10);
        EXPECT_EQ(holds(scene.story(), "holder active"), c.inserts);
        EXPECT_EQ(scene.member().itemSelect.indriver, c.inserts);
        // Without an insert there is no item in the driver for the second half of the case to tap.
        if (!c.inserts)
            continue;
        scene.settle();
        // Clears the "holder active" of the insert itself, which would otherwise satisfy the
        // search after the second tap.
        scene.mark();
        scene.tap(*scene.itemInDriver()->child(c.button));
        scene.settle(10);
        EXPECT_FALSE(holds(scene.story(), "holder active")) << "in the driver the buttons do nothing";
    }
}

TEST(FiorioHold, TheReleaseStepRunsOnTheHitAreaWhereverThePressBeganAndALostReleaseIsNotSeen) {
    FiorioInDriver fixture;
    SpecialItemScene& scene = fixture.scene;
    kb::Clip::Ptr capsule = scene.itemInDriver()->child("capsule");
    // A press on the capsule, a release on the hit area: not counted, the release step runs (transformation).
    scene.press(*capsule);
    // Twelve frames would pass the threshold if this press were counted; only a press on the hit
    // area starts a count.
    scene.runtime.runFrames(12);
    EXPECT_FALSE(fixture.item().isCounting());
    scene.release(*fixture.holdArea());
    // Read before any further frame runs, so the flag is set by the release itself and not by the
    // sounds that follow it.
    EXPECT_TRUE(scene.member().isHenshin);
    scene.settle();

    // A press on the hit area lifted on the capsule: counting goes on and fires the ability once.
    scene.mark();
    scene.press(*fixture.holdArea());
    scene.release(*capsule);
    scene.runtime.runFrames(10);
    // Firing the ability does not end the count; that takes a release on the hit area.
    EXPECT_TRUE(fixture.item().isCounting());
    EXPECT_TRUE(fixture.item().isAbility());
    scene.settle();
    EXPECT_EQ(scene.storyOf("play "), (Story{"play fiorioActiveSound", "play fiorioMervintaNameSound",
                                            "play fiorioMervintaAbilitySound"}));
    // The next release on the hit area ends the count and only resets the ability.
    scene.mark();
    // The press half of this tap changes nothing because the count is still running, and the
    // release half ends it. Since the ability has fired, no transformation or finisher step
    // follows.
    scene.tap(*fixture.holdArea());
    scene.settle();
    EXPECT_FALSE(fixture.item().isCounting());
    EXPECT_FALSE(fixture.item().isAbility());
    EXPECT_TRUE(scene.sounds().empty());
}

// Only the global stop ends a chain: a pick that replaces the clip over the belt stops no sound, so the name
// and ability calls the release started still follow.
TEST(FiorioRelease, AChainOverTheBeltPlaysOnWhenAPickReplacesTheClip) {
    SpecialItemScene scene;
    scene.pickLoaded("fiorio");
    scene.mark();
    scene.tap(*scene.itemOverBelt()->child("activebuttonOver"));
    // No frame has run since the tap, so the chain is still at its first sound and the pick below
    // falls in the middle of it. The test proves nothing unless that holds, hence the fatal check.
    ASSERT_EQ(scene.sounds(), (Story{"play fiorioActiveSound"}));
    scene.pick("kuzisk");
    scene.settle();
    ASSERT_EQ(scene.itemOverBelt()->className(), "kuzisk");
    // The prefix keeps out any sounds of the newly picked item and the "end" lines, leaving just
    // the calls of the old clip's chain.
    EXPECT_EQ(scene.storyOf("play fiorio"), (Story{"play fiorioActiveSound", "play fiorioMervintaNameSound",
                                                   "play fiorioMervintaAbilitySound"}));
    EXPECT_EQ(scene.runtime.droppedErrors, 0);
}
