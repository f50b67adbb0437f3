// The whole app headless on the tarko belt for the tarko driver's tests, with the placeholder sound pack and
// the offline mixer in virtual time; its trace read back as the story of what the driver did.
#pragma once

#include "tests/belts/VortanDriverScene.h"

#include "belts/drivers/tarkodriver_base_640.h"

#include "shell/menus/Symbol4_5.h"

namespace drivertest {

/// The app on its main screen with the tarko belt, chosen through the belt picker as a user would. Only one
/// scene may live at a time.
class TarkoDriverScene : public kb::test::AppScene {
  public:
    /// `missingSounds` fail to load.
    explicit TarkoDriverScene(const std::set<std::string>& missingSounds = {})
        : AppScene(kb::test::AppSceneOptions::soundPackWithout(missingSounds)) {
        runtime.runFrames(2);
        // The belt picker: "Change belt", then the tarko belt.
        tap(*app->childByPath("buttonSelectBelt/activeButton"));
        runtime.runFrames(1);
        tap(*app->childByPath("areaMenuOther/menuItemTarko"));
        // The belt's and the driver's set-up, the mode clip's first stop frame, the loads of the pinned sounds
        // and the driver's start sound to its end.
        runtime.runFrames(2 * FRAMES_PER_SECOND);
        mark();
    }

    // --- The parts -----------------------------------------------------------------------------------------
    tarkodriver_base_640& driver() const { return dynamic_cast<tarkodriver_base_640&>(*driverClip()); }

    // --- What a user does ----------------------------------------------------------------------------------
    /// Opens the item menu from the belt's item display and picks `key` there, as its list button does.
    void pick(const std::string& key) override {
        tap(*belt()->child(BeltParts::ITEM_DISPLAY)->child("activeButton"));
        runtime.runFrames(10); // The picker's set-up and the loads of its start sounds.
        auto& picker = dynamic_cast<Symbol4_5&>(*app->childByPath("areaMenuList/areaBuckle"));
        picker.setItemToBelt(key);
    }
    /// Selects `key` once and forgets it again, so that its sounds are loaded before the pick under test (as
    /// after an earlier pick of the same item).
    void loadItemSounds(const std::string& key) {
        ASSERT_TRUE(app->findInArray(key)) << key;
        runtime.runFrames(FRAMES_PER_SECOND);
        app->clearMemberData();
        mark();
    }
    /// The item's sounds loaded, the pick and its chain played out: the driver holds the item transformed.
    void pickTransformed(const std::string& key) {
        loadItemSounds(key);
        pick(key);
        settle();
        mark();
    }
    /// The finger on the base button.
    void pressBaseButton() { tap(*driver().child("baseButton")); }
    /// The finger on the active button.
    void pressActiveButton() { tap(*driver().child("activeButtonOver")); }

    // --- The story -----------------------------------------------------------------------------------------
    /// What the driver, the item display and the form display did since the last mark, from the trace:
    /// "stopall", "play <id>" ("play <id> (no channel)"), "loop <id>" (an embedded loop), "end <id>",
    /// "stop <id>", "tarkoLed <label>" (the base button's light), "button <label>" (the active button),
    /// "display <label>" (the item display), "ledbelt <class>", "form <class>", "formmid <class>",
    /// "overlay <class>".
    std::vector<std::string> story() override {
        const std::string driverPath = driver().path() + "/";
        const std::string beltPath = belt()->path() + "/";
        return storyBy(
            [&](const std::string&, const Words& words) { return describe(words, driverPath, beltPath); });
    }

  private:
    std::string describe(const Words& words, const std::string& driverPath, const std::string& beltPath) {
        if (std::optional<std::string> sound = describeSound(words))
            return *sound;
        const std::string& kind = words[0];
        if (kind == "swap" && words.size() >= 3)
            return describeSwap(words[1], words[2], driverPath);
        if (kind == "goto" && words.size() >= 4) {
            if (words[1] == driverPath + "baseButton/tarkoLed")
                return "tarkoLed " + words[3];
            if (words[1] == driverPath + "activeButton")
                return "button " + words[3];
            if (words[1] == beltPath + BeltParts::ITEM_DISPLAY)
                return "display " + words[3];
        }
        return "";
    }

    static std::string describeSwap(const std::string& container, const std::string& className,
                                    const std::string& driverPath) {
        if (container == driverPath + "areaLedBelt/ledAnimation")
            return "ledbelt " + className;
        if (container == "areaForm/formBody/lumbret")
            return "form " + className;
        if (container == "areaForm/formBodyMid/lumbret")
            return "formmid " + className;
        if (container == "areaAnimation/lumbret")
            return "overlay " + className;
        return "";
    }
};

} // namespace drivertest
