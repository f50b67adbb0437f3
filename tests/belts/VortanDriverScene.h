// The whole app headless for the driver tests, on its main screen with the placeholder sound pack and the
// offline mixer in virtual time; its trace read back as the story of what the driver did.
#pragma once

#include "belts/BeltParts.h"
#include "belts/drivers/vortandriver_base_56.h"

#include "tests/support/AppScene.h"
#include "tests/support/SoundPackRoot.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace drivertest {

using kb::test::SoundPackRoot;

/// Display frames in one second.
inline constexpr int FRAMES_PER_SECOND = 30;
/// Longer than any chain of the driver on the placeholder pack (four calls of about two seconds at most).
inline constexpr int CHAIN_FRAMES = kb::test::AppScene::CHAIN_FRAMES;

/// The app on its main screen with the vortan belt. Only one scene may live at a time.
class VortanDriverScene : public kb::test::AppScene {
  public:
    /// `missingSounds` fail to load; every file load lands `fetchLatencyMs` late (virtual time).
    explicit VortanDriverScene(const std::set<std::string>& missingSounds = {},
                               std::int64_t fetchLatencyMs = 0)
        : AppScene(kb::test::AppSceneOptions::soundPackWithout(missingSounds, fetchLatencyMs)) {
        // The belt's, the driver's and the slots' set-up, the mode clip's first stop frame, the loads of the
        // pinned sounds and the driver's start sound to its end.
        runtime.runFrames(2 * FRAMES_PER_SECOND);
        mark();
    }

    // --- The parts -----------------------------------------------------------------------------------------
    vortandriver_base_56& driver() const { return dynamic_cast<vortandriver_base_56&>(*driverClip()); }

    // --- What a user does ----------------------------------------------------------------------------------
    /// What the unit picker does for the belt: the unit's name in `unitName`, then the host's unitReload
    /// (which ejects the item).
    void fitUnit(const std::string& unitName) {
        member().unitName = unitName;
        host().unitReload(unitName);
    }
    /// Insert, ready press and transformation of `key`, each chain played out.
    void transform(const std::string& key) {
        insert(key);
        settle();
        pressActiveButton();
        settle();
        tapItemInDriver();
        settle();
    }
    /// The finger on the driver's active button.
    void pressActiveButton() { tap(*driverClip()->child("activeButtonOver")); }
    /// The finger on the item in the driver.
    void tapItemInDriver() { tap(*itemInDriver()); }

    // --- The story -----------------------------------------------------------------------------------------
    /// What the driver and the form display did since the last mark, from the trace: "stopall", "play <id>",
    /// "loop <id>" (an embedded loop), "end <id>", "stop <id>", "led <name>", "ledbelt <name>",
    /// "animation <class>", "button <label>", "slot <label>", "clip <label>", "form <class>",
    /// "formmid <class>", "overlay <class>", "tap <path>".
    std::vector<std::string> story() override {
        const std::string driverPath = driverClip()->path() + "/";
        return storyBy([&](const std::string&, const Words& words) { return describe(words, driverPath); });
    }
    /// The story without the lines that other clips cause on their own: taps and the item animation clip's
    /// moves (its counted runs move it too); what is left is the driver's chain.
    std::vector<std::string> chain() { return storyWithout({"tap ", "clip "}); }

  private:
    std::string describe(const Words& words, const std::string& driverPath) {
        if (std::optional<std::string> sound = describeSound(words))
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
        if (container == driverPath + "areaLed/ledAnimation")
            return "led " + className.substr(std::string("led_").size());
        if (container == driverPath + "areaLedBelt/ledAnimation")
            return "ledbelt " + className.substr(std::string("ledbelt_").size());
        if (container == driverPath + "areaAnimation/kelvitAnimation")
            return "animation " + className;
        if (container == "areaForm/formBody/lumbret")
            return "form " + className;
        if (container == "areaForm/formBodyMid/lumbret")
            return "formmid " + className;
        if (container == "areaAnimation/lumbret")
            return "overlay " + className;
        return "";
    }

    static std::string describeGoto(const std::string& path, const std::string& label,
                                    const std::string& driverPath) {
        if (path == driverPath + "activeButton")
            return "button " + label;
        if (path == driverPath + "areaAnimation")
            return "slot " + label;
        if (path == driverPath + "areaAnimation/kelvitAnimation/tamblet")
            return "clip " + label;
        return "";
    }
};

} // namespace drivertest
