// The whole app headless for the scene tests: AppRoot on its main screen with the app's clip library and
// classes, the sound pack on the offline mixer in virtual time, and the trace read back as story lines.
#pragma once

#include "app/AppClasses.h"
#include "belts/BeltParts.h"
#include "belts/BeltTable.h"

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
#include "tests/support/SoundPackRoot.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kb::test {

/// The belt table of `beltKey` ("vortan", ...). Fails the test when there is none.
inline const BeltTable& beltTableOf(const std::string& beltKey) {
    for (const BeltTable& table : beltTables()) {
        if (table.className == "belt_" + beltKey)
            return table;
    }
    ADD_FAILURE() << "no belt " << beltKey;
    return beltTables().front();
}

/// What a scene starts with.
struct AppSceneOptions {
    /// Set: the fetcher reads a copy of the placeholder pack without these sounds. Unset: the source folder.
    std::optional<std::set<std::string>> soundsMissing;
    /// How late (virtual time) every file load lands.
    std::int64_t fetchLatencyMs = 0;
    /// Called after the app classes are registered and before the clip library is loaded, to replace some.
    std::function<void(kb::ClassRegistry&)> extraClasses;

    /// The placeholder pack without `missing`, its file loads `latencyMs` late.
    static AppSceneOptions soundPackWithout(const std::set<std::string>& missing, std::int64_t latencyMs = 0) {
        AppSceneOptions options;
        options.soundsMissing = missing;
        options.fetchLatencyMs = latencyMs;
        return options;
    }
    AppSceneOptions& withClasses(std::function<void(kb::ClassRegistry&)> classes) {
        extraClasses = std::move(classes);
        return *this;
    }
};

/// How a story shows the repeat count of a sound ("loops=<n>" in the trace).
enum class Repeats {
    Hidden,      ///< Not at all.
    Bare,        ///< " <n>".
    Times,       ///< " x<n>".
    OnceOrTimes, ///< " once" for 0, else " x<n>".
};

/// How a story tells its sound events.
struct SoundStyle {
    Repeats loops = Repeats::Hidden; ///< The repeats of an embedded loop.
    bool fileRepeats = false;        ///< " <n>" after a file sound played with repeats.
    bool unknownSources = false;     ///< "play <source>" for a source neither a file nor an embedded sound.
    bool unknownChannels = false;    ///< "end <channel>" for a channel no play named.

    /// Embedded loops with their repeats shown as `repeats`.
    static SoundStyle loopsAs(Repeats repeats) {
        SoundStyle style;
        style.loops = repeats;
        return style;
    }
};

/// The real app started headless and moved to its main screen, as the play button shows it; a derived scene
/// picks its belt and lets the set-up play out. Everything it made current goes again when it ends, so only
/// one scene may live at a time.
class AppScene {
  public:
    using Words = std::vector<std::string>;
    /// Longer than any chain of the drivers and the items on the placeholder pack.
    static constexpr int CHAIN_FRAMES = 12 * 30;

    explicit AppScene(const AppSceneOptions& options = {})
        : m_soundRoot(options.soundsMissing ? std::make_unique<SoundPackRoot>(*options.soundsMissing) : nullptr),
          m_fetcher(m_soundRoot ? m_soundRoot->path() : std::string(KELVITBELT_SOURCE_DIR)) {
        m_fetcher.setLatencyMs(options.fetchLatencyMs);
        SoundManager::reset();
        kb::KeyValueStore::setDirectory(m_storeFolder.path());
        kb::registerAppClasses(runtime.registry);
        if (options.extraClasses)
            options.extraClasses(runtime.registry);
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
    }

    virtual ~AppScene() {
        SoundManager::reset();
        m_mixer.stopAll();
        runtime.stage.setRoot(runtime.root);
        app.reset();
        m_mixer.setDevice(nullptr);
        m_device.reset();
        kb::KeyValueStore::setDirectory("");
    }

    AppScene(const AppScene&) = delete;
    AppScene& operator=(const AppScene&) = delete;

    // --- The parts -----------------------------------------------------------------------------------------
    BeltHostOperations& host() const {
        return kb::operationsOf<BeltHostOperations>(*app->child("areaHenshinBelt"), "host");
    }
    kb::Clip::Ptr belt() const { return app->child("areaHenshinBelt")->child(BeltParts::CONTAINER)->childAt(0); }
    /// The belt's driver as a clip, whichever driver the current belt carries.
    kb::Clip::Ptr driverClip() const { return BeltParts::driverOfBelt(*belt()); }
    kb::Clip::Ptr overBeltHolder() const { return belt()->child(BeltParts::HOLDER); }
    kb::Clip::Ptr itemOverBelt() const { return overBeltHolder()->child(BeltParts::CONTAINER)->childAt(0); }
    /// The driver's item holder: its own part or the welm panel's.
    kb::Clip::Ptr driverHolder() const {
        kb::Clip::Ptr driver = driverClip();
        if (kb::Clip::Ptr holder = driver->findChild(BeltParts::HOLDER))
            return holder;
        return driver->childByPath(BeltParts::WELM_DRIVER_HOLDER);
    }
    kb::Clip::Ptr itemInDriver() const { return driverHolder()->child(BeltParts::CONTAINER)->childAt(0); }
    PilgoMember& member() const { return app->pilgoMember; }
    GameSetting& setting() const { return app->gameSetting; }
    kb::Mixer& mixer() { return m_mixer; }

    // --- What a user does ----------------------------------------------------------------------------------
    /// What the belt picker does for the belt `beltKey`: the host's beltReload and the belt's `henshinBelt`.
    void reloadBelt(const std::string& beltKey) {
        host().beltReload(beltKey);
        member().henshinBelt = std::string(beltTableOf(beltKey).henshinBelt);
    }
    /// What the item picker does for the belt: select the item, then the host's reloadKelvit and "remove".
    virtual void pick(const std::string& key) {
        ASSERT_TRUE(app->findInArray(key)) << key;
        reloadPicked(key);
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
    /// A press at the centre of `clip` (at (-1, -1), and a failure, when it has nothing to touch).
    void press(const kb::Clip& clip) {
        auto [x, y] = centreOf(clip);
        runtime.stage.pressAt(x, y);
    }
    /// A release at the centre of `clip`.
    void release(const kb::Clip& clip) {
        auto [x, y] = centreOf(clip);
        runtime.stage.releaseAt(x, y);
    }

    // --- The story -----------------------------------------------------------------------------------------
    /// Forgets the story so far.
    void mark() { m_from = runtime.traceEvents().size(); }
    /// What happened since the last mark, told as the scene tells it.
    virtual std::vector<std::string> story() = 0;
    /// The story lines that begin with `prefix`.
    std::vector<std::string> storyOf(const std::string& prefix) { return storyOf({prefix.c_str()}); }
    /// The story lines that begin with one of `prefixes`.
    std::vector<std::string> storyOf(std::initializer_list<const char*> prefixes) {
        std::vector<std::string> picked;
        for (const std::string& line : story()) {
            if (beginsWithAny(line, prefixes))
                picked.push_back(line);
        }
        return picked;
    }
    /// The story without the lines that begin with one of `prefixes`.
    std::vector<std::string> storyWithout(std::initializer_list<const char*> prefixes) {
        std::vector<std::string> picked;
        for (const std::string& line : story()) {
            if (!beginsWithAny(line, prefixes))
                picked.push_back(line);
        }
        return picked;
    }
    /// The raw trace events since the last mark, without their stamps.
    std::vector<std::string> eventsSinceMark() {
        std::vector<std::string> events = runtime.traceEvents();
        return std::vector<std::string>(events.begin() + static_cast<std::ptrdiff_t>(std::min(m_from, events.size())),
                                        events.end());
    }

    kb::test::RuntimeFixture runtime;
    std::shared_ptr<AppRoot> app;

  protected:
    /// The host's reloadKelvit of `key` and "remove", and the item clip's set-up.
    void reloadPicked(const std::string& key) {
        host().reloadKelvit(key);
        host().setMenuMode("remove");
        runtime.runFrames(1); // The item clip's set-up.
    }

    /// The lines `describe` makes of the trace events since the mark, empty ones left out. Every event from
    /// the start goes through it, so that the sounds' channels are known.
    std::vector<std::string> storyBy(const std::function<std::string(const std::string&, const Words&)>& describe) {
        std::vector<std::string> events = runtime.traceEvents();
        std::vector<std::string> lines;
        for (std::size_t index = 0; index < events.size(); ++index) {
            std::string line = describe(events[index], wordsOf(events[index]));
            if (index >= m_from && !line.empty())
                lines.push_back(line);
        }
        return lines;
    }

    /// The story line of a sound event ("stopall", "play <id>", "loop <id>", "end <id>", "stop <id>", with
    /// " (no channel)" when a play got none), "" for one the story leaves out; nothing for other events.
    std::optional<std::string> describeSound(const Words& words, const SoundStyle& style = {}) {
        const std::string& kind = words[0];
        if (kind == "stopall")
            return "stopall";
        if (kind == "play" && words.size() >= 4)
            return describePlay(words[1], words[2], words[3], style);
        if ((kind == "end" || kind == "stop") && words.size() >= 2) {
            auto found = m_channels.find(words[1]);
            if (found != m_channels.end())
                return kind + " " + found->second;
            return style.unknownChannels ? kind + " " + words[1] : "";
        }
        return std::nullopt;
    }

    static Words wordsOf(const std::string& event) {
        Words words;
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

  private:
    static bool beginsWithAny(const std::string& line, std::initializer_list<const char*> prefixes) {
        return std::any_of(prefixes.begin(), prefixes.end(),
                           [&](const char* prefix) { return line.rfind(prefix, 0) == 0; });
    }

    static std::pair<double, double> centreOf(const kb::Clip& clip) {
        auto bounds = clip.boundsOnStage();
        EXPECT_TRUE(bounds.has_value()) << clip.path() << " has nothing to touch";
        if (!bounds)
            return {-1, -1};
        return {bounds->x + bounds->width / 2, bounds->y + bounds->height / 2};
    }

    static std::string repeatsOf(const std::string& loops) { return loops.substr(std::string("loops=").size()); }

    std::string describePlay(const std::string& source, const std::string& loops, const std::string& channel,
                             const SoundStyle& style) {
        const std::string filePrefix = "assets/sound/";
        const std::string loopSuffix = "Class";
        std::string line;
        std::string id;
        if (source.rfind(filePrefix, 0) == 0) {
            id = source.substr(filePrefix.size(), source.size() - filePrefix.size() - 4);
            line = "play " + id;
            if (style.fileRepeats && loops != "loops=0")
                line += " " + repeatsOf(loops);
        } else if (source.ends_with(loopSuffix)) {
            id = source.substr(0, source.size() - loopSuffix.size());
            line = "loop " + id;
            if (style.loops == Repeats::Bare)
                line += " " + repeatsOf(loops);
            else if (style.loops == Repeats::Times)
                line += " x" + repeatsOf(loops);
            else if (style.loops == Repeats::OnceOrTimes)
                line += repeatsOf(loops) == "0" ? " once" : " x" + repeatsOf(loops);
        } else if (style.unknownSources) {
            line = "play " + source;
        } else {
            return "";
        }
        if (channel == "ch=none")
            return line + " (no channel)";
        m_channels[channel] = id;
        return line;
    }

    kb::test::TemporaryDirectory m_storeFolder;
    std::unique_ptr<SoundPackRoot> m_soundRoot;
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

} // namespace kb::test
