// A driver's set-up table walked on a started app: an embedded loop whose file does not decode is none with
// one diagnostic line, and the walk goes on taking the sounds after it.
#include "belts/drivers/DriverSoundBank.h"

#include "tests/shell/AppRootFixture.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/ToneFiles.h"

#include "sound/SoundDiagnostics.h"
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace shelltest;

TEST(DriverSoundBank, AnUndecodableOrLyingLoopLeavesTheRestOfTheSetUpTaken)
{
    if (!kb::test::hasToneTools())
        GTEST_SKIP() << "sox and lame are needed to make MP3 files";
    kb::test::TemporaryDirectory folder;
    // A length header claiming 2^32 - 1 frames once threw out of the set-up at its row: every sound after it
    // went untaken, without a word.
    ASSERT_FALSE(kb::test::makeLengthLyingMp3(folder.path(), "lyingLoopSoundClass").empty());
    std::ofstream(folder.path() + "/brokenLoopSoundClass.mp3") << std::string(2000, 'x');

    AppRootFixture fixture;
    AppRoot& app = fixture.start();
    fixture.embedded.loadFolder(folder.path());
    std::vector<std::string> diagnostics;
    SoundDiagnostics::setSink([&](const std::string& line) { diagnostics.push_back(line); });

    const DriverSetUpRow rows[] = {
        {DriverSetUpAction::TakeLoop, "brokenLoopSound"},
        {DriverSetUpAction::PinSound, "firstSound"},
        {DriverSetUpAction::TakeLoop, "lyingLoopSound"},
        {DriverSetUpAction::PinSound, "secondSound"},
        {DriverSetUpAction::ArmActiveButton, ""},
    };
    int pinnedBefore = SoundManager::pinnedCount();
    int armed = 0;
    DriverSoundBank bank;
    ASSERT_NO_THROW(bank.take(rows, app, [&] { ++armed; }));
    EXPECT_EQ(bank["brokenLoopSound"], nullptr);
    EXPECT_NE(bank["lyingLoopSound"], nullptr) << "it holds a few real frames";
    EXPECT_NE(bank["firstSound"], nullptr);
    EXPECT_NE(bank["secondSound"], nullptr);
    EXPECT_EQ(SoundManager::pinnedCount(), pinnedBefore + 2);
    EXPECT_EQ(armed, 1);
    EXPECT_EQ(diagnostics, (std::vector<std::string>{"[AppRoot] commonSoundLoop('brokenLoopSound') gives none: embedded sound "
                               "'brokenLoopSoundClass' (" + folder.path() + "/brokenLoopSoundClass.mp3): no MP3 frame found"}));

    DriverSoundBank again; // The next driver's set-up: the same failure, not reported again.
    again.take(rows, app, {});
    EXPECT_EQ(again["brokenLoopSound"], nullptr);
    EXPECT_EQ(diagnostics.size(), 1u);
    SoundDiagnostics::setSink({});
}
