// Extensions, paths, embedded lookups, the outside-the-queue load and the two load strategies.
#include "sound/SoundFactory.h"

#include "sound/AutoLoadQueue.h"
#include "sound/EmbeddedSound.h"
#include "sound/ManagedSound.h"
#include "sound/PlayChannel.h"
#include "sound/SoundManager.h"

#include "SoundTestEnvironment.h"
#include "WAVBuilder.h"

#include <gtest/gtest.h>

using namespace soundtest;

namespace {

// Drives SoundFactory against a scripted environment: embedded sounds are registered by class
// name, files are written as assets, and loads from files end when the test lets time run. The
// callbacks of loadExternal and of the load strategies write into an Outcome, whose call count
// shows whether a report came inside the call, later, or more than once. Library lookups answer
// immediately, so their results are checked without running time. File loads are checked once
// before and once after time passes.
class SoundFactoryTest : public ::testing::Test {
protected:
    // Takes the full class name, while the lookups take the id without its suffix:
    // "beepSoundClass" registered here is what fromLibrary("beepSound") finds.
    void addEmbedded(const std::string& className, int frames = 441)
    {
        env.embedded.add(className, std::make_shared<kb::PlatformSound>(std::vector<float>(static_cast<std::size_t>(frames)), 1, className));
    }

    struct Outcome {
        int calls = 0;
        PlayableSoundPtr sound;
        std::optional<std::string> error;
    };
    // The callback holds a reference, so the Outcome has to live until the load has reported. A
    // second report would overwrite the sound and the error, and the call count is what reveals
    // it.
    SoundFactory::OnExternalDone recordInto(Outcome& outcome)
    {
        return [&outcome](PlayableSoundPtr sound, std::optional<std::string> error) {
            ++outcome.calls;
            outcome.sound = std::move(sound);
            outcome.error = std::move(error);
        };
    }

    SoundTestEnvironment env;
};

} // namespace

TEST(SoundFactory, ExtensionsAndPaths)
{
    // The extension and the URL are checked separately: an empty id gives an empty URL, yet its
    // extension "wav" still normalizes to ".wav". Case is kept, and a lone dot counts as an
    // extension already given, so it does not fall back to ".mp3".
    struct PathCase {
        const char* id;
        const char* ext;
        const char* normalized;
        const char* url;
    };
    const PathCase cases[] = {
        {"aSound", "", ".mp3", "assets/sound/aSound.mp3"},
        {"aSound", "wav", ".wav", "assets/sound/aSound.wav"},
        {"aSound", ".WAV", ".WAV", "assets/sound/aSound.WAV"},
        {"aSound", ".", ".", "assets/sound/aSound."},
        {"", "wav", ".wav", ""},
    };
    for (auto& row : cases) {
        SCOPED_TRACE(std::string(row.id) + " + '" + row.ext + "'");
        EXPECT_EQ(SoundFactory::normalizeExt(row.ext), row.normalized);
        EXPECT_EQ(SoundFactory::urlFor(row.id, row.ext), row.url);
    }
}

TEST_F(SoundFactoryTest, BeginExternalGivesANewUnpreparedSound)
{
    EXPECT_EQ(SoundFactory::beginExternal(""), nullptr);
    auto sound = SoundFactory::beginExternal("aSound");
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->pendingUrl().empty());
    EXPECT_FALSE(sound->isLoading());
    // Two calls with one name give two sounds, so sharing by id is not done at this level.
    EXPECT_NE(SoundFactory::beginExternal("aSound"), sound);
}

TEST_F(SoundFactoryTest, FromLibraryGivesAPlayableEmbeddedSoundOrTracesTheFailure)
{
    addEmbedded("beepSoundClass");
    EXPECT_EQ(SoundFactory::fromLibrary(""), nullptr);
    // An empty name is refused silently, unlike the unknown name further down, which leaves one
    // diagnostic.
    EXPECT_TRUE(env.diagnostics.empty());
    auto first = SoundFactory::fromLibrary("beepSound");
    auto second = SoundFactory::fromLibrary("beepSound");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second); // A new instance per lookup, over the one shared sound.
    auto* embedded = dynamic_cast<EmbeddedSound*>(first.get());
    ASSERT_NE(embedded, nullptr);
    EXPECT_EQ(embedded->platformSound(), dynamic_cast<EmbeddedSound*>(second.get())->platformSound());

    auto channel = first->play(0, 999);
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(env.traceEvents().back(), "play beepSoundClass loops=999 ch=" + std::to_string(channel->id()));

    EXPECT_EQ(SoundFactory::fromLibrary("nopeSound"), nullptr);
    ASSERT_EQ(env.diagnostics.size(), 1u);
    // rfind with position 0 can match only at the start of the text, so this is a prefix check
    // that leaves the reason after the colon open.
    EXPECT_EQ(env.diagnostics[0].rfind("[SoundFactory] failed to build Library 'nopeSound': ", 0), 0u) << env.diagnostics[0];
}

TEST_F(SoundFactoryTest, EmbeddedSoundGivesNoneWhenNoChannelIsFree)
{
    addEmbedded("fullSoundClass");
    // The sound itself is found, so the null result of play comes from the mixer having no channel
    // to give.
    env.mixer.setMaxChannels(0);
    EXPECT_EQ(SoundFactory::fromLibrary("fullSound")->play(), nullptr);
}

TEST_F(SoundFactoryTest, LoadExternalLoadsOutsideTheQueueAndReportsOnce)
{
    env.writeAsset("tone.wav", simpleWav(1, 1, 44100, 16, pcm16({1, 2, 3})));
    Outcome loaded, missing, empty;
    // An empty name is reported inside the call, before any time runs, while both named loads
    // below wait for runFor, including the one whose file is missing.
    SoundFactory::loadExternal("", recordInto(empty));
    EXPECT_EQ(empty.calls, 1);
    EXPECT_EQ(empty.error, "empty sound name");
    SoundFactory::loadExternal("tone", recordInto(loaded), "wav");
    SoundFactory::loadExternal("missing", recordInto(missing));
    EXPECT_EQ(loaded.calls, 0);
    // The load has started but takes no slot of the automatic queue, so it does not count against
    // that queue's limit.
    EXPECT_EQ(SoundManager::autoLoadQueue().inFlight(), 0);
    env.runFor(10);
    EXPECT_EQ(loaded.calls, 1);
    ASSERT_NE(loaded.sound, nullptr);
    EXPECT_FALSE(loaded.error.has_value());
    EXPECT_TRUE(std::dynamic_pointer_cast<ManagedSound>(loaded.sound)->isReady());
    EXPECT_EQ(missing.calls, 1);
    EXPECT_EQ(missing.sound, nullptr);
    EXPECT_EQ(missing.error, "load failed (assets/sound/missing.mp3)");
}

TEST_F(SoundFactoryTest, LoadStrategiesOfBothModes)
{
    addEmbedded("hereSoundClass");
    env.writeAsset("fileSound.wav", simpleWav(1, 1, 44100, 16, pcm16({1})));
    Outcome here, absent, file;
    auto library = SoundFactory::makeLoadStrategy(SoundManager::MODE_LIBRARY);
    // The library strategy reports before it returns, for a found and for a missing symbol alike.
    // A caller must therefore be ready for its callback to run during the call.
    library("hereSound", recordInto(here));
    library("absentSound", recordInto(absent));
    EXPECT_EQ(here.calls, 1); // At once.
    EXPECT_NE(here.sound, nullptr);
    EXPECT_EQ(absent.calls, 1);
    EXPECT_EQ(absent.error, "missing Library symbol: absentSoundClass");

    std::vector<std::string> looked;
    // Records the ids it is asked for, which proves one lookup for one load. The extension it
    // returns makes the strategy read fileSound.wav.
    auto external = SoundFactory::makeLoadStrategy(SoundManager::MODE_EXTERNAL, [&](const std::string& id) {
        looked.push_back(id);
        return std::string("wav");
    });
    external("fileSound", recordInto(file));
    EXPECT_EQ(file.calls, 0);
    env.runFor(10);
    EXPECT_EQ(looked, std::vector<std::string>{"fileSound"});
    EXPECT_EQ(file.calls, 1);
    EXPECT_NE(file.sound, nullptr);

    Outcome noLookup;
    // Without a lookup the extension falls back to ".mp3", so this fails although fileSound.wav
    // exists.
    SoundFactory::makeLoadStrategy(7)("fileSound", recordInto(noLookup)); // Not 0: file mode, ".mp3".
    env.runFor(10);
    EXPECT_EQ(noLookup.error, "load failed (assets/sound/fileSound.mp3)");
}
