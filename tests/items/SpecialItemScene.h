// The whole app headless on one belt for the special items' tests: its main screen with the placeholder sound
// pack and the offline mixer in virtual time, and its trace read back as what the item clips did.
#pragma once

#include "app/AppClasses.h"
#include "belts/BeltParts.h"

#include "shell/AppRoot.h"
#include "shell/BeltHostOperations.h"

#include "runtime/AudioDevice.h"
#include "runtime/Banner.h"
#include "runtime/EmbeddedSounds.h"
#include "runtime/Fetcher.h"
#include "runtime/KeyValueStore.h"
#include "runtime/Mixer.h"
#include "sound/SoundManager.h"
#include "tests/shell/AppRootFixture.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace itemtest {

using Story = std::vector<std::string>;

inline constexpr int FRAMES_PER_SECOND = 30;
/// Longer than any chain of the items on the placeholder pack.
inline constexpr int CHAIN_FRAMES = 12 * FRAMES_PER_SECOND;

/// The app on its main screen with the belt `beltKey` ("vortan", "welm", "sivrapendrow", ...), picked as the
/// belt picker does. Only one scene may live at a time.
class SpecialItemScene {
  public:
    explicit SpecialItemScene(const std::string& beltKey = "vortan")
        : m_fetcher(KELVITBELT_SOURCE_DIR) {
        SoundManager::reset();
        kb::KeyValueStore::setDirectory(m_storeFolder.path());
        kb::registerAppClasses(runtime.registry);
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
        runtime.runFrames(2);
        if (beltKey != "vortan") {
            host().beltReload(beltKey);
            app->pilgoMember.henshinBelt = beltValueOf(beltKey);
            SoundManager::stopAll();
        }
        // The belt's set-up and its start sound to its end.
        runtime.runFrames(3 * FRAMES_PER_SECOND);
        mark();
    }

    ~SpecialItemScene() {
        SoundManager::reset();
        m_mixer.stopAll();
        runtime.stage.setRoot(runtime.root);
        app.reset();
        m_mixer.setDevice(nullptr);
        m_device.reset();
        kb::KeyValueStore::setDirectory("");
    }

    static std::string beltValueOf(const std::string& beltKey) {
        static const std::map<std::string, std::string> values = {
            {"vortan", "vortandriver"}, {"quessbrantel", "quessbrantel"}, {"ulmar", "ulmardriver"},
            {"welm", "welmdriver"},     {"sivrapendrow", "pendrowdriver"}, {"tarko", "tarkodriver"},
        };
        return values.at(beltKey);
    }

    // --- The parts -----------------------------------------------------------------------------------------
    BeltHostOperations& host() const {
        return kb::operationsOf<BeltHostOperations>(*app->child("areaHenshinBelt"), "host");
    }
    kb::Clip::Ptr belt() const { return app->child("areaHenshinBelt")->child(BeltParts::CONTAINER)->childAt(0); }
    kb::Clip::Ptr overBeltHolder() const { return belt()->child(BeltParts::HOLDER); }
    kb::Clip::Ptr itemOverBelt() const { return overBeltHolder()->child(BeltParts::CONTAINER)->childAt(0); }
    kb::Clip::Ptr driverHolder() const {
        kb::Clip::Ptr driver = BeltParts::driverOfBelt(*belt());
        if (kb::Clip::Ptr holder = driver->findChild(BeltParts::HOLDER))
            return holder;
        return driver->childByPath(BeltParts::WELM_DRIVER_HOLDER);
    }
    kb::Clip::Ptr itemInDriver() const { return driverHolder()->child(BeltParts::CONTAINER)->childAt(0); }
    PilgoMember& member() const { return app->pilgoMember; }

    // --- What a user does ----------------------------------------------------------------------------------
    /// What the item picker does for the belt: select the item, clear the flags, reloadKelvit and "remove".
    void pick(const std::string& key) {
        ASSERT_TRUE(app->findInArray(key)) << key;
        host().reloadKelvit(key);
        host().setMenuMode("remove");
        runtime.runFrames(1); // The item clip's set-up.
    }
    /// A pick, then a second for the item clip's pinned sounds to load.
    void pickLoaded(const std::string& key) {
        pick(key);
        runtime.runFrames(FRAMES_PER_SECOND);
    }
    /// A press and a release at the centre of `clip`.
    void tap(const kb::Clip& clip) {
        press(clip);
        release(clip);
    }
    void press(const kb::Clip& clip) {
        auto [x, y] = centreOf(clip);
        runtime.stage.pressAt(x, y);
    }
    void release(const kb::Clip& clip) {
        auto [x, y] = centreOf(clip);
        runtime.stage.releaseAt(x, y);
    }
    /// Lets the running chain play out.
    void settle(int frames = CHAIN_FRAMES) { runtime.runFrames(frames); }

    // --- The story -----------------------------------------------------------------------------------------
    /// Forgets the story so far.
    void mark() { m_from = runtime.traceEvents().size(); }
    /// What happened since the last mark, from the trace: "stopall", "play <id>", "loop <id> <repeats>" (an
    /// embedded sound), "end <id>", "stop <id>", "part <path below the item> <label>" (a move of an item
    /// clip's part, wherever the item is shown), "holder <label>" (a move of the over-belt holder) and
    /// "form <class>" (the form body's new picture).
    Story story() {
        std::vector<std::string> events = runtime.traceEvents();
        Story lines;
        const std::string holderPath = overBeltHolder()->path();
        for (std::size_t index = 0; index < events.size(); ++index) {
            std::string line = describe(events[index], holderPath);
            if (index >= m_from && !line.empty())
                lines.push_back(line);
        }
        return lines;
    }
    /// The raw trace events since the last mark, without their stamps.
    std::vector<std::string> eventsSinceMark() {
        std::vector<std::string> events = runtime.traceEvents();
        return std::vector<std::string>(events.begin() + static_cast<std::ptrdiff_t>(std::min(m_from, events.size())),
                                        events.end());
    }
    /// The sound lines of the story: plays, loops, ends, stops and the global stop.
    Story sounds() {
        Story picked;
        for (const std::string& line : story()) {
            if (line.rfind("play ", 0) == 0 || line.rfind("loop ", 0) == 0 || line.rfind("end ", 0) == 0 ||
                line.rfind("stop", 0) == 0)
                picked.push_back(line);
        }
        return picked;
    }
    /// The story lines that begin with `prefix`.
    Story storyOf(const std::string& prefix) {
        Story picked;
        for (const std::string& line : story()) {
            if (line.rfind(prefix, 0) == 0)
                picked.push_back(line);
        }
        return picked;
    }

    kb::test::RuntimeFixture runtime;
    std::shared_ptr<AppRoot> app;

  private:
    static std::pair<double, double> centreOf(const kb::Clip& clip) {
        auto bounds = clip.boundsOnStage();
        EXPECT_TRUE(bounds.has_value()) << clip.path() << " has nothing to touch";
        if (!bounds)
            return {-1, -1};
        return {bounds->x + bounds->width / 2, bounds->y + bounds->height / 2};
    }

    std::string describe(const std::string& event, const std::string& holderPath) {
        std::vector<std::string> words;
        std::size_t start = 0;
        while (start <= event.size()) {
            std::size_t space = event.find(' ', start);
            if (space == std::string::npos)
                space = event.size();
            words.push_back(event.substr(start, space - start));
            start = space + 1;
        }
        const std::string& kind = words[0];
        if (kind == "stopall")
            return "stopall";
        if (kind == "play" && words.size() >= 4)
            return describePlay(words[1], words[2], words[3]);
        if ((kind == "end" || kind == "stop") && words.size() >= 2) {
            auto found = m_channels.find(words[1]);
            return found == m_channels.end() ? "" : kind + " " + found->second;
        }
        if (kind == "swap" && words.size() >= 3 && words[1] == "areaForm/formBody/lumbret")
            return "form " + words[2];
        if (kind == "goto" && words.size() >= 4) {
            const std::string& path = words[1];
            if (path == holderPath)
                return "holder " + words[3];
            const std::string item = "/tamblet/";
            std::size_t at = path.rfind(item);
            if (at != std::string::npos && path.find("/kelvitItem/") != std::string::npos)
                return "part " + path.substr(at + item.size()) + " " + (words[3] == "-" ? words[2] : words[3]);
        }
        return "";
    }

    std::string describePlay(const std::string& source, const std::string& loops, const std::string& channel) {
        const std::string filePrefix = "assets/sound/";
        const std::string loopSuffix = "Class";
        std::string line;
        std::string id;
        if (source.rfind(filePrefix, 0) == 0) {
            id = source.substr(filePrefix.size(), source.size() - filePrefix.size() - 4);
            line = "play " + id;
            if (loops != "loops=0")
                line += " " + loops.substr(std::string("loops=").size());
        } else if (source.ends_with(loopSuffix)) {
            id = source.substr(0, source.size() - loopSuffix.size());
            line = "loop " + id + " " + loops.substr(std::string("loops=").size());
        } else {
            return "";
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

/// True when `story` holds `line`.
inline bool holds(const Story& story, const std::string& line) {
    return std::find(story.begin(), story.end(), line) != story.end();
}

} // namespace itemtest
