// The item holders: the over-belt holder's double load, its tap and insert run with the single hand-over at
// frame 6, the guard on the insert, and the driver's and form-item holders.
#include "tests/belts/BeltScene.h"

#include "belts/holders/ItemHolderOperations.h"
#include "belts/holders/OverBeltHolder.h"

#include "items/KelvitOperations.h"

using namespace belttest;

namespace {

/// An item that answers `openKelvit` and `rotateBoth` by counting.
class TestOpeningItem : public kb::Clip, public KelvitOperations {
public:
    // The overrides count instead of acting, so a test can tell that a holder passed a call on to
    // the clip in its container exactly once.
    void openKelvit() override { ++opened; }
    void rotateBoth() override { ++rotated; }
    int opened = 0;
    int rotated = 0;
};

// GoogleTest builds a new fixture for each test, so the scene, its trace and the driver's recorded
// calls start afresh every time.
struct HolderTest : ::testing::Test {
    BeltScene scene;

    kb::Clip::Ptr holder() const { return scene.overBeltHolder(); }
    // Looked up anew on every call, because a load swaps the clip in the container. A pointer kept
    // from before a pick would still refer to the clip that was taken out.
    kb::Clip::Ptr item() const { return holder()->child(BeltParts::CONTAINER)->childAt(0); }
    // The number is a running total over the driver's recorded calls, not the count since the last
    // step, so a later expectation includes the earlier hand-overs of the same driver.
    int insertsSeen() const
    {
        const auto& calls = scene.driver().calls;
        return static_cast<int>(std::count(calls.begin(), calls.end(), "playInsertKelvit"));
    }
};

} // namespace

TEST_F(HolderTest, PickLoadsTheHolderTwiceAndWaitsOnReady)
{
    EXPECT_EQ(holder()->currentFrame(), 1) << "the holder stops on its first frame";
    EXPECT_FALSE(holder()->isPlaying());
    // Capturing starts just before the pick, so that the swaps read below are those of the pick
    // alone.
    scene.runtime.captureTrace();
    scene.pick("akito");

    const std::string container = "areaHenshinBelt/lumbret/tamblet/kelvitItem/lumbret";
    std::vector<std::string> swaps;
    for (const std::string& event : scene.runtime.traceEvents()) {
        // `rfind` with position 0 can match only at the start of the event, which makes it a
        // prefix test.
        if (event.rfind("swap ", 0) == 0)
            swaps.push_back(event);
    }
    // Comparing the whole list fixes the order, first "none" and then the key, and also rules out
    // a third swap.
    EXPECT_EQ(swaps, (std::vector<std::string>{"swap " + container + " none", "swap " + container + " akito"}));
    EXPECT_EQ(holder()->currentLabel(), "ready");
    EXPECT_FALSE(holder()->isPlaying());
    // The loaded clip carries the instance name "tamblet", not its item key; the key has to be
    // read from `newSymbolName()`.
    EXPECT_EQ(item()->name(), "tamblet");
    EXPECT_EQ(dynamic_cast<OverBeltHolder&>(*holder()).newSymbolName(), "akito");
    // A started run needs three frames to hand over, so ten frames would show an insert that began
    // without a tap.
    scene.runtime.runFrames(10);
    EXPECT_EQ(holder()->currentLabel(), "ready") << "the insert waits for the tap";
    EXPECT_EQ(insertsSeen(), 0);
}

TEST_F(HolderTest, TapRunsTheInsertAndHandsOverOnceAtFrameSix)
{
    scene.pick("akito");
    scene.runtime.runFrames(1);
    // The tap moves the holder to frame 3, where "active" begins. Two frames later it is on 5, one
    // short of the hand-over.
    scene.tap(*item());
    EXPECT_EQ(holder()->currentLabel(), "active");
    EXPECT_TRUE(holder()->isPlaying());
    scene.runtime.runFrames(2);
    EXPECT_EQ(holder()->currentFrame(), 5);

    // A tap during the run starts it again; the hand-over waits for frame 6.
    scene.tap(*item());
    // Without the restart the next frame would be 6. Back on 3, the two frames that follow reach
    // only 5, so the driver has still received nothing.
    EXPECT_EQ(holder()->currentFrame(), 3);
    scene.runtime.runFrames(2);
    EXPECT_EQ(holder()->currentFrame(), 5);
    EXPECT_EQ(insertsSeen(), 0);
    EXPECT_EQ(BeltScene::itemIn(*scene.driverHolder()), "none");

    // This is the third frame since the second tap, 3 + 3 = 6. The load into the driver's holder,
    // the driver call and the move to "none" all happen within it.
    scene.runtime.runFrames(1);
    EXPECT_EQ(BeltScene::itemIn(*scene.driverHolder()), "akito") << "the key of the last load";
    EXPECT_EQ(scene.driverHolder()->currentLabel(), "active");
    EXPECT_EQ(insertsSeen(), 1);
    EXPECT_EQ(holder()->currentLabel(), "none");
    EXPECT_FALSE(holder()->isPlaying());
    auto container = holder()->child(BeltParts::CONTAINER);
    EXPECT_FALSE(container->isVisible()) << "nothing shown or touchable over the belt";
    // The hand-over hides the container but does not empty it, so visibility and not the loaded
    // item tells whether something is still shown over the belt.
    EXPECT_EQ(BeltScene::itemIn(*holder()), "akito") << "the container keeps its clip";

    scene.runtime.runFrames(10);
    EXPECT_EQ(insertsSeen(), 1) << "one hand-over per run";
}

// The insert starts only while the holder holds a picked item: on "ready" or inside its run.
TEST_F(HolderTest, InsertFromOutsideNeedsAPickedItem)
{
    scene.host().playSuperInsertKelvit();
    EXPECT_EQ(holder()->currentFrame(), 1) << "ignored on the first frame";

    scene.pick("akito");
    scene.host().playSuperInsertKelvit();
    EXPECT_EQ(holder()->currentLabel(), "active");
    // The run stands on frame 5 when the second call sends it back to 3. Three more frames then
    // complete it, and the two calls together give a single hand-over.
    scene.runtime.runFrames(2);
    scene.host().playSuperInsertKelvit();
    EXPECT_EQ(holder()->currentFrame(), 3) << "inside the run it starts again";
    scene.runtime.runFrames(3);
    EXPECT_EQ(holder()->currentLabel(), "none");
    EXPECT_EQ(insertsSeen(), 1);

    // After the hand-over (and so after an eject's move to "none") nothing is handed over again.
    scene.host().playSuperInsertKelvit();
    // The tap goes to the belt, since the item's container is hidden by now. Ten frames would be
    // enough for a further run to show itself.
    scene.tap(*scene.belt());
    scene.runtime.runFrames(10);
    EXPECT_EQ(holder()->currentLabel(), "none");
    EXPECT_EQ(insertsSeen(), 1);

    // A new pick arms it again; the container shows once more.
    scene.pick("kuzisk");
    EXPECT_EQ(holder()->currentLabel(), "ready");
    EXPECT_TRUE(holder()->child(BeltParts::CONTAINER)->isVisible());
}

TEST_F(HolderTest, WelmGobenInsertFromOutsideHasTheSameGuard)
{
    scene.showBelt("welm", "welmdriver");
    scene.host().playInsertGobenKelvit();
    EXPECT_EQ(holder()->currentFrame(), 1);
    scene.pick("goben");
    scene.host().playInsertGobenKelvit();
    // Three frames take the run from 3 to the hand-over on 6, the same timing as for the other
    // insert.
    scene.runtime.runFrames(3);
    EXPECT_EQ(holder()->currentLabel(), "none");
    EXPECT_EQ(BeltScene::itemIn(*scene.driverHolder()), "goben");
    EXPECT_EQ(scene.driverHolder()->currentLabel(), "activeGoben");
    scene.host().playInsertGobenKelvit();
    scene.runtime.runFrames(10);
    EXPECT_EQ(insertsSeen(), 1);
}

// The items that insert themselves are not inserted by a tap over the belt; any other item is.
TEST_F(HolderTest, TapOnAnItemThatInsertsItselfDoesNothing)
{
    struct Case {
        const char* belt;
        const char* henshinBelt;
        std::vector<std::string> picks; ///< Tapped and inserted in turn; the last one is looked at.
        // Whether the tap inserts the last pick. The picks before it are expected to be inserted
        // in every row.
        bool inserts;
    };
    const Case cases[] = {
        {"vortan", "vortandriver", {"fiorio"}, false},
        {"ulmar", "ulmardriver", {"fiorio"}, false},
        {"vortan", "vortandriver", {"goben"}, true},
        {"welm", "welmdriver", {"goben"}, false},
        {"sivrapendrow", "pendrowdriver", {"akito", "kuzisk", "goben"}, false},
        {"welm", "welmdriver", {"fiorio"}, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.belt) + " " + row.picks.back());
        // The counts expected below are those of one row, so they rely on the recorded calls
        // starting empty with each belt shown.
        scene.showBelt(row.belt, row.henshinBelt);
        for (const std::string& key : row.picks) {
            scene.pick(key);
            scene.tap(*item());
            // One frame more than the three a run needs, so an insert that was started is certain
            // to be finished.
            scene.runtime.runFrames(4);
        }
        // For "sivrapendrow" three items are picked and the last does not insert, which gives 3 -
        // 1 = 2. A single pick that inserts gives 1 - 0 = 1.
        EXPECT_EQ(insertsSeen(), static_cast<int>(row.picks.size()) - (row.inserts ? 0 : 1));
        EXPECT_EQ(holder()->currentLabel(), row.inserts ? "none" : "ready");
    }
}

TEST_F(HolderTest, DriverHolderRestsOnActiveGobenOnlyForGobenOnTheWelmBelts)
{
    struct Case {
        const char* belt;
        const char* henshinBelt;
        const char* item;
        const char* label;
    };
    // The first and third rows differ in the belt, the first and last in the item, so neither
    // condition alone can account for "activeGoben".
    const Case cases[] = {
        {"welm", "welmdriver", "goben", "activeGoben"},
        {"sivrapendrow", "pendrowdriver", "goben", "activeGoben"},
        {"vortan", "vortandriver", "goben", "active"},
        {"welm", "welmdriver", "akito", "active"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.belt) + " " + row.item);
        scene.showBelt(row.belt, row.henshinBelt);
        // No pick runs in this test, so the selection is written by hand to agree with the key
        // that is reloaded.
        scene.appRoot->pilgoMember.itemSelect.name = row.item;
        auto& driverHolder = kb::operationsOf<ItemHolderOperations>(*scene.driverHolder(), "lumbretReload");
        driverHolder.lumbretReload(row.item);
        EXPECT_EQ(scene.driverHolder()->currentLabel(), row.label);
        EXPECT_EQ(BeltScene::itemIn(*scene.driverHolder()), row.item);
    }
}

TEST_F(HolderTest, HolderOperationsCatchNothing)
{
    auto& overBelt = kb::operationsOf<ItemHolderOperations>(*holder(), "lumbretReload");
    overBelt.lumbretReload("akito");
    try {
        overBelt.lumbretReload("no_such_item");
        // `FAIL()` returns from the test instead of throwing, so the handler below cannot mistake
        // it for the expected error.
        FAIL() << "expected NoSuchClass";
    } catch (const kb::ClipError& error) {
        EXPECT_EQ(error.kind(), kb::ClipErrorKind::NoSuchClass);
    }
    // A load of an unknown key must fail before the container is touched; otherwise the holder
    // would be left without its former item.
    EXPECT_EQ(BeltScene::itemIn(*holder()), "akito") << "the old clip stays";

    // Registered before the reload, so that the clip created for "kuzisk" is the counting item.
    scene.runtime.registry.registerClass<TestOpeningItem>("kuzisk");
    auto& driverHolder = kb::operationsOf<ItemHolderOperations>(*scene.driverHolder(), "openKelvit");
    driverHolder.lumbretReload("kuzisk");
    driverHolder.openKelvit();
    driverHolder.rotateBoth();
    auto& item = dynamic_cast<TestOpeningItem&>(*scene.driverHolder()->child(BeltParts::CONTAINER)->childAt(0));
    EXPECT_EQ(item.opened, 1);
    EXPECT_EQ(item.rotated, 1);

    // This item does not offer `openKelvit`, and the holder lets the resulting error through to
    // its caller instead of ignoring the call.
    driverHolder.lumbretReload("akito");
    try {
        driverHolder.openKelvit();
        FAIL() << "expected NoSuchOperation";
    } catch (const kb::ClipError& error) {
        EXPECT_EQ(error.kind(), kb::ClipErrorKind::NoSuchOperation);
    }
}

TEST_F(HolderTest, FormItemHolderShowsTheFormItemOnActive)
{
    auto formHolder = scene.runtime.registry.create("kelvit_draw_603");
    scene.appRoot->addChild(formHolder);
    scene.runtime.runFrames(1);
    EXPECT_EQ(formHolder->currentFrame(), 1);
    auto& operations = kb::operationsOf<ItemHolderOperations>(*formHolder, "lumbretReload");
    operations.lumbretReload("kuzisk");
    EXPECT_EQ(formHolder->currentLabel(), "active");
    EXPECT_EQ(operations.getInfoKelvit()->className(), "kuzisk");
    // "none" is loaded like any other key: the holder stays on "active" and does not return to its
    // first frame.
    operations.lumbretReload("none");
    EXPECT_EQ(formHolder->currentLabel(), "active");
    EXPECT_EQ(operations.getInfoKelvit()->className(), "none");
}
