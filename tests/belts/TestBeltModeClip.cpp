// The belt mode clips and the belt-mode switch: the driver woken at each stop frame, "belt_start" only once.
#include "tests/belts/BeltScene.h"

using namespace belttest;

namespace {

// Both helpers look the clip up through the belt shown at the time of the call, so they follow a
// belt swap. A Clip::Ptr saved from them before showBelt still points into the old belt.
struct ModeTest : ::testing::Test {
    BeltScene scene;

    kb::Clip::Ptr modeClip() const { return scene.belt()->child(BeltParts::MODE_CLIP); }
    kb::Clip::Ptr modeSwitch() const { return scene.belt()->child("switchMode"); }
};

} // namespace

TEST_F(ModeTest, ModeClipStopsOnItsFirstFrameAndWakesItsDriver)
{
    EXPECT_EQ(modeClip()->currentFrame(), 1);
    EXPECT_FALSE(modeClip()->isPlaying());
    EXPECT_EQ(scene.driver().calls, (std::vector<std::string>{"setUp", "playStartVortanDriver"}))
        << "the driver's set-up runs first, then the stop frame calls it";
    EXPECT_EQ(scene.driver().beltStartShown, 1);
    // Resting on a stop frame must not run its script again: twenty more frames leave the log at
    // the same two calls.
    scene.runtime.runFrames(20);
    EXPECT_EQ(scene.driver().calls.size(), 2u);
}

TEST_F(ModeTest, SwitchPressedTwicePlaysNormalThenCrossWithoutANewBeltStart)
{
    // Taken before the first press, so that the identity check after both segments can tell a kept
    // driver from a rebuilt one.
    TestDriver& driver = scene.driver();
    // The local variable hides the member function of the same name, hence the call through this.
    auto modeSwitch = this->modeSwitch();
    EXPECT_EQ(modeSwitch->currentLabel(), "none");

    scene.tap(*modeSwitch->child("activeButton"));
    EXPECT_EQ(modeSwitch->currentLabel(), "remove");
    // The switch's buttons depend on its frame: "activeButton" exists on "none" and is gone on
    // "remove", where "removeButton" takes over. A press has to look its button up again.
    EXPECT_EQ(modeSwitch->findChild("activeButton"), nullptr);
    EXPECT_EQ(modeClip()->currentLabel(), "normal");
    EXPECT_TRUE(modeClip()->isPlaying());
    scene.runtime.runFrames(5);
    EXPECT_EQ(modeClip()->currentFrame(), 7) << "the end of the segment \"normal\"";
    EXPECT_FALSE(modeClip()->isPlaying());

    scene.tap(*modeSwitch->child("removeButton"));
    EXPECT_EQ(modeSwitch->currentLabel(), "none");
    EXPECT_EQ(modeClip()->currentLabel(), "cross");
    scene.runtime.runFrames(5);
    EXPECT_EQ(modeClip()->currentFrame(), 13);
    EXPECT_FALSE(modeClip()->isPlaying());
    // Runs past the end of the last segment to show that the clip neither loops nor moves on from
    // 13.
    scene.runtime.runFrames(5);
    EXPECT_EQ(modeClip()->currentFrame(), 13);

    EXPECT_EQ(&scene.driver(), &driver) << "one driver through every segment";
    // One set-up plus one wake for each stop frame reached, 1, 7 and 13, makes four entries.
    EXPECT_EQ(driver.calls, (std::vector<std::string>{"setUp", "playStartVortanDriver", "playStartVortanDriver",
                                                      "playStartVortanDriver"}))
        << "no other step of the driver runs, and it is not set up again";
    EXPECT_EQ(driver.beltStartShown, 1) << "\"belt_start\" is not shown again";
    EXPECT_EQ(operationsOfBelt(*scene.belt()).henshinMode(), "cross");

    // The switch works again from its first state.
    scene.tap(*modeSwitch->child("activeButton"));
    // The second press brought the switch back to "none", so its first button is there to be
    // tapped again.
    EXPECT_EQ(modeSwitch->currentLabel(), "remove");
    EXPECT_EQ(modeClip()->currentLabel(), "normal");
}

TEST_F(ModeTest, EveryModeClipWakesItsDriverOnItsFirstFrame)
{
    // The class is checked because belts can share one: quessbrantel and tarko use the same mode
    // clip, while the other three have their own.
    const std::pair<const char*, const char*> belts[] = {
        {"quessbrantel", "beltMode_55"},      {"ulmar", "beltMode_ulmar_601"},
        {"welm", "beltMode_welm_632"},        {"sivrapendrow", "beltMode_sivrapendrow_615"},
        {"tarko", "beltMode_55"},
    };
    for (const auto& [belt, modeClass] : belts) {
        SCOPED_TRACE(belt);
        scene.showBelt(belt, "");
        EXPECT_EQ(modeClip()->className(), modeClass);
        EXPECT_EQ(scene.driver().calls, (std::vector<std::string>{"setUp", "playStartVortanDriver"}));
        scene.runtime.runFrames(10);
        EXPECT_EQ(modeClip()->currentFrame(), 1);
    }
}

// Every stop frame of each mode clip class stops it and wakes its driver, segment after segment; the driver
// stays the same and shows "belt_start" once.
TEST_F(ModeTest, EachModeClipStopsAndWakesItsDriverAtEveryStopFrame)
{
    // stopFrames is in ascending order and begins with frame 1, where the clip already rests once
    // the belt is shown.
    struct Row {
        const char* belt;
        const char* henshinBelt;
        std::vector<int> stopFrames;
    };
    const Row rows[] = {
        {"vortan", "vortandriver", {1, 7, 13}},         {"quessbrantel", "quessbrantel", {1, 7, 13}},
        {"tarko", "tarkodriver", {1, 7, 13}},           {"welm", "welmdriver", {1, 4, 7}},
        {"ulmar", "ulmardriver", {1}},                  {"sivrapendrow", "pendrowdriver", {1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.belt);
        scene.showBelt(row.belt, row.henshinBelt);
        TestDriver& driver = scene.driver();
        ASSERT_EQ(modeClip()->currentFrame(), 1);
        // Starts at 1 because the first stop has been reached by then. A clip with the single stop
        // frame 1 skips the loop and only has its wake count checked.
        for (std::size_t segment = 1; segment < row.stopFrames.size(); ++segment) {
            // A segment starts on the frame after the previous stop. For the stops 1, 7, 13 the
            // first pass plays from 2 to 7.
            const int start = row.stopFrames[segment - 1] + 1;
            const int stop = row.stopFrames[segment];
            modeClip()->gotoAndPlay(start);
            // Halts one frame short of the stop. From 2 towards 7 this runs 4 frames and reaches
            // 6, still playing; the single frame after it lands on 7.
            scene.runtime.runFrames(stop - start - 1);
            EXPECT_TRUE(modeClip()->isPlaying()) << "before frame " << stop;
            scene.runtime.runFrames(1);
            EXPECT_EQ(modeClip()->currentFrame(), stop);
            EXPECT_FALSE(modeClip()->isPlaying());
            scene.runtime.runFrames(3);
            EXPECT_EQ(modeClip()->currentFrame(), stop) << "it rests on its stop frame";
        }
        std::vector<std::string> expected = {"setUp"};
        // One wake per stop frame: the three stops of welm give four entries with "setUp", the one
        // stop of ulmar gives two.
        expected.insert(expected.end(), row.stopFrames.size(), "playStartVortanDriver");
        EXPECT_EQ(driver.calls, expected);
        EXPECT_EQ(&scene.driver(), &driver);
        EXPECT_EQ(driver.beltStartShown, 1);
    }
}
