// The whole app headless for the driver tests, on its main screen with the placeholder sound pack and the
// offline mixer in virtual time; its trace read back as the story of what the driver did.
#pragma once

#include "app/AppClasses.h"
#include "belts/BeltParts.h"
#include "belts/vortandriver_base_56.h"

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
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace drivertest {

/// Display frames in one second.
inline constexpr int FRAMES_PER_SECOND = 30;
/// Longer than any chain of the driver on the placeholder pack (four calls of about two seconds at most).
inline constexpr int CHAIN_FRAMES = 12 * FRAMES_PER_SECOND;

/// A fetch root whose assets/sound/ links every file of the placeholder pack but the ids in `missing`, so
/// that a test can make chosen sounds fail to load.
class SoundPackRoot {
  public:
    explicit SoundPackRoot(const std::set<std::string>& missing) {
        namespace fs = std::filesystem;
        const fs::path pack = fs::path(KELVITBELT_SOURCE_DIR) / "assets" / "sound";
        const fs::path sounds = fs::path(m_folder.path()) / "assets" / "sound";
        fs::create_directories(sounds);
        for (const fs::directory_entry& entry : fs::directory_iterator(pack)) {
            const fs::path& file = entry.path();
            if (file.extension() != ".mp3" || missing.count(file.stem().string()))
                continue;
            fs::create_symlink(file, sounds / file.filename());
        }
    }
    const std::string& path() const { return m_folder.path(); }

  private:
    kb::test::TemporaryDirectory m_folder;
};

/// The app on its main screen with the vortan belt. Everything it made current goes again when it ends, so
/// only one scene may live at a time.
class VortanDriverScene {
  public:
    /// `missingSounds` fail to load; every file load lands `fetchLatencyMs` late (virtual time).
    explicit VortanDriverScene(const std::set<std::string>& missingSounds = {},
                               std::int64_t fetchLatencyMs = 0)
        : m_soundRoot(missingSounds), m_fetcher(m_soundRoot.path()) {
        m_fetcher.setLatencyMs(fetchLatencyMs);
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
        // The belt's, the driver's and the slots' set-up, the mode clip's first stop frame, the loads of the
        // pinned sounds and the driver's start sound to its end.
        runtime.runFrames(2 * FRAMES_PER_SECOND);
        mark();
    }

    ~VortanDriverScene() {
        SoundManager::reset();
        m_mixer.stopAll();
        runtime.stage.setRoot(runtime.root);
        app.reset();
        m_mixer.setDevice(nullptr);
        m_device.reset();
        kb::KeyValueStore::setDirectory("");
    }

    // --- The parts -----------------------------------------------------------------------------------------
    BeltHostOperations& host() const {
        return kb::operationsOf<BeltHostOperations>(*app->child("areaHenshinBelt"), "host");
    }
    kb::Clip::Ptr belt() const {
        return app->child("areaHenshinBelt")->child(BeltParts::CONTAINER)->childAt(0);
    }
    vortandriver_base_56& driver() const {
        return dynamic_cast<vortandriver_base_56&>(*BeltParts::driverOfBelt(*belt()));
    }
    /// The belt's driver as a clip, whichever driver the current belt carries.
    kb::Clip::Ptr driverClip() const { return BeltParts::driverOfBelt(*belt()); }
    kb::Clip::Ptr overBeltHolder() const { return belt()->child(BeltParts::HOLDER); }
    kb::Clip::Ptr itemInDriver() const {
        return driverClip()->child(BeltParts::HOLDER)->child(BeltParts::CONTAINER)->childAt(0);
    }
    PilgoMember& member() const { return app->pilgoMember; }
    GameSetting& setting() const { return app->gameSetting; }

    // --- What a user does ----------------------------------------------------------------------------------
    /// What the item picker does for the belt: select the item, then the host's reloadKelvit and "remove".
    void pick(const std::string& key) {
        ASSERT_TRUE(app->findInArray(key)) << key;
        host().reloadKelvit(key);
        host().setMenuMode("remove");
        runtime.runFrames(1); // The item clip's set-up.
    }
    /// A pick, the tap on the item over the belt and its insert run up to the hand-over; the insert sound
    /// has just begun.
    void insert(const std::string& key) {
        pick(key);
        tap(*overBeltHolder());
        runtime.runFrames(5);
        ASSERT_TRUE(member().itemSelect.indriver) << "no hand-over for " << key;
    }
    /// The finger on the belt's item display's remove button: the eject.
    void eject() { tap(*belt()->child(BeltParts::ITEM_DISPLAY)->child("removeButton")); }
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
    /// Lets the running chain play out.
    void settle(int frames = CHAIN_FRAMES) { runtime.runFrames(frames); }

    /// A tap at the centre of `clip` on the stage, through hit testing.
    void tap(const kb::Clip& clip) {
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
    /// What the driver and the form display did since the last mark, from the trace: "stopall", "play <id>",
    /// "loop <id>" (an embedded loop), "end <id>", "stop <id>", "led <name>", "ledbelt <name>",
    /// "animation <class>", "button <label>", "slot <label>", "clip <label>", "form <class>",
    /// "formmid <class>", "overlay <class>", "tap <path>".
    std::vector<std::string> story() {
        std::vector<std::string> events = runtime.traceEvents();
        std::vector<std::string> lines;
        const std::string driverPath = driverClip()->path() + "/";
        for (std::size_t index = 0; index < events.size(); ++index) {
            std::string line = describe(events[index], driverPath);
            if (index >= m_from && !line.empty())
                lines.push_back(line);
        }
        return lines;
    }
    /// The story without the lines that other clips cause on their own: taps and the item animation clip's
    /// moves (its counted runs move it too); what is left is the driver's chain.
    std::vector<std::string> chain() {
        std::vector<std::string> picked;
        for (const std::string& line : story()) {
            if (line.rfind("tap ", 0) != 0 && line.rfind("clip ", 0) != 0)
                picked.push_back(line);
        }
        return picked;
    }
    /// The story lines that begin with `prefix` ("play ", "led ").
    std::vector<std::string> storyOf(const std::string& prefix) {
        std::vector<std::string> picked;
        for (const std::string& line : story()) {
            if (line.rfind(prefix, 0) == 0)
                picked.push_back(line);
        }
        return picked;
    }

    kb::test::RuntimeFixture runtime;
    std::shared_ptr<AppRoot> app;

  private:
    std::string describe(const std::string& event, const std::string& driverPath) {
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
            return describePlay(words[1], words[3]);
        if ((kind == "end" || kind == "stop") && words.size() >= 2) {
            auto found = m_channels.find(words[1]);
            return found == m_channels.end() ? "" : kind + " " + found->second;
        }
        if (kind == "tap" && words.size() >= 2)
            return "tap " + words[1];
        if (kind == "swap" && words.size() >= 3)
            return describeSwap(words[1], words[2], driverPath);
        if (kind == "goto" && words.size() >= 4)
            return describeGoto(words[1], words[3], driverPath);
        return "";
    }

    std::string describePlay(const std::string& source, const std::string& channel) {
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
            return "";
        }
        if (channel == "ch=none")
            return line + " (no channel)";
        m_channels[channel] = id;
        return line;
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

    kb::test::TemporaryDirectory m_storeFolder;
    SoundPackRoot m_soundRoot;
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

} // namespace drivertest
