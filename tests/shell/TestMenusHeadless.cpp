// The item menu and the pickers in the whole app on its own clip library, run headless by the script in
// tests/shell/headless: the openers on the belt and the main screen, the picks and what each reaches.
#include "runtime/Trace.h"
#include "runtime/platform/headless/ScriptParser.h"
#include "runtime/platform/headless/ScriptRunner.h"
#include "tests/shell/AppRootFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

const std::string SCRIPTS = std::string(KELVITBELT_TEST_DATA) + "/shell/headless/";

struct MenusHeadlessTest : ::testing::Test {
    shelltest::AppRootFixture fixture;
    kb::ScriptRunner runner{fixture.runtime.stage, fixture.runtime.loop};
    std::ostringstream trace;

    MenusHeadlessTest() { kb::Trace::setSink(&trace); }
    ~MenusHeadlessTest() override { kb::Trace::setSink(nullptr); }

    void run(const std::string& file)
    {
        auto parsed = kb::ScriptParser::parseFile(SCRIPTS + file);
        ASSERT_FALSE(parsed.isError()) << parsed.error;
        auto result = runner.run(parsed.script);
        ASSERT_FALSE(result.isError()) << result.error;
    }

    /// The trace's events without their stamps.
    std::vector<std::string> events() const
    {
        std::vector<std::string> found;
        std::istringstream lines(trace.str());
        std::string line;
        while (std::getline(lines, line)) {
            std::size_t first = line.find(' ');
            std::size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
            found.push_back(second == std::string::npos ? line : line.substr(second + 1));
        }
        return found;
    }

    /// Fails unless `expected` appear in the trace in this order (other events may come between them).
    void expectInOrder(const std::vector<std::string>& expected) const
    {
        std::vector<std::string> all = events();
        auto at = all.begin();
        for (const std::string& event : expected) {
            at = std::find(at, all.end(), event);
            ASSERT_NE(at, all.end()) << "missing, or out of order: " << event << "\n" << trace.str();
            ++at;
        }
    }
};

} // namespace

TEST_F(MenusHeadlessTest, TheRoadThroughTheMenusReachesTheBeltTheUnitAndTheWeaponDisplay)
{
    fixture.create();
    run("menus_road.script");
    const std::string belt = "areaHenshinBelt/lumbret/tamblet";
    const std::string list = "areaMenuList/areaBuckle/areaMenuItem/menuItem";
    expectInOrder({
        // The item display opens the item menu on "main", the tab switches to "legend", the pick goes to the belt.
        "goto areaMenuList 2 active",
        "swap " + list + " menuListArea_main",
        "swap " + list + " menuListArea_legend",
        "swap " + belt + "/kelvitItem/lumbret quefli",
        "goto " + belt + "/displaySelectKordex 2 remove",
        "goto areaMenuList 1 none",
        // The unit picker from the unit display: the unit is fitted, the item ejected, all sounds stopped.
        "goto areaMenuOther 2 unit",
        "swap areaForm/areaFormbase/baseForm formbase_normal",
        "goto " + belt + "/displaySelectUnit 2 remove",
        "swap " + belt + "/beltModeVortan/henshinBelt/areaUnit/unit unit_zovrun",
        "goto " + belt + "/displaySelectKordex 1 none",
        "stopall",
        "goto areaMenuOther 1 none",
        // The weapon picker from the weapon display.
        "goto areaMenuOther 4 weapon",
        "goto displaySelectWeapon 2 remove",
        "goto areaMenuOther 1 none",
        // The belt picker: the new belt, its form base, the reset.
        "goto areaMenuOther 3 henshinbelt",
        "swap areaHenshinBelt/lumbret belt_welm",
        "swap areaForm/areaFormbase/baseForm formbase_normal",
        "stopall",
        "goto displaySelectWeapon 1 none",
        "swap areaForm/formBody/lumbret form_none",
        "swap areaForm/formBodyMid/lumbret formmid_none",
        "goto areaMenuOther 1 none",
        // The item menu opens on "main" again.
        "swap " + list + " menuListArea_main",
        "dump " + list + "/tamblet menuListArea_main 1 - stopped visible",
    });
    EXPECT_EQ(fixture.app->pilgoMember.henshinBelt, "welmdriver");
    EXPECT_EQ(fixture.app->pilgoMember.unitName, "");
    EXPECT_EQ(fixture.app->pilgoMember.itemSelect.name, std::nullopt);
}
