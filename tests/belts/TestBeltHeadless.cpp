// The vortan belt in the whole app on its own clip library, run headless: the scripts in tests/belts/headless
// show the belt and tap the item over it; between them the item is picked as the item menu would pick it.
#include "belts/BeltParts.h"
#include "belts/BeltTable.h"

#include "shell/BeltHostOperations.h"

#include "runtime/Trace.h"
#include "runtime/platform/headless/ScriptParser.h"
#include "runtime/platform/headless/ScriptRunner.h"
#include "tests/shell/AppRootFixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Checks the belts in two ways: by making them straight from the registry and comparing their
// parts with the belt table, and by running scripts against the app and reading the trace they
// leave. The fixture points the trace at its own stream, run() plays a script that adds lines to
// it, and eventsWith() picks lines out by text. A test that runs several steps notes the trace's
// length before each one, so that its checks see only what came after.
const std::string SCRIPTS = std::string(KELVITBELT_TEST_DATA) + "/belts/headless/";
const std::string OVER_BELT = "areaHenshinBelt/lumbret/tamblet/kelvitItem";
// Both holders are called `kelvitItem`, so the searches use full paths; neither path contains the
// other, and a line about one holder cannot count for the other.
const std::string DRIVER_HOLDER = "areaHenshinBelt/lumbret/tamblet/beltModeVortan/henshinBelt/kelvitItem";

struct BeltHeadlessTest : ::testing::Test {
    shelltest::AppRootFixture fixture;
    // Takes its stage and loop from `fixture`, which therefore has to be declared before it.
    kb::ScriptRunner runner{fixture.runtime.stage, fixture.runtime.loop};
    std::ostringstream trace;

    BeltHeadlessTest() { kb::Trace::setSink(&trace); }
    // The sink points into this object, and `trace` is destroyed before `fixture`. Resetting it
    // here, ahead of the members' destruction, keeps anything traced while the app is torn down
    // from reaching a dead stream.
    ~BeltHeadlessTest() override { kb::Trace::setSink(nullptr); }

    void run(const std::string& file)
    {
        auto parsed = kb::ScriptParser::parseFile(SCRIPTS + file);
        // A failed ASSERT leaves only run(), not the test that called it, so the test's later
        // checks still execute and may fail as a consequence.
        ASSERT_FALSE(parsed.isError()) << parsed.error;
        auto result = runner.run(parsed.script);
        ASSERT_FALSE(result.isError()) << result.error;
    }

    /// The trace lines written since `from` (a position in the trace) that contain `text`, without their stamps.
    std::vector<std::string> eventsWith(const std::string& text, std::size_t from = 0) const
    {
        std::vector<std::string> found;
        std::istringstream lines(trace.str().substr(from));
        std::string line;
        while (std::getline(lines, line)) {
            // The event starts after the second space: in "1 33 goto x 2 active" the spaces are at
            // 1 and 4, which leaves "goto x 2 active". A line with fewer than two spaces is kept
            // whole. The search text is compared with the event alone, so digits in a stamp cannot
            // match.
            std::size_t first = line.find(' ');
            std::size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
            std::string event = second == std::string::npos ? line : line.substr(second + 1);
            if (event.find(text) != std::string::npos)
                found.push_back(event);
        }
        return found;
    }
};

} // namespace

TEST_F(BeltHeadlessTest, EveryBeltOfTheTableCanBeMade)
{
    // The over-belt holder is not in this list because a belt may have none, as tarko does.
    for (const BeltTable& belt : beltTables()) {
        SCOPED_TRACE(std::string(belt.className));
        for (std::string_view name : {belt.className, belt.modeClip, belt.driver, belt.itemDisplay})
            EXPECT_TRUE(fixture.runtime.registry.has(std::string(name))) << name;
    }
}

// The app's belt art against the belt table and the parts the holders and slots reach by name: each belt as
// made from the library, with its driver (the app's own where it exists, else the art-only placeholder).
TEST_F(BeltHeadlessTest, EveryBeltPlacesThePartsItsTableAndItsDriverNeed)
{
    // The class at `path` under `root`, "" when nothing is there.
    auto classAt = [](const kb::Clip& root, const std::string& path) {
        // An absent part gives "", so comparing with an empty name in the table or a row asserts
        // that the part is not there.
        kb::Clip::Ptr found = root.findByPath(path);
        return found ? found->className() : std::string();
    };
    struct DriverParts {
        const char* beltKey;
        const char* holderPath; ///< The holder the over-belt holder hands to; "" on tarko (no over-belt holder).
        const char* animationSlot;
        const char* ledStrip;
        const char* ledBeltPanel;
        const char* unitSlot;
        const char* formItemHolder;
    };
    const DriverParts rows[] = {
        {"vortan", "kelvitItem", "areaAnimation", "vortandriverled_64", "vortandriverbeltled_57", "Symbol11_68", ""},
        {"quessbrantel", "kelvitItem", "areaAnimation", "vortandriverled_64", "vortandriverbeltled_57", "", ""},
        {"ulmar", "kelvitItem", "areaAnimation", "", "", "", "kelvit_draw_603"},
        {"welm", BeltParts::WELM_DRIVER_HOLDER, "areaWelmDriver/welmdriver/areaAnimation", "", "vortandriverbeltled_57",
         "", ""},
        {"sivrapendrow", BeltParts::WELM_DRIVER_HOLDER, "areaWelmDriver/welmdriver/areaAnimation", "", "", "", ""},
        {"tarko", "", "", "", "vortandriverbeltled_57", "", ""},
    };
    // The rows' keys are distinct and each must be found in the table below, so equal counts mean
    // that no belt goes unchecked.
    ASSERT_EQ(std::size(rows), beltTables().size());
    for (const DriverParts& row : rows) {
        SCOPED_TRACE(row.beltKey);
        const BeltTable* table = nullptr;
        for (const BeltTable& candidate : beltTables()) {
            // Rows carry the short key; "ulmar" finds the table entry whose class is "belt_ulmar".
            if (candidate.className == "belt_" + std::string(row.beltKey))
                table = &candidate;
        }
        ASSERT_NE(table, nullptr);
        kb::Clip::Ptr belt = fixture.runtime.registry.create(std::string(table->className));

        EXPECT_EQ(classAt(*belt, BeltParts::HOLDER), table->overBeltHolder);
        EXPECT_EQ(classAt(*belt, BeltParts::ITEM_DISPLAY), table->itemDisplay);
        EXPECT_EQ(classAt(*belt, BeltParts::UNIT_DISPLAY), table->unitDisplay);
        EXPECT_EQ(classAt(*belt, BeltParts::FORM_ITEM_DISPLAY), table->formItemDisplay);
        if (kb::Clip::Ptr formItemDisplay = belt->findChild(BeltParts::FORM_ITEM_DISPLAY)) {
            EXPECT_FALSE(formItemDisplay->isVisible()) << "shown only by a form-item pick";
        }
        EXPECT_EQ(classAt(*belt, BeltParts::MODE_CLIP), table->modeClip);

        kb::Clip::Ptr driver = BeltParts::driverOfBelt(*belt);
        EXPECT_EQ(driver->className(), table->driver);
        // Derives the driver's holder path from the table's over-belt holder: the welm holder
        // needs the nested panel path, no holder gives "", and any other gives the direct child.
        // The hand-written row must agree, so changing one side alone fails here.
        const std::string expectedHolderPath = table->overBeltHolder == "kelvit_over_welm_621"
            ? BeltParts::WELM_DRIVER_HOLDER
            : table->overBeltHolder.empty() ? "" : BeltParts::HOLDER;
        EXPECT_EQ(row.holderPath, expectedHolderPath) << "the over-belt holder must match the driver";
        // False for the empty path, which is tarko's case: there is no holder to look up.
        if (*row.holderPath) {
            EXPECT_EQ(classAt(*driver, row.holderPath), "kelvit_71");
        }
        // Every driver but tarko's places an item animation area of its own; the welm drivers' goes unused.
        EXPECT_EQ(classAt(*driver, "areaAnimation"), *row.animationSlot ? "Symbol24_76" : "");
        // True for welm and sivrapendrow, whose slot lies two clips deep. Each level is checked by
        // itself, so a failure shows which one is wrong.
        if (std::string(row.animationSlot).starts_with("areaWelmDriver")) {
            EXPECT_EQ(classAt(*driver, "areaWelmDriver"), "Symbol66_634");
            EXPECT_EQ(classAt(*driver, "areaWelmDriver/welmdriver"), "Symbol65_635");
            EXPECT_EQ(classAt(*driver, row.animationSlot), "Symbol24_sivra_620");
        }
        EXPECT_EQ(classAt(*driver, "areaLed"), row.ledStrip);
        EXPECT_EQ(classAt(*driver, "areaLedBelt"), row.ledBeltPanel);
        EXPECT_EQ(classAt(*driver, BeltParts::UNIT_SLOT), row.unitSlot);
        EXPECT_EQ(classAt(*driver, "summonKelvitButton"), row.formItemHolder);
    }
}

TEST_F(BeltHeadlessTest, VortanBeltHandsTheTappedItemToItsDriver)
{
    // Needed before the scripts and before `fixture.app` is used; the table tests above do without
    // it.
    fixture.create();
    run("vortan_belt_show.script");
    // The space after the class name ends the match there, so a longer class name with the same
    // beginning would not count.
    EXPECT_EQ(eventsWith("dump areaHenshinBelt/lumbret/tamblet belt_vortan ").size(), 1u) << trace.str();
    EXPECT_EQ(eventsWith("dump " + OVER_BELT + " kelvit_over_80 1 - stopped").size(), 1u) << trace.str();
    EXPECT_EQ(eventsWith("dump areaHenshinBelt/lumbret/tamblet/beltModeVortan beltMode_55 1 - stopped").size(), 1u);

    // The pick, as the item menu makes it for the belt: the catalogue record, then the host's reloadKelvit.
    std::size_t pickedAt = trace.str().size();
    // The record is selected first, then the host reloads, the same order as in BeltScene's
    // pick().
    ASSERT_TRUE(fixture.app->findInArray("diobu"));
    auto& host = kb::operationsOf<BeltHostOperations>(*fixture.app->child("areaHenshinBelt"), "reloadKelvit");
    host.reloadKelvit("diobu");
    // Comparing the whole list fixes both number and order: the container is emptied to "none"
    // first, then shows the item. A third swap would fail too.
    EXPECT_EQ(eventsWith("swap " + OVER_BELT + "/lumbret", pickedAt),
              (std::vector<std::string>{"swap " + OVER_BELT + "/lumbret none",
                                        "swap " + OVER_BELT + "/lumbret diobu"}));

    // A fresh mark, so that the dumps of the first script and the pick's swaps do not count for
    // the insert.
    std::size_t tappedAt = trace.str().size();
    run("vortan_belt_insert.script");
    // The over-belt holder is expected in three states: waiting at frame 2 "ready", playing at
    // frame 5, and stopped at frame 7 "none". Each is searched for separately, so these checks do
    // not prove their order.
    EXPECT_EQ(eventsWith("dump " + OVER_BELT + " kelvit_over_80 2 ready stopped visible", tappedAt).size(), 1u)
        << trace.str().substr(tappedAt);
    EXPECT_EQ(eventsWith("dump " + OVER_BELT + " kelvit_over_80 5 - playing", tappedAt).size(), 1u)
        << "the insert run plays";
    // A single entry is expected, without the "none" swap that the pick makes over the belt. A
    // second hand-over during the run would add a line and fail.
    EXPECT_EQ(eventsWith("swap " + DRIVER_HOLDER + "/lumbret", tappedAt),
              std::vector<std::string>{"swap " + DRIVER_HOLDER + "/lumbret diobu"})
        << "one hand-over of the key shown over the belt\n" << trace.str().substr(tappedAt);
    EXPECT_EQ(eventsWith("goto " + DRIVER_HOLDER + " 2 active", tappedAt).size(), 1u);
    EXPECT_EQ(eventsWith("dump " + OVER_BELT + " kelvit_over_80 7 none stopped visible", tappedAt).size(), 1u)
        << trace.str().substr(tappedAt);
    // The holder itself is still reported visible at "none"; it is its container that must be
    // hidden, hence the separate check.
    EXPECT_EQ(eventsWith("dump " + OVER_BELT + "/lumbret kelvitHolder_lumbret 1 - playing hidden", tappedAt).size(),
              1u)
        << "nothing shown over the belt after the hand-over";
    // The swap line names the container, while this dump names the child inside it, confirming
    // that the item is still in the driver when the script dumps it.
    EXPECT_EQ(eventsWith("dump " + DRIVER_HOLDER + "/lumbret/tamblet diobu ", tappedAt).size(), 1u);
}
