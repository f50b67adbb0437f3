// The built app run headless as a user would: a broken library, bad script lines, a good script with its trace
// on standard output, the built-in demo and a bad command line.
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

using namespace kb::test;

namespace {

const std::string APP_FIXTURE = std::string(KELVITBELT_TEST_DATA) + "/runtime/headless/app";

struct AppRun {
    // Stays -1 when the command did not exit normally, so it cannot be mistaken for a real exit
    // status, which is 0 to 255.
    int status = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as an empty string, the same as an empty file. Tests that
// care about the difference ask `exists()`.
std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Makes missing parent folders and replaces old content. The stream is a temporary, so the file is
// flushed and closed when the statement ends, before the app is started on it.
void writeFile(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class HeadlessAppTest : public ::testing::Test {
protected:
    /// Runs the app with `arguments` (already quoted where needed), bounded to 60 s.
    AppRun runApp(const std::string& arguments)
    {
        std::string out = folder.path() + "/stdout.txt";
        std::string err = folder.path() + "/stderr.txt";
        // Each run overwrites the two stream files, so they must be read before the next one.
        // Standard input is empty, so the app cannot sit waiting for a terminal. When the time
        // runs out, `timeout` itself exits with 124, which no test accepts as success.
        std::string command = "timeout 60 '" + std::string(KELVITBELT_BINARY) + "' " + arguments + " >'" + out +
                              "' 2>'" + err + "' </dev/null";
        int raw = std::system(command.c_str());
        AppRun run;
        // `system` returns a wait status, not the exit code; the code may be taken out only if the
        // process ended by itself.
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = readFile(out);
        run.err = readFile(err);
        return run;
    }

    std::string path(const std::string& name) const { return folder.path() + "/" + name; }

    // GoogleTest builds a new fixture for each test, so files are shared between the runs of one
    // test but not between tests.
    TemporaryDirectory folder;
};

} // namespace

TEST_F(HeadlessAppTest, BrokenLibraryStopsStartUpWithAMessageNamingFileAndSymbolAndChangesNothing)
{
    struct Row {
        const char* name;
        const char* json;
        const char* symbol; ///< What the message must name besides the file.
    };
    const Row rows[] = {
        {"frame count below 1", R"({"symbols": [{"name": "AppRoot"}, {"name": "lamp", "frames": 0}]})", "lamp"},
        {"unknown placed class", R"({"symbols": [{"name": "AppRoot", "placements": [{"name": "x", "class": "NoSuchThing"}]}]})",
         "NoSuchThing"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Clears the library of the row before, so the message can only come from this row's JSON.
        std::filesystem::remove_all(path("broken"));
        writeFile(path("broken/clips/broken.json"), row.json);
        writeFile(path("run.script"), "frames 1\n");
        // Trace, store and audio are all asked for, which gives the checks that none of them
        // exists their meaning: start-up must fail before it creates any output.
        auto run = runApp("--headless --assets '" + path("broken") + "' --script '" + path("run.script") + "' --trace '" +
                          path("trace.txt") + "' --store '" + path("store") + "' --audio-out '" + path("out.wav") + "'");
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.err.find("broken.json"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(row.symbol), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(std::filesystem::exists(path("trace.txt")));
        EXPECT_FALSE(std::filesystem::exists(path("store")));
        EXPECT_FALSE(std::filesystem::exists(path("out.wav")));
    }
}

TEST_F(HeadlessAppTest, ScriptErrorsNameTheirLineAndStopTheRun)
{
    struct Row {
        const char* name;
        const char* script;
        const char* message;      ///< Expected after "<file>:".
        const char* traceBefore;  ///< What ran before the failing line.
    };
    const Row rows[] = {
        {"line that does not parse runs nothing", "frames 1\ntap button\nwait soon\n",
         ":3: wait: expected a whole number of 0 or more, got 'soon'", ""},
        {"unknown command", "# a comment\n\nflap button\n", ":3: unknown command 'flap'", ""},
        {"path that names no clip", "frames 1\ntap button\ntap lamp/wick\nframes 9\n",
         ":3: tap: no clip at path 'lamp/wick'", "0 1 tap button\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        writeFile(path("bad.script"), row.script);
        auto run = runApp("--headless --assets '" + APP_FIXTURE + "' --script '" + path("bad.script") + "' --trace -");
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(path("bad.script") + row.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, row.traceBefore);
    }
}

TEST_F(HeadlessAppTest, GoodScriptWritesItsTraceToStandardOutputAndTheSessionsAudio)
{
    // The wait of 100 ms takes the stage from frame 1 to frame 3, so the dump lines start with
    // "100 3" and the lamp stands on its frame 3.
    writeFile(path("good.script"), "# Tap the button, let the lamp run two frames, look.\n"
                                   "frames 1\n"
                                   "tap button\n"
                                   "wait 100\n"
                                   "dump\n");
    auto run = runApp("--headless --assets '" + APP_FIXTURE + "' --script '" + path("good.script") +
                      "' --trace - --store '" + path("store") + "' --audio-out '" + path("out.wav") + "'");
    EXPECT_EQ(run.status, 0) << run.err;
    // The app's own AppRoot class runs on the fixture's AppRoot symbol: its start-up stops it on frame 1.
    EXPECT_EQ(run.out, "0 1 tap button\n"
                       "100 3 dump - AppRoot 1 - stopped visible\n"
                       "100 3 dump lamp lamp 3 on playing visible\n"
                       "100 3 dump button button 1 - stopped visible\n");
    // "RIFF" is the tag that opens a WAV file. This shows that audio was written, not what it
    // holds.
    EXPECT_EQ(readFile(path("out.wav")).substr(0, 4), "RIFF");

    // The same run with the trace in a file: standard output stays empty.
    run = runApp("--headless --assets '" + APP_FIXTURE + "' --script '" + path("good.script") + "' --trace '" +
                 path("trace.txt") + "'");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(readFile(path("trace.txt")).find("100 3 dump lamp lamp 3 on playing visible\n"), std::string::npos);
}

TEST_F(HeadlessAppTest, HeadlessWithoutAScriptRunsTheBuiltInDemoAndSaysWhatItDoes)
{
    // The demo plays the road on the app's own clip library (tests/road checks it step by step).
    auto run = runApp("--headless --assets '" + std::string(KELVITBELT_SOURCE_DIR) + "/assets' --store '" +
                      path("store") + "'");
    EXPECT_EQ(run.status, 0) << run.err;
    // The leading line break ties the match to the start of a line. At 30 frames a second, 3000 ms
    // is frame 90.
    EXPECT_NE(run.out.find("\n3000 90 tap playButton\n"), std::string::npos) << run.out;
    // `rfind` with position 0 can only match at the very start, so this checks what the output
    // begins with.
    EXPECT_EQ(run.out.rfind("== 1. ", 0), 0u) << run.out;
}

TEST_F(HeadlessAppTest, BadCommandLineIsAUsageError)
{
    struct Row {
        const char* arguments;
        const char* message;
    };
    // Covers an unknown option, a missing value, a wrong value, two options that clash and a value
    // given to a plain switch. Each must end with status 2, apart from the 1 of a failing script.
    const Row rows[] = {
        {"--bogus", "unknown option '--bogus'"},
        {"--script", "--script needs a value"},
        {"--platform=phone", "unknown platform 'phone'"},
        {"--platform=window --headless", "cannot be combined"},
        {"--full-redraw=yes", "--full-redraw takes no value"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.arguments);
        auto run = runApp(row.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(row.message), std::string::npos) << run.err;
    }
}

// The mode picker of a weapon is placed without a name: the dump prints it as its index among the wrapper's
// children, and that path, pasted into a second script, taps the picker's button on the app's own clips.
TEST_F(HeadlessAppTest, AnUnnamedClipsDumpPathPastedIntoAScriptReachesIt)
{
    // Both scripts start with these same steps, so the second run reaches the state in which the
    // first one printed the path.
    const std::string opening = "wait 3000\ntap playButton\nwait 1500\ntap displaySelectWeapon/activeButton\nframes 2\n"
                                "tap areaMenuOther/menuItemHolvane\nframes 2\n";
    // Ends with `--script` and a space, so each run only adds its quoted file name. The trace goes
    // to standard output, where the test reads it.
    const std::string assets = "--headless --assets '" + std::string(KELVITBELT_SOURCE_DIR) + "/assets' --store '" +
                               path("store") + "' --trace - --script ";
    writeFile(path("dump.script"), opening + "dump areaWeapon/lumbret/tamblet\n");
    auto run = runApp(assets + "'" + path("dump.script") + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    std::string picker;
    std::istringstream lines(run.out);
    // Splits each line into its first five words. Shorter lines leave the remaining strings empty
    // and so cannot match; if several lines match, the last one is kept.
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string ms, frame, event, clipPath, className;
        words >> ms >> frame >> event >> clipPath >> className;
        if (event == "dump" && className == "Symbol57_779")
            picker = clipPath;
    }
    // Stops the test on a mismatch, since the second script is built from this path.
    ASSERT_EQ(picker, "areaWeapon/lumbret/tamblet/[2]") << run.out;

    writeFile(path("tap.script"), opening + "tap " + picker + "/changeMode\nframes 1\n");
    run = runApp(assets + "'" + path("tap.script") + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    // Time and frame stand before the event, so the match starts with a space and not at the line
    // start. The trace must repeat the path exactly as it was pasted.
    EXPECT_NE(run.out.find(" tap " + picker + "/changeMode\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" goto " + picker + " 2 active\n"), std::string::npos) << "the picker opens\n" << run.out;
}
