// The whole app headless on the tarko belt for the tarko driver's tests, with the placeholder sound pack and
// the offline mixer in virtual time; its trace read back as the story of what the driver did.
#pragma once

#include "tests/belts/VortanDriverScene.h"

#include "belts/tarkodriver_base_640.h"

#include "shell/Symbol4_5.h"

namespace drivertest {

/// The app on its main screen with the tarko belt, chosen through the belt picker as a user would. Everything
/// it made current goes again when it ends, so only one scene may live at a time.
class TarkoDriverScene {
  public:
    /// `missingSounds` fail to load.
    explicit TarkoDriverScene(const std::set<std::string>& missingSounds = {})
        : m_soundRoot(missingSounds), m_fetcher(m_soundRoot.path()) {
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
        // The belt picker: "Change belt", then the tarko belt.
        tap(*app->childByPath("buttonSelectBelt/activeButton"));
        runtime.runFrames(1);
        tap(*app->childByPath("areaMenuOther/menuItemTarko"));
        // The belt's and the driver's set-up, the mode clip's first stop frame, the loads of the pinned sounds
        // and the driver's start sound to its end.
        runtime.runFrames(2 * FRAMES_PER_SECOND);
        mark();
    }

    ~TarkoDriverScene() {
        SoundManager::reset();
        m_mixer.stopAll();
        runtime.stage.setRoot(runtime.root);
        app.reset();
        m_mixer.setDevice(nullptr);
        m_device.reset();
        kb::KeyValueStore::setDirectory("");
    }

    // --- The parts -----------------------------------------------------------------------------------------
    kb::Clip::Ptr belt() const {
        return app->child("areaHenshinBelt")->child(BeltParts::CONTAINER)->childAt(0);
    }
    tarkodriver_base_640& driver() const {
        return dynamic_cast<tarkodriver_base_640&>(*BeltParts::driverOfBelt(*belt()));
    }
    PilgoMember& member() const { return app->pilgoMember; }
    GameSetting& setting() const { return app->gameSetting; }

    // --- What a user does ----------------------------------------------------------------------------------
    /// Opens the item menu from the belt's item display and picks `key` there, as its list button does.
    void pick(const std::string& key) {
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
    /// The finger on the belt's item display's remove button: the eject.
    void eject() { tap(*belt()->child(BeltParts::ITEM_DISPLAY)->child("removeButton")); }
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
    /// What the driver, the item display and the form display did since the last mark, from the trace:
    /// "stopall", "play <id>" ("play <id> (no channel)"), "loop <id>" (an embedded loop), "end <id>",
    /// "stop <id>", "tarkoLed <label>" (the base button's light), "button <label>" (the active button),
    /// "display <label>" (the item display), "ledbelt <class>", "form <class>", "formmid <class>",
    /// "overlay <class>".
    std::vector<std::string> story() {
        std::vector<std::string> events = runtime.traceEvents();
        std::vector<std::string> lines;
        const std::string driverPath = driver().path() + "/";
        const std::string beltPath = belt()->path() + "/";
        for (std::size_t index = 0; index < events.size(); ++index) {
            std::string line = describe(events[index], driverPath, beltPath);
            if (index >= m_from && !line.empty())
                lines.push_back(line);
        }
        return lines;
    }
    /// The story lines that begin with `prefix` ("play ", "loop ").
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
    std::string describe(const std::string& event, const std::string& driverPath, const std::string& beltPath) {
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
