// The whole app headless on the welm or the sivrapendrow belt, chosen through the belt picker, with the
// placeholder sound pack and the offline mixer in virtual time; its trace read back as the story of what the
// driver did.
#pragma once

#include "belts/BeltParts.h"
#include "belts/drivers/WelmDriver.h"

#include "shell/menus/PickerTable.h"
#include "shell/menus/Symbol34_21.h"

#include "tests/belts/VortanDriverScene.h"

#include <functional>

namespace drivertest {

/// The app on its main screen with the belt `beltKey` ("welm" or "sivrapendrow") picked as the belt picker
/// picks it. Only one scene may live at a time.
class WelmDriverScene : public kb::test::AppScene {
  public:
    /// `missingSounds` fail to load; `extraClasses` may replace app classes before the library is loaded.
    explicit WelmDriverScene(const std::string& beltKey = "welm", const std::set<std::string>& missingSounds = {},
                             const std::function<void(kb::ClassRegistry&)>& extraClasses = {})
        : AppScene(kb::test::AppSceneOptions::soundPackWithout(missingSounds).withClasses(extraClasses)) {
        runtime.runFrames(FRAMES_PER_SECOND);
        for (const BeltPickerRow& row : beltPickerRows()) {
            if (row.beltKey == beltKey)
                dynamic_cast<Symbol34_21&>(*app->child("areaMenuOther")).pickBelt(row);
        }
        // The new belt's set-up, the mode clip's first stop frame and the start sound to its end.
        runtime.runFrames(2 * FRAMES_PER_SECOND);
        mark();
    }

    // --- The parts -----------------------------------------------------------------------------------------
    WelmDriver& driver() const { return dynamic_cast<WelmDriver&>(*driverClip()); }
    kb::Clip::Ptr area() const { return driver().child("areaWelmDriver"); }
    kb::Clip::Ptr slot() const { return driver().childByPath("areaWelmDriver/welmdriver/areaAnimation"); }

    // --- What a user does ----------------------------------------------------------------------------------
    /// A pick of the wind-up item, its four wind-up taps over the belt and the fifth, which asks the belt for
    /// the insert; the insert run up to the hand-over.
    void insertGoben() {
        pick("goben");
        for (int windUp = 0; windUp < 5; ++windUp)
            tap(*overBeltHolder());
        runtime.runFrames(5);
        ASSERT_TRUE(member().itemSelect.indriver) << "no hand-over for goben";
    }
    /// The finger on the panel's base button.
    void pressBase() { tap(*driver().childByPath("areaWelmDriver/welmdriver/baseButton")); }
    /// Insert, the ready press and the press that runs the transformation, each chain played out.
    void transform(const std::string& key) {
        if (key == "goben")
            insertGoben();
        else
            insert(key);
        settle();
        pressBase();
        settle();
        pressBase();
        settle();
    }

    // --- The story -----------------------------------------------------------------------------------------
    /// What the driver, its parts and the form display did since the last mark: "stopall", "play <id>",
    /// "loop <id> x<repeats>" (an embedded loop), "end <id>", "stop <id>", "area <label>" (`areaWelmDriver`),
    /// "holder <label>", "open <label>" (the item's opening part), "rotor <label>" and "second rotor <label>" (the
    /// wind-up item's), "slot <label>", "animation <class>",
    /// "clip <label>", "form <class>", "formmid <class>", "ledbelt <name>", "tap <path>".
    std::vector<std::string> story() override {
        const std::string driverPath = driver().path() + "/";
        return storyBy([&](const std::string&, const Words& words) { return describe(words, driverPath); });
    }
    /// The story without taps and the item animation clip's moves: the driver's chain.
    std::vector<std::string> chain() { return storyWithout({"tap ", "clip "}); }

  private:
    std::string describe(const Words& words, const std::string& driverPath) {
        if (std::optional<std::string> sound = describeSound(words, kb::test::SoundStyle::loopsAs(kb::test::Repeats::Times)))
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
        if (container == driverPath + "areaWelmDriver/welmdriver/areaAnimation/kelvitAnimation")
            return "animation " + className;
        if (container == driverPath + "areaLedBelt/ledAnimation")
            return "ledbelt " + className.substr(std::string("ledbelt_").size());
        if (container == "areaForm/formBody/lumbret")
            return "form " + className;
        if (container == "areaForm/formBodyMid/lumbret")
            return "formmid " + className;
        return "";
    }

    static std::string describeGoto(const std::string& path, const std::string& label,
                                    const std::string& driverPath) {
        const std::string panel = driverPath + "areaWelmDriver/welmdriver/";
        if (path == driverPath + "areaWelmDriver")
            return "area " + label;
        if (path == panel + "kelvitItem")
            return "holder " + label;
        if (path == panel + "kelvitItem/lumbret/tamblet/openButton")
            return "open " + label;
        // The wind-up item's two rotors.
        if (path == panel + "kelvitItem/lumbret/tamblet/activeButton/rotateButton")
            return "rotor " + label;
        if (path == panel + "kelvitItem/lumbret/tamblet/shadowrotate/rotateButton")
            return "second rotor " + label;
        if (path == panel + "areaAnimation")
            return "slot " + label;
        if (path == panel + "areaAnimation/kelvitAnimation/tamblet")
            return "clip " + label;
        return "";
    }
};

} // namespace drivertest
