// The touch ripple: one `symClick` per tap anywhere, at the tap, on top, taking no touches, gone 400 ms later.
#include "tests/shell/AppRootFixture.h"

#include <gtest/gtest.h>

using namespace shelltest;

TEST(AppRootRipple, EachTapShowsItsOwnRippleForFourHundredMs)
{
    AppRootFixture fixture;
    AppRoot& app = fixture.start();

    // Read before the tap, as the ripple's 400 ms run from this moment. The second tap comes 150
    // ms later, so its ripple outlives the first by the same 150 ms.
    std::int64_t firstTap = fixture.now();
    fixture.tapAt(100, 200);
    fixture.runLoopUntil(firstTap + 150);
    std::int64_t secondTap = fixture.now();
    fixture.tapAt(300, 650);

    auto ripples = fixture.ripples();
    ASSERT_EQ(ripples.size(), 2u);
    EXPECT_EQ(ripples[0]->className(), "symClick");
    EXPECT_EQ(ripples[0]->x(), 100);
    EXPECT_EQ(ripples[0]->y(), 200);
    EXPECT_EQ(ripples[1]->x(), 300);
    EXPECT_EQ(ripples[1]->y(), 650);
    EXPECT_EQ(app.childIndex(*ripples[1]), app.numChildren() - 1) << "on top of the other children";

    fixture.runLoopUntil(firstTap + 399);
    EXPECT_EQ(fixture.ripples().size(), 2u);
    fixture.runLoopUntil(firstTap + 400);
    ASSERT_EQ(fixture.ripples().size(), 1u);
    EXPECT_EQ(fixture.ripples()[0], ripples[1]);
    fixture.runLoopUntil(secondTap + 400);
    EXPECT_TRUE(fixture.ripples().empty());
    // The local vector still holds the removed ripples, which is why their stage state can be
    // asked after they are gone.
    EXPECT_FALSE(ripples[0]->isOnStage());
    EXPECT_EQ(fixture.runtime.droppedErrors, 0);
}

TEST(AppRootRipple, TapOnAButtonShowsARippleTooAndRipplesTakeNoTouches)
{
    AppRootFixture fixture;
    AppRoot& app = fixture.start();
    // The splash takes taps only from its frame 84 on, so 90 frames make the play button ready.
    fixture.runtime.runFrames(90);

    // The play button handles this tap itself: the main screen shows, and so does a ripple.
    fixture.tapOn(*app.child("playButton"));
    ASSERT_EQ(app.currentFrame(), 2);
    ASSERT_EQ(fixture.ripples().size(), 1u);

    // A tap where a ripple shows reaches what lies under it.
    kb::Clip::Ptr button = app.child("buttonSetting");
    auto bounds = button->boundsOnStage();
    ASSERT_TRUE(bounds);
    double x = bounds->x + bounds->width / 2;
    double y = bounds->y + bounds->height / 2;
    fixture.tapAt(x, y);
    ASSERT_EQ(fixture.ripples().size(), 2u);
    // The ripple of the last tap lies topmost at this very point, so a hit on the ripple or its
    // ring would mean that it swallows touches meant for the button.
    kb::Clip* hit = fixture.runtime.stage.hitTest(x, y);
    ASSERT_NE(hit, nullptr);
    EXPECT_NE(hit->name(), "symClick");
    EXPECT_NE(hit->className(), "symClickRing");
    fixture.tapAt(x, y);
    // No time passes between the three taps, so none of the ripples has expired and the count is
    // exact.
    EXPECT_EQ(fixture.ripples().size(), 3u);
}

TEST(AppRootRipple, RemovingARippleThatIsAlreadyGoneIsSwallowed)
{
    AppRootFixture fixture;
    AppRoot& app = fixture.start();
    std::int64_t tap = fixture.now();
    fixture.tapAt(50, 50);
    kb::Clip::Ptr ripple = fixture.ripples().at(0);
    // Takes the ripple away ahead of its timer. The direct call below and then the timer at 400 ms
    // both find it gone, and neither may throw or add a dropped error.
    app.removeChild(ripple);
    EXPECT_NO_THROW(app.removeClickScreenSymbol(ripple));
    fixture.runLoopUntil(tap + 400);
    EXPECT_EQ(fixture.runtime.droppedErrors, 0);
}

TEST(AppRootRipple, RipplesOfTapsWithNoTimeBetweenGoTogetherAndLaterOnesStay)
{
    // Such taps pile up ripples; they once cost time in the square of their number (hit tests and removals).
    AppRootFixture fixture;
    AppRoot& app = fixture.start();
    std::int64_t first = fixture.now();
    // The clock stands still during the loop, so all 2000 ripples share one expiry at first + 400.
    // The x positions run from 20 to 419, with five taps on each.
    for (int tap = 0; tap < 2000; ++tap)
        fixture.tapAt(20 + tap % 400, 300);
    fixture.runLoopUntil(first + 100);
    fixture.tapAt(240, 400);
    // New ripples go on top, so the last in the list belongs to the tap at first + 100. It must
    // survive the mass removal at 400 ms and go alone at 500 ms.
    kb::Clip::Ptr later = fixture.ripples().back();
    ASSERT_EQ(fixture.ripples().size(), 2001u);

    fixture.runLoopUntil(first + 399);
    EXPECT_EQ(fixture.ripples().size(), 2001u);
    fixture.runLoopUntil(first + 400);
    ASSERT_EQ(fixture.ripples().size(), 1u);
    EXPECT_EQ(fixture.ripples()[0], later);
    EXPECT_EQ(app.childIndex(*later), app.numChildren() - 1);
    fixture.runLoopUntil(first + 499);
    EXPECT_EQ(fixture.ripples().size(), 1u);
    fixture.runLoopUntil(first + 500);
    EXPECT_TRUE(fixture.ripples().empty());
    EXPECT_EQ(fixture.runtime.droppedErrors, 0);
}
