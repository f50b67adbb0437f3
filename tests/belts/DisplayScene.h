// The whole app headless for the selection display tests: the real AppRoot on its main screen with one belt,
// the app's clip library and classes, the placeholder sound pack behind the fetcher and the offline mixer.
// The drivers can be replaced by a stand-in that writes its calls to the trace, so that a test sees where the
// eject reaches the driver. The trace is read back as a story told in belt and driver terms.
#pragma once

#include "belts/BeltOperations.h"
#include "belts/BeltParts.h"
#include "belts/BeltTable.h"
#include "belts/holders/ItemHolderOperations.h"

#include "runtime/Trace.h"
#include "tests/support/AppScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace displaytest {

inline constexpr int FRAMES_PER_SECOND = 30;

/// A driver that does only what the displays' tests look at: its insert puts the item in the driver, as
/// every driver's does, and each call writes "driver <operation>" to the trace; `clearBeltData` adds whether
/// the item was still in the driver at that moment ("indriver=1"), so a test sees that the shared flags are
/// cleared after it.
class TracingDriver : public kb::Clip, public DriverClip {
public:
    void playStartVortanDriver() override {}
    void playInsertKelvit() override
    {
        appRootOf(*this).pilgoMember.itemSelect.indriver = true;
        kb::Trace::write("driver playInsertKelvit");
    }
    void playHenshinKelvit() override { kb::Trace::write("driver playHenshinKelvit"); }
    void clearBeltData() override
    {
        bool indriver = appRootOf(*this).pilgoMember.itemSelect.indriver;
        kb::Trace::write(std::string("driver clearBeltData indriver=") + (indriver ? "1" : "0"));
    }
    void removeFormKelvit() override { kb::Trace::write("driver removeFormKelvit"); }
};

/// Which drivers the belts get.
enum class Drivers {
    Real,    ///< The app's own.
    Tracing, ///< TracingDriver in place of every belt's driver.
};

using kb::test::beltTableOf;

/// The app on its main screen showing the belt `beltKey`, as the belt picker leaves it. Everything it made
/// current goes again when it ends.
class DisplayScene : public kb::test::AppScene {
public:
    explicit DisplayScene(const std::string& beltKey, Drivers drivers = Drivers::Tracing)
        : AppScene(kb::test::AppSceneOptions().withClasses([drivers](kb::ClassRegistry& registry) {
              if (drivers == Drivers::Tracing) {
                  for (const BeltTable& table : beltTables())
                      registry.registerClass<TracingDriver>(std::string(table.driver));
              }
          }))
    {
        runtime.runFrames(2); // The first belt's set-up.
        if (beltKey != "vortan")
            reloadBelt(beltKey);
        // The belt's, the displays' and the driver's set-up, and the loads of the pinned sounds.
        runtime.runFrames(FRAMES_PER_SECOND);
        mark();
    }

    // --- The parts -----------------------------------------------------------------------------------------
    kb::Clip::Ptr driver() const { return driverClip(); }
    kb::Clip::Ptr itemDisplay() const { return belt()->child(BeltParts::ITEM_DISPLAY); }
    kb::Clip::Ptr unitDisplay() const { return belt()->child(BeltParts::UNIT_DISPLAY); }

    // --- What a user does ----------------------------------------------------------------------------------
    /// A pick and, on a belt with an over-belt holder, its insert run up to the hand-over ("fiorio" and
    /// "goben" are inserted as their own steps would, through the belt's insert from outside).
    void insert(const std::string& key)
    {
        pick(key);
        if (!member().itemSelect.indriver) {
            kb::Clip::Ptr holder = belt()->child(BeltParts::HOLDER);
            if (key == "fiorio" || key == "goben")
                kb::operationsOf<ItemHolderOperations>(*holder, "playInsertRun").playInsertRun();
            else
                tap(*holder);
            runtime.runFrames(5);
        }
        ASSERT_TRUE(member().itemSelect.indriver) << "no hand-over for " << key;
    }
    /// The finger on the belt's item display's remove button: the eject.
    void ejectByTap() { eject(); }
    /// Lets sounds and runs play out.
    void settle(int frames = 10 * FRAMES_PER_SECOND) { AppScene::settle(frames); }

    // --- The story -----------------------------------------------------------------------------------------
    /// What happened since the last mark, one line per trace event, paths told from the belt ("belt/...") and
    /// the driver ("driver/...") where they lie there, and the numbers dropped: "stopall", "play <id>" (a file
    /// sound, "(no channel)" added when none came back), "loop <id>" (an embedded sound), "end <id>",
    /// "stop <id>", "goto <path> <label or frame>", "swap <container> <class>", "tap <path>", "driver ...".
    std::vector<std::string> story() override
    {
        return storyBy([this](const std::string& event, const Words& words) { return describe(event, words); });
    }

private:
    /// Sources and channels the story cannot name are told as they are.
    static kb::test::SoundStyle soundStyle()
    {
        kb::test::SoundStyle style;
        style.unknownSources = true;
        style.unknownChannels = true;
        return style;
    }

    std::string relative(const std::string& path) const
    {
        const std::string driverPath = driver()->path() + "/";
        const std::string beltPath = belt()->path() + "/";
        if (path.rfind(driverPath, 0) == 0)
            return "driver/" + path.substr(driverPath.size());
        if (path.rfind(beltPath, 0) == 0)
            return "belt/" + path.substr(beltPath.size());
        return path;
    }

    std::string describe(const std::string& event, const Words& words)
    {
        const std::string& kind = words[0];
        if (kind == "stopall" || kind == "driver")
            return event;
        if (std::optional<std::string> sound = describeSound(words, soundStyle()))
            return *sound;
        if (kind == "tap" && words.size() >= 2)
            return "tap " + relative(words[1]);
        if (kind == "swap" && words.size() >= 3)
            return "swap " + relative(words[1]) + " " + words[2];
        if (kind == "goto" && words.size() >= 4)
            return "goto " + relative(words[1]) + " " + (words[3] == "-" ? words[2] : words[3]);
        return "";
    }
};

} // namespace displaytest
