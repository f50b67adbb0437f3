// The weapon wrappers in the whole app: their first frame and start sound, the remove button, and the mode
// switch `changeModeHolvane` against the trace, with recording stand-ins for the bodies.
#include "tests/weapons/WeaponScene.h"

#include "weapons/WeaponTable.h"
#include "weapons/WeaponWrapper.h"

#include "runtime/ClipError.h"

#include <gtest/gtest.h>

#include <algorithm>

using weapontest::Bodies;
using weapontest::bodyCalls;
using weapontest::WeaponScene;
using Lines = std::vector<std::string>;

namespace {

/// Long enough for a pinned sound still loading to start and for a short one to play out.
constexpr int SOUND_FRAMES = 10;

// Looks up the wrapper shown at the moment of the call. weaponReload puts a new wrapper in, so the
// tests call this again each time and do not keep the reference across a reload.
WeaponWrapperOperations& wrapperOf(WeaponScene& scene)
{
    return kb::operationsOf<WeaponWrapperOperations>(*scene.wrapper(), "wrapper");
}

// Uses the default body name "holvane", so it does not serve the phone, whose body is called
// "vortanPhone". The value is meaningful once the body's first frame has run.
std::string modeOf(WeaponScene& scene)
{
    return kb::operationsOf<WeaponBodyOperations>(*scene.body(), "MODE").mode();
}

/// Shows `weapon` with the item "diobu" loaded, its set-up and sounds done, the story marked.
void showLoaded(WeaponScene& scene, const std::string& weapon)
{
    scene.host().weaponReload(weapon);
    // These frames let a start sound, such as the one of holvanebreak, start and finish before the
    // mark below. With fewer frames it could turn up in the sounds of the action under test.
    scene.runtime.runFrames(SOUND_FRAMES);
    scene.host().reloadKelvit("diobu");
    bodyCalls().clear();
    scene.mark();
}

} // namespace

// --- First frame ------------------------------------------------------------------------------------------

TEST(WeaponWrapper, TheFirstFrameStopsAllButThePhoneAndOnlyHolvanebreakGreets)
{
    struct Row {
        const char* weapon;
        bool plays;
        Lines sounds;
    };
    const Row rows[] = {
        {"holvane", false, {}},
        {"holvanebreak", false, {"play holvanebreakStartSound"}},
        {"buster", false, {}},
        {"corveth", false, {}}, // Its start sound is the body's.
        {"phone", true, {}},
        {"triplevortaner", false, {}}, // Its start sound is the body's.
    };
    WeaponScene scene;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.weapon);
        // Marked before the weapon is shown, in contrast to showLoaded, because here the start
        // sound itself is what is checked.
        scene.mark();
        scene.host().weaponReload(row.weapon);
        scene.runtime.runFrames(SOUND_FRAMES);
        kb::Clip::Ptr wrapper = scene.wrapper();
        EXPECT_EQ(wrapper->isPlaying(), row.plays);
        if (row.plays)
            EXPECT_GT(wrapper->currentFrame(), 1) << "it plays through its own frames";
        else
            EXPECT_EQ(wrapper->currentFrame(), 1);
        // A sound still loading first leaves a play line without a channel, which sounds() skips,
        // and then a deferred one with a channel. The greeting is therefore counted once.
        EXPECT_EQ(scene.sounds(), row.sounds);
    }
    EXPECT_EQ(scene.runtime.droppedErrors, 0);
}

// --- The remove button ------------------------------------------------------------------------------------

TEST(WeaponWrapper, TheRemoveButtonStopsAllEmptiesTheBodyAndPlaysTheRemoveSound)
{
    struct Row {
        const char* weapon;
        const char* bodyClass;
        const char* removeSound;
    };
    const Row rows[] = {
        {"holvane", "holvaneMC_773", "vortanDriverItemOutSound"},
        {"holvanebreak", "holvanebreakMC_787", "quessbrantelOutKelvitSound"},
        {"buster", "holvaneMC_buster_792", "vortanDriverItemOutSound"},
        {"corveth", "corvethblasterMC_799", "vortanDriverItemOutSound"},
    };
    WeaponScene scene;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.weapon);
        showLoaded(scene, row.weapon);
        kb::Clip::Ptr button = scene.wrapper()->child("removeButton");
        // The button starts hidden and the body's load shows it. The assertion makes sure that the
        // later check for a hidden button records a change.
        ASSERT_TRUE(button->isVisible()) << "shown by the load";
        kb::Clip::Ptr wrapper = scene.wrapper();

        scene.tap(*button);
        scene.runtime.runFrames(SOUND_FRAMES);
        // The order matters: the stop comes first, since a stop after the remove sound would cut
        // it off.
        EXPECT_EQ(scene.sounds(), (Lines{"stopall", std::string("play ") + row.removeSound}));
        EXPECT_EQ(bodyCalls(), Lines{std::string(row.bodyClass) + " clearData"});
        EXPECT_FALSE(button->isVisible());
        EXPECT_EQ(scene.body()->child("kelvitItem")->currentLabel(), "none");
        // The same wrapper object remains, so this button empties the weapon without leaving it.
        // Going back to weapon_none is the job of the weapon display's button.
        EXPECT_EQ(scene.wrapper(), wrapper) << "the weapon stays on screen, empty";
    }
    EXPECT_EQ(scene.runtime.droppedErrors, 0);
}

TEST(WeaponWrapper, ThePhoneAndTheThreeSlotWeaponHaveNoRemoveButton)
{
    WeaponScene scene;
    for (const char* weapon : {"phone", "triplevortaner"}) {
        SCOPED_TRACE(weapon);
        scene.host().weaponReload(weapon);
        scene.runtime.runFrames(1);
        EXPECT_EQ(scene.wrapper()->findChild("removeButton"), nullptr);
    }
    EXPECT_EQ(scene.runtime.droppedErrors, 0);
}

TEST(WeaponWrapper, ARemoveTapOnABodyWithoutClearDataEndsAfterTheStop)
{
    WeaponScene scene(Bodies::ArtOnly);
    scene.host().weaponReload("holvane");
    scene.runtime.runFrames(SOUND_FRAMES);
    kb::Clip::Ptr button = scene.wrapper()->child("removeButton");
    // Shown by hand, because these bodies have no playSummonKelvit and no load can bring the
    // button up.
    button->setVisible(true);
    scene.mark();
    // Reset so that the count of one below belongs to the tap alone.
    scene.runtime.droppedErrors = 0;
    scene.tap(*button);
    scene.runtime.runFrames(SOUND_FRAMES);
    // The handler stops all sounds, then asks the body for clearData, and the error raised there
    // keeps it from reaching the remove sound. Unlike a pick through the host, a tap has no
    // catch-all of that kind, so the runtime counts the error as dropped.
    EXPECT_EQ(scene.sounds(), Lines{"stopall"}) << "no remove sound";
    EXPECT_EQ(scene.runtime.droppedErrors, 1) << "the tap's handler ended at clearData";
}

// --- The mode switch --------------------------------------------------------------------------------------

TEST(WeaponWrapper, ChoosingAnotherModeEmptiesTurnsAndSoundsTheBody)
{
    struct Row {
        const char* weapon;
        const char* bodyClass;
        const char* mode;
        // Degrees, with the sword upright at -90. The gun's -45 is thus 45 degrees away from
        // upright, and the scythe's 0 a full quarter turn.
        double rotation;
        const char* sound;
    };
    const Row rows[] = {
        {"holvane", "holvaneMC_773", "gun", -45, "holvaneModeGunSound"},
        {"holvane", "holvaneMC_773", "axe", -30, "holvaneModeAxeSound"},
        {"holvane", "holvaneMC_773", "scythe", 0, "holvaneModeScytheSound"},
        {"holvanebreak", "holvanebreakMC_787", "gun", -45, "holvanebreakModeShootSound"},
        {"holvanebreak", "holvanebreakMC_787", "axe", -30, "holvanebreakModeKnuckSound"},
        {"buster", "holvaneMC_buster_792", "gun", -45, "holvanebusterLauncherModeSound"},
    };
    WeaponScene scene;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.weapon) + " " + row.mode);
        // Reloading the weapon for each row puts the mode back to "sword". The axe row therefore
        // tests sword to axe and not gun to axe, and each row is a real change of mode.
        showLoaded(scene, row.weapon);
        wrapperOf(scene).changeModeHolvane(row.mode);
        scene.runtime.runFrames(SOUND_FRAMES);

        EXPECT_EQ(scene.sounds(), (Lines{"stopall", std::string("play ") + row.sound}));
        // A mode change empties the body with one clearData call, which in turn hides the remove
        // button and sends the holder to "none", as checked below.
        EXPECT_EQ(bodyCalls(), Lines{std::string(row.bodyClass) + " clearData"});
        EXPECT_EQ(modeOf(scene), row.mode);
        // The body's own button shows the mode by frame label, so each mode word must also exist
        // as a label in that clip.
        EXPECT_EQ(scene.body()->child("changeModeButton")->currentLabel(), row.mode);
        EXPECT_DOUBLE_EQ(scene.body()->rotation(), row.rotation);
        EXPECT_FALSE(scene.wrapper()->child("removeButton")->isVisible());
        EXPECT_EQ(scene.body()->child("kelvitItem")->currentLabel(), "none");
    }
    EXPECT_EQ(scene.runtime.droppedErrors, 0);
}

TEST(WeaponWrapper, BackToSwordTurnsUprightWithEachWrappersSwordSound)
{
    struct Row {
        const char* weapon;
        const char* sound;
    };
    const Row rows[] = {
        {"holvane", "holvaneModeSwordSound"},
        {"holvanebreak", "holvanebreakModeBladeSound"},
        {"buster", "holvanebusterCaliburModeSound"},
    };
    WeaponScene scene;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.weapon);
        showLoaded(scene, row.weapon);
        // "sword" is the mode a new body starts with, and choosing the current mode does nothing,
        // so another mode has to be set first. The mark after it leaves the gun's stop and sound
        // out of the comparison.
        wrapperOf(scene).changeModeHolvane("gun");
        scene.runtime.runFrames(SOUND_FRAMES);
        scene.mark();
        wrapperOf(scene).changeModeHolvane("sword");
        scene.runtime.runFrames(SOUND_FRAMES);
        EXPECT_EQ(scene.sounds(), (Lines{"stopall", std::string("play ") + row.sound}));
        EXPECT_DOUBLE_EQ(scene.body()->rotation(), -90);
        EXPECT_EQ(scene.body()->child("changeModeButton")->currentLabel(), "sword");
    }
}

TEST(WeaponWrapper, ChoosingTheModeAlreadySetDoesNothing)
{
    WeaponScene scene;
    for (const char* weapon : {"holvane", "holvanebreak", "buster"}) {
        SCOPED_TRACE(weapon);
        showLoaded(scene, weapon);
        kb::Clip::Ptr item = scene.itemIn("kelvitItem");
        wrapperOf(scene).changeModeHolvane("sword");
        scene.runtime.runFrames(SOUND_FRAMES);
        // An empty list also rules out the "stopall" that a real change begins with, so the
        // wrapper must compare the modes before it does anything else.
        EXPECT_EQ(scene.sounds(), Lines{}) << "no sound stops, none plays";
        EXPECT_TRUE(bodyCalls().empty());
        EXPECT_EQ(scene.itemIn("kelvitItem"), item);
        EXPECT_EQ(scene.body()->child("kelvitItem")->currentLabel(), "active") << "the item stays";
        EXPECT_TRUE(scene.wrapper()->child("removeButton")->isVisible());
    }
}

TEST(WeaponWrapper, WrappersWithoutAModeSwitchRefuseIt)
{
    WeaponScene scene;
    for (const char* weapon : {"corveth", "phone", "triplevortaner"}) {
        SCOPED_TRACE(weapon);
        scene.host().weaponReload(weapon);
        scene.runtime.runFrames(1);
        try {
            // Called on the wrapper directly and not through the host, whose catch-all would hide
            // the error that is wanted here.
            wrapperOf(scene).changeModeHolvane("gun");
            ADD_FAILURE() << "no error";
        } catch (const kb::ClipError& error) {
            EXPECT_EQ(error.kind(), kb::ClipErrorKind::NoSuchOperation);
        }
    }
}

TEST(WeaponWrapper, AModeThatMatchesNoRowTakesTheLastRow)
{
    struct Row {
        // The wrapper's class name, as WeaponTable stores it, and not the short key that the other
        // tests pass to weaponReload.
        const char* weapon;
        const char* mode;
        const char* sound;
        const char* why;
    };
    const Row rows[] = {
        {"weapon_holvane", "scythe", "holvaneModeScytheSound", "its own row"},
        {"weapon_holvane", "spear", "holvaneModeScytheSound", "any other word is the scythe"},
        {"weapon_holvanebreak", "scythe", "holvanebreakModeKnuckSound", "not offered: the last row"},
        {"weapon_buster", "axe", "holvanebusterLauncherModeSound", "not offered: the last row"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.weapon) + " " + row.mode + ": " + row.why);
        // Works on the tables alone and needs no scene. The separate weaponTables() calls must
        // refer to the same container, or the iterators could not be compared.
        auto table = std::find_if(weaponTables().begin(), weaponTables().end(),
                                  [&](const WeaponTable& candidate) { return candidate.className == row.weapon; });
        // Has to be fatal: the next line dereferences the iterator, which is not allowed at the
        // end position.
        ASSERT_NE(table, weaponTables().end());
        // The lookup has no "not found" result. For the buster, "axe" matches no row and yields
        // the last one, so the sound is the same holvanebusterLauncherModeSound that "gun" gives.
        // The order of a table's rows therefore matters: a new row added at the end becomes the
        // answer for unknown words.
        EXPECT_EQ(modeRowOf(table->modes, row.mode).sound, row.sound);
    }
}
