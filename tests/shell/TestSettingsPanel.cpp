// The settings panel and its button, tapped through the stage with the app's own clip library: the opening,
// the quality buttons, the check boxes, the close button, and the options kept across runs.
#include "shell/settings/GameSettingsStore.h"
#include "shell/settings/SettingsClasses.h"
#include "shell/settings/Symbol26_noti_16.h"

#include "runtime/KeyValueStore.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

using namespace kb;
using namespace kb::test;
using nlohmann::json;

namespace {

// Presses the settings panel's controls through the stage and checks what each press changes: the
// labels shown, the live GameSetting or the stage's quality, and the JSON file on disk. A
// SettingsRun plays one run of the app: it loads the symbols, restores the record from the store
// and places the button and the panel. The fixture points KeyValueStore at a temporary folder
// before it builds a run; building another run over the same folder plays a restart. The quality
// is stored under "quality" and the boxes under "gameSetting", and a press on one kind must leave
// the other key alone.
std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The order here is also the order of the names that litQualityButtons joins.
const char* const QUALITY_BUTTONS[] = {"lowButton", "mediumButton", "highButton"};
const char* const CHECK_BOXES[] = {"animationLed", "animationLedBelt", "animationKelvit", "animationForm"};

// One run of the app's settings: a fresh runtime with the settings symbols of assets/clips/settings.json, the
// settings button and the panel placed on the root as AppRoot places them, and the record the panel acts on.
struct SettingsRun {
    // Declared first and so destroyed last, after the clips and the record below.
    RuntimeFixture runtime;
    // The panel holds a pointer to this member, so a SettingsRun must stay where it was built; the
    // fixture keeps it behind a unique_ptr.
    GameSetting gameSetting;
    Clip::Ptr button;
    std::shared_ptr<Symbol26_noti_16> panel;

    SettingsRun()
    {
        std::string path = std::string(KELVITBELT_SOURCE_DIR) + "/assets/clips/settings.json";
        auto loaded = AssetLibrary::loadText(readFile(path), path, {"Symbol26_noti_16", "Symbol74_37"});
        // After a failed load, button and panel stay null; the failure recorded here is the one to
        // look at first.
        if (loaded.isError()) {
            ADD_FAILURE() << loaded.error;
            return;
        }
        for (const auto& name : loaded.library->names())
            runtime.library.add(*loaded.library->find(name));
        // Comes before the panel is placed, because the cast below needs an object of the panel's
        // own class.
        registerSettingsClasses(runtime.registry);
        // The start-up's restore, which runs before the main screen shows.
        GameSettingsStore::restore(gameSetting);
        button = runtime.addToRoot("Symbol74_37", "buttonSetting");
        button->setX(340);
        button->setY(60);
        panel = std::dynamic_pointer_cast<Symbol26_noti_16>(runtime.addToRoot("Symbol26_noti_16", "areaNoti"));
        if (!panel) {
            ADD_FAILURE() << "Symbol26_noti_16 is not the panel class";
            return;
        }
        // There is no AppRoot above the panel in these tests, so it is given its record directly.
        panel->setGameSettingTarget(&gameSetting);
        runtime.runFrames(1);
    }

    // A finger's tap at the centre of the clip's bounds, through the stage's hit testing.
    void tap(const Clip& clip)
    {
        auto bounds = clip.boundsOnStage();
        ASSERT_TRUE(bounds) << clip.path() << " has no bounds";
        // The middle of the bounds: x 100 with width 40 gives 120.
        double x = bounds->x + bounds->width / 2;
        double y = bounds->y + bounds->height / 2;
        // The hit test must return this very clip. A control covered by another one fails here
        // with its path, instead of pressing the wrong control. An ASSERT in a helper ends the
        // helper alone, so the test that called it still goes on.
        ASSERT_EQ(runtime.stage.hitTest(x, y), &clip) << "a tap on " << clip.path() << " lands elsewhere";
        runtime.stage.pressAt(x, y);
        runtime.stage.releaseAt(x, y);
    }
    void tapControl(const std::string& name)
    {
        // The controls exist only while the panel is open, so call open() first.
        auto control = panel->findChild(name);
        ASSERT_TRUE(control) << "no control " << name;
        tap(*control);
    }
    void open()
    {
        tap(*button->child("activeButton"));
        ASSERT_EQ(panel->currentLabel(), "active");
    }

    // Needs an open panel, because each control is looked up as a child and used at once.
    std::map<std::string, std::string> controlLabels() const
    {
        std::map<std::string, std::string> labels;
        for (const char* name : QUALITY_BUTTONS)
            labels[name] = panel->child(name)->currentLabel();
        for (const char* name : CHECK_BOXES)
            labels[name] = panel->child(name)->currentLabel();
        return labels;
    }
    // Gives the names joined by blanks, or an empty text when none is lit. Comparing with a single
    // name therefore also proves that the other buttons are off.
    std::string litQualityButtons() const
    {
        std::string lit;
        for (const char* name : QUALITY_BUTTONS) {
            if (panel->child(name)->currentLabel() == "active")
                lit += std::string(lit.empty() ? "" : " ") + name;
        }
        return lit;
    }
};

class SettingsPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_temporary.isValid());
        // Must come before the run is built, since its constructor already reads the store.
        KeyValueStore::setDirectory(m_temporary.path());
        m_run = std::make_unique<SettingsRun>();
    }
    void TearDown() override
    {
        // The run ends first, while the store still points at the test's folder.
        m_run.reset();
        KeyValueStore::setDirectory("");
    }

    // Ends the run and starts the app again with the same store.
    void restartApp()
    {
        // The old run is gone before the new one reads the store, so nothing but the file carries
        // over. Assigning alone would build the new run beside the old one.
        m_run.reset();
        m_run = std::make_unique<SettingsRun>();
    }

    std::string storeFile() const { return m_temporary.path() + "/gameSettings.json"; }
    bool storeExists() const { return std::filesystem::exists(storeFile()); }
    json readStore() const { return json::parse(readFile(storeFile())); }
    void writeStore(const json& values) { std::ofstream(storeFile(), std::ios::binary) << values.dump(); }

    static json storedRecord(const GameSetting& setting)
    {
        // The record's quality is "medium" whichever quality button was pressed; the choice itself
        // is stored beside the record.
        return {{"quality", "medium"}, {"animationLed", setting.animationLed},
                {"animationLedBelt", setting.animationLedBelt}, {"animationKelvit", setting.animationKelvit},
                {"animationForm", setting.animationForm}};
    }

    SettingsRun& run() { return *m_run; }

    // Declared before m_run, so the folder outlives the run that uses it.
    TemporaryDirectory m_temporary;
    std::unique_ptr<SettingsRun> m_run;
};

using Labels = std::map<std::string, std::string>;

// What an opening shows with an empty store: medium quality, and two boxes on by their start
// values.
const Labels FIRST_RUN_LABELS = {
    {"lowButton", "none"},      {"mediumButton", "active"},    {"highButton", "none"},
    {"animationLed", "active"}, {"animationLedBelt", "none"}, {"animationKelvit", "active"},
    {"animationForm", "none"},
};

} // namespace

TEST_F(SettingsPanelTest, StartsHiddenWithItsControlsOnTheShownFrameOnly)
{
    EXPECT_EQ(run().panel->currentLabel(), "none");
    EXPECT_FALSE(run().panel->isPlaying());
    EXPECT_EQ(run().panel->numChildren(), 0);
    EXPECT_FALSE(run().button->isPlaying());

    run().open();

    EXPECT_FALSE(run().panel->isPlaying());
    for (const char* name : {"lowButton", "mediumButton", "highButton", "animationLed", "animationLedBelt",
                             "animationKelvit", "animationForm", "buttonClose"}) {
        SCOPED_TRACE(name);
        auto control = run().panel->findChild(name);
        ASSERT_TRUE(control);
        EXPECT_TRUE(control->hasLabel("none"));
        EXPECT_TRUE(control->hasLabel("active"));
    }
}

TEST_F(SettingsPanelTest, FirstRunShowsMediumAndTheStartValuesAndWritesNothingUntilAPress)
{
    run().open();

    EXPECT_EQ(run().controlLabels(), FIRST_RUN_LABELS);
    EXPECT_EQ(run().runtime.stage.quality(), StageQuality::Medium);
    // Closes and opens once more, so that the check on the store covers a closing and a second
    // opening too.
    run().tapControl("buttonClose");
    run().open();
    EXPECT_FALSE(storeExists()) << "neither the restore nor an opening writes the store";

    run().tapControl("animationLed");
    EXPECT_TRUE(storeExists());
}

TEST_F(SettingsPanelTest, WithoutAStoredRecordTheBoxesShowTheStartValuesNotTheLiveFlags)
{
    // Both flags are set against their start values, so the labels tell which source the panel
    // read. With a stored record the live flags win instead, as a later test shows.
    run().gameSetting.animationForm = true;
    run().gameSetting.animationLed = false;

    run().open();

    EXPECT_EQ(run().controlLabels(), FIRST_RUN_LABELS);
}

TEST_F(SettingsPanelTest, AQualityPressLightsItAloneSetsTheStageAtOnceAndStoresOnlyQuality)
{
    struct Case {
        const char* button;
        const char* quality;
        StageQuality stageQuality;
    };
    const Case cases[] = {
        {"highButton", "high", StageQuality::High},
        {"lowButton", "low", StageQuality::Low},
        {"mediumButton", "medium", StageQuality::Medium},
        {"lowButton", "low", StageQuality::Low}, // the same value twice in a row is stored again
    };
    run().open();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.button);
        // With the file gone, its return proves that this press wrote it, and its content shows
        // what a single press stores.
        std::filesystem::remove(storeFile());

        run().tapControl(row.button);

        EXPECT_EQ(run().litQualityButtons(), row.button);
        // No frame is run between the tap and this check.
        EXPECT_EQ(run().runtime.stage.quality(), row.stageQuality) << "no display frame needed";
        ASSERT_TRUE(storeExists());
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(readStore(), (json{{"quality", row.quality}}));
    }
    EXPECT_EQ(run().runtime.droppedErrors, 0);
}

TEST_F(SettingsPanelTest, ABoxPressTogglesItsFlagAndStoresOnlyTheWholeRecord)
{
    run().open();
    for (const char* box : CHECK_BOXES) {
        SCOPED_TRACE(box);
        std::filesystem::remove(storeFile());
        Labels before = run().controlLabels();
        std::string wasShown = before[box];

        run().tapControl(box);

        Labels expected = before;
        // One entry of the map is turned over and the rest kept: animationForm goes from "none" to
        // "active" while the other six labels must stay the same.
        expected[box] = wasShown == "active" ? "none" : "active";
        EXPECT_EQ(run().controlLabels(), expected) << "only the pressed box changes";
        ASSERT_TRUE(storeExists());
        json stored = readStore();
        // Compared with the live record, so the flag in memory and the flag on disk must agree.
        // The fixed values after the loop then show that they agree on the right ones.
        EXPECT_EQ(stored, (json{{"gameSetting", storedRecord(run().gameSetting)}}));
        EXPECT_EQ(stored["gameSetting"]["quality"], "medium");
    }
    // Every box went from its start value to the other one.
    EXPECT_FALSE(run().gameSetting.animationLed);
    EXPECT_TRUE(run().gameSetting.animationLedBelt);
    EXPECT_FALSE(run().gameSetting.animationKelvit);
    EXPECT_TRUE(run().gameSetting.animationForm);
    EXPECT_EQ(run().gameSetting.quality, "medium");
}

TEST_F(SettingsPanelTest, ABoxPressedTwiceTurnsItsFlagOffAndOnAndStoresTwice)
{
    run().open();

    run().tapControl("animationLed");
    EXPECT_FALSE(run().gameSetting.animationLed);
    EXPECT_EQ(run().panel->child("animationLed")->currentLabel(), "none");
    EXPECT_EQ(readStore()["gameSetting"]["animationLed"], false);

    // Removed so that the second press has to write by itself; the file of the first would
    // otherwise pass for it.
    std::filesystem::remove(storeFile());
    run().tapControl("animationLed");
    EXPECT_TRUE(run().gameSetting.animationLed);
    EXPECT_EQ(run().panel->child("animationLed")->currentLabel(), "active");
    ASSERT_TRUE(storeExists()) << "the second press writes again";
    EXPECT_EQ(readStore(), (json{{"gameSetting", storedRecord(run().gameSetting)}}));
}

TEST_F(SettingsPanelTest, QualityAndBoxPressesKeepEachOthersKey)
{
    run().open();
    run().tapControl("highButton");
    run().tapControl("animationForm");
    // The second quality press replaces "high" and has to keep the record that the box press
    // stored in between.
    run().tapControl("lowButton");

    EXPECT_EQ(readStore(), (json{{"quality", "low"}, {"gameSetting", storedRecord(run().gameSetting)}}));
}

TEST_F(SettingsPanelTest, TheCloseButtonHidesThePanelAndTheNextOpeningArmsTheControlsAgain)
{
    run().open();
    run().tapControl("animationForm");
    run().tapControl("buttonClose");
    EXPECT_EQ(run().panel->currentLabel(), "none");
    EXPECT_EQ(run().panel->numChildren(), 0);
    EXPECT_EQ(run().runtime.stage.hitTest(240, 400), nullptr) << "a hidden panel takes no touches";

    run().runtime.runFrames(3);
    // Closing took the controls off the panel, so their handlers must be set up again on this
    // opening; the press below works only if they are.
    run().open();
    EXPECT_EQ(run().panel->child("animationForm")->currentLabel(), "active") << "the live flag, now stored";

    run().tapControl("animationForm");
    EXPECT_FALSE(run().gameSetting.animationForm);
    EXPECT_EQ(readStore()["gameSetting"]["animationForm"], false);
    EXPECT_EQ(run().runtime.droppedErrors, 0);
}

TEST_F(SettingsPanelTest, AnOpeningShowsTheLiveFlagsOnceARecordIsStored)
{
    // The stored record holds the start values and the live flags are then changed, so the two
    // sources differ and the labels show which one was used.
    writeStore({{"gameSetting", storedRecord(GameSetting{})}});
    // Changed after the restore: the opening shows what the drivers would read now.
    run().gameSetting.animationLedBelt = true;
    run().gameSetting.animationKelvit = false;

    run().open();

    Labels expected = FIRST_RUN_LABELS;
    expected["animationLedBelt"] = "active";
    expected["animationKelvit"] = "none";
    EXPECT_EQ(run().controlLabels(), expected);
}

TEST_F(SettingsPanelTest, SettingsLastAcrossRunsWithTheSameStore)
{
    run().open();
    run().tapControl("animationForm");
    run().tapControl("highButton");
    EXPECT_EQ(run().runtime.stage.quality(), StageQuality::High);

    restartApp();

    EXPECT_TRUE(run().gameSetting.animationForm) << "restored at start-up";
    EXPECT_TRUE(run().gameSetting.animationLed);
    EXPECT_FALSE(run().gameSetting.animationLedBelt);
    EXPECT_TRUE(run().gameSetting.animationKelvit);
    EXPECT_EQ(run().runtime.stage.quality(), StageQuality::Medium) << "the panel alone applies nothing at start-up";
    // Applying the stored quality to the stage is a step of its own, apart from the record's
    // restore and from the panel.
    GameSettingsStore::applyStoredQuality();
    EXPECT_EQ(run().runtime.stage.quality(), StageQuality::High);

    run().open();
    Labels expected = FIRST_RUN_LABELS;
    expected["animationForm"] = "active";
    expected["mediumButton"] = "none";
    expected["highButton"] = "active";
    EXPECT_EQ(run().controlLabels(), expected);

    // A third run after turning it off again.
    run().tapControl("animationForm");
    restartApp();
    EXPECT_FALSE(run().gameSetting.animationForm);
    run().open();
    EXPECT_EQ(run().panel->child("animationForm")->currentLabel(), "none");
    EXPECT_EQ(run().litQualityButtons(), "highButton");
}

TEST_F(SettingsPanelTest, InvalidStoredValuesAtAnOpening)
{
    struct Case {
        const char* name;
        json stored;
        // Names of the lit buttons as litQualityButtons joins them; empty when none should be lit.
        const char* litButtons;
        Labels boxes;
    };
    const Labels startBoxes = {{"animationLed", "active"}, {"animationLedBelt", "none"},
                               {"animationKelvit", "active"}, {"animationForm", "none"}};
    // A missing "quality" lights mediumButton, but a present one that fits no button, null
    // included, lights none. In the last case "yes" and 1 switch off two boxes whose start value
    // is on, the real true is kept, and the flag left out shows its start value, off.
    const Case cases[] = {
        {"a quality no button has lights none", {{"quality", "ultra"}}, "", startBoxes},
        {"a quality that is a number lights none", {{"quality", 5}}, "", startBoxes},
        {"a quality that is null lights none", {{"quality", nullptr}}, "", startBoxes},
        {"a record that is not an object counts as absent", {{"gameSetting", "animationForm"}}, "mediumButton",
         startBoxes},
        {"a record that is an array counts as absent", {{"gameSetting", json::array({true})}}, "mediumButton",
         startBoxes},
        // The restore read the non-boolean flags as off; the boxes show those live flags.
        {"flags that are not booleans are off",
         {{"quality", "low"},
          {"gameSetting", {{"animationLed", "yes"}, {"animationLedBelt", true}, {"animationKelvit", 1}}}},
         "lowButton",
         {{"animationLed", "none"}, {"animationLedBelt", "active"}, {"animationKelvit", "none"},
          {"animationForm", "none"}}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        writeStore(row.stored);
        // The run is built again after the file is written, because the record is restored only
        // when a run starts.
        restartApp();

        run().open();

        EXPECT_EQ(run().litQualityButtons(), row.litButtons);
        Labels labels = run().controlLabels();
        for (const auto& [box, label] : row.boxes)
            EXPECT_EQ(labels[box], label) << box;
        // Holds for the stored "low" too: an opening lights the button but leaves the stage's
        // quality alone.
        EXPECT_EQ(run().runtime.stage.quality(), StageQuality::Medium);

        // The controls are armed whatever the store held.
        run().tapControl("highButton");
        EXPECT_EQ(run().litQualityButtons(), "highButton");
        EXPECT_EQ(run().runtime.droppedErrors, 0);
    }
}

TEST_F(SettingsPanelTest, ACorruptStoreCountsAsEmptyAndThePanelStillWorks)
{
    // The run is ended before the file is replaced, and the new one then meets the corrupt text in
    // its restore.
    m_run.reset();
    std::ofstream(storeFile(), std::ios::binary) << "\x01not json at all";
    m_run = std::make_unique<SettingsRun>();

    EXPECT_TRUE(run().gameSetting.animationLed);
    EXPECT_FALSE(run().gameSetting.animationForm);
    EXPECT_FALSE(storeExists()) << "moved aside";
    run().open();
    EXPECT_EQ(run().controlLabels(), FIRST_RUN_LABELS);

    run().tapControl("animationForm");
    // The press starts a new store that holds this record and nothing else.
    EXPECT_EQ(readStore(), (json{{"gameSetting", storedRecord(run().gameSetting)}}));
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(m_temporary.path()))
        keptAside |= entry.path().filename().string().starts_with("gameSettings.json.corrupt-");
    EXPECT_TRUE(keptAside);
}

TEST_F(SettingsPanelTest, WithoutAppRootOrATargetABoxPressEndsAndChangesNothing)
{
    // The test root is a plain clip: a panel pointed at no record finds no AppRoot.
    run().panel->setGameSettingTarget(nullptr);
    run().open();
    // Counted after the opening, so the difference below belongs to the press alone.
    int droppedBefore = run().runtime.droppedErrors;

    run().tapControl("animationForm");

    EXPECT_EQ(run().runtime.droppedErrors, droppedBefore + 1);
    // The press ends before the box changes its label or anything is written, so the panel does
    // not show a setting that was not taken.
    EXPECT_EQ(run().panel->child("animationForm")->currentLabel(), "none");
    EXPECT_FALSE(storeExists());
}
