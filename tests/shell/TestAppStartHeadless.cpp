// The built app run headless on its own clip library with tests/shell/headless/startup.script: start screen,
// splash, play button, main screen and the no-network notice, seen through the trace.
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool hasLine(const std::string& text, const std::string& line)
{
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

// The dump line that starts with `stamp` + " dump " + `path` + " ", without its class (the areas that later
// screens fill change class), or "" when there is none: "<frame> <label> <playing> <visible>".
std::string dumpStateOf(const std::string& text, const std::string& stamp, const std::string& path)
{
    std::string start = "\n" + stamp + " dump " + path + " ";
    std::size_t at = ("\n" + text).find(start);
    if (at == std::string::npos)
        return "";
    std::size_t classStart = at + start.size() - 1;
    std::size_t stateStart = text.find(' ', classStart) + 1;
    return text.substr(stateStart, text.find('\n', stateStart) - stateStart);
}

} // namespace

TEST(AppStartHeadless, SplashPlayButtonMainScreenAndNotice)
{
    kb::test::TemporaryDirectory folder;
    ASSERT_TRUE(folder.isValid());
    const std::string script = std::string(KELVITBELT_TEST_DATA) + "/shell/headless/startup.script";
    const std::string out = folder.path() + "/trace.txt";
    const std::string err = folder.path() + "/stderr.txt";
    std::string command = "timeout 60 '" + std::string(KELVITBELT_BINARY) + "' --headless --assets '" +
        std::string(KELVITBELT_SOURCE_DIR) + "/assets' --script '" + script + "' --trace - --store '" + folder.path() +
        "/store' >'" + out + "' 2>'" + err + "' </dev/null";
    int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    ASSERT_EQ(WEXITSTATUS(raw), 0) << readFile(err);
    std::string trace = readFile(out);

    // Start screen: AppRoot stopped on frame 1 with the splash playing its intro and the notice hidden.
    EXPECT_TRUE(hasLine(trace, "0 1 dump - AppRoot 1 - stopped visible")) << trace;
    EXPECT_TRUE(hasLine(trace, "0 1 dump playButton Symbol2_splash_1 1 intro playing visible")) << trace;
    EXPECT_TRUE(hasLine(trace, "0 1 dump areaNetwork noticeNetwork 1 none stopped visible")) << trace;

    // The tap during the intro changes nothing; the one at 3 s shows the main screen.
    EXPECT_TRUE(hasLine(trace, "1000 30 tap playButton")) << trace;
    EXPECT_TRUE(hasLine(trace, "1000 31 dump playButton Symbol2_splash_1 31 - playing visible")) << trace;
    EXPECT_TRUE(hasLine(trace, "3000 90 tap playButton")) << trace;
    EXPECT_TRUE(hasLine(trace, "3000 90 goto - 2 -")) << trace;
    EXPECT_EQ(trace.find("goto - 2 -"), trace.find("3000 90 goto - 2 -") + 8) << "AppRoot moves once";

    // The main screen: every placed area, the panel and menus closed, the ripple of the last tap on top.
    for (const char* area : {"areaForm", "areaHenshinBelt", "areaWeapon", "displaySelectWeapon", "areaAnimation",
             "areaMenuList", "areaMenuOther", "buttonSetting", "areaNoti", "areaNetwork"})
        EXPECT_NE(trace.find("3033 92 dump " + std::string(area) + " "), std::string::npos) << area << "\n" << trace;
    EXPECT_TRUE(hasLine(trace, "3033 92 dump - AppRoot 2 - stopped visible")) << trace;
    EXPECT_TRUE(hasLine(trace, "3033 92 dump areaNoti Symbol26_noti_16 1 none stopped visible")) << trace;
    EXPECT_EQ(dumpStateOf(trace, "3033 92", "areaMenuList"), "1 none stopped visible") << trace;
    EXPECT_EQ(dumpStateOf(trace, "3033 92", "areaMenuOther"), "1 none stopped visible") << trace;
    EXPECT_NE(trace.find("3033 92 dump symClick symClick "), std::string::npos) << trace;
    EXPECT_EQ(trace.find("dump playButton", trace.find("3033 92")), std::string::npos) << "the splash is gone";

    // The probe's first request (5 s) fails at once: the notice shows.
    EXPECT_TRUE(hasLine(trace, "5000 150 goto areaNetwork 2 active")) << trace;
    EXPECT_TRUE(hasLine(trace, "8033 241 dump areaNetwork noticeNetwork 2 active stopped visible")) << trace;
}
