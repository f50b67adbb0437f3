// Every control a finger works, in the whole app on its own clip library: on each belt with each kind of item
// over it and in its driver, and on each weapon in each of its modes, a touch at the centre of the control's
// bounds must reach that control (the tap's target, which the trace's tap line names, is the control or one
// of its parts), nothing may cover any other point of it, and the control, like the weapon body, the belt's
// driver and the item, must lie inside its panel. The target is asked of the stage's hit testing, the one
// that picks a tap's target, so that probing one control changes nothing for the next; the states are reached
// by the taps and picks a user makes. Last, the hint beside the item over the belt.
#include "tests/support/AppScene.h"

#include "runtime/platform/headless/ScriptPath.h"
#include "shell/menus/Symbol16_3.h"
#include "shell/WeaponHostOperations.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

const std::string BELT = "areaHenshinBelt/lumbret/tamblet";
const std::string DRIVER = BELT + "/beltModeVortan/henshinBelt";
const std::string OVER_BELT_ITEM = BELT + "/kelvitItem/lumbret/tamblet";
const std::string WEAPON = "areaWeapon/lumbret/tamblet";
const std::string BODY = WEAPON + "/holvane";
/// The mode picker, placed without a name, is the wrapper's child 2 (above the body and the remove button).
const std::string MODE_PICKER = WEAPON + "/[2]";

/// One kind of item, by an item of that kind.
struct ItemKind {
    const char* key;
    /// The item's controls, as paths from the item clip.
    std::vector<std::string> controls;
};

const ItemKind STANDARD{"diobu", {"activeButton"}};
const ItemKind OPENABLE{"kuzisk", {"activeButton"}};
const ItemKind ROTATING{"brinol", {"activeButton"}};
const ItemKind TWO_MODE{"fiorio", {"buttonLeft", "buttonRight", "fiorioRotate", "activebuttonOver"}};
const ItemKind WIND_UP{"goben", {"activeButton"}};
const ItemKind ITEM_KINDS[] = {STANDARD, OPENABLE, ROTATING, TWO_MODE, WIND_UP};

/// One belt: its key, its own controls and its driver's, as paths from the belt.
struct BeltControls {
    const char* key;
    std::vector<std::string> controls;
    /// The driver's item holder, from the belt; "" when the driver shows no item.
    std::string itemHolder;
};

const std::string WELM_PANEL = "beltModeVortan/henshinBelt/areaWelmDriver/welmdriver";
const BeltControls BELTS[] = {
    {"vortan",
     {"displaySelectKordex/removeButton", "displaySelectUnit/activeButton", "switchMode/activeButton",
      "beltModeVortan/henshinBelt/activeButtonOver"},
     "beltModeVortan/henshinBelt/kelvitItem"},
    {"quessbrantel",
     {"displaySelectKordex/removeButton", "beltModeVortan/henshinBelt/activeButtonOver"},
     "beltModeVortan/henshinBelt/kelvitItem"},
    {"ulmar",
     {"displaySelectKordex/removeButton", "beltModeVortan/henshinBelt/activeButton",
      "beltModeVortan/henshinBelt/areaBlade2/bladeUnit/overButton",
      "beltModeVortan/henshinBelt/activeButtonForm"},
     "beltModeVortan/henshinBelt/kelvitItem"},
    {"welm", {"displaySelectKordex/removeButton", WELM_PANEL + "/baseButton"}, WELM_PANEL + "/kelvitItem"},
    {"sivrapendrow", {"displaySelectKordex/removeButton", WELM_PANEL + "/baseButton"}, WELM_PANEL + "/kelvitItem"},
    {"tarko",
     {"displaySelectKordex/removeButton", "beltModeVortan/henshinBelt/baseButton",
      "beltModeVortan/henshinBelt/activeButtonOver"},
     ""},
};

class ControlsScene : public kb::test::AppScene {
  public:
    ControlsScene() { runtime.runFrames(2); }

    std::vector<std::string> story() override { return {}; }

    kb::Clip::Ptr at(const std::string& path) const { return kb::findByScriptPath(app, path); }

    /// A touch at the centre of the control at `path` reaches it, and the control lies inside the panel at
    /// `panelPath` (the panel's own first shape: the belt's or the weapon's background).
    void expectReachable(const std::string& path, const std::string& panelPath) {
        SCOPED_TRACE(path);
        kb::Clip::Ptr control = at(path);
        ASSERT_NE(control, nullptr) << "no control at " << path;
        ASSERT_TRUE(isShown(*control)) << path << " is hidden";
        auto bounds = control->boundsOnStage();
        ASSERT_TRUE(bounds.has_value()) << path << " has nothing to touch";
        double x = bounds->x + bounds->width / 2;
        double y = bounds->y + bounds->height / 2;
        kb::Clip* target = runtime.stage.hitTest(x, y);
        EXPECT_TRUE(target && isWithin(*target, *control))
            << "a tap at (" << x << ", " << y << ") on " << path << " reaches "
            << (target ? target->path() : std::string("nothing"));
        // Nor may anything cover another part of it: every point of a grid over its bounds where the control
        // itself takes a touch (half a pixel in from its edges, where rounding decides) reaches it.
        for (double fx : GRID) {
            for (double fy : GRID) {
                double px = bounds->x + bounds->width * fx;
                double py = bounds->y + bounds->height * fy;
                if (!takesTouch(*control, px - 0.5, py - 0.5) || !takesTouch(*control, px + 0.5, py - 0.5) ||
                    !takesTouch(*control, px - 0.5, py + 0.5) || !takesTouch(*control, px + 0.5, py + 0.5))
                    continue;
                kb::Clip* hit = runtime.stage.hitTest(px, py);
                EXPECT_TRUE(hit && isWithin(*hit, *control))
                    << "a tap at (" << px << ", " << py << ") on " << path << " reaches "
                    << (hit ? hit->path() : std::string("nothing"));
            }
        }
        expectInside(path, *bounds, panelPath);
    }

    /// The clip at `path` (a weapon body, a driver) lies inside the panel at `panelPath`.
    void expectInsidePanel(const std::string& path, const std::string& panelPath) {
        SCOPED_TRACE(path);
        kb::Clip::Ptr clip = at(path);
        ASSERT_NE(clip, nullptr) << "nothing at " << path;
        auto bounds = clip->boundsOnStage();
        ASSERT_TRUE(bounds.has_value()) << path << " shows nothing";
        expectInside(path, *bounds, panelPath);
    }

    // --- Getting there as a user does ----------------------------------------------------------------------
    void chooseBelt(const std::string& key) {
        reloadBelt(key);
        settle(2 * 30);
    }
    /// The item over the belt goes into the driver as that item goes: the fiorio insert arrow on the belts
    /// whose holder leaves fiorio to it, the fifth wind-up tap of goben on the welm belts, the tap otherwise.
    void insertPicked(const std::string& beltKey, const std::string& key) {
        bool selfInserting = (key == "fiorio" && overBeltHolder()->className() == "kelvit_over_80") ||
                             (key == "goben" && overBeltHolder()->className() == "kelvit_over_welm_621");
        if (key == "fiorio" && selfInserting) {
            tap(*at(OVER_BELT_ITEM + "/buttonRight"));
        } else {
            for (int taps = 0; taps < (selfInserting ? 5 : 1); ++taps)
                tap(*itemOverBelt());
        }
        runtime.runFrames(12);
        ASSERT_TRUE(member().itemSelect.indriver) << key << " never reached the driver of " << beltKey;
        settle(4 * 30);
    }
    /// On the welm belts: the ready press and the press that transforms, which opens an openable item.
    void transformOnWelm() {
        tap(*at(BELT + "/" + WELM_PANEL + "/baseButton"));
        settle(4 * 30);
        tap(*at(BELT + "/" + WELM_PANEL + "/baseButton"));
        settle(4 * 30);
    }

    WeaponHostOperations& weaponHost() const {
        return kb::operationsOf<WeaponHostOperations>(*app->child("areaWeapon"), "host");
    }
    /// The mode picker opened and played to its last frame, where every one of its buttons (`offered`) must be
    /// reachable; then the button of `mode` touched.
    void chooseMode(const std::string& mode, const std::vector<std::string>& offered) {
        tap(*at(MODE_PICKER + "/changeMode"));
        runtime.runFrames(12);
        auto buttonOf = [](const std::string& word) {
            return MODE_PICKER + "/menuItem" + std::string(1, char(std::toupper(word[0]))) + word.substr(1);
        };
        for (const std::string& word : offered)
            expectReachable(buttonOf(word), WEAPON);
        tap(*at(buttonOf(mode)));
        settle(30);
        ASSERT_EQ(at(MODE_PICKER)->currentLabel(), "none") << "the picker closes";
    }

  private:
    static constexpr double GRID[] = {0.05, 0.15, 0.25, 0.35, 0.45, 0.55, 0.65, 0.75, 0.85, 0.95};

    /// A visible, touch-enabled part of `clip`'s subtree has a shape at the stage point.
    static bool takesTouch(const kb::Clip& clip, double x, double y) {
        if (!clip.isVisible() || !clip.isTouchEnabled())
            return false;
        for (const auto& child : clip.children()) {
            if (takesTouch(*child, x, y))
                return true;
        }
        auto toLocal = clip.stageMatrix().inverted();
        if (!toLocal)
            return false;
        kb::Point local = toLocal->map(x, y);
        return clip.hitTestLocal(local.x, local.y);
    }
    static bool isShown(const kb::Clip& clip) {
        for (const kb::Clip* at = &clip; at; at = at->parent()) {
            if (!at->isVisible())
                return false;
        }
        return true;
    }
    static bool isWithin(const kb::Clip& target, const kb::Clip& control) {
        for (const kb::Clip* at = &target; at; at = at->parent()) {
            if (at == &control)
                return true;
        }
        return false;
    }
    void expectInside(const std::string& path, const kb::Rect& bounds, const std::string& panelPath) {
        kb::Clip::Ptr panel = at(panelPath);
        ASSERT_TRUE(panel && panel->symbol() && !panel->symbol()->shapes.empty()) << "no panel at " << panelPath;
        const kb::Shape& face = panel->symbol()->shapes.front();
        kb::Rect area = panel->stageMatrix().mapRect({face.x, face.y, face.width, face.height});
        const double slack = 0.5;
        EXPECT_TRUE(bounds.x >= area.x - slack && bounds.y >= area.y - slack &&
                    bounds.right() <= area.right() + slack && bounds.bottom() <= area.bottom() + slack)
            << path << " spans (" << bounds.x << ", " << bounds.y << ")-(" << bounds.right() << ", "
            << bounds.bottom() << "), past its panel (" << area.x << ", " << area.y << ")-(" << area.right()
            << ", " << area.bottom() << ")";
    }
};

} // namespace

class ControlsOnBelt : public ::testing::TestWithParam<BeltControls> {};

TEST_P(ControlsOnBelt, WithEveryKindOfItemOverItAndInItsDriver) {
    const BeltControls& belt = GetParam();
    const std::string beltKey = belt.key;
    const bool welm = beltKey == "welm" || beltKey == "sivrapendrow";
    for (const ItemKind& kind : ITEM_KINDS) {
        const bool opens = welm && std::string(kind.key) == OPENABLE.key;
        SCOPED_TRACE(std::string(belt.key) + " with " + kind.key);
        ControlsScene scene;
        scene.chooseBelt(belt.key);
        scene.pick(kind.key);
        scene.settle(30);
        if (!belt.itemHolder.empty()) {
            SCOPED_TRACE("over the belt");
            scene.expectInsidePanel(OVER_BELT_ITEM, BELT);
            for (const std::string& control : kind.controls)
                scene.expectReachable(OVER_BELT_ITEM + "/" + control, BELT);
            for (const std::string& control : belt.controls)
                scene.expectReachable(BELT + "/" + control, BELT);
            scene.insertPicked(belt.key, kind.key);
        }
        if (opens)
            scene.transformOnWelm();
        SCOPED_TRACE("in the driver");
        scene.expectInsidePanel(DRIVER, BELT);
        for (const std::string& control : belt.controls)
            scene.expectReachable(BELT + "/" + control, BELT);
        if (belt.itemHolder.empty())
            continue;
        const std::string item = BELT + "/" + belt.itemHolder + "/lumbret/tamblet";
        scene.expectInsidePanel(item, BELT);
        for (const std::string& control : kind.controls)
            scene.expectReachable(item + "/" + control, BELT);
        if (opens) {
            ASSERT_EQ(scene.at(item + "/openButton")->currentFrame(), 5) << "the opening part rests open";
            scene.expectReachable(item + "/openButton/activeButton", BELT);
        }
        if (beltKey == "ulmar") {
            SCOPED_TRACE("the blade split, a form item summoned");
            scene.tap(*scene.at(DRIVER + "/areaBlade2/bladeUnit/overButton"));
            scene.host().reloadKelvit(STANDARD.key, "drawformkelvit");
            scene.settle(30);
            ASSERT_EQ(scene.at(DRIVER + "/areaBlade2")->currentFrame(), 6) << "the blade rests split";
            scene.expectInsidePanel(DRIVER, BELT);
            for (const std::string& control : belt.controls)
                scene.expectReachable(BELT + "/" + control, BELT);
            scene.expectReachable(BELT + "/displaySelectFormKelvit/removeButton", BELT);
            for (const std::string& control : kind.controls)
                scene.expectReachable(item + "/" + control, BELT);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBelt, ControlsOnBelt, ::testing::ValuesIn(BELTS),
                         [](const auto& info) { return std::string(info.param.key); });

/// One weapon: its key, its modes (the first one is where it starts), its controls while empty and while it
/// holds an item, as paths from the wrapper, and how an item is put into it.
struct WeaponControls {
    const char* key;
    std::vector<std::string> modes;
    std::vector<std::string> empty;
    std::vector<std::string> loaded;
    /// The slot tokens to fill, or {""} for the one holder.
    std::vector<std::string> slots;
};

const std::vector<std::string> BLADE_EMPTY = {"holvane/summonButton", "holvane/activeButtonOver", "[2]/changeMode"};
const std::vector<std::string> BLADE_LOADED = {"holvane/activeKelvitButton", "holvane/activeButtonOver",
                                               "removeButton", "[2]/changeMode",
                                               "holvane/kelvitItem/lumbret/tamblet/activeButton"};
const WeaponControls WEAPONS[] = {
    {"holvane", {"sword", "gun", "axe", "scythe"}, BLADE_EMPTY, BLADE_LOADED, {""}},
    {"holvanebreak", {"sword", "gun", "axe"}, BLADE_EMPTY, BLADE_LOADED, {""}},
    {"buster", {"sword", "gun"}, BLADE_EMPTY, BLADE_LOADED, {""}},
    {"corveth",
     {""},
     {"holvane/summonButton", "holvane/summonBlade", "holvane/leverButton", "holvane/activeButtonOver"},
     {"holvane/activeKelvitButton", "holvane/summonBlade", "holvane/leverButton", "holvane/activeButtonOver",
      "removeButton"},
     {""}},
    {"phone",
     {""},
     {"vortanPhone/summonKelvit", "vortanPhone/callButton", "vortanPhone/micButton"},
     {"vortanPhone/summonKelvit", "vortanPhone/callButton", "vortanPhone/micButton"},
     {""}},
    {"triplevortaner",
     {""},
     {"holvane/summonKelvit1", "holvane/summonKelvit2", "holvane/summonKelvit3", "holvane/buttonLever",
      "holvane/activeButtonOver"},
     {"holvane/summonKelvit1", "holvane/summonKelvit2", "holvane/summonKelvit3", "holvane/buttonLever",
      "holvane/activeButtonOver"},
     {"triplekelvit1", "triplekelvit2", "triplekelvit3"}},
};

class ControlsOnWeapon : public ::testing::TestWithParam<WeaponControls> {};

TEST_P(ControlsOnWeapon, InEveryModeEmptyAndLoaded) {
    const WeaponControls& weapon = GetParam();
    ControlsScene scene;
    scene.chooseBelt("vortan");
    scene.pick(STANDARD.key);
    scene.insertPicked("vortan", STANDARD.key);
    scene.weaponHost().weaponReload(weapon.key);
    scene.settle(30);
    const std::string body = WEAPON + "/" + (std::string(weapon.key) == "phone" ? "vortanPhone" : "holvane");
    for (const std::string& mode : weapon.modes) {
        SCOPED_TRACE(mode.empty() ? "its one mode" : "mode " + mode);
        if (mode != weapon.modes.front())
            scene.chooseMode(mode, weapon.modes);
        scene.expectInsidePanel(body, WEAPON);
        for (const std::string& control : weapon.empty)
            scene.expectReachable(WEAPON + "/" + control, WEAPON);
        for (const std::string& slot : weapon.slots)
            scene.weaponHost().reloadKelvit(STANDARD.key, slot);
        scene.settle(30);
        scene.expectInsidePanel(body, WEAPON);
        for (const std::string& control : weapon.loaded)
            scene.expectReachable(WEAPON + "/" + control, WEAPON);
    }
    if (std::string(weapon.key) == "corveth") {
        SCOPED_TRACE("the blade out");
        scene.tap(*scene.at(body + "/summonBlade"));
        scene.settle(30);
        ASSERT_EQ(scene.at(body + "/changeModeBlade")->currentFrame(), 6) << "the blade rests out";
        scene.expectInsidePanel(body, WEAPON);
        for (const std::string& control : weapon.loaded)
            scene.expectReachable(WEAPON + "/" + control, WEAPON);
    }
    if (std::string(weapon.key) == "triplevortaner") {
        // The lever swings and its rotor turns: frame by frame, nothing covers the lever.
        scene.tap(*scene.at(body + "/buttonLever"));
        for (int frame = 1; frame <= 12; ++frame) {
            SCOPED_TRACE("the lever pulled, frame " + std::to_string(frame));
            scene.runtime.runFrames(1);
            scene.expectInsidePanel(body, WEAPON);
            scene.expectReachable(body + "/buttonLever", WEAPON);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWeapon, ControlsOnWeapon, ::testing::ValuesIn(WEAPONS),
                         [](const auto& info) { return std::string(info.param.key); });

// The hint beside the item over the belt says how that item goes in: a tap, but the insert arrows of fiorio on
// the belts whose holder leaves fiorio to them, and five taps of goben on the belts that wind it.
TEST(HintOverTheBelt, FitsTheItem) {
    struct Row {
        const char* belt;
        const char* item;
        const char* hint;
        const char* words;
    };
    const Row rows[] = {
        {"vortan", "diobu", "insertHintTap", "tap to insert"},
        {"vortan", "fiorio", "insertHintArrows", "tap an arrow to insert"},
        {"vortan", "goben", "insertHintTap", "tap to insert"},
        {"quessbrantel", "fiorio", "insertHintArrows", "tap an arrow to insert"},
        {"ulmar", "fiorio", "insertHintArrows", "tap an arrow to insert"},
        {"ulmar", "kuzisk", "insertHintTap", "tap to insert"},
        {"welm", "goben", "insertHintWindUp", "tap 5 times to insert"},
        {"welm", "fiorio", "insertHintTap", "tap to insert"},
        {"sivrapendrow", "goben", "insertHintWindUp", "tap 5 times to insert"},
        {"sivrapendrow", "brinol", "insertHintTap", "tap to insert"},
    };
    ControlsScene scene;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.belt) + " with " + row.item);
        scene.chooseBelt(row.belt);
        scene.pick("goben"); // Whatever came before, the hint follows the last pick.
        scene.pick(row.item);
        kb::Clip::Ptr holder = scene.overBeltHolder();
        ASSERT_EQ(holder->currentLabel(), "ready");
        std::vector<std::string> shown;
        std::string words;
        for (const char* name : {"insertHintTap", "insertHintArrows", "insertHintWindUp"}) {
            kb::Clip::Ptr hint = holder->findChild(name);
            ASSERT_NE(hint, nullptr) << name;
            if (!hint->isVisible())
                continue;
            shown.push_back(name);
            for (const kb::Shape& shape : hint->symbol()->shapes)
                words += (words.empty() ? "" : " ") + shape.text;
        }
        EXPECT_EQ(shown, std::vector<std::string>{row.hint});
        EXPECT_EQ(words, row.words);
    }
}
