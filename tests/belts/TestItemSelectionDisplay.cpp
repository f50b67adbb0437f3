// The belts' item displays on the app: the eject in its eight steps on every belt, the out sound only for an
// item in the driver, an eject in the middle of a sound chain, the eject that a fitted unit causes, and the
// open buttons of the displays.
#include "tests/belts/DisplayScene.h"

#include "belts/displays/SelectionDisplayOperations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace displaytest;

namespace {

using Lines = std::vector<std::string>;

// The eject moves the holder over the belt to "none" before the one in the driver. The story is
// compared as a whole list, so the order inside these lists counts as much as their content.
const Lines OVER_BELT_AND_DRIVER_HOLDERS = {"goto belt/kelvitItem none", "goto driver/kelvitItem none"};
// On these belts the driver's holder sits two levels deeper, and the animation slot beside it is
// emptied as a third step, after both holders.
const Lines WELM_HOLDERS = {"goto belt/kelvitItem none", "goto driver/areaWelmDriver/welmdriver/kelvitItem none",
    "goto driver/areaWelmDriver/welmdriver/areaAnimation none"};
const Lines NO_HOLDERS = {};
// The middle form body is emptied before the main one; each swap puts that body's own empty clip
// into its container.
const Lines BOTH_FORM_BODIES_EMPTIED = {
    "swap areaForm/formBodyMid/lumbret formmid_none", "swap areaForm/formBody/lumbret form_none"};
const Lines FORM_LEFT_ALONE = {};

// One belt and item with what its eject should leave in the story. The last two members are
// references, so rows share the constant lists above, which live as long as the rows do.
struct EjectRow {
    const char* name;
    const char* belt;
    const char* item;
    bool inserted;
    const char* outSound; // "" when none may play
    const Lines& holders;
    const Lines& formSteps;
};

// The displays differ only in their out sounds, the parts they move to "none" and the tarko form step.
const EjectRow EJECT_ROWS[] = {
    {"vortan, in the driver", "vortan", "diobu", true, "vortanDriverItemOutSound", OVER_BELT_AND_DRIVER_HOLDERS, FORM_LEFT_ALONE},
    {"vortan, the two-mode item has its own out sound", "vortan", "fiorio", true, "fiorioOutSound", OVER_BELT_AND_DRIVER_HOLDERS, FORM_LEFT_ALONE},
    {"vortan, only over the belt: no out sound", "vortan", "diobu", false, "", OVER_BELT_AND_DRIVER_HOLDERS, FORM_LEFT_ALONE},
    {"quessbrantel: one out sound for every item", "quessbrantel", "fiorio", true, "quessbrantelOutKelvitSound", OVER_BELT_AND_DRIVER_HOLDERS, FORM_LEFT_ALONE},
    {"ulmar", "ulmar", "diobu", true, "holvaneulmarKelvitOutSound", OVER_BELT_AND_DRIVER_HOLDERS, FORM_LEFT_ALONE},
    {"ulmar, the two-mode item", "ulmar", "fiorio", true, "fiorioOutSound", OVER_BELT_AND_DRIVER_HOLDERS, FORM_LEFT_ALONE},
    {"welm: the panel's holder and its animation slot", "welm", "diobu", true, "welmbeltOutSound", WELM_HOLDERS, FORM_LEFT_ALONE},
    {"welm, only over the belt", "welm", "diobu", false, "", WELM_HOLDERS, FORM_LEFT_ALONE},
    {"sivrapendrow shares the welm display", "sivrapendrow", "fiorio", true, "welmbeltOutSound", WELM_HOLDERS, FORM_LEFT_ALONE},
    {"tarko: no holders, both form bodies emptied", "tarko", "diobu", true, "tarkobeltOutSound", NO_HOLDERS, BOTH_FORM_BODIES_EMPTIED},
};

// Builds the whole expected story of one eject in the order the display must keep. An inserted
// "diobu" on the vortan gives seven lines: tap, stopall, play, two holders, driver, display. The
// same item only over the belt gives six, since the play line drops out.
Lines expectedEject(const EjectRow& row)
{
    // The tap itself is recorded because the test sets its mark before tapping. All sounds stop
    // before the out sound starts, otherwise the stop would cut that sound off too.
    Lines lines = {"tap belt/displaySelectKordex/removeButton", "stopall"};
    // An empty name adds no line at all, so an unexpected out sound makes the stories differ.
    if (*row.outSound)
        lines.push_back(std::string("play ") + row.outSound);
    lines.insert(lines.end(), row.holders.begin(), row.holders.end());
    // The driver must still see whether the item was inserted, so the display may reset the
    // member's indriver flag only after this step.
    lines.push_back(std::string("driver clearBeltData indriver=") + (row.inserted ? "1" : "0"));
    // Form steps come between the driver's clearing and the display's own return to "none"; for
    // most rows the list is empty and adds nothing.
    lines.insert(lines.end(), row.formSteps.begin(), row.formSteps.end());
    lines.push_back("goto belt/displaySelectKordex none");
    return lines;
}

} // namespace

// Runs each row in a scene of its own, then compares the recorded steps with the expected ones and
// checks that the member's selection state is back to empty.
TEST(ItemSelectionDisplay, EjectRunsItsStepsInOrderOnEveryBelt)
{
    for (const EjectRow& row : EJECT_ROWS) {
        SCOPED_TRACE(row.name);
        DisplayScene scene(row.belt);
        // An insert brings the item into the driver, a pick leaves it over the belt. Both move the
        // display to "remove", which the check below needs before the button can be tapped.
        if (row.inserted)
            scene.insert(row.item);
        else
            scene.pick(row.item);
        ASSERT_EQ(scene.itemDisplay()->currentLabel(), "remove");
        // As a transformed item would leave them, to see that the eject clears them after the driver's step.
        scene.member().isHenshin = true;
        scene.member().isFinish = true;
        scene.member().itemSelect.ready = true;

        // Drops the lines of the insert or pick from the comparison, so the story starts with the
        // tap.
        scene.mark();
        scene.ejectByTap();

        EXPECT_EQ(scene.story(), expectedEject(row));
        const PilgoMember& member = scene.member();
        EXPECT_FALSE(member.isHenshin);
        EXPECT_FALSE(member.isFinish);
        EXPECT_FALSE(member.itemSelect.ready);
        EXPECT_FALSE(member.itemSelect.indriver);
        // A forgotten item has no name at all, which is different from an empty name.
        EXPECT_EQ(member.itemSelect.name, std::nullopt);
        EXPECT_EQ(member.itemSelect.loopSound, nullptr);
    }
}

// Starts a flip on the inserted item's own parts, ejects while it runs, and checks that the flip
// lets go of the mirror part and never changes it again.
TEST(ItemSelectionDisplay, EjectStopsARunningFlipAtOnce)
{
    DisplayScene scene("vortan");
    scene.insert("diobu");
    // The item clip is the single content of the holder's container, so it is reached by index,
    // not by name.
    kb::Clip::Ptr item = scene.driver()->child("kelvitItem")->child("lumbret")->childAt(0);
    kb::Clip::Ptr mirror = item->child("mirrorButton");
    scene.app->startKelvitFlip(mirror, item->child("kelvitAnimation"), item->child("activeButton"));
    scene.runtime.runFrames(3);
    ASSERT_TRUE(scene.app->flip().isFlipping());
    // Taken while the flip runs. The check against 1.0 proves that the flip had already changed
    // the part, without which the comparison at the end would show nothing.
    const double scaleAtEject = mirror->scaleX();
    ASSERT_NE(scaleAtEject, 1.0) << "the flip should have turned the mirror part";

    scene.ejectByTap();
    // A second of further frames gives a flip that was still ticking time to change the scale.
    scene.settle(FRAMES_PER_SECOND);

    EXPECT_FALSE(scene.app->flip().isFlipping());
    EXPECT_EQ(scene.app->flip().kelvitMirrorParent(), nullptr);
    EXPECT_EQ(mirror->scaleX(), scaleAtEject) << "the mirror part keeps the scale of the last tick";
}

// With the app's own vortan driver: the eject's stop of all sounds ends whatever chain runs, the belt loop
// included, and nothing of it comes back; only the out sound plays, to its end.
TEST(ItemSelectionDisplay, EjectMidChainEndsTheChain)
{
    struct Row {
        const char* name;
        // Frames between the insert and the eject: 0 ejects within the insert sound, ten seconds'
        // worth ejects in the standby loop that follows it.
        int framesAfterInsert;
    };
    const Row rows[] = {
        {"during the insert sound, before its standby loop", 0},
        {"during the standby loop", 10 * FRAMES_PER_SECOND},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DisplayScene scene("vortan", Drivers::Real);
        scene.insert("diobu");
        scene.settle(row.framesAfterInsert);
        // Without a started chain the test would pass with nothing to stop.
        ASSERT_FALSE(scene.storyOf({"play ", "loop "}).empty()) << "the insert should have started a chain";

        scene.mark();
        scene.ejectByTap();
        scene.settle();

        // Only sound lines are compared. "stop " with its space does not match "stopall", so both
        // are listed. A late "loop" or a second "play" from the old chain would add a line and
        // fail.
        EXPECT_EQ(scene.storyOf({"stopall", "play ", "loop ", "end ", "stop "}),
            (Lines{"stopall", "play vortanDriverItemOutSound", "end vortanDriverItemOutSound"}));
        // A loop still running would hold a channel here even if it had written no new line.
        EXPECT_EQ(scene.mixer().activeChannelCount(), 0);
    }
}

// The unit is swapped in first, then the eject runs with its usual steps. There is no tap line,
// since the host calls the eject without the remove button.
TEST(ItemSelectionDisplay, FittingAUnitEjectsTheItem)
{
    DisplayScene scene("vortan");
    scene.insert("diobu");
    scene.mark();

    scene.host().unitReload("unit_zovrun");

    EXPECT_EQ(scene.story(), (Lines{"swap driver/areaUnit/unit unit_zovrun", "stopall",
                                 "play vortanDriverItemOutSound", "goto belt/kelvitItem none",
                                 "goto driver/kelvitItem none", "driver clearBeltData indriver=1",
                                 "goto belt/displaySelectKordex none"}));
    EXPECT_FALSE(scene.member().itemSelect.indriver);
}

// The eject called from outside (a unit fitting, the unit display) works on a display that was never moved to
// "remove", and a second eject finds nothing in the driver.
TEST(ItemSelectionDisplay, ASecondEjectPlaysNoOutSound)
{
    DisplayScene scene("vortan");
    scene.insert("diobu");
    // Reaches the display's operations directly, so neither eject depends on the display's label
    // or writes a tap line.
    auto& display = kb::operationsOf<SelectionDisplayOperations>(*scene.itemDisplay(), "clearSemwickKey");
    display.clearSemwickKey();
    scene.mark();

    display.clearSemwickKey();

    // Only the out sound depends on the inserted flag. The holders, the driver and the display are
    // sent their steps again, now with indriver=0.
    EXPECT_EQ(scene.story(), (Lines{"stopall", "goto belt/kelvitItem none", "goto driver/kelvitItem none",
                                 "driver clearBeltData indriver=0", "goto belt/displaySelectKordex none"}));
}

TEST(ItemSelectionDisplay, OpenButtonsShowTheirPickerPanel)
{
    struct Row {
        const char* name;
        const char* belt;
        const char* display;
        // With this set, the display has come back to "none" through an eject; otherwise it is
        // still in its starting state. The open button must work from both.
        bool ejectFirst;
        const char* panel;
        const char* label;
    };
    const Row rows[] = {
        {"vortan item display", "vortan", "displaySelectKordex", false, "areaMenuList", "active"},
        {"vortan item display after an eject", "vortan", "displaySelectKordex", true, "areaMenuList", "active"},
        {"vortan unit display: the unit picker", "vortan", "displaySelectUnit", false, "areaMenuOther", "unit"},
        {"welm item display", "welm", "displaySelectKordex", false, "areaMenuList", "active"},
        {"tarko item display after an eject", "tarko", "displaySelectKordex", true, "areaMenuList", "active"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DisplayScene scene(row.belt);
        if (row.ejectFirst) {
            scene.insert("diobu");
            scene.ejectByTap();
            scene.runtime.runFrames(1);
        }
        kb::Clip::Ptr display = scene.belt()->child(row.display);
        ASSERT_EQ(display->currentLabel(), "none");

        scene.tap(*display->child("activeButton"));

        // The panel is a child of the app, not of the belt, so the button's effect is looked up
        // there.
        EXPECT_EQ(scene.app->child(row.panel)->currentLabel(), row.label);
        EXPECT_EQ(display->currentLabel(), "none") << "only a pick moves the display to \"remove\"";
    }
}
