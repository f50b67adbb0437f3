// The whole app headless on the ulmar belt, for the ulmar driver's tests: the placeholder sound pack on the
// offline mixer in virtual time, the trace read back as the story of what the driver did.
#pragma once

#include "tests/belts/VortanDriverScene.h"

#include "belts/ulmardriver_base_602.h"

#include "shell/Symbol16_3.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace drivertest {

/// The app on its main screen with the ulmar belt, as the belt picker leaves it. Only one scene may live at a
/// time.
class UlmarDriverScene {
  public:
    /// `missingSounds` fail to load.
    explicit UlmarDriverScene(const std::set<std::string>& missingSounds = {})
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
        // What the belt picker does for the ulmar belt.
        host().beltReload("ulmar");
        app->pilgoMember.henshinBelt = "ulmardriver";
        // The belt's and the driver's set-up, the mode clip's stop frame, the loads of the pinned sounds and
        // the driver's start sound to its end.
        runtime.runFrames(2 * FRAMES_PER_SECOND);
        mark();
    }

    ~UlmarDriverScene() {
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
    ulmardriver_base_602& driver() const {
        return dynamic_cast<ulmardriver_base_602&>(*BeltParts::driverOfBelt(*belt()));
    }
    kb::Clip::Ptr overBeltHolder() const { return belt()->child(BeltParts::HOLDER); }
    kb::Clip::Ptr itemInDriver() const {
        return driver().child(BeltParts::HOLDER)->child(BeltParts::CONTAINER)->childAt(0);
    }
    kb::Clip::Ptr formItemHolder() const { return driver().child("summonKelvitButton"); }
    kb::Clip::Ptr formItem() const { return formItemHolder()->child(BeltParts::CONTAINER)->childAt(0); }
    kb::Clip::Ptr formItemDisplay() const { return belt()->child(BeltParts::FORM_ITEM_DISPLAY); }
    Symbol16_3& itemMenu() const { return dynamic_cast<Symbol16_3&>(*app->child("areaMenuList")); }
    PilgoMember& member() const { return app->pilgoMember; }
    GameSetting& setting() const { return app->gameSetting; }

    // --- What a user does ----------------------------------------------------------------------------------
    /// What the item picker does for the belt: select the item, then the host's reloadKelvit and "remove".
    void pick(const std::string& key) {
        ASSERT_TRUE(app->findInArray(key)) << key;
        app->pilgoMember.isFinish = false;
        app->pilgoMember.isHenshin = false;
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
    /// What the driver did since the last mark, from the trace: "stopall", "play <id>", "loop <id> once",
    /// "loop <id> x999", "loop <id> x9999" (embedded loops by their repeat count), "end <id>", "stop <id>",
    /// "animation <class>", "blade <label>", "bladelight <label>", "attacklight <label>", "formitem <class>",
    /// "formholder <label>", "formitem button <label>", "formitem animation <label>", "form <class>",
    /// "menu <label>", "tap <path>".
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
    /// The story without taps and without the moves of the item clips' own parts.
    std::vector<std::string> chain() {
        std::vector<std::string> picked;
        for (const std::string& line : story()) {
            if (line.rfind("tap ", 0) != 0)
                picked.push_back(line);
        }
        return picked;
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
    /// The sounds of the story: its "play", "loop" and "stopall" lines.
    std::vector<std::string> sounds() {
        std::vector<std::string> picked;
        for (const std::string& line : story()) {
            if (line.rfind("play ", 0) == 0 || line.rfind("loop ", 0) == 0 || line == "stopall")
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

    std::string describePlay(const std::string& source, const std::string& loops,
                             const std::string& channel) {
        const std::string filePrefix = "assets/sound/";
        const std::string loopSuffix = "Class";
        std::string line;
        std::string id;
        if (source.rfind(filePrefix, 0) == 0) {
            id = source.substr(filePrefix.size(), source.size() - filePrefix.size() - 4);
            line = "play " + id;
        } else if (source.ends_with(loopSuffix)) {
            id = source.substr(0, source.size() - loopSuffix.size());
            const std::string count = loops.substr(std::string("loops=").size());
            line = "loop " + id + (count == "0" ? " once" : " x" + count);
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
