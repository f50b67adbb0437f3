// The whole app headless for the weapon tests, on its main screen with the placeholder sound pack and the
// offline mixer in virtual time, with recording stand-ins for the weapon bodies (or the app's own art-only
// ones); its trace read back as what the weapon side did.
#pragma once

#include "belts/holders/ItemHolderOperations.h"
#include "weapons/WeaponOperations.h"
#include "weapons/WeaponTable.h"

#include "shell/menus/Symbol16_3.h"
#include "shell/WeaponHostOperations.h"

#include "tests/support/AppScene.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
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

/// The app on its main screen with the vortan belt and no weapon, the bodies `bodies` behind the wrappers.
/// Everything it made current goes again when it ends, so only one scene may live at a time.
class WeaponScene : public kb::test::AppScene {
public:
    explicit WeaponScene(Bodies bodies = Bodies::StandIn) : AppScene(optionsFor(bodies))
    {
        runtime.runFrames(2 * FRAMES_PER_SECOND); // The belt's start-up and its start sound.
        mark();
    }

    // --- The parts -----------------------------------------------------------------------------------------
    kb::Clip::Ptr hostClip() const { return app->child("areaWeapon"); }
    /// The weapon host (the belt's host stays reachable as AppScene::host()).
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

    // --- The story -----------------------------------------------------------------------------------------
    /// What happened since the last mark, from the trace: "stopall", "play <id>" (a file sound), "loop <id>"
    /// (an embedded sound), either with " (no channel)" when none came back, "tap <path>", "swap <container>
    /// <class>", "goto <path> <label or frame>".
    std::vector<std::string> story() override
    {
        return storyBy([this](const std::string&, const Words& words) { return describe(words); });
    }
    /// The story's sound lines: "stopall" and "play <id>" for each play that got a channel.
    std::vector<std::string> sounds()
    {
        std::vector<std::string> picked;
        for (const std::string& line : story()) {
            if (line == "stopall" || (line.rfind("play ", 0) == 0 && !line.ends_with("(no channel)")))
                picked.push_back(line);
        }
        return picked;
    }

private:
    /// The app's classes with the bodies `bodies` in place of the app's own ones (none for Bodies::App).
    static kb::test::AppSceneOptions optionsFor(Bodies bodies)
    {
        kb::test::AppSceneOptions options;
        options.withClasses([bodies](kb::ClassRegistry& registry) {
            bodyCalls().clear();
            for (const WeaponTable& table : weaponTables()) {
                if (bodies == Bodies::StandIn)
                    registry.registerClass<StandInBody>(std::string(table.bodyClass));
                else if (bodies == Bodies::ArtOnly)
                    registry.registerClass<kb::Clip>(std::string(table.bodyClass));
            }
        });
        return options;
    }

    /// The story line of one event, "" for one the weapon story leaves out (the ends and stops of sounds
    /// among them). A sound still loading gives no channel at once; its deferred play follows with one.
    std::string describe(const Words& words)
    {
        const std::string& kind = words[0];
        if (kind == "end" || kind == "stop")
            return "";
        if (std::optional<std::string> sound = describeSound(words))
            return *sound;
        if (kind == "tap" && words.size() >= 2)
            return "tap " + words[1];
        if (kind == "swap" && words.size() >= 3)
            return "swap " + words[1] + " " + words[2];
        if (kind == "goto" && words.size() >= 4)
            return "goto " + words[1] + " " + (words[3] == "-" ? words[2] : words[3]);
        return "";
    }
};

} // namespace weapontest
