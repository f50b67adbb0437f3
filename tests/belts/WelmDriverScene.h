// The whole app headless on the welm or the sivrapendrow belt, chosen through the belt picker, with the
// placeholder sound pack and the offline mixer in virtual time; its trace read back as the story of what the
// driver did.
#pragma once

#include "app/AppClasses.h"
#include "belts/BeltParts.h"
#include "belts/WelmDriver.h"

#include "shell/PickerTable.h"
#include "shell/Symbol34_21.h"

#include "tests/belts/VortanDriverScene.h"

#include <functional>

namespace drivertest {

/// The app on its main screen with the belt `beltKey` ("welm" or "sivrapendrow") picked as the belt picker
/// picks it. Only one scene may live at a time.
class WelmDriverScene {
  public:
    /// `missingSounds` fail to load; `extraClasses` may replace app classes before the library is loaded.
    explicit WelmDriverScene(const std::string& beltKey = "welm", const std::set<std::string>& missingSounds = {},
                             const std::function<void(kb::ClassRegistry&)>& extraClasses = {})
        : m_soundRoot(missingSounds), m_fetcher(m_soundRoot.path()) {
        SoundManager::reset();
        kb::KeyValueStore::setDirectory(m_storeFolder.path());
        kb::registerAppClasses(runtime.registry);
        if (extraClasses)
            extraClasses(runtime.registry);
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
        runtime.runFrames(1);
        app->gotoAndStop(2);
        runtime.runFrames(FRAMES_PER_SECOND);
        for (const BeltPickerRow& row : beltPickerRows()) {
            if (row.beltKey == beltKey)
                dynamic_cast<Symbol34_21&>(*app->child("areaMenuOther")).pickBelt(row);
        }
        // The new belt's set-up, the mode clip's first stop frame and the start sound to its end.
        runtime.runFrames(2 * FRAMES_PER_SECOND);
        mark();
    }

    ~WelmDriverScene() {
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
    WelmDriver& driver() const { return dynamic_cast<WelmDriver&>(*BeltParts::driverOfBelt(*belt())); }
    kb::Clip::Ptr area() const { return driver().child("areaWelmDriver"); }
    kb::Clip::Ptr slot() const { return driver().childByPath("areaWelmDriver/welmdriver/areaAnimation"); }
    kb::Clip::Ptr driverHolder() const { return driver().childByPath(BeltParts::WELM_DRIVER_HOLDER); }
    kb::Clip::Ptr overBeltHolder() const { return belt()->child(BeltParts::HOLDER); }
    kb::Clip::Ptr itemInDriver() const { return driverHolder()->child(BeltParts::CONTAINER)->childAt(0); }
    PilgoMember& member() const { return app->pilgoMember; }
    GameSetting& setting() const { return app->gameSetting; }

    // --- What a user does ----------------------------------------------------------------------------------
    /// What the item picker does for the belt.
    void pick(const std::string& key) {
        ASSERT_TRUE(app->findInArray(key)) << key;
        host().reloadKelvit(key);
        host().setMenuMode("remove");
        runtime.runFrames(1);
    }
    /// A pick, the tap on the item over the belt and the insert run up to the hand-over.
    void insert(const std::string& key) {
        pick(key);
        tap(*overBeltHolder());
        runtime.runFrames(5);
        ASSERT_TRUE(member().itemSelect.indriver) << "no hand-over for " << key;
    }
    /// A pick of the wind-up item, its four wind-up taps over the belt and the fifth, which asks the belt for
    /// the insert; the insert run up to the hand-over.
    void insertGoben() {
        pick("goben");
        for (int windUp = 0; windUp < 5; ++windUp)
            tap(*overBeltHolder());
        runtime.runFrames(5);
        ASSERT_TRUE(member().itemSelect.indriver) << "no hand-over for goben";
    }
    /// The finger on the belt's item display's remove button: the eject.
    void eject() { tap(*belt()->child(BeltParts::ITEM_DISPLAY)->child("removeButton")); }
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
    void settle(int frames = CHAIN_FRAMES) { runtime.runFrames(frames); }

    void tap(const kb::Clip& clip) {
        auto bounds = clip.boundsOnStage();
        ASSERT_TRUE(bounds.has_value()) << clip.path() << " has nothing to touch";
        double x = bounds->x + bounds->width / 2;
        double y = bounds->y + bounds->height / 2;
        runtime.stage.pressAt(x, y);
        runtime.stage.releaseAt(x, y);
    }

    // --- The story -----------------------------------------------------------------------------------------
    void mark() { m_from = runtime.traceEvents().size(); }
    /// What the driver, its parts and the form display did since the last mark: "stopall", "play <id>",
    /// "loop <id> x<repeats>" (an embedded loop), "end <id>", "stop <id>", "area <label>" (`areaWelmDriver`),
    /// "holder <label>", "open <label>" (the item's opening part), "rotor <label>" and "second rotor <label>" (the
    /// wind-up item's), "slot <label>", "animation <class>",
    /// "clip <label>", "form <class>", "formmid <class>", "ledbelt <name>", "tap <path>".
    std::vector<std::string> story() {
        std::vector<std::string> events = runtime.traceEvents();
        std::vector<std::string> lines;
        const std::string driverPath = driver().path() + "/";
        for (std::size_t index = 0; index < events.size(); ++index) {
            std::string line = describe(events[index], driverPath);
            if (index >= m_from && !line.empty())
                lines.push_back(line);
        }
        return lines;
    }
    /// The story without taps and the item animation clip's moves: the driver's chain.
    std::vector<std::string> chain() {
        std::vector<std::string> picked;
        for (const std::string& line : story()) {
            if (!line.starts_with("tap ") && !line.starts_with("clip "))
                picked.push_back(line);
        }
        return picked;
    }
    /// The story lines that begin with `prefix`.
    std::vector<std::string> storyOf(const std::string& prefix) {
        std::vector<std::string> picked;
        for (const std::string& line : story()) {
            if (line.starts_with(prefix))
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
            return describePlay(words[1], words[2], words[3]);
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

    std::string describePlay(const std::string& source, const std::string& loops, const std::string& channel) {
        const std::string filePrefix = "assets/sound/";
        const std::string loopSuffix = "Class";
        std::string line;
        std::string id;
        if (source.starts_with(filePrefix)) {
            id = source.substr(filePrefix.size(), source.size() - filePrefix.size() - 4);
            line = "play " + id;
        } else if (source.ends_with(loopSuffix)) {
            id = source.substr(0, source.size() - loopSuffix.size());
            line = "loop " + id + " x" + loops.substr(std::string("loops=").size());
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
