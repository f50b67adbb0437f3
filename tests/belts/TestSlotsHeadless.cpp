// The built app run headless on its own clip library with tests/belts/headless/formdisplay.script: the form
// display and the overlay area of the main screen, each slot showing its empty first content.
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace {

// A file that cannot be opened gives an empty string and no error of its own, so a missing trace
// shows up later as lines that hasEvent does not find.
std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A trace line that reads `event` after its "<ms> <frame> " stamp.
bool hasEvent(const std::string& text, const std::string& event)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::size_t afterMs = line.find(' ');
        // With no first space, npos is passed on as it is; npos + 1 would wrap to 0 and restart
        // the search at the line's beginning.
        std::size_t afterFrame = afterMs == std::string::npos ? afterMs : line.find(' ', afterMs + 1);
        // The whole rest of the line must equal `event`, not just begin with it. In "12 3 dump x"
        // the spaces found are at 2 and 4, so "dump x" is compared from position 5.
        if (afterFrame != std::string::npos && line.compare(afterFrame + 1, std::string::npos, event) == 0)
            return true;
    }
    return false;
}

} // namespace

TEST(SlotsHeadless, TheMainScreenShowsTheFormDisplayWithEmptySlots)
{
    kb::test::TemporaryDirectory folder;
    ASSERT_TRUE(folder.isValid());
    const std::string script = std::string(KELVITBELT_TEST_DATA) + "/belts/headless/formdisplay.script";
    const std::string out = folder.path() + "/trace.txt";
    const std::string err = folder.path() + "/stderr.txt";
    // The single quotes keep paths with spaces whole for the shell. A run over 60 seconds is ended
    // by timeout with a non-zero status, which the exit check below reports.
    const std::string command = "timeout 60 '" + std::string(KELVITBELT_BINARY) + "' --headless --assets '" +
                                std::string(KELVITBELT_SOURCE_DIR) + "/assets' --script '" + script +
                                "' --trace - --store '" + folder.path() + "/store' >'" + out + "' 2>'" + err +
                                "' </dev/null";
    const int raw = std::system(command.c_str());
    // std::system returns a wait status here, and WEXITSTATUS has a meaning only once WIFEXITED
    // holds.
    ASSERT_TRUE(WIFEXITED(raw));
    ASSERT_EQ(WEXITSTATUS(raw), 0) << readFile(err);
    const std::string trace = readFile(out);

    const char* const lines[] = {
        "dump areaForm FormDisplay 1 - playing visible",
        "dump areaForm/areaFormbase areaFormBase_43 1 - stopped visible",
        "dump areaForm/areaFormbase/baseForm/tamblet formbase_normal 1 - playing visible",
        "dump areaForm/formBodyMid vortanFormAreaMid_46 1 - stopped visible",
        "dump areaForm/formBodyMid/lumbret/tamblet formmid_none 1 - playing visible",
        "dump areaForm/formBody vortanFormArea_50 1 - stopped visible",
        "dump areaForm/formBody/lumbret/tamblet form_none 1 - playing visible",
        "dump areaAnimation areaAnimation_98 1 - stopped visible",
        "dump areaAnimation/lumbret/tamblet animation_none 1 - playing visible",
    };
    // EXPECT rather than ASSERT, so one run reports each missing line, with the full trace beside
    // it.
    for (const char* line : lines)
        EXPECT_TRUE(hasEvent(trace, line)) << line << "\n" << trace;
}
