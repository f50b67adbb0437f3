// The start-up of AppRoot's first frame: every step done, in its order, with the stored options; a failing
// banner or a missing play button.
#include "tests/shell/AppRootFixture.h"

#include "shell/settings/GameSettingsStore.h"

#include "runtime/Stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace shelltest;

namespace {

// The path is built here from the fixture's own folder and STORE_NAME, not asked of the store, so
// it must follow any change in where the store writes. The standard calls that read the file's
// time and size throw when it does not exist, so a test that uses them has to save something
// first.
std::string storeFile(const AppRootFixture& fixture)
{
    return fixture.storeFolder.path() + "/" + GameSettingsStore::STORE_NAME + ".json";
}

// What a user sees of the steps after the banner: a ripple at a tap, a probe request 5 s in, the catalogue.
void expectStepsAfterTheBannerDone(AppRootFixture& fixture, AppRoot& app)
{
    // The tap has to hit a running start screen, so the caller must already have run the first
    // frame.
    fixture.tapAt(20, 700);
    EXPECT_EQ(fixture.ripples().size(), 1u) << "the screen-wide tap listener";
    // The argument is a point on the loop's clock, not a duration. The count of exactly 1
    // therefore holds only for a caller whose loop has not yet passed that point.
    fixture.runLoopUntil(AppRoot::PROBE_INTERVAL_MS);
    EXPECT_EQ(fixture.probe.requestCount, 1) << "the connectivity probe";
    // The assertion keeps the size check from reading through a null pointer. It leaves only this
    // helper, so the calling test would still run on.
    ASSERT_NE(app.kordex(), nullptr) << "the catalogue";
    EXPECT_EQ(app.kordex()->size(), KORDEX::RECORD_COUNT);
}

} // namespace

TEST(AppRootStartUp, FirstFrameRunsEveryStepWithTheStoredOptions)
{
    AppRootFixture fixture;
    GameSetting stored;
    // Each of the four flags is the opposite of its start value (true, false, true, false in that
    // order), so a restore that did nothing would fail on every one.
    stored.animationLed = false;
    stored.animationLedBelt = true;
    stored.animationKelvit = false;
    stored.animationForm = true;
    ASSERT_TRUE(GameSettingsStore::saveAnimationSettings(stored));
    // A stored "low" differs from both "medium", the start value, and "high", which the test
    // writes into the field below.
    ASSERT_TRUE(GameSettingsStore::saveQualitySettings("low"));

    // The app is only created here, not started, which leaves room to spoil its fields before the
    // first frame runs.
    AppRoot& app = fixture.create();
    // Start values that the start-up must build again.
    app.pilgoMember.henshinBelt = "tarkodriver";
    app.pilgoMember.itemSelect.name = "diobu";
    app.gameSetting.quality = "high";
    // Both checks show that creating the app does none of this work, so the results below can be
    // credited to the first frame.
    ASSERT_EQ(app.kordex(), nullptr);
    ASSERT_FALSE(SoundManager::isInitialized());

    fixture.runtime.runFrames(1);

    EXPECT_EQ(app.currentFrame(), 1);
    EXPECT_FALSE(app.isPlaying());
    EXPECT_TRUE(SoundManager::isInitialized());
    EXPECT_TRUE(SoundManager::isExternalMode());
    EXPECT_EQ(app.pilgoMember.henshinBelt, "vortandriver");
    EXPECT_EQ(app.pilgoMember.selectMenu, "main");
    EXPECT_EQ(app.pilgoMember.unitName, "unit_normal");
    EXPECT_EQ(app.pilgoMember.itemSelect.name, std::nullopt);
    // Built with its start values, then the four flags restored: the stored ones win, `quality` stays.
    EXPECT_EQ(app.gameSetting.quality, "medium");
    EXPECT_FALSE(app.gameSetting.animationLed);
    EXPECT_TRUE(app.gameSetting.animationLedBelt);
    EXPECT_FALSE(app.gameSetting.animationKelvit);
    EXPECT_TRUE(app.gameSetting.animationForm);
    EXPECT_TRUE(fixture.banner.isShown());
    EXPECT_EQ(fixture.banner.unitId(), kb::Banner::configuredUnitId());
    // The stored quality goes to the stage alone: the stage is Low while the app's own setting
    // reads "medium".
    EXPECT_EQ(fixture.runtime.stage.quality(), kb::StageQuality::Low);
    EXPECT_EQ(app.child("areaNetwork")->currentLabel(), "none");
    EXPECT_FALSE(app.isConnectNetwork());
    EXPECT_EQ(app.url(), kb::configuredProbeUrl());
    EXPECT_EQ(fixture.probe.requestCount, 0) << "the first probe goes out 5 s after start-up";
    expectStepsAfterTheBannerDone(fixture, app);
}

TEST(AppRootStartUp, EmptyStoreKeepsTheStartValuesAndIsNotWritten)
{
    // Nothing is saved before the start, so the store has no file, and the last check shows that
    // reading an empty store does not create one.
    AppRootFixture fixture;
    AppRoot& app = fixture.start();
    EXPECT_TRUE(app.gameSetting.animationLed);
    EXPECT_FALSE(app.gameSetting.animationLedBelt);
    EXPECT_TRUE(app.gameSetting.animationKelvit);
    EXPECT_FALSE(app.gameSetting.animationForm);
    EXPECT_EQ(fixture.runtime.stage.quality(), kb::StageQuality::Medium);
    EXPECT_FALSE(std::filesystem::exists(storeFile(fixture)));
}

TEST(AppRootStartUp, StoredQualityIsAppliedWithoutWritingTheStore)
{
    struct Row {
        const char* stored;
        kb::StageQuality expected;
    };
    const Row rows[] = {
        {"high", kb::StageQuality::High},
        {"low", kb::StageQuality::Low},
        {"ultra", kb::StageQuality::Medium}, // not a quality: the stage keeps its own
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        // Each row gets its own fixture and with it its own store folder, so no row sees the
        // quality saved by the one before.
        AppRootFixture fixture;
        ASSERT_TRUE(GameSettingsStore::saveQualitySettings(row.stored));
        // Time and size are taken after the save and before the start. The size helps where a
        // rewrite falls within one tick of the file clock: "low" replaced by "medium" would still
        // show.
        auto before = std::filesystem::last_write_time(storeFile(fixture));
        auto sizeBefore = std::filesystem::file_size(storeFile(fixture));
        fixture.start();
        EXPECT_EQ(fixture.runtime.stage.quality(), row.expected);
        EXPECT_EQ(std::filesystem::last_write_time(storeFile(fixture)), before);
        EXPECT_EQ(std::filesystem::file_size(storeFile(fixture)), sizeBefore);
        // Even "ultra" stays in the store as it was, although the stage does not take it.
        EXPECT_EQ(GameSettingsStore::storedQuality(), row.stored);
    }
}

TEST(AppRootStartUp, FailingBannerLeavesEveryOtherStepDone)
{
    struct Row {
        const char* name;
        bool failInitialize;
        bool failShow;
    };
    const Row rows[] = {
        {"initialise fails", true, false},
        {"show fails", false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AppRootFixture fixture;
        // "high" is not the stage's start value, so finding High below proves that the quality
        // step ran after the banner had failed.
        ASSERT_TRUE(GameSettingsStore::saveQualitySettings("high"));
        fixture.banner.setFailInitialize(row.failInitialize);
        fixture.banner.setFailShow(row.failShow);
        AppRoot& app = fixture.start();

        EXPECT_FALSE(fixture.banner.isShown());
        // A count of zero means the banner's failure was dealt with inside the start-up and did
        // not end the frame's handler.
        EXPECT_EQ(fixture.runtime.droppedErrors, 0);
        EXPECT_FALSE(app.isPlaying());
        EXPECT_TRUE(SoundManager::isExternalMode());
        EXPECT_EQ(fixture.runtime.stage.quality(), kb::StageQuality::High);
        expectStepsAfterTheBannerDone(fixture, app);
    }
}

TEST(AppRootStartUp, MissingPlayButtonEndsTheStartUpWhereItIsArmed)
{
    AppRootFixture fixture;
    // An AppRoot whose start screen lacks the play button: the steps before arming it are done, those after
    // it are not.
    kb::Symbol withoutButton = *fixture.library->find(AppRoot::CLASS_NAME);
    // The edit is made on a copy of the symbol, and the copy is added to the library before the
    // app is started, since the app's children are placed from it.
    std::erase_if(withoutButton.placements, [](const kb::Placement& placement) { return placement.instanceName == "playButton"; });
    fixture.library->add(withoutButton);
    ASSERT_TRUE(GameSettingsStore::saveQualitySettings("high"));
    AppRoot& app = fixture.start();

    // The one dropped error is the failed arming of the button. It ends the rest of the start-up
    // but not the app, which still answers the checks below.
    EXPECT_EQ(fixture.runtime.droppedErrors, 1);
    EXPECT_FALSE(app.isPlaying());
    EXPECT_TRUE(SoundManager::isExternalMode());
    EXPECT_TRUE(fixture.banner.isShown());

    fixture.tapAt(20, 700);
    EXPECT_TRUE(fixture.ripples().empty());
    // Three intervals are run, so a probe that was merely late would be counted too.
    fixture.runLoopUntil(3 * AppRoot::PROBE_INTERVAL_MS);
    EXPECT_EQ(fixture.probe.requestCount, 0);
    // The stage still has its start value although "high" is stored, so applying the quality comes
    // after the arming.
    EXPECT_EQ(fixture.runtime.stage.quality(), kb::StageQuality::Medium);
    EXPECT_EQ(app.kordex(), nullptr);
}
