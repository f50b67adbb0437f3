// The whole app headless on the ulmar belt, for the ulmar driver's tests: the placeholder sound pack on the
// offline mixer in virtual time, the trace read back as the story of what the driver did.
#pragma once

#include "tests/belts/VortanDriverScene.h"

#include "belts/drivers/ulmardriver_base_602.h"

#include "shell/menus/Symbol16_3.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace drivertest {

/// The app on its main screen with the ulmar belt, as the belt picker leaves it. Only one scene may live at a
/// time.
class UlmarDriverScene : public kb::test::AppScene {
  public:
    /// `missingSounds` fail to load.
    explicit UlmarDriverScene(const std::set<std::string>& missingSounds = {})
        : AppScene(kb::test::AppSceneOptions::soundPackWithout(missingSounds)) {
        runtime.runFrames(2);
        reloadBelt("ulmar");
        // The belt's and the driver's set-up, the mode clip's stop frame, the loads of the pinned sounds and
        // the driver's start sound to its end.
        runtime.runFrames(2 * FRAMES_PER_SECOND);
        mark();
    }

    // --- The parts -----------------------------------------------------------------------------------------
    ulmardriver_base_602& driver() const { return dynamic_cast<ulmardriver_base_602&>(*driverClip()); }
    kb::Clip::Ptr formItemHolder() const { return driver().child("summonKelvitButton"); }
    kb::Clip::Ptr formItem() const { return formItemHolder()->child(BeltParts::CONTAINER)->childAt(0); }
    kb::Clip::Ptr formItemDisplay() const { return belt()->child(BeltParts::FORM_ITEM_DISPLAY); }
    Symbol16_3& itemMenu() const { return dynamic_cast<Symbol16_3&>(*app->child("areaMenuList")); }

    // --- What a user does ----------------------------------------------------------------------------------
    /// What the item picker does for the belt: select the item, clear the finish and transformation flags,
    /// then the host's reloadKelvit and "remove".
    void pick(const std::string& key) override {
        ASSERT_TRUE(app->findInArray(key)) << key;
        app->pilgoMember.isFinish = false;
        app->pilgoMember.isHenshin = false;
        reloadPicked(key);
    }
    void tapItemInDriver() { tap(*itemInDriver()); }
    void pressAttack() { tap(*driver().child("activeButton")); }
    void pressBlade() { tap(*driver().childByPath("areaBlade2/bladeUnit/overButton")); }
    void pressFormButton() { tap(*driver().child("activeButtonForm")); }
    /// In the item menu, opened by the form-item button on the group "main": the list shows 50 ms after the
    /// opening; then the finger on the list button of `key`.
    void pickInMenu(const std::string& key) {
        ASSERT_EQ(itemMenu().currentLabel(), "active") << "the item menu is closed";
        runtime.runFrames(3);
        std::string button = "menuItem" + std::string(1, char(std::toupper(key[0]))) + key.substr(1);
        kb::Clip::Ptr list = app->childByPath("areaMenuList/areaBuckle/areaMenuItem/menuItem")->childAt(0);
        kb::Clip::Ptr found = list->findChild(button);
        ASSERT_NE(found, nullptr) << button << " is not in " << list->className();
        tap(*found);
    }
    /// Insert and ready tap of `key`, then for vrasik and legend items the split of the merged blade; each
    /// chain played out. Leaves the hero transformed (a plain item also charged).
    void transform(const std::string& key) {
        insert(key);
        settle();
        tapItemInDriver();
        settle();
        if (!member().isHenshin) {
            pressBlade();
            settle();
        }
    }

    // --- The story -----------------------------------------------------------------------------------------
    /// What the driver did since the last mark, from the trace: "stopall", "play <id>", "loop <id> once",
    /// "loop <id> x999", "loop <id> x9999" (embedded loops by their repeat count), "end <id>", "stop <id>",
    /// "animation <class>", "blade <label>", "bladelight <label>", "attacklight <label>", "formitem <class>",
    /// "formholder <label>", "formitem button <label>", "formitem animation <label>", "form <class>",
    /// "menu <label>", "tap <path>".
    std::vector<std::string> story() override {
        const std::string driverPath = driver().path() + "/";
        return storyBy([&](const std::string&, const Words& words) { return describe(words, driverPath); });
    }
    /// The story without taps and without the moves of the item clips' own parts.
    std::vector<std::string> chain() { return storyWithout({"tap "}); }
    /// The sounds of the story: its "play", "loop" and "stopall" lines.
    std::vector<std::string> sounds() { return storyOf({"play ", "loop ", "stopall"}); }

  private:
    std::string describe(const Words& words, const std::string& driverPath) {
        if (std::optional<std::string> sound = describeSound(words, kb::test::SoundStyle::loopsAs(kb::test::Repeats::OnceOrTimes)))
            return *sound;
        const std::string& kind = words[0];
        if (kind == "tap" && words.size() >= 2)
            return "tap " + words[1];
        if (kind == "swap" && words.size() >= 3)
            return describeSwap(words[1], words[2], driverPath);
        if (kind == "goto" && words.size() >= 4)
            return describeGoto(words[1], words[3], driverPath);
        return "";
    }

    static std::string describeSwap(const std::string& container, const std::string& className,
                                    const std::string& driverPath) {
        if (container == driverPath + "areaAnimation/kelvitAnimation")
            return "animation " + className;
        if (container == driverPath + "summonKelvitButton/lumbret")
            return "formitem " + className;
        if (container == "areaForm/formBody/lumbret")
            return "form " + className;
        return "";
    }

    static std::string describeGoto(const std::string& path, const std::string& label,
                                    const std::string& driverPath) {
        const std::map<std::string, std::string> parts = {
            {driverPath + "areaBlade2", "blade"},
            {driverPath + "areaBlade2/bladeUnit/activeButton", "bladelight"},
            {driverPath + "areaBlade1/activeButton", "attacklight"},
            {driverPath + "summonKelvitButton", "formholder"},
            {driverPath + "summonKelvitButton/lumbret/tamblet/activeButton", "formitem button"},
            {driverPath + "summonKelvitButton/lumbret/tamblet/kelvitAnimation", "formitem animation"},
            {"areaMenuList", "menu"},
        };
        auto found = parts.find(path);
        return found == parts.end() ? "" : found->second + " " + label;
    }
};

} // namespace drivertest
