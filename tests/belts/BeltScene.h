// A code-built belt scene for the host tests: AppRoot on its main screen holding the belt host, the six belts
// with small art, the real holders, mode clips and switch, and recording test drivers, unit slot and items.
#pragma once

#include "belts/BeltClasses.h"
#include "belts/BeltOperations.h"
#include "belts/BeltParts.h"
#include "belts/slots/SlotOperations.h"
#include "belts/areaHenshinBelt_52.h"

#include "shell/AppRoot.h"

#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace belttest {

using kb::test::at;
using kb::test::symbol;

/// A driver that answers the whole protocol and writes each call it gets into `calls`. Its set-up clears
/// `isFirtOpenBelt`, as every driver's does; the first `playStartVortanDriver` afterwards "shows belt_start".
class TestDriver : public kb::Clip, public DriverClip {
public:
    TestDriver()
    {
        addFrameScript(1, [this] {
            isFirtOpenBelt = false;
            calls.push_back("setUp");
        });
    }

    void playStartVortanDriver() override
    {
        calls.push_back("playStartVortanDriver");
        if (isFirtOpenBelt)
            return;
        isFirtOpenBelt = true;
        ++beltStartShown;
    }
    void playInsertKelvit() override { calls.push_back("playInsertKelvit"); }
    void playHenshinKelvit() override { calls.push_back("playHenshinKelvit"); }
    void clearBeltData() override
    {
        calls.push_back("clearBeltData");
        if (failClearBeltData)
            throw kb::ClipError(kb::ClipErrorKind::NoSuchLabel, "clearBeltData: test failure");
    }
    kb::Clip::Ptr playKelvitAnimation(KelvitAnimationMove) override
    {
        calls.push_back("playKelvitAnimation flag");
        return nullptr;
    }
    void playKelvitAnimation(const std::string& label) override { calls.push_back("playKelvitAnimation " + label); }
    void summonKelvitForm(const std::string& key) override { calls.push_back("summonKelvitForm " + key); }
    void removeFormKelvit() override { calls.push_back("removeFormKelvit"); }

    std::vector<std::string> calls;
    bool isFirtOpenBelt = false;
    int beltStartShown = 0;
    bool failClearBeltData = false;
};

/// The belt clip's own operations.
inline BeltOperations& operationsOfBelt(kb::Clip& belt)
{
    return kb::operationsOf<BeltOperations>(belt, "belt");
}

/// The vortan driver's unit slot, recording the units it is asked to show; "unit_missing" names no class.
class TestUnitSlot : public kb::Clip, public UnitSlotOperations {
public:
    void unitReload(const std::string& unitName) override
    {
        if (unitName == "unit_missing")
            throw kb::ClipError(kb::ClipErrorKind::NoSuchClass, "create: no class 'unit_missing'");
        units.push_back(unitName);
    }
    void openWing() override {}

    std::vector<std::string> units;
};

/// The items the tests pick: art-only 40 by 40 clips (and the empty clip "none").
inline const std::vector<std::string> TEST_ITEMS = {"akito", "kuzisk", "fiorio", "goben"};

/// AppRoot (moved to its main screen by code, without its start-up) with the belt host `areaHenshinBelt`.
struct BeltScene {
    kb::test::RuntimeFixture runtime;
    std::shared_ptr<AppRoot> appRoot;

    BeltScene()
    {
        registerBeltClasses(runtime.registry);
        runtime.registry.registerClass<AppRoot>(AppRoot::CLASS_NAME);
        for (const char* driver : {"vortandriver_base_56", "quessbrantel_base_625", "ulmardriver_base_602",
                                   "welmdriver_base_633", "sivrapendrowdriver_base_616", "tarkodriver_base_640"})
            runtime.registry.registerClass<TestDriver>(driver);
        runtime.registry.registerClass<TestUnitSlot>("test_unit_slot");
        addSymbols();
        appRoot = std::dynamic_pointer_cast<AppRoot>(runtime.registry.create(AppRoot::CLASS_NAME));
        runtime.stage.setRoot(appRoot);
        appRoot->gotoAndStop(2);
        runtime.runFrames(1);
    }

    areaHenshinBelt_52& host() const
    {
        return dynamic_cast<areaHenshinBelt_52&>(*appRoot->child("areaHenshinBelt"));
    }
    kb::Clip::Ptr belt() const { return host().child(BeltParts::CONTAINER)->childAt(0); }
    kb::Clip::Ptr overBeltHolder() const { return belt()->child(BeltParts::HOLDER); }
    TestDriver& driver() const { return dynamic_cast<TestDriver&>(*BeltParts::driverOfBelt(*belt())); }
    /// The driver's holder: `kelvitItem` of the driver, or of its `welmdriver` panel on the welm belts.
    kb::Clip::Ptr driverHolder() const
    {
        kb::Clip::Ptr driver = BeltParts::driverOfBelt(*belt());
        if (kb::Clip::Ptr direct = driver->findChild(BeltParts::HOLDER))
            return direct;
        return driver->childByPath(BeltParts::WELM_DRIVER_HOLDER);
    }
    /// The class of the item clip a holder shows.
    static std::string itemIn(const kb::Clip& holder)
    {
        return holder.child(BeltParts::CONTAINER)->childAt(0)->className();
    }

    /// Swaps in `belt_<key>` through the host and lets its set-up run.
    void showBelt(const std::string& key, const std::string& henshinBelt)
    {
        host().beltReload(key);
        appRoot->pilgoMember.henshinBelt = henshinBelt;
        runtime.runFrames(1);
    }
    /// What the item picker does for the belt: select the item, then the host's reloadKelvit.
    void pick(const std::string& key)
    {
        appRoot->pilgoMember.itemSelect.name = key;
        host().reloadKelvit(key);
    }
    /// A finger's tap at the centre of `clip` on the stage, through hit testing.
    void tap(const kb::Clip& clip)
    {
        auto bounds = clip.boundsOnStage();
        ASSERT_TRUE(bounds.has_value()) << clip.path() << " has nothing to touch";
        double x = bounds->x + bounds->width / 2;
        double y = bounds->y + bounds->height / 2;
        runtime.stage.pressAt(x, y);
        runtime.stage.releaseAt(x, y);
    }

private:
    void add(kb::test::SymbolBuilder builder) { runtime.library.add(builder.build()); }

    void addSymbols()
    {
        add(symbol(AppRoot::CLASS_NAME).frames(2).place("areaHenshinBelt", "areaHenshinBelt_52", 1, 2, 2));
        add(symbol("areaHenshinBelt_52").frames(2).label("ready", 2).place("lumbret", "host_lumbret", 1));
        add(symbol("host_lumbret").place("tamblet", "belt_vortan", 1));

        // Belts: the over-belt holder at (100, 0) (the item 40 by 40 there), displays below, the switch at the
        // bottom left; the mode clip and driver come from the belt's table, with the driver's holder at
        // (100, 100).
        auto belt = [](const std::string& name) {
            return symbol(name).rect(0, 0, 300, 10).place(BeltParts::ITEM_DISPLAY, "test_display", 2, 1, 0,
                                                           at(0, 160));
        };
        add(belt("belt_vortan")
                .place(BeltParts::HOLDER, "kelvit_over_80", 1, 1, 0, at(100, 0))
                .place(BeltParts::UNIT_DISPLAY, "test_display", 3, 1, 0, at(200, 160))
                .place("switchMode", "menuItemSmall_vortan_changemode_81", 4, 1, 0, at(0, 220)));
        add(belt("belt_quessbrantel").place(BeltParts::HOLDER, "kelvit_over_80", 1, 1, 0, at(100, 0)));
        add(belt("belt_ulmar")
                .place(BeltParts::HOLDER, "kelvit_over_80", 1, 1, 0, at(100, 0))
                .place(BeltParts::FORM_ITEM_DISPLAY, "test_display", 3, 1, 0, at(200, 160), false));
        add(belt("belt_welm").place(BeltParts::HOLDER, "kelvit_over_welm_621", 1, 1, 0, at(100, 0)));
        add(belt("belt_sivrapendrow").place(BeltParts::HOLDER, "kelvit_over_welm_621", 1, 1, 0, at(100, 0)));
        add(belt("belt_tarko"));
        add(symbol("test_display").frames(2).label("none", 1).label("remove", 2).stopAt(1).stopAt(2).rect(0, 0,
                                                                                                          40, 40));

        add(symbol("beltMode_55").frames(13).label("normal", 2).label("cross", 8));
        add(symbol("beltMode_welm_632").frames(7));
        add(symbol("beltMode_ulmar_601"));
        add(symbol("beltMode_sivrapendrow_615"));

        for (const char* driver : {"vortandriver_base_56", "quessbrantel_base_625", "ulmardriver_base_602",
                                   "tarkodriver_base_640"}) {
            auto builder = symbol(driver).place(BeltParts::HOLDER, "kelvit_71", 1, 1, 0, at(100, 100));
            if (std::string(driver) == "vortandriver_base_56")
                builder.place(BeltParts::UNIT_SLOT, "test_unit_slot", 2);
            add(builder);
        }
        for (const char* driver : {"welmdriver_base_633", "sivrapendrowdriver_base_616"})
            add(symbol(driver).place("areaWelmDriver", "test_welm_area", 1));
        add(symbol("test_welm_area").place("welmdriver", "test_welm_panel", 1));
        add(symbol("test_welm_panel").place(BeltParts::HOLDER, "kelvit_71", 1, 1, 0, at(100, 100)));

        // Holders: the container shown on every frame but "none" (keyed on each label's first frame, so a
        // move there shows it again).
        add(holder("kelvit_over_80", 11, {{"ready", 2}, {"active", 3}, {"none", 7}, {"activenormal", 8}}));
        add(holder("kelvit_over_welm_621", 7, {{"ready", 2}, {"active", 3}, {"none", 7}}));
        add(holder("kelvit_71", 4, {{"active", 2}, {"activeGoben", 3}, {"none", 4}}));
        add(holder("kelvit_draw_603", 3, {{"active", 2}, {"none", 3}}));
        add(symbol("holder_lumbret").place("tamblet", BeltParts::EMPTY_ITEM, 1));
        add(symbol(BeltParts::EMPTY_ITEM));
        for (const std::string& item : TEST_ITEMS)
            add(symbol(item).rect(0, 0, 40, 40));

        add(symbol("menuItemSmall_vortan_changemode_81")
                .frames(2)
                .label("none", 1)
                .label("remove", 2)
                .place("activeButton", "test_button", 1, 1, 1)
                .place("removeButton", "test_button", 2, 2, 2));
        add(symbol("test_button").rect(0, 0, 30, 30));
    }

    static kb::test::SymbolBuilder holder(const std::string& name, int frames,
                                          const std::vector<std::pair<std::string, int>>& labels)
    {
        auto builder = symbol(name).frames(frames);
        builder.place(BeltParts::CONTAINER, "holder_lumbret", 1);
        for (const auto& [label, frame] : labels) {
            builder.label(label, frame);
            if (frame > 1)
                builder.key(frame, {}, label != "none");
        }
        return builder;
    }
};

} // namespace belttest
