// The mode pickers on their wrappers in the whole app: the opening, the mode buttons each offers, a pick that
// reaches the wrapper's mode switch, and the close.
#include "tests/weapons/WeaponScene.h"

#include "weapons/ModePicker.h"
#include "weapons/WeaponTable.h"

#include <gtest/gtest.h>

#include <algorithm>

using weapontest::Bodies;
using weapontest::WeaponScene;
using Lines = std::vector<std::string>;

namespace {

// Run after a reload, before the first pick, and again after a pick, before its label, mode and
// sounds are read back.
constexpr int SOUND_FRAMES = 10;

/// The three pickers as designed: where each is placed and the buttons it offers with the word each passes.
struct PickerRow {
    const char* weapon;
    const char* pickerClass;
    std::vector<std::pair<std::string, std::string>> buttons;
};

// The rows are built once, on the first call, and the reference stays valid until the program
// ends. The order of a row's buttons is the order in which the second test picks them.
const std::vector<PickerRow>& pickerRows()
{
    static const std::vector<PickerRow> rows = {
        {"holvane", "Symbol57_779",
         {{"menuItemScythe", "scythe"}, {"menuItemAxe", "axe"}, {"menuItemGun", "gun"}, {"menuItemSword", "sword"}}},
        {"holvanebreak", "Symbol57_break_790", {{"menuItemAxe", "axe"}, {"menuItemGun", "gun"}, {"menuItemSword", "sword"}}},
        {"buster", "Symbol57_buster_797", {{"menuItemGun", "gun"}, {"menuItemSword", "sword"}}},
    };
    return rows;
}

/// The picker's children whose names begin with "menuItem".
Lines modeButtonsOf(const kb::Clip& picker)
{
    Lines names;
    for (int index = 0; index < picker.numChildren(); ++index) {
        const std::string& name = picker.childAt(index)->name();
        // With position 0, `rfind` can match at the start of the name alone, so this is a prefix
        // test: "menuItemAxe" passes, an empty name does not.
        if (name.rfind("menuItem", 0) == 0)
            names.push_back(name);
    }
    // Sorted so that a comparison does not depend on the order of the children in the picker.
    std::sort(names.begin(), names.end());
    return names;
}

/// Taps `changeMode` and runs the opening to its end.
void openPicker(WeaponScene& scene, kb::Clip& picker)
{
    // After the tap, OPEN_FRAME - 2 frames bring the picker to OPEN_FRAME. One frame fewer and the
    // mode buttons are not there yet, so a lookup of one by name would find nothing to tap.
    scene.tap(*picker.child(ModePicker::OPEN_BUTTON));
    scene.runtime.runFrames(ModePicker::OPEN_FRAME - 2);
}

} // namespace

TEST(ModePicker, OpensOnChangeModeAndOffersItsModesOnlyAtTheEndOfTheOpening)
{
    WeaponScene scene;
    for (const PickerRow& row : pickerRows()) {
        SCOPED_TRACE(row.pickerClass);
        // One scene serves the three rows: the reload swaps the weapon, so the picker has to be
        // looked up again afterwards.
        scene.host().weaponReload(row.weapon);
        scene.runtime.runFrames(1);
        kb::Clip::Ptr picker = scene.modePicker();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->className(), row.pickerClass);
        EXPECT_EQ(picker->name(), "") << "placed without an instance name";
        EXPECT_EQ(picker->currentFrame(), 1);
        EXPECT_FALSE(picker->isPlaying());
        EXPECT_TRUE(modeButtonsOf(*picker).empty()) << "closed";

        scene.tap(*picker->child(ModePicker::OPEN_BUTTON));
        EXPECT_EQ(picker->currentLabel(), "active");
        scene.runtime.runFrames(ModePicker::OPEN_FRAME - 3);
        EXPECT_TRUE(modeButtonsOf(*picker).empty()) << "still opening";
        scene.runtime.runFrames(1);
        EXPECT_EQ(picker->currentFrame(), ModePicker::OPEN_FRAME);
        // Three frames more than needed: a playhead that did not stop would have left OPEN_FRAME
        // by now.
        scene.runtime.runFrames(3);
        EXPECT_EQ(picker->currentFrame(), ModePicker::OPEN_FRAME) << "stopped at the end of the opening";
        EXPECT_FALSE(picker->isPlaying());

        Lines expected;
        for (const auto& [button, mode] : row.buttons) {
            expected.push_back(button);
            EXPECT_EQ(ModePicker::buttonOf(mode), button);
        }
        // The picker's names come back sorted, so the table's must be too: scythe, axe, gun, sword
        // becomes menuItemAxe, menuItemGun, menuItemScythe, menuItemSword.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(modeButtonsOf(*picker), expected);
    }
    EXPECT_EQ(scene.runtime.droppedErrors, 0);
}

TEST(ModePicker, EachModeButtonSwitchesTheWeaponThenClosesThePicker)
{
    WeaponScene scene;
    for (const PickerRow& row : pickerRows()) {
        scene.host().weaponReload(row.weapon);
        scene.runtime.runFrames(SOUND_FRAMES);
        // Joins the row to its wrapper table by class name: "buster" looks for "weapon_buster".
        // The table must exist, because the result is dereferenced at once.
        const WeaponTable& table = *std::find_if(weaponTables().begin(), weaponTables().end(), [&](const WeaponTable& t) {
            return t.className == std::string("weapon_") + row.weapon;
        });
        // Each button in turn, on the same picker: every opening arms the new buttons again.
        for (const auto& [button, mode] : row.buttons) {
            SCOPED_TRACE(std::string(row.pickerClass) + " " + button);
            kb::Clip::Ptr picker = scene.modePicker();
            // Read before the pick, since the sounds to expect depend on whether the pick changes
            // the mode.
            std::string before = kb::operationsOf<WeaponBodyOperations>(*scene.body(), "MODE").mode();
            openPicker(scene, *picker);
            // Marked after the opening, so that the sounds compared below belong to the pick.
            scene.mark();
            scene.tap(*picker->child(button));
            scene.runtime.runFrames(SOUND_FRAMES);

            EXPECT_EQ(picker->currentLabel(), "none");
            EXPECT_TRUE(modeButtonsOf(*picker).empty());
            EXPECT_EQ(kb::operationsOf<WeaponBodyOperations>(*scene.body(), "MODE").mode(), mode);
            bool offered = std::any_of(table.modes.begin(), table.modes.end(),
                                       [&](const WeaponModeRow& modeRow) { return modeRow.mode == mode; });
            EXPECT_TRUE(offered) << "the wrapper's switch has a row for every word its picker passes";
            Lines expected;
            // Picking the mode the body is already in leaves `expected` empty: no stop and no
            // sound. A real change, say from "axe" to "gun", stops all sounds first and then plays
            // the sound in the "gun" row.
            if (mode != before)
                expected = {"stopall", "play " + std::string(modeRowOf(table.modes, mode).sound)};
            EXPECT_EQ(scene.sounds(), expected);
        }
    }
    EXPECT_EQ(scene.runtime.droppedErrors, 0);
}

TEST(ModePicker, APickThatTheWrapperCannotCarryOutLeavesThePickerOpen)
{
    WeaponScene scene(Bodies::ArtOnly);
    scene.host().weaponReload("holvane");
    scene.runtime.runFrames(1);
    kb::Clip::Ptr picker = scene.modePicker();
    openPicker(scene, *picker);
    // Cleared after the reload and the opening, so that the one error counted below comes from the
    // tap.
    scene.runtime.droppedErrors = 0;
    scene.tap(*picker->child("menuItemGun"));
    EXPECT_EQ(scene.runtime.droppedErrors, 1) << "the body has no MODE: the tap ends there";
    // The switch comes before the close in the tap's handling. The error at the switch ends the
    // handling, so the picker never goes back to "none" and stays on the last frame of its
    // opening.
    EXPECT_EQ(picker->currentFrame(), ModePicker::OPEN_FRAME);
}
