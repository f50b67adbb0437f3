// The embedded sound table: "<id>Class.mp3" files of a folder, decoded once on first lookup and shared;
// unknown names and undecodable files give error texts that name the class.
#include "runtime/EmbeddedSounds.h"

#include "tests/support/TemporaryDirectory.h"
#include "tests/support/ToneFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace kb;

namespace {

class EmbeddedSoundsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp also skips the test body, so no test runs on a folder without its files.
        if (!test::hasToneTools())
            GTEST_SKIP() << "sox and lame are needed to make MP3 files";
        ASSERT_TRUE(m_directory.isValid());
        ASSERT_FALSE(test::makeToneMp3(m_directory.path(), "beepClass", 44100, 1, 0.2).empty());
        // Rate, channels and seconds: this stereo tone of 0.1 s is the one whose channels and
        // length are checked after decoding.
        ASSERT_FALSE(test::makeToneMp3(m_directory.path(), "chimeClass", 22050, 2, 0.1).empty());
        ASSERT_FALSE(test::makeToneMp3(m_directory.path(), "notEmbedded", 44100, 1, 0.1).empty());
        // The stream is a temporary and closes at the end of the statement, so the bytes are on
        // disk before a test reads them.
        std::ofstream(m_directory.path() + "/brokenClass.mp3") << "not an mp3 at all";
        std::ofstream(m_directory.path() + "/readmeClass.txt") << "ignored";
        // A directory with a matching name, so the listing has to check the file type as well as
        // the name.
        std::filesystem::create_directory(m_directory.path() + "/folderClass.mp3");
    }

    test::TemporaryDirectory m_directory;
    EmbeddedSounds m_sounds;
};

} // namespace

TEST_F(EmbeddedSoundsTest, ListsOnlyClassMp3FilesOfTheFolder)
{
    // The broken file counts because listing goes by name and does not decode. Its error appears
    // only on lookup.
    EXPECT_EQ(m_sounds.loadFolder(m_directory.path()), 3) << "beep, chime and broken";
    EXPECT_TRUE(m_sounds.has("beepClass"));
    EXPECT_TRUE(m_sounds.has("chimeClass"));
    EXPECT_TRUE(m_sounds.has("brokenClass"));
    EXPECT_FALSE(m_sounds.has("notEmbedded"));
    EXPECT_FALSE(m_sounds.has("readmeClass"));
    EXPECT_FALSE(m_sounds.has("folderClass"));
    // Only the extension is cut off: "Class" remains part of the key.
    EXPECT_FALSE(m_sounds.has("beep"));
    EXPECT_EQ(&EmbeddedSounds::current(), &m_sounds);
}

TEST_F(EmbeddedSoundsTest, DecodesOnFirstLookupOnlyAndSharesTheSound)
{
    m_sounds.loadFolder(m_directory.path());
    EmbeddedLookup first = m_sounds.find("chimeClass");
    ASSERT_FALSE(first.isError()) << first.error;
    EXPECT_EQ(first.sound->source(), "chimeClass");
    EXPECT_TRUE(first.sound->isStereo());
    // MP3 stores whole frames, here 576 samples or about 26 ms each, so four frames would give
    // roughly 104 ms. Being within 2 ms of 100 needs the encoder's padding to be trimmed.
    EXPECT_NEAR(first.sound->durationMs(), 100, 2);
    // With the file gone, only a decoded copy can answer.
    std::filesystem::remove(m_directory.path() + "/chimeClass.mp3");
    EmbeddedLookup second = m_sounds.find("chimeClass");
    ASSERT_FALSE(second.isError()) << second.error;
    EXPECT_EQ(second.sound, first.sound);
}

TEST_F(EmbeddedSoundsTest, UnknownAndUndecodableNamesGiveErrorsNamingThem)
{
    m_sounds.loadFolder(m_directory.path());
    const std::string broken = "embedded sound 'brokenClass' (" + m_directory.path() + "/brokenClass.mp3): no MP3 frame found";
    struct Row {
        const char* className;
        std::string expectedError;
        // True only on the first lookup of a file that cannot be decoded, so a caller can report
        // it once. Unknown names never set it.
        bool firstFailure;
    };
    // The order matters: the two "brokenClass" rows use one table, and the second checks what the
    // first left behind.
    const Row rows[] = {
        {"missingClass", "no embedded sound named 'missingClass'", false},
        {"beep", "no embedded sound named 'beep'", false},
        {"brokenClass", broken, true},
        {"brokenClass", broken, false}, // Again: the same error, not a new try, and not reported twice.
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.className);
        EmbeddedLookup lookup = m_sounds.find(row.className);
        EXPECT_TRUE(lookup.isError());
        EXPECT_EQ(lookup.error, row.expectedError);
        EXPECT_EQ(lookup.firstFailure, row.firstFailure);
    }
}

TEST_F(EmbeddedSoundsTest, AHeaderThatLiesAboutTheLengthDecodesWhatTheBytesHold)
{
    // Two frames whose Info header claims 2^32 - 1: decoding once reserved room for the claim and threw.
    ASSERT_FALSE(test::makeLengthLyingMp3(m_directory.path(), "lyingClass").empty());
    m_sounds.loadFolder(m_directory.path());
    EmbeddedLookup lookup;
    ASSERT_NO_THROW(lookup = m_sounds.find("lyingClass"));
    ASSERT_FALSE(lookup.isError()) << lookup.error;
    // The length must come from the frames actually decoded. At 44100 Hz, for example, two frames
    // of 1152 samples last about 52 ms.
    EXPECT_LT(lookup.sound->durationMs(), 100);
}

TEST_F(EmbeddedSoundsTest, SoundsAddedInMemoryAreFoundAndReplaceListedOnes)
{
    m_sounds.loadFolder(m_directory.path());
    // 441 mono samples made in memory, which no file in the folder could yield, so the pointer
    // comparisons below prove where a result came from.
    auto made = std::make_shared<PlatformSound>(std::vector<float>(441, 0.5f), 1, "beepClass");
    m_sounds.add("beepClass", made);
    // One sound may stand under several names. Lookup goes by the name given to add(), not by the
    // sound's own source, which is still "beepClass" here.
    m_sounds.add("madeClass", made);
    EXPECT_EQ(m_sounds.find("beepClass").sound, made);
    EXPECT_EQ(m_sounds.find("madeClass").sound, made);
    EXPECT_TRUE(m_sounds.has("madeClass"));
}

// Does not use the fixture, so it also runs where the MP3 tools are missing.
TEST(EmbeddedSounds, UnreadableFolderAddsNothing)
{
    EmbeddedSounds sounds;
    EXPECT_EQ(sounds.loadFolder("/nonexistent-folder-of-sounds"), 0);
    EXPECT_TRUE(sounds.find("beepClass").isError());
}
