// The settings in the built app, run headless as a user would: options kept across two runs with the same store,
// and a corrupt store that the start-up reads as empty.
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/wait.h>

using namespace kb::test;
using nlohmann::json;

namespace {

// Runs the built program as a separate process and judges it by what it leaves behind: its exit
// status, its trace and its store. runApp writes a script, starts the program through the shell
// and returns an AppRun; panelLabels reads the panel's state out of the trace, and panelShowing
// builds the map it should equal. The store lies in the test's temporary folder, so two runs in
// one test share it.
std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// From the start screen to the main screen, then the settings button; ends with a dump of the panel.
const std::string OPEN_SETTINGS = "wait 3000\n"
                                  "tap playButton\n"
                                  "frames 2\n"
                                  "tap buttonSetting/activeButton\n"
                                  "frames 1\n";

struct AppRun {
    // -1 means that there is no exit code; real ones lie between 0 and 255.
    int status = -1;
    std::string trace;
    std::string err;

    /// The label each clip under `areaNoti` shows in the last dump ("-" for none), by path.
    std::map<std::string, std::string> panelLabels() const
    {
        std::map<std::string, std::string> labels;
        std::istringstream lines(trace);
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream words(line);
            std::string ms, frame, event, path, className, currentFrame, label;
            // The words of a line are split at blanks, two stamps first and then the event. A line
            // with fewer words leaves the rest empty, which does no harm because other events are
            // skipped below.
            words >> ms >> frame >> event >> path >> className >> currentFrame >> label;
            if (event == "dump" && path.starts_with("areaNoti"))
                labels[path] = label;
        }
        return labels;
    }
};

class SettingsAppTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    /// Runs the app headless with `script` and the test's store, bounded to 60 s.
    AppRun runApp(const std::string& script)
    {
        // The unnamed stream is closed at the end of this statement, so the script is complete on
        // disk before the program starts.
        std::ofstream(path("run.script")) << script;
        // The paths are quoted because a shell reads the command. When the time runs out, timeout
        // ends the program and returns 124, so a hang shows up as a failed status.
        std::string command = "timeout 60 '" + std::string(KELVITBELT_BINARY) + "' --headless --script '" +
                              path("run.script") + "' --trace '" + path("trace.txt") + "' --store '" + storeDirectory() +
                              "' >/dev/null 2>'" + path("stderr.txt") + "' </dev/null";
        int raw = std::system(command.c_str());
        AppRun run;
        // std::system returns a wait status, not the exit code, so it has to be taken apart first.
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.trace = readFile(path("trace.txt"));
        run.err = readFile(path("stderr.txt"));
        return run;
    }

    std::string path(const std::string& name) const { return m_folder.path() + "/" + name; }
    std::string storeDirectory() const { return path("store"); }
    std::string storeFile() const { return storeDirectory() + "/gameSettings.json"; }

    TemporaryDirectory m_folder;
};

using Labels = std::map<std::string, std::string>;

Labels panelShowing(const char* quality, bool animationForm)
{
    // Compared as std::string, since == on two char pointers would compare addresses. With "high",
    // highButton gets "active" and the other two "none".
    auto lit = [&](const char* button) { return std::string(button) == quality ? "active" : "none"; };
    return {
        {"areaNoti", "active"},
        {"areaNoti/lowButton", lit("low")},
        {"areaNoti/mediumButton", lit("medium")},
        {"areaNoti/highButton", lit("high")},
        {"areaNoti/animationLed", "active"},
        {"areaNoti/animationLedBelt", "none"},
        {"areaNoti/animationKelvit", "active"},
        {"areaNoti/animationForm", animationForm ? "active" : "none"},
        {"areaNoti/buttonClose", "none"},
    };
}

} // namespace

TEST_F(SettingsAppTest, OptionsLastAcrossTwoRunsWithTheSameStore)
{
    // The dump comes before the taps, so the labels show the panel as first opened; the taps show
    // up only in the store and in the second run.
    auto first = runApp(OPEN_SETTINGS + "dump areaNoti\n"
                                        "tap areaNoti/animationForm\n"
                                        "tap areaNoti/highButton\n"
                                        "tap areaNoti/buttonClose\n"
                                        "frames 1\n");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.panelLabels(), panelShowing("medium", false)) << "the first run";
    json stored = json::parse(readFile(storeFile()));
    // The pressed quality goes to the top-level key. The record beside it has a quality of its
    // own, which stays "medium".
    EXPECT_EQ(stored["quality"], "high");
    EXPECT_EQ(stored["gameSetting"]["animationForm"], true);
    EXPECT_EQ(stored["gameSetting"]["quality"], "medium");

    auto second = runApp(OPEN_SETTINGS + "dump areaNoti\n");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.panelLabels(), panelShowing("high", true)) << "the next run";
}

TEST_F(SettingsAppTest, ACorruptStoreIsReadAsEmptyAndTheStartUpGoesOn)
{
    // The program has not run yet, so the folder for the store must be made here.
    std::filesystem::create_directories(storeDirectory());
    // The text breaks off inside an open object but has a whole "quality" before that, which a
    // partial reading would show as a lit highButton.
    std::ofstream(storeFile(), std::ios::binary) << "{\"quality\": \"high\", \"gameSetting\": {";

    // The tap after the dump makes the program write the store anew, which the checks on the
    // stored values need.
    auto run = runApp(OPEN_SETTINGS + "dump areaNoti\ntap areaNoti/animationLedBelt\n");

    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.trace.find("goto - 2"), std::string::npos) << "the main screen shows";
    EXPECT_EQ(run.panelLabels(), panelShowing("medium", false));
    json stored = json::parse(readFile(storeFile()));
    EXPECT_EQ(stored.count("quality"), 0u) << "nothing of the corrupt file is read back";
    EXPECT_EQ(stored["gameSetting"]["animationLedBelt"], true);
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(storeDirectory()))
        keptAside |= entry.path().filename().string().starts_with("gameSettings.json.corrupt-");
    EXPECT_TRUE(keptAside);
}
