// The splash that is the play button: not ready during its intro, ready from frame 84, looping 84 to 123;
// a tap on it shows the main screen only once it is ready.
#include "tests/shell/AppRootFixture.h"

#include "shell/Symbol2_splash_1.h"

#include <gtest/gtest.h>

using namespace shelltest;

namespace {

// The main screen's placed areas; the start screen has none of them.
const char* const MAIN_SCREEN_AREAS[] = {"areaHenshinBelt", "areaWeapon", "areaMenuList", "areaMenuOther",
    "displaySelectWeapon", "areaForm", "areaAnimation", "areaNoti", "buttonSetting"};

} // namespace

TEST(AppRootSplash, IntroThenReadyLoopFrom84To123)
{
    AppRootFixture fixture;
    AppRoot& app = fixture.start();
    auto* splash = dynamic_cast<Symbol2_splash_1*>(app.child("playButton").get());
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->totalFrames(), 123);

    // Display frame n shows splash frame n until the first loop back.
    for (int frame = 1; frame <= 123; ++frame) {
        SCOPED_TRACE(frame);
        if (frame > 1)
            fixture.runtime.runFrames(1);
        int expectedFrame = frame == 123 ? 84 : frame; // frame 123's script goes back to 84 at once
        ASSERT_EQ(splash->currentFrame(), expectedFrame);
        ASSERT_EQ(splash->isReady(), frame >= 84);
        ASSERT_TRUE(splash->isPlaying());
    }
    // Round and round: 85 .. 123 -> 84, ready all the time.
    fixture.runtime.runFrames(1);
    EXPECT_EQ(splash->currentFrame(), 85);
    fixture.runtime.runFrames(38);
    EXPECT_EQ(splash->currentFrame(), 84);
    EXPECT_TRUE(splash->isReady());
    EXPECT_EQ(app.currentFrame(), 1);
}

TEST(AppRootSplash, TapShowsTheMainScreenOnlyOnceTheSplashIsReady)
{
    struct Row {
        int displayFrames; // frames run before the tap; the splash shows this frame until the loop
        bool showsMainScreen;
        const char* why;
    };
    const Row rows[] = {
        {1, false, "the first frame"},
        {83, false, "the last frame of the intro"},
        {84, true, "the ready frame"},
        {123, true, "the loop back from 123 to 84"},
        {124, true, "the second round of the loop"},
        {300, true, "long after"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.displayFrames) + ": " + row.why);
        AppRootFixture fixture;
        AppRoot& app = fixture.create();
        fixture.runtime.runFrames(row.displayFrames);
        kb::Clip::Ptr button = app.child("playButton");
        fixture.tapOn(*button);

        EXPECT_EQ(app.currentFrame(), row.showsMainScreen ? 2 : 1);
        EXPECT_FALSE(app.isPlaying());
        EXPECT_EQ(app.findChild("playButton") == nullptr, row.showsMainScreen);
        for (const char* area : MAIN_SCREEN_AREAS)
            EXPECT_EQ(app.findChild(area) != nullptr, row.showsMainScreen) << area;
        ASSERT_NE(app.findChild("areaNetwork"), nullptr) << "the notice is on both screens";
        EXPECT_EQ(fixture.runtime.droppedErrors, 0);
    }
}

TEST(AppRootSplash, MainScreenKeepsTheNoticeAndHidesTheMenusAndPanel)
{
    AppRootFixture fixture;
    AppRoot& app = fixture.start();
    kb::Clip::Ptr notice = app.child("areaNetwork");
    app.onError();
    fixture.runtime.runFrames(90);
    fixture.tapOn(*app.child("playButton"));
    fixture.runtime.runFrames(2);

    ASSERT_EQ(app.currentFrame(), 2);
    EXPECT_EQ(app.child("areaNetwork"), notice) << "one instance for both screens";
    EXPECT_EQ(notice->currentLabel(), "active");
    for (const char* overlay : {"areaMenuList", "areaMenuOther", "areaNoti"})
        EXPECT_EQ(app.child(overlay)->currentLabel(), "none") << overlay;
    // Later taps on the main screen stay there.
    fixture.tapAt(240, 400);
    EXPECT_EQ(app.currentFrame(), 2);
}
