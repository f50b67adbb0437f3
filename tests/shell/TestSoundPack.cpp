// The generated sound pack under assets/sound/ holds every id the app can ask for, each in its right place.
#include "tools/SoundIdSources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path SOUND_DIR = fs::path(KELVITBELT_SOURCE_DIR) / "assets" / "sound";

// A missing folder sets the error code and yields an empty iteration instead of throwing, so the
// result is false. One MP3 directly in the folder is enough for true, so a half-generated pack is
// tested and fails by id instead of being skipped.
bool hasGeneratedPack()
{
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(SOUND_DIR, error)) {
        if (entry.path().extension() == ".mp3")
            return true;
    }
    return false;
}

// A non-empty file that opens as MP3: an ID3 tag or an MPEG audio frame sync.
std::string mp3Problem(const fs::path& path)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return "missing";
    std::ifstream file(path, std::ios::binary);
    // The bytes must be unsigned: as signed chars, 0xFF would read as -1 and never equal 0xFF
    // below.
    unsigned char head[3] = {};
    if (!file.read(reinterpret_cast<char*>(head), sizeof head))
        return "shorter than 3 bytes";
    const bool id3 = head[0] == 'I' && head[1] == 'D' && head[2] == '3';
    // A frame starts with eleven set bits: the whole first byte and the top three of the second.
    // For example, 0xFB masked with 0xE0 gives 0xE0 and passes, while 0x1B gives 0 and fails.
    const bool frameSync = head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
    return id3 || frameSync ? "" : "not an MP3 file";
}

void expectNoProblems(const std::vector<std::string>& problems, std::size_t checked)
{
    std::string shown;
    // Lists ten problems at most to keep the output readable; the message still gives the full
    // count.
    for (std::size_t index = 0; index < problems.size() && index < 10; ++index)
        shown += "\n  " + problems[index];
    EXPECT_TRUE(problems.empty()) << problems.size() << " of " << checked << " ids fail:" << shown;
}

} // namespace

class SoundPack : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // A skip in SetUp also skips the test body, so without a pack the tests are reported as
        // skipped, not failed.
        if (!hasGeneratedPack())
            GTEST_SKIP()
                << SOUND_DIR << " holds no MP3 yet; generate the pack with "
                << "`build/tools/list-sound-ids | tools/make-sound-pack.sh assets` (tools/setup.sh does)";
        m_ids = mergeSoundIdLists(allSoundIdLists());
        // With an empty list the loops in the tests would check nothing and pass.
        ASSERT_FALSE(m_ids.fileIds.empty());
        ASSERT_FALSE(m_ids.loopIds.empty());
    }

    SoundIdList m_ids;
};

TEST_F(SoundPack, HasAFileForEveryFileId)
{
    std::vector<std::string> problems;
    for (const std::string& id : m_ids.fileIds) {
        const std::string problem = mp3Problem(SOUND_DIR / (id + ".mp3"));
        if (!problem.empty())
            problems.push_back(id + ".mp3: " + problem);
    }
    expectNoProblems(problems, m_ids.fileIds.size());
}

TEST_F(SoundPack, HasAnEmbeddedLoopForEveryLoopIdAndNoFileOfThatId)
{
    std::vector<std::string> problems;
    for (const std::string& id : m_ids.loopIds) {
        // A loop lives in the subfolder with "Class" added to its name: legendLoopSound is
        // expected as embedded/legendLoopSoundClass.mp3.
        const std::string problem = mp3Problem(SOUND_DIR / "embedded" / (id + "Class.mp3"));
        if (!problem.empty())
            problems.push_back("embedded/" + id + "Class.mp3: " + problem);
        std::error_code error;
        if (fs::exists(SOUND_DIR / (id + ".mp3"), error))
            problems.push_back(id + ".mp3: a loop id must not be a file sound");
    }
    expectNoProblems(problems, m_ids.loopIds.size());
}
