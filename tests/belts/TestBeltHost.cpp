// The belt host and the six belts: the belt swap, the forwarders and their catch-all, and what each belt does
// with the operations it has and lacks.
#include "tests/belts/BeltScene.h"

#include "belts/BeltAdapter.h"
#include "belts/BeltTable.h"

#include <functional>

using namespace belttest;

namespace {

// GoogleTest builds this fixture anew for every TEST_F, so a swapped belt or a failure flag set on
// a driver stays inside its test. A test acts through scene.host() and then reads the call log of
// the driver that scene.driver() returns at that moment. After a belt swap that is another object,
// so a reference taken earlier still means the old driver.
struct HostTest : ::testing::Test {
    BeltScene scene;
};

// Works on a copy, so the driver's own log stays whole and a test can ask again later. A log of
// "setUp", "playStartVortanDriver", "clearBeltData" comes back as just "clearBeltData".
std::vector<std::string> callsAfterSetUp(const TestDriver& driver)
{
    // Every driver starts with its set-up and the mode clip's first stop.
    std::vector<std::string> calls = driver.calls;
    // An ASSERT macro needs a function returning void, so a short log is only recorded as a
    // failure here and the code runs on.
    EXPECT_GE(calls.size(), 2u);
    // The clamp matters when the check above has failed: with one entry in the log it erases one,
    // where a fixed two would run past the end of the vector.
    calls.erase(calls.begin(), calls.begin() + std::min<std::size_t>(2, calls.size()));
    return calls;
}

} // namespace

TEST_F(HostTest, ShowsTheVortanBeltFirstWithItsParts)
{
    auto belt = scene.belt();
    EXPECT_EQ(belt->className(), "belt_vortan");
    EXPECT_EQ(belt->name(), "tamblet");
    EXPECT_EQ(belt->child(BeltParts::MODE_CLIP)->className(), "beltMode_55");
    EXPECT_EQ(scene.driver().className(), "vortandriver_base_56");
    EXPECT_EQ(scene.driver().calls, (std::vector<std::string>{"setUp", "playStartVortanDriver"}));
    // This is the mode before the belt's switch has ever been pressed.
    EXPECT_EQ(operationsOfBelt(*belt).henshinMode(), "cross");
    EXPECT_EQ(scene.host().currentFrame(), 1) << "the host stops on its first frame until a belt is loaded";
    EXPECT_FALSE(scene.host().isPlaying());
}

TEST_F(HostTest, BeltReloadSwapsInAFreshBeltEachTime)
{
    // Recording starts before the reload, so that the first event in the trace is the swap itself.
    scene.runtime.captureTrace();
    // The pointer keeps the old belt alive through the swap, so the new belt cannot be given the
    // same address and pass for the old one.
    auto first = scene.belt();
    // Only the address is kept, for the comparison after the swap; it is never dereferenced once
    // the belt has gone.
    TestDriver* firstDriver = &scene.driver();
    scene.host().beltReload("vortan");
    EXPECT_EQ(scene.host().newSymbolName(), "belt_vortan");
    EXPECT_EQ(scene.host().currentLabel(), "ready");
    ASSERT_NE(scene.belt(), first) << "loading the belt shown makes a new one";
    EXPECT_EQ(scene.host().child(BeltParts::CONTAINER)->numChildren(), 1);
    EXPECT_EQ(scene.belt()->name(), "tamblet");
    // The new belt is in place at once but its driver has not run yet. A test that reads the log
    // straight after beltReload sees an empty one until a frame has passed.
    EXPECT_EQ(scene.driver().calls, std::vector<std::string>{}) << "its set-up waits for the next display frame";

    scene.runtime.runFrames(1);
    EXPECT_NE(&scene.driver(), firstDriver);
    EXPECT_EQ(scene.driver().calls, (std::vector<std::string>{"setUp", "playStartVortanDriver"}));
    // The count belongs to the driver instance: a fresh driver reads 1, where one carried over
    // from the old belt would have kept its earlier log.
    EXPECT_EQ(scene.driver().beltStartShown, 1) << "the new driver starts over";
    EXPECT_EQ(scene.runtime.traceEvents().front(), "swap areaHenshinBelt/lumbret belt_vortan");
}

TEST_F(HostTest, BeltReloadWithAnUnknownKeyChangesNothing)
{
    auto old = scene.belt();
    // Leaves a mark in the driver's log. If the failed reload replaced the driver, this entry
    // would be missing from the check below.
    scene.host().playHenshinKelvit();
    scene.host().beltReload("nosuchbelt");
    // The symbol name is set before the swap is known to succeed, so it tells what was asked for
    // last and not which belt is shown.
    EXPECT_EQ(scene.host().newSymbolName(), "belt_nosuchbelt");
    EXPECT_EQ(scene.belt(), old);
    EXPECT_EQ(scene.host().currentFrame(), 1) << "the label is not changed";
    EXPECT_EQ(callsAfterSetUp(scene.driver()), std::vector<std::string>{"playHenshinKelvit"});

    // A failed reload must not block the next one: with a known key the same host swaps the belt
    // and moves to its label.
    scene.host().beltReload("tarko");
    EXPECT_EQ(scene.belt()->className(), "belt_tarko");
    EXPECT_EQ(scene.host().currentLabel(), "ready");
}

TEST_F(HostTest, ForwardersReadTheCurrentBeltAtEveryCall)
{
    TestDriver* vortanDriver = &scene.driver();
    auto keepVortanDriver = vortanDriver->shared_from_this(); // the old belt's driver outlives its belt here
    scene.showBelt("tarko", "tarkodriver");
    scene.host().playHenshinKelvit();
    EXPECT_EQ(callsAfterSetUp(scene.driver()), std::vector<std::string>{"playHenshinKelvit"});
    // A forwarder that remembered the belt from an earlier call would have added
    // "playHenshinKelvit" to this old log.
    EXPECT_EQ(vortanDriver->calls, (std::vector<std::string>{"setUp", "playStartVortanDriver"}));
}

// What reaches the driver for each forwarded operation, belt by belt; a belt without the operation ignores it.
TEST_F(HostTest, ForwardedOperationsReachTheDriverAsEachBeltSays)
{
    // One forwarded call on one belt. driverCalls holds what the driver must have logged after its
    // two starting entries; an empty list means that the call never reached it.
    struct Case {
        const char* name;
        const char* belt;
        const char* henshinBelt;
        std::function<void(areaHenshinBelt_52&)> call;
        std::vector<std::string> driverCalls;
    };
    // The same host call can end differently by belt: reloadKelvit with "kuzisk" and
    // "drawformkelvit" becomes "summonKelvitForm kuzisk" on ulmar, but leaves no entry on vortan
    // or tarko.
    const std::vector<Case> cases = {
        {"item tap", "vortan", "vortandriver", [](auto& host) { host.playHenshinKelvit(); }, {"playHenshinKelvit"}},
        {"insert", "quessbrantel", "quessbrantel", [](auto& host) { host.playInsertKelvit(); }, {"playInsertKelvit"}},
        {"clear", "ulmar", "ulmardriver", [](auto& host) { host.clearBeltData(); }, {"clearBeltData"}},
        {"welm animation label", "welm", "welmdriver",
         [](auto& host) { host.playAnimationKelvitBelt("indriver"); }, {"playKelvitAnimation indriver"}},
        {"sivrapendrow animation label", "sivrapendrow", "pendrowdriver",
         [](auto& host) { host.playAnimationKelvitBelt("none"); }, {"playKelvitAnimation none"}},
        {"animation label on vortan: no such operation", "vortan", "vortandriver",
         [](auto& host) { host.playAnimationKelvitBelt("indriver"); }, {}},
        {"tarko pick goes straight into the driver", "tarko", "tarkodriver",
         [](auto& host) { host.reloadKelvit("akito"); }, {"playInsertKelvit"}},
        {"ulmar form item", "ulmar", "ulmardriver", [](auto& host) { host.reloadKelvit("kuzisk", "drawformkelvit"); },
         {"summonKelvitForm kuzisk"}},
        {"ulmar pick without a token", "ulmar", "ulmardriver", [](auto& host) { host.reloadKelvit("kuzisk", ""); },
         {}},
        {"slot token on vortan: ignored", "vortan", "vortandriver",
         [](auto& host) { host.reloadKelvit("kuzisk", "drawformkelvit"); }, {}},
        {"slot token on tarko: ignored", "tarko", "tarkodriver",
         [](auto& host) { host.reloadKelvit("kuzisk", "drawformkelvit"); }, {}},
        {"goben insert on vortan: no such operation", "vortan", "vortandriver",
         [](auto& host) { host.playInsertGobenKelvit(); }, {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row needs a driver with a fresh log, even when the belt stays the same. The two
        // ulmar rows follow one another, and the second expects an empty list right after the
        // first has logged a call.
        scene.showBelt(row.belt, row.henshinBelt);
        row.call(scene.host());
        EXPECT_EQ(callsAfterSetUp(scene.driver()), row.driverCalls);
    }
}

TEST_F(HostTest, UlmarFormItemShowsItsDisplayAndLeavesTheHolderAlone)
{
    scene.showBelt("ulmar", "ulmardriver");
    // Puts a known item in the holder first, so that the form item "kuzisk" would be noticed if it
    // replaced "akito".
    scene.pick("akito");
    // The display is already a child of the belt while hidden, so the form item only has to make
    // this same clip visible.
    auto formDisplay = scene.belt()->child(BeltParts::FORM_ITEM_DISPLAY);
    EXPECT_FALSE(formDisplay->isVisible());

    scene.host().reloadKelvit("kuzisk", "drawformkelvit");
    EXPECT_TRUE(formDisplay->isVisible());
    EXPECT_EQ(BeltScene::itemIn(*scene.overBeltHolder()), "akito");
    EXPECT_EQ(scene.overBeltHolder()->currentLabel(), "ready");
    EXPECT_EQ(scene.belt()->child(BeltParts::ITEM_DISPLAY)->currentLabel(), "none");
}

TEST_F(HostTest, TarkoPickShowsNothingOverTheBelt)
{
    scene.showBelt("tarko", "tarkodriver");
    scene.pick("akito");
    scene.host().setMenuMode("remove");
    // findChild gives nullptr for an absent part, which lets the test state that this belt has no
    // holder at all.
    EXPECT_EQ(scene.belt()->findChild(BeltParts::HOLDER), nullptr);
    EXPECT_EQ(callsAfterSetUp(scene.driver()), std::vector<std::string>{"playInsertKelvit"});
    // The menu mode still reaches the item display, although the pick itself went past it into the
    // driver.
    EXPECT_EQ(scene.belt()->child(BeltParts::ITEM_DISPLAY)->currentLabel(), "remove");
}

// A failing step ends the forwarded call silently: the steps before it stay done, the host goes on working.
TEST_F(HostTest, CatchAllKeepsTheStepsAlreadyDone)
{
    // The pick loads "none" into the holder before the item itself. The second load fails on the
    // unknown key, so the holder is left empty and not with its former item.
    scene.host().reloadKelvit("no_such_item");
    EXPECT_EQ(BeltScene::itemIn(*scene.overBeltHolder()), "none") << "the first load happened";
    EXPECT_EQ(scene.overBeltHolder()->currentLabel(), "ready");

    // The unit is fitted; the item display here has no eject, so the call ends there.
    scene.host().unitReload("unit_zovrun");
    // Casting to a reference throws std::bad_cast if the part is of another type, so a wrong scene
    // fails the test here and no null pointer is used.
    auto& unitSlot = dynamic_cast<TestUnitSlot&>(*BeltParts::driverOfBelt(*scene.belt())->child("areaUnit"));
    EXPECT_EQ(unitSlot.units, std::vector<std::string>{"unit_zovrun"});
    scene.host().unitReload("unit_missing");
    EXPECT_EQ(unitSlot.units, std::vector<std::string>{"unit_zovrun"});

    // The driver logs the call and then fails, so the entry below shows that the error arose
    // inside the driver and was caught on its way back through the host.
    scene.driver().failClearBeltData = true;
    scene.host().clearBeltData();
    EXPECT_EQ(callsAfterSetUp(scene.driver()), std::vector<std::string>{"clearBeltData"});

    // The unknown label fails first and the valid one follows on the same forwarder, which shows
    // that a caught failure leaves it usable.
    scene.host().setMenuUnitMode("no_such_label");
    scene.host().setMenuUnitMode("remove");
    EXPECT_EQ(scene.belt()->child(BeltParts::UNIT_DISPLAY)->currentLabel(), "remove");
    // The runtime counts errors that reach its own handlers. Zero means that the host caught each
    // failure above itself.
    EXPECT_EQ(scene.runtime.droppedErrors, 0) << "nothing reached a handler boundary";
}

TEST_F(HostTest, QuessbrantelUnitPickEndsAtTheMissingUnitSlot)
{
    scene.showBelt("quessbrantel", "quessbrantel");
    EXPECT_EQ(scene.belt()->findChild(BeltParts::UNIT_DISPLAY), nullptr) << "no unit display on this belt";
    scene.host().unitReload("unit_zovrun");
    scene.host().setMenuUnitMode("remove");
    // Both calls end in the host without a driver entry. An error escaping from either would have
    // ended the test before this line.
    EXPECT_EQ(callsAfterSetUp(scene.driver()), std::vector<std::string>{});
}

TEST_F(HostTest, HostWithAnEmptyContainerIgnoresEverything)
{
    auto container = scene.host().child(BeltParts::CONTAINER);
    // The belt is the container's only child, so taking out index 0 leaves nothing for a reload to
    // replace.
    container->removeChild(container->childAt(0));
    scene.host().beltReload("vortan");
    scene.host().reloadKelvit("akito");
    scene.host().playHenshinKelvit();
    EXPECT_EQ(container->numChildren(), 0) << "a container without a child can never be filled";
    EXPECT_EQ(scene.host().currentFrame(), 1);
}

// Which belts lack which operation: a call on the belt itself fails with NoSuchOperation exactly there.
TEST_F(HostTest, EachBeltLacksTheOperationsItsTableLeavesOut)
{
    // missingOn lists the belt keys that must refuse the operation; on every belt not listed the
    // operation has to exist.
    struct Operation {
        const char* name;
        std::function<void(BeltOperations&)> call;
        std::vector<std::string> missingOn;
    };
    const std::vector<Operation> operations = {
        {"reloadKelvit with a token", [](auto& belt) { belt.reloadKelvit("kuzisk", "drawformkelvit"); },
         {"vortan", "quessbrantel", "welm", "sivrapendrow", "tarko"}},
        {"setMenuUnitMode", [](auto& belt) { belt.setMenuUnitMode("remove"); }, {"welm", "sivrapendrow"}},
        {"unitReload", [](auto& belt) { belt.unitReload("unit_welm"); }, {"welm", "sivrapendrow"}},
        {"playSuperInsertKelvit", [](auto& belt) { belt.playSuperInsertKelvit(); },
         {"welm", "sivrapendrow", "tarko"}},
        {"playInsertGobenKelvit", [](auto& belt) { belt.playInsertGobenKelvit(); },
         {"vortan", "quessbrantel", "ulmar", "tarko"}},
        {"playAnimationKelvitBelt", [](auto& belt) { belt.playAnimationKelvitBelt("none"); },
         {"vortan", "quessbrantel", "ulmar", "tarko"}},
    };
    const std::pair<const char*, const char*> belts[] = {{"vortan", "vortandriver"},   {"quessbrantel", "quessbrantel"},
                                                         {"ulmar", "ulmardriver"},     {"welm", "welmdriver"},
                                                         {"sivrapendrow", "pendrowdriver"}, {"tarko", "tarkodriver"}};
    for (const auto& [belt, henshinBelt] : belts) {
        for (const Operation& operation : operations) {
            SCOPED_TRACE(std::string(belt) + ": " + operation.name);
            // Shown again for each operation, so that what one call changes on the belt cannot
            // influence the next.
            scene.showBelt(belt, henshinBelt);
            // The list holds std::string, so the search compares the text of the keys and not the
            // addresses of the literals.
            bool missing = std::find(operation.missingOn.begin(), operation.missingOn.end(), belt) !=
                operation.missingOn.end();
            // A later step may fail on a part the scene leaves bare (the vortan display has no eject); only the
            // belt's own refusal names the belt.
            bool beltLacksIt = false;
            try {
                // Goes to the belt directly, because the host's forwarder would swallow the very
                // error this test looks for.
                operation.call(operationsOfBelt(*scene.belt()));
            } catch (const kb::ClipError& error) {
                // The kind alone is not enough, since a clip inside the belt can raise it too. For
                // tarko and playSuperInsertKelvit the message has to end with "no such operation
                // on belt_tarko".
                beltLacksIt = error.kind() == kb::ClipErrorKind::NoSuchOperation &&
                    std::string(error.what()).ends_with("no such operation on belt_" + std::string(belt));
            }
            // Comparing the two flags catches both directions: a belt that loses an operation and
            // a belt that gains one without the list being changed.
            EXPECT_EQ(beltLacksIt, missing);
        }
    }
}

TEST(BeltTables, EveryBeltNamesItsDriverValueAndParts)
{
    for (const BeltTable& belt : beltTables()) {
        SCOPED_TRACE(std::string(belt.className));
        EXPECT_FALSE(belt.modeClip.empty());
        EXPECT_FALSE(belt.driver.empty());
        // Comparing two conditions makes this an "exactly when": a belt has no holder if its picks
        // go straight to the driver, and must name one otherwise.
        EXPECT_EQ(belt.overBeltHolder.empty(), belt.itemPick == ItemPickKind::StraightToDriver);
        EXPECT_EQ(belt.unitDisplay.empty(), belt.className != "belt_vortan") << "the unit display is vortan's only";
    }
}
