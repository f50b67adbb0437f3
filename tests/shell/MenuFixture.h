// The real AppRoot on its main screen with the item menu and the pickers from the app's clip library, and
// recording stand-ins for the belt host, the weapon host and the form display that write each call they get
// into the trace.
#pragma once

#include "tests/shell/AppRootFixture.h"

#include "shell/BeltHostOperations.h"
#include "shell/menus/ItemMenuTable.h"
#include "shell/menus/Symbol16_3.h"
#include "shell/menus/Symbol34_21.h"
#include "shell/WeaponHostOperations.h"

#include "belts/form/FormDisplayOperations.h"

#include "runtime/Trace.h"
#include "tests/support/ToneFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace menutest {

/// The run state a call saw when it arrived.
struct RunState {
    std::string henshinBelt;
    std::string selectMenu;
    std::string unitName;
    std::optional<std::string> itemName;
    bool isHenshin = false;
    bool isFinish = false;
    bool flipping = false;
};

/// One call a stand-in got: "<area> <operation> <arguments>", and the run state at that moment.
struct RecordedCall {
    std::string call;
    RunState state;
};

/// Every call the stand-ins got, in order. Each is also written to the trace as "call <call>".
class CallLog {
public:
    explicit CallLog(AppRoot& app) : m_app(app) {}

    void record(const std::string& call)
    {
        kb::Trace::write("call " + call);
        const PilgoMember& member = m_app.pilgoMember;
        calls.push_back({call, {member.henshinBelt, member.selectMenu, member.unitName, member.itemSelect.name,
                                member.isHenshin, member.isFinish, m_app.flip().isFlipping()}});
    }
    /// The state the call `call` saw; fails the test when it never came.
    RunState stateAt(const std::string& call) const
    {
        for (const RecordedCall& recorded : calls) {
            if (recorded.call == call)
                return recorded.state;
        }
        ADD_FAILURE() << "no call '" << call << "'";
        return {};
    }

    std::vector<RecordedCall> calls;

private:
    AppRoot& m_app;
};

inline std::string joined(const std::string& head, const std::string& argument, const std::string& more = {})
{
    return head + " " + argument + (more.empty() ? "" : " " + more);
}

class RecordingBeltHost : public kb::Clip, public BeltHostOperations {
public:
    explicit RecordingBeltHost(CallLog& log) : m_log(log) {}
    void beltReload(const std::string& beltKey) override { m_log.record(joined("areaHenshinBelt beltReload", beltKey)); }
    void reloadKelvit(const std::string& key, const std::string& slotToken) override
    {
        m_log.record(joined("areaHenshinBelt reloadKelvit", key, slotToken));
    }
    void setMenuMode(const std::string& label) override { m_log.record(joined("areaHenshinBelt setMenuMode", label)); }
    void setMenuUnitMode(const std::string& label) override { m_log.record(joined("areaHenshinBelt setMenuUnitMode", label)); }
    void unitReload(const std::string& unitName) override { m_log.record(joined("areaHenshinBelt unitReload", unitName)); }

private:
    CallLog& m_log;
};

class RecordingWeaponHost : public kb::Clip, public WeaponHostOperations {
public:
    explicit RecordingWeaponHost(CallLog& log) : m_log(log) {}
    void weaponReload(const std::string& weaponKey) override { m_log.record(joined("areaWeapon weaponReload", weaponKey)); }
    void reloadKelvit(const std::string& key, const std::string& slotToken) override
    {
        m_log.record(joined("areaWeapon reloadKelvit", key, slotToken));
    }

private:
    CallLog& m_log;
};

class RecordingFormBody : public kb::Clip, public FormBodyOperations {
public:
    RecordingFormBody(CallLog& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void formBodyReload(const std::string& key) override { m_log.record(joined(m_name + " formBodyReload", key)); }

private:
    CallLog& m_log;
    std::string m_name;
};

/// The form base; `failing` makes it throw as a base without a picture of that name does.
class RecordingFormBase : public kb::Clip, public FormBaseOperations {
public:
    explicit RecordingFormBase(CallLog& log) : m_log(log) {}
    void formbaseReload(const std::string& name) override
    {
        m_log.record(joined("areaFormbase formbaseReload", name));
        if (failing)
            throw kb::ClipError(kb::ClipErrorKind::NoSuchClass, "formbaseReload: no class 'formbase_" + name + "'");
    }
    bool failing = false;

private:
    CallLog& m_log;
};

/// A folder holding assets/sound/<id>.mp3, a short tone, for each start call of the item menu; made once per
/// test program. Empty when sox or lame is missing.
inline const std::string& startSoundRoot()
{
    static kb::test::TemporaryDirectory folder;
    static const std::string root = [] {
        if (!folder.isValid() || !kb::test::hasToneTools())
            return std::string();
        std::string soundFolder = folder.path() + "/assets/sound";
        std::filesystem::create_directories(soundFolder);
        for (const ItemStartSound& sound : itemStartSounds()) {
            if (kb::test::makeToneMp3(soundFolder, std::string(sound.soundId), 22050, 1, 0.3).empty())
                return std::string();
        }
        return folder.path();
    }();
    return root;
}

/// The AppRoot moved to its main screen, the menus set up, and the stand-ins in place of the hosts and the
/// form display. The trace is captured from the end of the set-up.
class MenuFixture {
public:
    MenuFixture()
        : soundFetcher(startSoundRoot().empty() ? fixture.assetRoot.path() : startSoundRoot())
    {
        app = &fixture.start();
        app->gotoAndStop(2);
        replaceArea("areaHenshinBelt", beltHost);
        replaceArea("areaWeapon", weaponHost);
        auto form = std::make_shared<kb::Clip>();
        form->setName("areaForm");
        formBase->setName("areaFormbase");
        formBody->setName("formBody");
        formBodyMid->setName("formBodyMid");
        form->addChild(formBase);
        form->addChild(formBodyMid);
        form->addChild(formBody);
        replaceArea("areaForm", form);
        fixture.runtime.runFrames(1);
        fixture.runtime.droppedErrors = 0;
        fixture.runtime.captureTrace();
    }

    /// Puts `replacement` in the place of AppRoot's area `name`.
    void replaceArea(const std::string& name, const kb::Clip::Ptr& replacement)
    {
        kb::Clip::Ptr old = app->child(name);
        replacement->setName(name);
        app->addChildAt(replacement, app->childIndex(*old));
        app->removeChild(old);
    }

    Symbol16_3& itemMenu() { return kb::operationsOf<Symbol16_3>(*app->child("areaMenuList"), "itemMenu"); }
    Symbol34_21& otherMenu() { return kb::operationsOf<Symbol34_21>(*app->child("areaMenuOther"), "otherMenu"); }
    kb::Clip& weaponDisplay() { return *app->child("displaySelectWeapon"); }

    /// The list the picker's slot shows now, or nullptr while the panel is closed.
    kb::Clip::Ptr shownList() const
    {
        return app->findByPath("areaMenuList/areaBuckle/areaMenuItem/menuItem/tamblet");
    }
    std::string shownListClass() const
    {
        kb::Clip::Ptr list = shownList();
        return list ? list->className() : "";
    }

    /// Opens the item menu as a requester does (with `token`, "" for the belt) and runs display frames until
    /// the picker's list is in (at most 10).
    void openItemMenu(const std::string& token = "")
    {
        itemMenu().setIsOtherMenu(token);
        app->child("areaMenuList")->gotoAndStop(Symbol16_3::LABEL_OPEN);
        for (int frame = 0; frame < 10 && shownListClass().rfind("menuListArea_", 0) != 0; ++frame)
            fixture.runtime.runFrames(1);
        ASSERT_EQ(shownListClass().rfind("menuListArea_", 0), 0u) << "the list never came";
    }

    /// A list button on screen, or nullptr.
    kb::Clip::Ptr listButton(const std::string& key) const
    {
        kb::Clip::Ptr list = shownList();
        return list ? list->findChild(menuItemButtonName(key)) : nullptr;
    }

    /// Runs display frames for `ms` of virtual time.
    void runFor(int ms) { fixture.runtime.runFrames(ms * 30 / 1000 + 1); }

    /// The captured trace without the taps, and without the moves of the picker's tabs.
    std::vector<std::string> events() const
    {
        std::vector<std::string> kept;
        for (const std::string& event : fixture.runtime.traceEvents()) {
            if (event.rfind("tap ", 0) == 0 || event.find("/menuSelect") != std::string::npos)
                continue;
            kept.push_back(event);
        }
        return kept;
    }

    shelltest::AppRootFixture fixture;
    kb::Fetcher soundFetcher;
    AppRoot* app = nullptr;
    CallLog log{fixture.create()};
    std::shared_ptr<RecordingBeltHost> beltHost = std::make_shared<RecordingBeltHost>(log);
    std::shared_ptr<RecordingWeaponHost> weaponHost = std::make_shared<RecordingWeaponHost>(log);
    std::shared_ptr<RecordingFormBase> formBase = std::make_shared<RecordingFormBase>(log);
    std::shared_ptr<RecordingFormBody> formBody = std::make_shared<RecordingFormBody>(log, "formBody");
    std::shared_ptr<RecordingFormBody> formBodyMid = std::make_shared<RecordingFormBody>(log, "formBodyMid");
};

} // namespace menutest
