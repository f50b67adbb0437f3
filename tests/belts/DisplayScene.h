// The whole app headless for the selection display tests: the real AppRoot on its main screen with one belt,
// the app's clip library and classes, the placeholder sound pack behind the fetcher and the offline mixer.
// The drivers can be replaced by a stand-in that writes its calls to the trace, so that a test sees where the
// eject reaches the driver. The trace is read back as a story told in belt and driver terms.
#pragma once

#include "app/AppClasses.h"
#include "belts/BeltOperations.h"
#include "belts/BeltParts.h"
#include "belts/BeltTable.h"
#include "belts/ItemHolderOperations.h"

#include "shell/AppRoot.h"
#include "shell/BeltHostOperations.h"

#include "runtime/AudioDevice.h"
#include "runtime/Banner.h"
#include "runtime/EmbeddedSounds.h"
#include "runtime/Fetcher.h"
#include "runtime/KeyValueStore.h"
#include "runtime/Mixer.h"
#include "runtime/Trace.h"
#include "sound/SoundManager.h"
#include "tests/shell/AppRootFixture.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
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

/// The belt table of `beltKey` ("vortan", ...). Fails the test when there is none.
inline const BeltTable& beltTableOf(const std::string& beltKey)
{
    for (const BeltTable& table : beltTables()) {
        if (table.className == "belt_" + beltKey)
            return table;
    }
    ADD_FAILURE() << "no belt " << beltKey;
    return beltTables().front();
}

/// The app on its main screen showing the belt `beltKey`, as the belt picker leaves it. Everything it made
/// current goes again when it ends.
class DisplayScene {
public:
    explicit DisplayScene(const std::string& beltKey, Drivers drivers = Drivers::Tracing)
        : m_fetcher(KELVITBELT_SOURCE_DIR)
    {
        SoundManager::reset();
        kb::KeyValueStore::setDirectory(m_storeFolder.path());
        kb::registerAppClasses(runtime.registry);
        if (drivers == Drivers::Tracing) {
            for (const BeltTable& table : beltTables())
                runtime.registry.registerClass<TracingDriver>(std::string(table.driver));
        }
        m_library = shelltest::loadAppLibrary(runtime.registry);
        if (!m_library)
            m_library = std::make_unique<kb::AssetLibrary>();
        runtime.registry.setLibrary(m_library.get());
        m_device = kb::openOfflineAudioDevice(m_mixer);
        m_mixer.setDevice(m_device.get());
        m_embedded.loadFolder(std::string(KELVITBELT_SOURCE_DIR) + "/assets/sound/embedded");

        runtime.captureTrace();
        app = std::static_pointer_cast<AppRoot>(runtime.registry.create(AppRoot::CLASS_NAME));
        runtime.stage.setRoot(app);
        runtime.runFrames(1); // The start-up: the sound library, the options, the catalogue.
        app->gotoAndStop(2);  // The main screen, as the play button would show it.
        runtime.runFrames(2); // The first belt's set-up.
        if (beltKey != "vortan") {
            host().beltReload(beltKey);
            app->pilgoMember.henshinBelt = std::string(beltTableOf(beltKey).henshinBelt);
        }
        // The belt's, the displays' and the driver's set-up, and the loads of the pinned sounds.
        runtime.runFrames(FRAMES_PER_SECOND);
        mark();
    }

    ~DisplayScene()
    {
        SoundManager::reset();
        m_mixer.stopAll();
        runtime.stage.setRoot(runtime.root);
        app.reset();
        m_mixer.setDevice(nullptr);
        m_device.reset();
        kb::KeyValueStore::setDirectory("");
    }

    // --- The parts -----------------------------------------------------------------------------------------
    BeltHostOperations& host() const
    {
        return kb::operationsOf<BeltHostOperations>(*app->child("areaHenshinBelt"), "host");
    }
    kb::Clip::Ptr belt() const { return app->child("areaHenshinBelt")->child(BeltParts::CONTAINER)->childAt(0); }
    kb::Clip::Ptr driver() const { return BeltParts::driverOfBelt(*belt()); }
    kb::Clip::Ptr itemDisplay() const { return belt()->child(BeltParts::ITEM_DISPLAY); }
    kb::Clip::Ptr unitDisplay() const { return belt()->child(BeltParts::UNIT_DISPLAY); }
    PilgoMember& member() const { return app->pilgoMember; }

    // --- What a user does ----------------------------------------------------------------------------------
    /// What the item picker does for the belt: select the item, then the host's reloadKelvit and "remove".
    void pick(const std::string& key)
    {
        ASSERT_TRUE(app->findInArray(key)) << key;
        host().reloadKelvit(key);
        host().setMenuMode("remove");
        runtime.runFrames(1); // The item clip's set-up.
    }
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
    void ejectByTap() { tap(*itemDisplay()->child("removeButton")); }
    /// Lets sounds and runs play out.
    void settle(int frames = 10 * FRAMES_PER_SECOND) { runtime.runFrames(frames); }

    /// A tap at the centre of `clip` on the stage, through hit testing.
    void tap(const kb::Clip& clip)
    {
        auto bounds = clip.boundsOnStage();
        ASSERT_TRUE(bounds.has_value()) << clip.path() << " has nothing to touch";
        double x = bounds->x + bounds->width / 2;
        double y = bounds->y + bounds->height / 2;
        runtime.stage.pressAt(x, y);
        runtime.stage.releaseAt(x, y);
    }

    // --- The story -----------------------------------------------------------------------------------------
    /// Forgets the story so far.
    void mark() { m_from = runtime.traceEvents().size(); }
    /// What happened since the last mark, one line per trace event, paths told from the belt ("belt/...") and
    /// the driver ("driver/...") where they lie there, and the numbers dropped: "stopall", "play <id>" (a file
    /// sound, "(no channel)" added when none came back), "loop <id>" (an embedded sound), "end <id>",
    /// "stop <id>", "goto <path> <label or frame>", "swap <container> <class>", "tap <path>", "driver ...".
    std::vector<std::string> story()
    {
        std::vector<std::string> events = runtime.traceEvents();
        std::vector<std::string> lines;
        for (std::size_t index = 0; index < events.size(); ++index) {
            std::string line = describe(events[index]);
            if (index >= m_from && !line.empty())
                lines.push_back(line);
        }
        return lines;
    }
    /// The story lines that begin with one of `prefixes`.
    std::vector<std::string> storyOf(std::initializer_list<const char*> prefixes)
    {
        std::vector<std::string> picked;
        for (const std::string& line : story()) {
            for (const char* prefix : prefixes) {
                if (line.rfind(prefix, 0) == 0) {
                    picked.push_back(line);
                    break;
                }
            }
        }
        return picked;
    }

    kb::test::RuntimeFixture runtime;
    std::shared_ptr<AppRoot> app;
    kb::Mixer& mixer() { return m_mixer; }

private:
    static std::vector<std::string> wordsOf(const std::string& event)
    {
        std::vector<std::string> words;
        std::size_t start = 0;
        while (start <= event.size()) {
            std::size_t space = event.find(' ', start);
            if (space == std::string::npos)
                space = event.size();
            words.push_back(event.substr(start, space - start));
            start = space + 1;
        }
        return words;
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

    std::string describe(const std::string& event)
    {
        std::vector<std::string> words = wordsOf(event);
        const std::string& kind = words[0];
        if (kind == "stopall" || kind == "driver")
            return event;
        if (kind == "play" && words.size() >= 4)
            return describePlay(words[1], words[3]);
        if ((kind == "end" || kind == "stop") && words.size() >= 2) {
            auto found = m_channels.find(words[1]);
            return kind + " " + (found == m_channels.end() ? words[1] : found->second);
        }
        if (kind == "tap" && words.size() >= 2)
            return "tap " + relative(words[1]);
        if (kind == "swap" && words.size() >= 3)
            return "swap " + relative(words[1]) + " " + words[2];
        if (kind == "goto" && words.size() >= 4)
            return "goto " + relative(words[1]) + " " + (words[3] == "-" ? words[2] : words[3]);
        return "";
    }

    std::string describePlay(const std::string& source, const std::string& channel)
    {
        const std::string filePrefix = "assets/sound/";
        const std::string loopSuffix = "Class";
        std::string line;
        std::string id;
        if (source.rfind(filePrefix, 0) == 0) {
            id = source.substr(filePrefix.size(), source.size() - filePrefix.size() - 4);
            line = "play " + id;
        } else if (source.ends_with(loopSuffix)) {
            id = source.substr(0, source.size() - loopSuffix.size());
            line = "loop " + id;
        } else {
            line = "play " + source;
        }
        if (channel == "ch=none")
            return line + " (no channel)";
        m_channels[channel] = id;
        return line;
    }

    kb::test::TemporaryDirectory m_storeFolder;
    std::unique_ptr<kb::AssetLibrary> m_library;
    kb::Mixer m_mixer;
    std::unique_ptr<kb::AudioDevice> m_device;
    kb::EmbeddedSounds m_embedded;
    kb::Fetcher m_fetcher;
    kb::Banner m_banner;
    shelltest::FakeProbe m_probe;
    std::map<std::string, std::string> m_channels;
    std::size_t m_from = 0;
};

} // namespace displaytest
