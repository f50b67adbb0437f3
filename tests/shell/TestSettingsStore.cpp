// The options store "gameSettings": the start-up restore, the stored quality, checks of stored values, writes.
#include "shell/settings/GameSettingsStore.h"

#include "runtime/KeyValueStore.h"
#include "runtime/Stage.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using nlohmann::json;

namespace {

// Binary mode keeps the bytes exact, so two reads can be compared to prove that a file was not
// rewritten. A file that cannot be opened gives an empty string, not an error.
std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Each test gets its own fixture object and so its own folder. The helpers and GameSettingsStore
// meet only through the file: the helpers write or read gameSettings.json directly, while the
// store finds it through the directory set in SetUp.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // folder that was never created.
        ASSERT_TRUE(m_temporary.isValid());
        kb::KeyValueStore::setDirectory(m_temporary.path());
    }
    // The directory is set on the class, not on an object, so it would outlive the test. It is
    // replaced here, before m_temporary is destroyed along with the fixture, and also after a test
    // that pointed it elsewhere.
    void TearDown() override { kb::KeyValueStore::setDirectory(""); }

    std::string storeFile() const { return m_temporary.path() + "/gameSettings.json"; }
    // The unnamed stream is closed at the end of the statement, so the text is on disk before the
    // store reads it. Opening it also truncates, so each call replaces the whole file.
    void writeStoreText(const std::string& text) { std::ofstream(storeFile(), std::ios::binary) << text; }
    void writeStore(const json& values) { writeStoreText(values.dump()); }
    // Parsing throws on a missing or malformed file, so a failed save cannot pass for an empty
    // store.
    json readStore() const { return json::parse(readFile(storeFile())); }

    kb::test::TemporaryDirectory m_temporary;
};

// Every flag the opposite of its start value, so that a flag the restore leaves alone shows.
GameSetting invertedStartValues()
{
    // The quality is left at its default, which the restore test expects to find unchanged.
    GameSetting setting;
    setting.animationLed = false;
    setting.animationLedBelt = true;
    setting.animationKelvit = false;
    setting.animationForm = true;
    return setting;
}

// Rows fill this by position: {false, false, false, true} means that only animationForm is on.
struct Flags {
    bool animationLed, animationLedBelt, animationKelvit, animationForm;
};

// Written out by hand instead of read from a default GameSetting, so a changed default makes these
// tests fail. Keep it in step with the values that restore gives when no record is stored.
constexpr Flags START_VALUES{true, false, true, false};

void expectFlags(const GameSetting& setting, Flags expected)
{
    EXPECT_EQ(setting.animationLed, expected.animationLed);
    EXPECT_EQ(setting.animationLedBelt, expected.animationLedBelt);
    EXPECT_EQ(setting.animationKelvit, expected.animationKelvit);
    EXPECT_EQ(setting.animationForm, expected.animationForm);
}

} // namespace

TEST_F(SettingsStoreTest, RestoreCopiesTheFourFlagsAndChecksEachStoredValue)
{
    struct Case {
        const char* name;
        const char* storedText; // nullptr: no store file at all.
        Flags expected;
    };
    // The rows separate two levels of absence. Without a record that is an object, the start
    // values apply, so animationLed ends up true. With a record object, even {}, each flag that is
    // missing or not a boolean becomes false, so the same animationLed ends up false.
    const Case cases[] = {
        {"no store file: the start values", nullptr, START_VALUES},
        {"empty store: the start values", "{}", START_VALUES},
        {"only the other key: the start values", R"({"quality": "high"})", START_VALUES},
        {"a full record is copied",
         R"({"gameSetting": {"quality": "medium", "animationLed": false, "animationLedBelt": true,
             "animationKelvit": false, "animationForm": true}})",
         {false, true, false, true}},
        {"an empty record: every flag missing, so off", R"({"gameSetting": {}})", {false, false, false, false}},
        {"one flag stored, the others missing", R"({"gameSetting": {"animationForm": true}})", {false, false, false, true}},
        {"flags that are not booleans count as missing",
         R"({"gameSetting": {"animationLed": "true", "animationLedBelt": 1, "animationKelvit": null,
             "animationForm": [true]}})",
         {false, false, false, false}},
        {"a record that is an array counts as absent", R"({"gameSetting": [true, true, true, true]})", START_VALUES},
        {"a record that is a string counts as absent", R"({"gameSetting": "animationForm"})", START_VALUES},
        {"a record that is a number counts as absent", R"({"gameSetting": 1})", START_VALUES},
        {"a record that is null counts as absent", R"({"gameSetting": null})", START_VALUES},
        {"a record that is a boolean counts as absent", R"({"gameSetting": false})", START_VALUES},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Clears the file of the previous row, so that the row with nullptr really runs without a
        // store. Removing a file that does not exist is no error, which covers the first row.
        std::filesystem::remove(storeFile());
        if (row.storedText)
            writeStoreText(row.storedText);
        GameSetting setting = invertedStartValues();

        GameSettingsStore::restore(setting);

        expectFlags(setting, row.expected);
        EXPECT_EQ(setting.quality, "medium");
    }
}

TEST_F(SettingsStoreTest, RestoreLeavesTheRecordsQualityAloneAndWritesNothing)
{
    // The record says "high" while a new GameSetting starts at "medium", so reading the quality
    // back would show. The animationForm flag proves that the record itself was found.
    writeStore({{"gameSetting", {{"quality", "high"}, {"animationForm", true}}}});
    std::string before = readFile(storeFile());
    GameSetting setting;

    GameSettingsStore::restore(setting);

    EXPECT_EQ(setting.quality, "medium") << "the record's quality is stored, never read back";
    EXPECT_TRUE(setting.animationForm);
    EXPECT_EQ(readFile(storeFile()), before);
}

TEST_F(SettingsStoreTest, ACorruptStoreCountsAsEmptyAndIsMovedAside)
{
    // The text breaks off inside the word true, so the whole document fails to parse and nothing
    // before the break may be used either.
    const std::string corrupt = "{\"gameSetting\": {\"animationForm\": tr";
    writeStoreText(corrupt);
    GameSetting setting = invertedStartValues();
    // The stage is handed to no call: applyStoredQuality takes no argument and still acts on it,
    // so it has to exist before that call. Low differs from the Medium of a new stage, so a reset
    // to the default would show too.
    kb::Stage stage;
    stage.setQuality(kb::StageQuality::Low);

    GameSettingsStore::restore(setting);
    GameSettingsStore::applyStoredQuality();

    expectFlags(setting, START_VALUES);
    EXPECT_EQ(stage.quality(), kb::StageQuality::Low);
    EXPECT_FALSE(std::filesystem::exists(storeFile()));
    // Both calls above look at the store, yet one file is expected: the first read moves the
    // corrupt file away and the second finds none.
    int asideFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_temporary.path())) {
        if (entry.path().filename().string().starts_with("gameSettings.json.corrupt-")) {
            ++asideFiles;
            EXPECT_EQ(readFile(entry.path().string()), corrupt) << "the unreadable bytes are kept";
        }
    }
    EXPECT_EQ(asideFiles, 1);

    // The next write starts a fresh store.
    EXPECT_TRUE(GameSettingsStore::saveQualitySettings("high"));
    EXPECT_EQ(readStore(), (json{{"quality", "high"}}));
}

TEST_F(SettingsStoreTest, ADeeplyNestedKeyIsRefusedOnReadSoTheNextSaveSucceeds)
{
    // An unrelated key nested 100,000 levels deep once overflowed the stack at start-up or at the next save.
    const std::string hostile = "{\"quality\": \"low\", \"junk\": " + std::string(100000, '[') +
                                std::string(100000, ']') + "}";
    // The text is well-formed JSON with balanced brackets, so only its depth can be the ground for
    // refusing it.
    writeStoreText(hostile);
    GameSetting setting = invertedStartValues();
    GameSettingsStore::restore(setting);
    expectFlags(setting, START_VALUES);
    // The readable "low" beside the nested key is not salvaged; the file is refused as a whole.
    EXPECT_FALSE(GameSettingsStore::storedQuality().has_value());

    // The save has to read the old store before it can keep other keys, so this call meets the
    // nested text as well. A fatal check stops here, before readStore would parse a file that was
    // not written.
    ASSERT_TRUE(GameSettingsStore::saveQualitySettings("high"));
    EXPECT_EQ(readStore(), (json{{"quality", "high"}}));
    int asideFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_temporary.path())) {
        if (entry.path().filename().string().starts_with("gameSettings.json.corrupt-")) {
            ++asideFiles;
            EXPECT_EQ(readFile(entry.path().string()), hostile);
        }
    }
    EXPECT_EQ(asideFiles, 1);
}

TEST_F(SettingsStoreTest, ApplyStoredQualitySetsOnlyAValidStoredQuality)
{
    struct Case {
        const char* name;
        std::optional<json> stored; // nullopt: the key is absent.
        kb::StageQuality before;
        kb::StageQuality expected;
    };
    using kb::StageQuality;
    // In the three valid rows the stage starts at another quality than the expected one, so doing
    // nothing would fail. In the refused rows it starts at Low or High, not at the default Medium,
    // so falling back to the default would fail as well.
    const Case cases[] = {
        {"low", json("low"), StageQuality::High, StageQuality::Low},
        {"medium", json("medium"), StageQuality::High, StageQuality::Medium},
        {"high", json("high"), StageQuality::Low, StageQuality::High},
        {"absent", std::nullopt, StageQuality::High, StageQuality::High},
        {"a value no quality has", json("ultra"), StageQuality::Low, StageQuality::Low},
        {"names are case-sensitive", json("HIGH"), StageQuality::Low, StageQuality::Low},
        {"empty text", json(""), StageQuality::High, StageQuality::High},
        {"a number", json(5), StageQuality::Low, StageQuality::Low},
        {"an object", json{{"quality", "high"}}, StageQuality::Low, StageQuality::Low},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // An explicit object makes the "absent" row write {}; a default json value would be
        // written as null.
        json values = json::object();
        if (row.stored)
            values["quality"] = *row.stored;
        writeStore(values);
        std::string before = readFile(storeFile());
        kb::Stage stage;
        stage.setQuality(row.before);

        GameSettingsStore::applyStoredQuality();

        EXPECT_EQ(stage.quality(), row.expected);
        EXPECT_EQ(readFile(storeFile()), before) << "the start-up only reads the store";
    }
}

TEST_F(SettingsStoreTest, ApplyStoredQualityWithoutAStoreCreatesNoFile)
{
    kb::Stage stage;

    GameSettingsStore::applyStoredQuality();

    EXPECT_EQ(stage.quality(), kb::StageQuality::Medium);
    EXPECT_FALSE(std::filesystem::exists(storeFile()));
}

TEST_F(SettingsStoreTest, StoredQualityTellsAbsentFromAnotherValue)
{
    // Three outcomes are kept apart: no key gives nullopt, a value that is not text gives an empty
    // string, and text comes back as stored. "ultra" is returned although no quality has that
    // name; the check against the known names shows only in applyStoredQuality, which leaves the
    // stage alone.
    EXPECT_EQ(GameSettingsStore::storedQuality(), std::nullopt);
    writeStore({{"quality", 5}});
    EXPECT_EQ(GameSettingsStore::storedQuality(), std::optional<std::string>(""));
    writeStore({{"quality", "ultra"}});
    EXPECT_EQ(GameSettingsStore::storedQuality(), std::optional<std::string>("ultra"));
}

TEST_F(SettingsStoreTest, EachSaveWritesItsOwnKeyAndKeepsTheOther)
{
    GameSetting setting;
    setting.animationForm = true;

    ASSERT_TRUE(GameSettingsStore::saveQualitySettings("low"));
    EXPECT_EQ(readStore(), (json{{"quality", "low"}}));
    EXPECT_FALSE(GameSettingsStore::hasStoredGameSetting());

    ASSERT_TRUE(GameSettingsStore::saveAnimationSettings(setting));
    // The record's "medium" comes from the GameSetting, not from the "low" saved before. The two
    // quality values are separate: the later save of "high" changes the top-level key and leaves
    // this one at "medium".
    json record = {{"quality", "medium"}, {"animationLed", true}, {"animationLedBelt", false},
                   {"animationKelvit", true}, {"animationForm", true}};
    EXPECT_EQ(readStore(), (json{{"quality", "low"}, {"gameSetting", record}}));
    EXPECT_TRUE(GameSettingsStore::hasStoredGameSetting());

    ASSERT_TRUE(GameSettingsStore::saveQualitySettings("high"));
    EXPECT_EQ(readStore(), (json{{"quality", "high"}, {"gameSetting", record}}));
}

TEST_F(SettingsStoreTest, ASaveThatCannotBeWrittenReportsFalse)
{
    // The store's folder would have to live under a regular file.
    std::string blocker = m_temporary.path() + "/not-a-folder";
    std::ofstream(blocker) << "x";
    // No folder can be created below a regular file, so the write fails whatever rights the user
    // running the test has.
    kb::KeyValueStore::setDirectory(blocker + "/store");

    EXPECT_FALSE(GameSettingsStore::saveQualitySettings("high"));
    EXPECT_FALSE(GameSettingsStore::saveAnimationSettings(GameSetting{}));
    GameSetting setting = invertedStartValues();
    // Reading from the unusable folder must not throw either; it counts as having no store, so the
    // inverted flags return to the start values.
    GameSettingsStore::restore(setting);
    expectFlags(setting, START_VALUES);
}
