// The whole app headless for the weapon tests, on its main screen with the placeholder sound pack and the
// offline mixer in virtual time, with recording stand-ins for the weapon bodies (or the app's own art-only
// ones); its trace read back as what the weapon side did.
#pragma once

#include "app/AppClasses.h"
#include "belts/ItemHolderOperations.h"
#include "weapons/WeaponOperations.h"
#include "weapons/WeaponTable.h"

#include "shell/AppRoot.h"
#include "shell/Symbol16_3.h"
#include "shell/WeaponHostOperations.h"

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

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace weapontest {

/// Display frames in one second.
inline constexpr int FRAMES_PER_SECOND = 30;

/// What the stand-in bodies were asked, in order: "<body class> playSummonKelvit <key>",
/// "<body class> playSummonKelvit <key> <token>", "<body class> clearData".
inline std::vector<std::string>& bodyCalls()
{
    static std::vector<std::string> calls;
    return calls;
}

/// A body that keeps the common protocol steps and records each call: `MODE` "sword" from frame 1, the
/// wrapper's remove button hidden then; a load fills the holder (the slot's holder for a token) and shows the
/// remove button; `clearData` sends the holder to "none" and hides the button. Bound to the body's art.
class StandInBody : public kb::Clip, public WeaponBodyOperations {
public:
    StandInBody()
    {
        addFrameScript(1, [this] {
            stop();
            m_mode = "sword";
            showRemoveButton(false);
        });
    }

    void playSummonKelvit(const std::string& key) override
    {
        bodyCalls().push_back(className() + " playSummonKelvit " + key);
        holder("kelvitItem").lumbretReload(key);
        showRemoveButton(true);
    }
    void playSummonKelvit(const std::string& key, const std::string& slotToken) override
    {
        bodyCalls().push_back(className() + " playSummonKelvit " + key + " " + slotToken);
        static const std::map<std::string, std::string> SLOTS = {
            {"triplekelvit1", "kelvitItemLeft"}, {"triplekelvit2", "kelvitItemCenter"}, {"triplekelvit3", "kelvitItemRight"}};
        holder(SLOTS.at(slotToken)).lumbretReload(key);
    }
    void clearData() override
    {
        bodyCalls().push_back(className() + " clearData");
        child("kelvitItem")->gotoAndStop("none");
        showRemoveButton(false);
    }
    std::string mode() const override { return m_mode; }
    void setMode(const std::string& mode) override { m_mode = mode; }

private:
    ItemHolderOperations& holder(const std::string& name)
    {
        return kb::operationsOf<ItemHolderOperations>(*child(name), "lumbretReload");
    }
    void showRemoveButton(bool visible)
    {
        kb::Clip::Ptr button = parent() ? parent()->findChild("removeButton") : nullptr;
        if (button)
            button->setVisible(visible);
    }

    std::string m_mode;
};

/// Which bodies the wrappers hold.
enum class Bodies {
    StandIn, ///< StandInBody for each of the six body classes.
    ArtOnly, ///< Plain clips on the bodies' art: bodies without any operation.
    App,     ///< The app's own body classes, as the app registers them.
};

/// The app on its main screen with the vortan belt and no weapon. Everything it made current goes again when
/// it ends, so only one scene may live at a time.
class WeaponScene {
public:
    explicit WeaponScene(Bodies bodies = Bodies::StandIn) : m_fetcher(std::string(KELVITBELT_SOURCE_DIR))
    {
        bodyCalls().clear();
        SoundManager::reset();
        kb::KeyValueStore::setDirectory(m_storeFolder.path());
        kb::registerAppClasses(runtime.registry);
        for (const WeaponTable& table : weaponTables()) {
            if (bodies == Bodies::StandIn)
                runtime.registry.registerClass<StandInBody>(std::string(table.bodyClass));
            else if (bodies == Bodies::ArtOnly)
                runtime.registry.registerClass<kb::Clip>(std::string(table.bodyClass));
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
        runtime.runFrames(2 * FRAMES_PER_SECOND); // The belt's start-up and its start sound.
        mark();
    }

    ~WeaponScene()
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
    kb::Clip::Ptr hostClip() const { return app->child("areaWeapon"); }
    WeaponHostOperations& host() const { return kb::operationsOf<WeaponHostOperations>(*hostClip(), "host"); }
    /// The weapon shown: child 0 of the host's `lumbret`.
    kb::Clip::Ptr wrapper() const { return hostClip()->child("lumbret")->childAt(0); }
    /// The body of the weapon shown.
    kb::Clip::Ptr body(const std::string& bodyName = "holvane") const { return wrapper()->child(bodyName); }
    /// The item clip a body's holder shows.
    kb::Clip::Ptr itemIn(const std::string& holderName, const std::string& bodyName = "holvane") const
    {
        return body(bodyName)->child(holderName)->child("lumbret")->childAt(0);
    }
    /// The wrapper's mode picker (placed without a name): its child with a `changeMode` button.
    kb::Clip::Ptr modePicker() const
    {
        for (int index = 0; index < wrapper()->numChildren(); ++index) {
            kb::Clip::Ptr candidate = wrapper()->childAt(index);
            if (candidate->findChild("changeMode"))
                return candidate;
        }
        return nullptr;
    }

    // --- What a user does ----------------------------------------------------------------------------------
    /// The weapon display's open button, then the weapon picker's button `button`; then the new wrapper's
    /// set-up.
    void pickWeaponWith(const std::string& button)
    {
        tap(*app->child("displaySelectWeapon")->child("activeButton"));
        tap(*app->child("areaMenuOther")->child(button));
        runtime.runFrames(1);
    }
    /// The item menu opened with `token` as a body's summon does (the list of `group` shown), and its entry
    /// `button` touched; then the item clip's set-up.
    void pickItemWith(const std::string& token, const std::string& button, const std::string& group = "main")
    {
        app->pilgoMember.selectMenu = group;
        kb::operationsOf<Symbol16_3>(*app->child("areaMenuList"), "setIsOtherMenu").setIsOtherMenu(token);
        app->child("areaMenuList")->gotoAndStop(Symbol16_3::LABEL_OPEN);
        const std::string listPath = "areaMenuList/areaBuckle/areaMenuItem/menuItem/tamblet";
        for (int frame = 0; frame < 10; ++frame) {
            kb::Clip::Ptr list = app->findByPath(listPath);
            if (list && list->className() == "menuListArea_" + group)
                break;
            runtime.runFrames(1);
        }
        kb::Clip::Ptr list = app->findByPath(listPath);
        ASSERT_TRUE(list && list->className() == "menuListArea_" + group) << "the list never came";
        tap(*list->child(button));
        runtime.runFrames(1);
    }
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
    /// What happened since the last mark, from the trace: "stopall", "play <id>" (a file sound), "loop <id>"
    /// (an embedded sound), either with " (no channel)" when none came back, "tap <path>", "swap <container> <class>", "goto <path> <label or frame>".
    std::vector<std::string> story() const
    {
        std::vector<std::string> events = runtime.traceEvents();
        std::vector<std::string> lines;
        for (std::size_t index = m_from; index < events.size(); ++index) {
            std::string line = describe(events[index]);
            if (!line.empty())
                lines.push_back(line);
        }
        return lines;
    }
    /// The story's lines that begin with `prefix`.
    std::vector<std::string> storyOf(const std::string& prefix) const
    {
        std::vector<std::string> picked;
        for (const std::string& line : story()) {
            if (line.rfind(prefix, 0) == 0)
                picked.push_back(line);
        }
        return picked;
    }
    /// The story's sound lines: "stopall" and "play <id>" for each play that got a channel.
    std::vector<std::string> sounds() const
    {
        std::vector<std::string> picked;
        for (const std::string& line : story()) {
            if (line == "stopall" || (line.rfind("play ", 0) == 0 && !line.ends_with("(no channel)")))
                picked.push_back(line);
        }
        return picked;
    }

    kb::test::RuntimeFixture runtime;
    std::shared_ptr<AppRoot> app;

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

    static std::string describe(const std::string& event)
    {
        std::vector<std::string> words = wordsOf(event);
        const std::string& kind = words[0];
        if (kind == "stopall")
            return "stopall";
        if (kind == "play" && words.size() >= 2) {
            const std::string filePrefix = "assets/sound/";
            const std::string& source = words[1];
            std::string line;
            if (source.rfind(filePrefix, 0) == 0)
                line = "play " + source.substr(filePrefix.size(), source.size() - filePrefix.size() - 4);
            else if (source.ends_with("Class"))
                line = "loop " + source.substr(0, source.size() - 5);
            else
                return "";
            // A sound still loading gives no channel at once; its deferred play follows with one.
            if (words.size() >= 4 && words[3] == "ch=none")
                line += " (no channel)";
            return line;
        }
        if (kind == "tap" && words.size() >= 2)
            return "tap " + words[1];
        if (kind == "swap" && words.size() >= 3)
            return "swap " + words[1] + " " + words[2];
        if (kind == "goto" && words.size() >= 4)
            return "goto " + words[1] + " " + (words[3] == "-" ? words[2] : words[3]);
        return "";
    }

    kb::test::TemporaryDirectory m_storeFolder;
    std::unique_ptr<kb::AssetLibrary> m_library;
    kb::Mixer m_mixer;
    std::unique_ptr<kb::AudioDevice> m_device;
    kb::EmbeddedSounds m_embedded;
    kb::Fetcher m_fetcher;
    kb::Banner m_banner;
    shelltest::FakeProbe m_probe;
    std::size_t m_from = 0;
};

} // namespace weapontest
