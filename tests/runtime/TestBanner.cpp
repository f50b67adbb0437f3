// The banner placeholder: initialise then show, each step's failure a result that leaves nothing shown.
#include "runtime/Banner.h"

#include <gtest/gtest.h>

using namespace kb;

TEST(Banner, ShowsTheUnitAfterASuccessfulInitialize)
{
    Banner banner;
    EXPECT_FALSE(banner.isShown());
    ASSERT_TRUE(banner.initialize());
    ASSERT_TRUE(banner.show(Banner::configuredUnitId()));
    EXPECT_TRUE(banner.isShown());
    EXPECT_EQ(banner.unitId(), BUILD_BANNER_UNIT);
    EXPECT_EQ(Banner::WIDTH, 320);
    EXPECT_EQ(Banner::HEIGHT, 50);
}

TEST(Banner, EitherStepCanFailAndNothingIsShown)
{
    struct Row {
        const char* name;
        bool callInitialize;
        bool failInitialize;
        bool failShow;
        // Compared only for rows that call initialize(); in the first row it has nothing to check.
        bool expectedInitialized;
    };
    const Row rows[] = {
        {"show without initialize", false, false, false, false},
        {"initialize fails", true, true, false, false},
        {"show fails", true, false, true, true},
        {"both fail", true, true, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Banner banner;
        banner.setFailInitialize(row.failInitialize);
        banner.setFailShow(row.failShow);
        if (row.callInitialize) {
            EXPECT_EQ(banner.initialize(), row.expectedInitialized);
        }
        // In the "show fails" row initialize() has succeeded, so this false comes from show()
        // alone. A failed show must also leave the unit id empty, not keep the "unit-1" it was
        // given.
        EXPECT_FALSE(banner.show("unit-1"));
        EXPECT_FALSE(banner.isShown());
        EXPECT_EQ(banner.unitId(), "");
    }
}

TEST(Banner, AFailedInitializeCanBeRetried)
{
    Banner banner;
    banner.setFailInitialize(true);
    EXPECT_FALSE(banner.initialize());
    // The switch is cleared on the same object, so a failure must not stick to the banner.
    banner.setFailInitialize(false);
    EXPECT_TRUE(banner.initialize());
    EXPECT_TRUE(banner.show("unit-2"));
    EXPECT_EQ(banner.unitId(), "unit-2");
}

TEST(Banner, TheBannerMadeLastIsCurrent)
{
    // Holds only if banners made earlier in this process have cleared the current one when
    // destroyed.
    EXPECT_FALSE(Banner::hasCurrent());
    Banner first;
    {
        Banner second;
        EXPECT_EQ(&Banner::current(), &second);
    }
    // The current banner is no stack: when second goes, first does not become current again,
    // although it is still alive.
    EXPECT_FALSE(Banner::hasCurrent());
}
