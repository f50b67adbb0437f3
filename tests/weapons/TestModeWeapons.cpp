// The three blade bodies with modes in the whole app: the weapon picked through the weapon picker, the item
// loaded through the item menu opened by the body's summon button, the arm button, the tap trigger and the
// buster's press-and-hold trigger counted in display frames; the sound chains read back from the trace.
#include "tests/weapons/WeaponScene.h"

#include "weapons/bodies/ModeWeaponBody.h"
#include "weapons/bodies/ModeWeaponBuster.h"

#include "items/FiorioTable.h"
#include "shell/menus/Symbol16_3.h"

#include <gtest/gtest.h>

#include <algorithm>

using weapontest::Bodies;
using weapontest::WeaponScene;
using Lines = std::vector<std::string>;

namespace {

/// Long enough for the pinned sounds of a new weapon to be ready.
constexpr int READY_FRAMES = 10;
/// Long enough for any chain of spoken placeholder sounds to play out (8 s).
constexpr int CHAIN_FRAMES = 8 * weapontest::FRAMES_PER_SECOND;

/// One blade weapon: its picker button, its token and the sounds of its sequence.
struct Blade {
    const char* pickerButton;
    // Written into the item menu by the summon button and handed back with the pick. HOLVANE and
    // BUSTER share one token, so it does not identify the weapon.
    const char* token;
    const char* insert;
    // The id as the story prints it after "loop "; in the raw trace the same sound carries the
    // suffix "Class".
    const char* standbyLoop;
    const char* arm;
    const char* armedLoop;
    bool hold; ///< The buster's press-and-hold trigger.
};

const Blade HOLVANE{"menuItemHolvane", "holvanekelvit", "vortanDriverInsertSound", "holvaneLoopSound",
                    "kelvitRotateSound", "holvaneLoopFinishSound", false};
const Blade HOLVANEBREAK{"menuItemHolvanebreak", "holvanebreakkelvit", "holvanebreakInsertKelvitSound",
                         "holvanebreakLoopSound", "holvanebreakRotateKelvitSound", "holvanebreakLoopFinishSound",
                         false};
const Blade BUSTER{"menuItemBuster", "holvanekelvit", "vortanDriverInsertSound", "holvanebusterLoopSound",
                   "kelvitRotateSound", "holvanebusterLoopFinishSound", true};
// Pointers to the constants above, which outlive the scenes that keep a reference to them.
const Blade* const BLADES[] = {&HOLVANE, &HOLVANEBREAK, &BUSTER};

/// The app with the real bodies, one blade weapon shown.
class BladeScene : public WeaponScene {
public:
    /// `readyFrames` 0: the weapon's own sounds are still loading, so their first plays give no channel.
    explicit BladeScene(const Blade& blade, int readyFrames = READY_FRAMES) : WeaponScene(Bodies::App), m_blade(blade)
    {
        // The order matters: the weapon is shown, its sounds get `readyFrames` to load, and the
        // mark then hides what showing it played, so a test's first chain() starts empty.
        pickWeaponWith(blade.pickerButton);
        runtime.runFrames(readyFrames);
        mark();
    }

    // Looked up on each call, so it follows the body now shown. A body of another class makes the
    // cast throw std::bad_cast, which fails the test.
    ModeWeaponBody& blade() const { return dynamic_cast<ModeWeaponBody&>(*body()); }
    // For scenes built on BUSTER. The cast throws on a body that is not a ModeWeaponBuster, so
    // loops over BLADES check `hold` first.
    ModeWeaponBuster& buster() const { return dynamic_cast<ModeWeaponBuster&>(*body()); }
    kb::Clip::Ptr part(const std::string& name) const { return body()->child(name); }

    /// The body's summon button, then the entry `button` of the menu it opened (on the list of `group`); the
    /// chain played out.
    void load(const std::string& button = "menuItemDiobu", const std::string& group = "main")
    {
        // The weapon must be empty, because a loaded body has its summon button disabled. A failed
        // ASSERT in here ends load() but not the calling test, which then goes on with an empty
        // weapon.
        tap(*part("summonButton"));
        auto& panel = kb::operationsOf<Symbol16_3>(*app->child("areaMenuList"), "panel");
        ASSERT_EQ(panel.isOtherMenu(), m_blade.token) << "the summon writes the body's token";
        ASSERT_EQ(panel.currentLabel(), Symbol16_3::LABEL_OPEN);
        pickItemWith(m_blade.token, button, group);
        // The leading :: skips class scope and takes the constant at the top of the file. When
        // load() returns, the insert sound is over and the standby loop has begun.
        runtime.runFrames(::CHAIN_FRAMES);
    }
    void arm()
    {
        // Needs a loaded weapon, since the arm button is disabled while the body is empty. Running
        // the chain out does not disarm it: isFinish() is still true afterwards.
        tap(*part("activeKelvitButton"));
        runtime.runFrames(::CHAIN_FRAMES);
    }
    /// A shot: a tap on the tap bodies, a short press and release on the buster; the chain played out.
    void fire()
    {
        // No frame runs between press and release, so the buster's count is still 0 and the
        // release counts as a short shot, far below the 40 frames of a keep-attack.
        if (m_blade.hold) {
            press();
            release();
        } else {
            tap(*part("activeButtonOver"));
        }
        runtime.runFrames(::CHAIN_FRAMES);
    }
    void press() { touch(true); }
    void release() { touch(false); }
    void changeMode(const std::string& mode)
    {
        // Calls the wrapper's switch directly, without opening a mode picker. The switch can play
        // sounds of its own, so a test that reads chain() afterwards sets its mark after this
        // call.
        kb::operationsOf<WeaponWrapperOperations>(*wrapper(), "changeModeHolvane").changeModeHolvane(mode);
        runtime.runFrames(::CHAIN_FRAMES);
    }

    /// The sound lines since the mark: "stopall", "play <id>" and "loop <id>" for each play with a channel.
    Lines chain()
    {
        // Reading does not move the mark, so a second call without mark() in between returns the
        // earlier lines again, followed by the new ones.
        Lines picked;
        for (const std::string& line : story()) {
            bool sound = line == "stopall" || line.rfind("play ", 0) == 0 || line.rfind("loop ", 0) == 0;
            // A play without a channel was not heard and is dropped here. Tests that look for such
            // plays use storyOf() instead.
            if (sound && !line.ends_with("(no channel)"))
                picked.push_back(line);
        }
        return picked;
    }
    /// Every play of the embedded loop `id` so far asked for 999 repeats.
    bool loopsPlay999(const std::string& id) const
    {
        // Stays false when the loop was never played, so a missing loop fails the check instead of
        // passing for lack of a counterexample. The search covers the whole trace, not the part
        // since the mark.
        bool seen = false;
        for (const std::string& event : runtime.traceEvents()) {
            // The space after "Class" ends the id, so a longer id that begins the same way does
            // not match.
            if (event.rfind("play " + id + "Class ", 0) != 0)
                continue;
            seen = true;
            if (event.find(" loops=999 ") == std::string::npos)
                return false;
        }
        return seen;
    }

private:
    void touch(bool down)
    {
        // Presses and releases go to the stage at a point, as two separate events, so a test can
        // run frames between them. The ASSERT keeps the lines below from reading bounds that are
        // not there.
        auto bounds = part("activeButtonOver")->boundsOnStage();
        ASSERT_TRUE(bounds.has_value());
        // The centre of the hit area: with x = 100 and width = 40 the touch lands at 120.
        double x = bounds->x + bounds->width / 2;
        double y = bounds->y + bounds->height / 2;
        if (down)
            runtime.stage.pressAt(x, y);
        else
            runtime.stage.releaseAt(x, y);
    }

    // A reference, not a copy: the Blade must outlive the scene, as the constants above do.
    const Blade& m_blade;
};

// The whole chain of a plain attack: a single line, with no "stopall" before it.
Lines play(const std::string& id) { return {"play " + id}; }

} // namespace

// --- Load ---------------------------------------------------------------------------------------------------

TEST(ModeWeapons, TheSummonOpensTheMenuWithTheTokenAndThePickLoadsWithInsertThenStandbyLoop)
{
    for (const Blade* blade : BLADES) {
        SCOPED_TRACE(blade->pickerButton);
        BladeScene scene(*blade);
        EXPECT_FALSE(scene.part("activeKelvitButton")->isTouchEnabled()) << "no arming while empty";
        EXPECT_FALSE(scene.wrapper()->child("removeButton")->isVisible());

        scene.load();
        // The exact order counts: everything stops, the insert sound plays once, and the standby
        // loop follows when it has ended.
        EXPECT_EQ(scene.chain(), (Lines{"stopall", "play " + std::string(blade->insert), "loop " + std::string(blade->standbyLoop)}));
        EXPECT_TRUE(scene.loopsPlay999(blade->standbyLoop));
        EXPECT_EQ(scene.itemIn("kelvitItem")->className(), "diobu");
        EXPECT_EQ(scene.part("kelvitItem")->currentLabel(), "active");
        EXPECT_TRUE(scene.part("kelvitItem")->isTouchEnabled());
        // Loading swaps the two controls: the summon button goes dead and the arm button comes
        // alive, so a second item cannot be summoned over the first.
        EXPECT_FALSE(scene.part("summonButton")->isTouchEnabled());
        EXPECT_TRUE(scene.part("activeKelvitButton")->isTouchEnabled());
        EXPECT_TRUE(scene.wrapper()->child("removeButton")->isVisible());
        EXPECT_FALSE(scene.blade().isFinish());
        EXPECT_EQ(scene.runtime.droppedErrors, 0);
    }
}

TEST(ModeWeapons, TheTwoModeItemCannotBeTouchedInItsHolderAndArmingTurnsItsRotor)
{
    for (const Blade* blade : BLADES) {
        SCOPED_TRACE(blade->pickerButton);
        BladeScene scene(*blade);
        scene.load("menuItemFiorio");
        ASSERT_EQ(scene.itemIn("kelvitItem")->className(), "fiorio");
        // The opposite of the ordinary item in the test above, whose holder accepts touches once
        // loaded.
        EXPECT_FALSE(scene.part("kelvitItem")->isTouchEnabled());

        scene.mark();
        // A bare tap instead of arm(): no chain is played out, so the checks below see what the
        // tap itself did.
        scene.tap(*scene.part("activeKelvitButton"));
        const std::string rotor = scene.itemIn("kelvitItem")->childByPath(std::string(FIORIO_ROTATE_AREA_PART) + "/" + FIORIO_ROTOR_PART)->path();
        // The space after the path closes it, so moves of parts below the rotor are not counted.
        EXPECT_EQ(scene.storyOf("goto " + rotor + " ").size(), 1u) << "its rotateKelvit turned it";
        EXPECT_TRUE(scene.blade().isFinish());
        EXPECT_EQ(scene.runtime.droppedErrors, 0);
    }
}

TEST(ModeWeapons, ArmingPlaysTheWindUpItemsButtonThenTurnsItsRotorForTheMissingAnimation)
{
    for (const Blade* blade : BLADES) {
        SCOPED_TRACE(blade->pickerButton);
        BladeScene scene(*blade);
        // This item is on the "special" list, so the group has to be named; the default is "main".
        scene.load("menuItemGoben", "special");
        kb::Clip::Ptr item = scene.itemIn("kelvitItem");
        ASSERT_EQ(item->className(), "goben");

        scene.mark();
        scene.tap(*scene.part("activeKelvitButton"));
        const std::string button = item->child("activeButton")->path();
        // No space after the path this time, so that moves of parts below the button are returned
        // too. The rotor is one of them, as "/rotateButton".
        Lines moves = scene.storyOf("goto " + button);
        EXPECT_EQ(moves, (Lines{"goto " + button + " active", "goto " + button + "/rotateButton active"}))
            << "the button's own step, then the rotor in place of the animation";
        EXPECT_EQ(scene.runtime.droppedErrors, 0);
    }
}

// --- Attack and finisher ------------------------------------------------------------------------------------

TEST(ModeWeapons, AnEmptyWeaponFiresTheAttackOfEachModeWithoutStoppingAnything)
{
    struct Row {
        const Blade* blade;
        const char* mode;
        const char* attack;
    };
    const Row rows[] = {
        {&HOLVANE, "sword", "holvaneSwordAttackSound"},
        {&HOLVANE, "gun", "holvaneGunAttackSound"},
        {&HOLVANE, "axe", "holvaneAxeAttackSound"},
        {&HOLVANE, "scythe", "holvaneScytheAttackSound"},
        {&HOLVANEBREAK, "sword", "holvanebreakBladeAttackSound"},
        {&HOLVANEBREAK, "gun", "holvanebreakShootAttackSound"},
        {&HOLVANEBREAK, "axe", "holvanebreakKnuckAttackSound"},
        {&BUSTER, "sword", "holvanebusterCaliburAttackSound"},
        {&BUSTER, "gun", "holvanebusterLauncherAttackSound"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.blade->pickerButton) + " " + row.mode);
        BladeScene scene(*row.blade);
        // A new weapon is already in "sword", so the switch is left out for that row.
        if (std::string(row.mode) != "sword")
            scene.changeMode(row.mode);
        // Set after the mode change, whose own sounds would otherwise come before the attack in
        // the chain.
        scene.mark();
        scene.fire();
        EXPECT_EQ(scene.chain(), play(row.attack));
        // A tap body leaves its button on "active" after the shot, while the buster's release puts
        // it back to "none".
        EXPECT_EQ(scene.part("activeButton")->currentLabel(), row.blade->hold ? "none" : "active");
        EXPECT_EQ(scene.runtime.droppedErrors, 0);
    }
}

TEST(ModeWeapons, ArmedTheFirstShotStopsAllAndFiresTheFinisherChainTheSecondTheAttack)
{
    struct Row {
        const Blade* blade;
        const char* mode;
        // The whole chain in order. HOLVANE plays a lead-in, the sound of the mode and a closing
        // sound; BUSTER has the lead-in and the sound of the mode; HOLVANEBREAK has a single sound
        // after the stop.
        Lines finisher;
        const char* attack;
    };
    const Row rows[] = {
        {&HOLVANE, "sword", {"stopall", "play holvaneActiveFinishSound", "play holvaneSwordFinishSound", "play holvaneFinishEndSound"}, "holvaneSwordAttackSound"},
        {&HOLVANE, "scythe", {"stopall", "play holvaneActiveFinishSound", "play holvaneScytheFinishSound", "play holvaneFinishEndSound"}, "holvaneScytheAttackSound"},
        {&HOLVANEBREAK, "gun", {"stopall", "play holvanebreakBlazeSound"}, "holvanebreakShootAttackSound"},
        {&HOLVANEBREAK, "axe", {"stopall", "play holvanebreakSmashSound"}, "holvanebreakKnuckAttackSound"},
        {&BUSTER, "sword", {"stopall", "play holvanebusterActiveSound", "play holvanebusterHolvaneBurstSound"}, "holvanebusterCaliburAttackSound"},
        {&BUSTER, "gun", {"stopall", "play holvanebusterActiveSound", "play holvanebusterHolvaneCannonSound"}, "holvanebusterLauncherAttackSound"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.blade->pickerButton) + " " + row.mode);
        BladeScene scene(*row.blade);
        // The mode has to be set before the load, because switching mode empties the weapon and
        // disarms it.
        if (std::string(row.mode) != "sword")
            scene.changeMode(row.mode);
        scene.load();
        scene.mark();
        scene.arm();
        EXPECT_EQ(scene.chain(), (Lines{"stopall", "play " + std::string(row.blade->arm), "loop " + std::string(row.blade->armedLoop)}));
        EXPECT_TRUE(scene.loopsPlay999(row.blade->armedLoop));
        EXPECT_TRUE(scene.blade().isFinish());

        scene.mark();
        scene.fire();
        EXPECT_EQ(scene.chain(), row.finisher) << "no loop comes back after the finisher";
        // The finisher uses up the arming but not the item, so the arm button stays enabled and
        // the weapon can be armed again without a new load.
        EXPECT_FALSE(scene.blade().isFinish());
        EXPECT_EQ(scene.itemIn("kelvitItem")->className(), "diobu") << "the item stays";
        EXPECT_TRUE(scene.part("activeKelvitButton")->isTouchEnabled());

        scene.mark();
        // Fired without arming again: the chain is the plain attack, and no "stopall" comes before
        // it although the weapon is still loaded.
        scene.fire();
        EXPECT_EQ(scene.chain(), play(row.attack));
        EXPECT_EQ(scene.runtime.droppedErrors, 0);
    }
}

TEST(ModeWeapons, ArmingTwiceRestartsTheArmSoundAndTheArmedLoop)
{
    for (const Blade* blade : BLADES) {
        SCOPED_TRACE(blade->pickerButton);
        BladeScene scene(*blade);
        scene.load();
        scene.arm();
        scene.mark();
        scene.arm();
        // "stopall" comes first here too, so the armed loop of the first arming does not play on
        // under the second.
        EXPECT_EQ(scene.chain(), (Lines{"stopall", "play " + std::string(blade->arm), "loop " + std::string(blade->armedLoop)}));
        EXPECT_TRUE(scene.blade().isFinish());
        EXPECT_EQ(scene.runtime.droppedErrors, 0);
    }
}

TEST(ModeWeapons, SwitchingModeWhileArmedEmptiesAndDisarms)
{
    for (const Blade* blade : BLADES) {
        SCOPED_TRACE(blade->pickerButton);
        BladeScene scene(*blade);
        scene.load();
        scene.arm();
        scene.changeMode("gun");
        EXPECT_FALSE(scene.blade().isFinish());
        EXPECT_EQ(scene.blade().mode(), "gun");
        // From here the body must look as it did before its first load: empty holder, summon
        // button enabled, arm button disabled, remove button hidden.
        EXPECT_EQ(scene.part("kelvitItem")->currentLabel(), "none");
        EXPECT_TRUE(scene.part("summonButton")->isTouchEnabled());
        EXPECT_FALSE(scene.part("activeKelvitButton")->isTouchEnabled());
        EXPECT_FALSE(scene.wrapper()->child("removeButton")->isVisible());

        scene.mark();
        scene.fire();
        Lines shot = scene.chain();
        // ASSERT rather than EXPECT, because shot[0] is read next and an empty chain has no first
        // line.
        ASSERT_EQ(shot.size(), 1u) << "an attack, no finisher";
        // The ids differ by weapon: holvaneGunAttackSound, holvanebreakShootAttackSound,
        // holvanebusterLauncherAttackSound. "Attack" is common to these three and absent from the
        // finisher sounds listed in the test above.
        EXPECT_TRUE(shot[0].find("Attack") != std::string::npos) << shot[0];
        EXPECT_EQ(scene.runtime.droppedErrors, 0);
    }
}

TEST(ModeWeapons, TheRemoveButtonEmptiesTheBodyAndKeepsItsMode)
{
    for (const Blade* blade : BLADES) {
        SCOPED_TRACE(blade->pickerButton);
        BladeScene scene(*blade);
        // Set before the load, which a later switch would undo. Using "gun" instead of the
        // starting "sword" shows that removal keeps the mode and does not reset it.
        scene.changeMode("gun");
        scene.load();
        scene.arm();
        scene.tap(*scene.wrapper()->child("removeButton"));
        EXPECT_FALSE(scene.blade().isFinish());
        EXPECT_EQ(scene.blade().mode(), "gun");
        EXPECT_EQ(scene.part("kelvitItem")->currentLabel(), "none");
        EXPECT_TRUE(scene.part("summonButton")->isTouchEnabled());
        EXPECT_FALSE(scene.part("activeKelvitButton")->isTouchEnabled());
        // The item's name is asked of the buster alone, since buster() would throw on the other
        // bodies.
        if (blade->hold) {
            EXPECT_FALSE(scene.buster().nameOfKelvit().has_value());
        }
        EXPECT_EQ(scene.runtime.droppedErrors, 0);
    }
}

// --- The buster's press and hold ----------------------------------------------------------------------------

TEST(ModeWeapons, BusterEmptyHeldFortyFramesStartsTheKeepAttackWhichTheReleaseEnds)
{
    struct Row {
        const char* mode;
        const char* attack;
        // Played on release once the keep-attack has started, in place of `attack`. It depends on
        // the mode, whereas the loop during the hold is the same in both modes.
        const char* keepEnd;
    };
    const Row rows[] = {
        {"sword", "holvanebusterCaliburAttackSound", "holvanebusterCaliburKeepAttackEndSound"},
        {"gun", "holvanebusterLauncherAttackSound", "holvanebusterLaucherKeepAttackEndSound"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        {
            SCOPED_TRACE("held 39 frames");
            BladeScene scene(BUSTER);
            if (std::string(row.mode) != "sword")
                scene.changeMode(row.mode);
            scene.mark();
            scene.press();
            EXPECT_EQ(scene.part("activeButton")->currentLabel(), "active");
            // One frame short of the threshold: 40 - 1 leaves the counter at 39, the last value at
            // which a release still gives the plain attack.
            scene.runtime.runFrames(ModeWeaponBuster::KEEP_ATTACK_FRAMES - 1);
            EXPECT_EQ(scene.buster().frameCounter(), 39);
            EXPECT_EQ(scene.chain(), Lines{});
            scene.release();
            scene.runtime.runFrames(CHAIN_FRAMES);
            EXPECT_EQ(scene.chain(), play(row.attack));
        }
        {
            SCOPED_TRACE("held 40 frames");
            BladeScene scene(BUSTER);
            if (std::string(row.mode) != "sword")
                scene.changeMode(row.mode);
            scene.mark();
            scene.press();
            scene.runtime.runFrames(ModeWeaponBuster::KEEP_ATTACK_FRAMES);
            // The 40th frame itself starts the keep-attack while the trigger is still down; it
            // does not wait for the release.
            EXPECT_EQ(scene.chain(), (Lines{"stopall", "loop holvanebusterCaliburKeepAttackLoopSound"}));
            EXPECT_TRUE(scene.loopsPlay999("holvanebusterCaliburKeepAttackLoopSound"));
            EXPECT_TRUE(scene.buster().isFinishSpecial());
            scene.runtime.runFrames(100);
            // The mark has not moved, so the two lines are the ones from frame 40. The count has
            // gone on to 140, well under the cap, and added nothing.
            EXPECT_EQ(scene.chain().size(), 2u) << "the keep-attack starts once";

            scene.mark();
            scene.release();
            scene.runtime.runFrames(CHAIN_FRAMES);
            EXPECT_EQ(scene.chain(), (Lines{"stopall", "play " + std::string(row.keepEnd)}));
            // The release clears all the state of the hold, so the next press counts from 0 again.
            EXPECT_FALSE(scene.buster().isFinishSpecial());
            EXPECT_FALSE(scene.buster().isRotatingLever());
            EXPECT_EQ(scene.buster().frameCounter(), 0);
            EXPECT_EQ(scene.part("activeButton")->currentLabel(), "none");
            EXPECT_EQ(scene.runtime.droppedErrors, 0);
        }
    }
}

TEST(ModeWeapons, BusterASecondPressWhileCountedNeitherResetsNorRestartsTheCount)
{
    BladeScene scene(BUSTER);
    scene.press();
    scene.runtime.runFrames(20);
    scene.mark();
    scene.press();
    // Compares all trace events, not just sounds, so a repeated move of the trigger button would
    // show up as well.
    EXPECT_EQ(scene.eventsSinceMark(), Lines{}) << "the second press changes nothing";
    EXPECT_EQ(scene.buster().frameCounter(), 20);
    // 40 - 21 = 19 more frames bring the count from 20 to 39, still silent, and the next one
    // reaches 40. Had the second press reset the count, it would stand at 20 there and no loop
    // would start.
    scene.runtime.runFrames(ModeWeaponBuster::KEEP_ATTACK_FRAMES - 21);
    EXPECT_EQ(scene.chain(), Lines{});
    scene.runtime.runFrames(1);
    EXPECT_EQ(scene.chain(), (Lines{"stopall", "loop holvanebusterCaliburKeepAttackLoopSound"}));
    EXPECT_EQ(scene.runtime.droppedErrors, 0);
}

TEST(ModeWeapons, BusterHeldPastTheCapFiresAtFrame500AndAgainAtTheRealRelease)
{
    struct Row {
        const char* name;
        bool load;
        bool arm;
        // What the cap fires while the trigger is still down. It follows the state of the weapon:
        // the end of the keep-attack when empty, the finisher when armed, the plain attack when
        // loaded but not armed.
        Lines atCap;
        Lines atRelease;
    };
    const Row rows[] = {
        {"empty", false, false, {"stopall", "play holvanebusterCaliburKeepAttackEndSound"}, play("holvanebusterCaliburAttackSound")},
        {"loaded and armed", true, true,
         {"stopall", "play holvanebusterActiveSound", "play holvanebusterHolvaneBurstSound"}, play("holvanebusterCaliburAttackSound")},
        {"loaded", true, false, play("holvanebusterCaliburAttackSound"), play("holvanebusterCaliburAttackSound")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BladeScene scene(BUSTER);
        if (row.load)
            scene.load();
        if (row.arm)
            scene.arm();
        scene.press();
        // Stops at frame 499 and marks there, which keeps the keep-attack that the empty weapon
        // started at frame 40 out of `atCap`.
        scene.runtime.runFrames(ModeWeaponBuster::CAP_FRAMES - 1);
        scene.mark();
        scene.runtime.runFrames(1);
        EXPECT_EQ(scene.buster().frameCounter(), 0);
        EXPECT_FALSE(scene.buster().isRotatingLever());
        EXPECT_EQ(scene.part("activeButton")->currentLabel(), "none");
        scene.runtime.runFrames(CHAIN_FRAMES);
        EXPECT_EQ(scene.chain(), row.atCap);
        // The trigger is still down and CHAIN_FRAMES more frames have run, yet the count is 0: the
        // cap ends counting, not just the current count.
        EXPECT_EQ(scene.buster().frameCounter(), 0) << "the count stopped at the cap";

        scene.mark();
        // The cap has already used up the arming and the keep-attack, so this release finds no
        // counted hold and gives the plain attack in all three rows.
        scene.release();
        scene.runtime.runFrames(CHAIN_FRAMES);
        EXPECT_EQ(scene.chain(), row.atRelease);
        EXPECT_EQ(scene.runtime.droppedErrors, 0);
    }
}

TEST(ModeWeapons, BusterLoadedHasNoKeepAttackUntilTheRemoveButtonEmptiesItMidHold)
{
    BladeScene scene(BUSTER);
    scene.load();
    scene.mark();
    scene.press();
    // Well past the 40 frames at which an empty weapon would have started its loop.
    scene.runtime.runFrames(100);
    EXPECT_EQ(scene.chain(), Lines{}) << "a loaded weapon has no keep-attack";

    // The remove button empties the body while the trigger stays down: the count starts again from 0.
    scene.tap(*scene.wrapper()->child("removeButton"));
    EXPECT_EQ(scene.buster().frameCounter(), 0);
    EXPECT_FALSE(scene.buster().isRotatingLever());
    // Drops what the removal itself played, so the chain below shows the new count alone.
    scene.mark();
    // Unlike at the cap, counting goes on after this reset because the trigger is still held: 39
    // frames stay silent and the 40th starts the loop, with no new press.
    scene.runtime.runFrames(ModeWeaponBuster::KEEP_ATTACK_FRAMES - 1);
    EXPECT_EQ(scene.chain(), Lines{});
    scene.runtime.runFrames(1);
    EXPECT_EQ(scene.chain(), (Lines{"stopall", "loop holvanebusterCaliburKeepAttackLoopSound"}));
    EXPECT_EQ(scene.runtime.droppedErrors, 0);
}

// --- Plays without a channel, releases without a press ------------------------------------------------------

TEST(ModeWeapons, ASoundThatGivesNoChannelEndsItsChainButNotItsHandler)
{
    // The weapon's own sounds are still loading: the first play of each gives no channel (its deferred play
    // comes later, with nothing attached).
    struct Row {
        const char* name;
        const Blade* blade;
        bool arm;
        bool fire;
        const char* noChannel;   ///< The play that gives no channel.
        const char* neverPlayed; ///< What would have followed it.
    };
    const Row rows[] = {
        {"insert", &HOLVANEBREAK, false, false, "play holvanebreakInsertKelvitSound", "loop holvanebreakLoopSound"},
        {"arm", &HOLVANEBREAK, true, false, "play holvanebreakRotateKelvitSound", "loop holvanebreakLoopFinishSound"},
        {"lead-in", &HOLVANE, true, true, "play holvaneActiveFinishSound", "play holvaneSwordFinishSound"},
        {"buster lead-in", &BUSTER, true, true, "play holvanebusterActiveSound", "play holvanebusterHolvaneBurstSound"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BladeScene scene(*row.blade, 0);
        // Called directly, because going through the menu with load() runs many frames and the
        // sounds would be ready by then.
        scene.blade().playSummonKelvit("diobu");
        EXPECT_TRUE(scene.part("activeKelvitButton")->isTouchEnabled()) << "the load went on after the play";
        // A bare tap again: arm() would run CHAIN_FRAMES and give the next sound time to load.
        if (row.arm)
            scene.tap(*scene.part("activeKelvitButton"));
        if (row.fire) {
            scene.press(); // On the tap bodies the press and the release on the hit area are one tap.
            scene.release();
            EXPECT_FALSE(scene.blade().isFinish()) << "unarmed all the same";
        }
        EXPECT_EQ(scene.storyOf(std::string(row.noChannel) + " (no channel)").size(), 1u);
        scene.runtime.runFrames(CHAIN_FRAMES);
        // Looked for after enough frames for a whole chain, so a continuation that merely started
        // late would be found too.
        EXPECT_EQ(scene.storyOf(row.neverPlayed), Lines{}) << "no continuation hangs on a play without a channel";
        EXPECT_EQ(scene.runtime.droppedErrors, 0);
    }
}

TEST(ModeWeapons, BusterAReleaseWithoutACountedPressFiresAsTheEndOfAHold)
{
    struct Row {
        const char* name;
        bool load;
        bool arm;
        // The same chains as after a short press: without a counted hold the empty weapon gives
        // its plain attack, not the sound that ends a keep-attack.
        Lines shot;
    };
    const Row rows[] = {
        {"empty", false, false, play("holvanebusterCaliburAttackSound")},
        {"loaded", true, false, play("holvanebusterCaliburAttackSound")},
        {"armed", true, true, {"stopall", "play holvanebusterActiveSound", "play holvanebusterHolvaneBurstSound"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BladeScene scene(BUSTER);
        if (row.load)
            scene.load();
        if (row.arm)
            scene.arm();
        scene.mark();
        scene.release();
        scene.runtime.runFrames(CHAIN_FRAMES);
        EXPECT_EQ(scene.chain(), row.shot);
        EXPECT_EQ(scene.part("activeButton")->currentLabel(), "none");
        EXPECT_FALSE(scene.buster().isRotatingLever());
        EXPECT_EQ(scene.runtime.droppedErrors, 0);
    }
}

TEST(ModeWeapons, ArmingTurnsTheItemBeforeItStopsEverySound)
{
    for (const Blade* blade : BLADES) {
        SCOPED_TRACE(blade->pickerButton);
        BladeScene scene(*blade);
        scene.load();
        // The path is taken before the tap, to be matched against the story afterwards.
        const std::string itemButton = scene.itemIn("kelvitItem")->child("activeButton")->path();
        scene.mark();
        scene.tap(*scene.part("activeKelvitButton"));
        // Kept in one local, because the iterators found below can be compared and subtracted only
        // within the same container.
        Lines story = scene.story();
        auto turn = std::find(story.begin(), story.end(), "goto " + itemButton + " active");
        auto stop = std::find(story.begin(), story.end(), "stopall");
        ASSERT_NE(turn, story.end()) << "the item's activeButton plays from \"active\"";
        ASSERT_NE(stop, story.end());
        // A smaller distance from the start means earlier in the trace: with the turn at index 0
        // and the stop at 2 the check holds.
        EXPECT_LT(turn - story.begin(), stop - story.begin());
        EXPECT_EQ(scene.runtime.droppedErrors, 0);
    }
}
