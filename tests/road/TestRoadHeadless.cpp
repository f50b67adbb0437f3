// The road of one item on the vortan belt, end to end: the built app run headless on its own clip library and
// the placeholder sound pack, by the built-in demo and the scripts in tests/road, checked against the trace.
#include "app/DemoScript.h"
#include "tests/road/RoadTrace.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <sys/wait.h>

using roadtest::RoadTrace;

namespace {

// The app's assets, the committed pictures and the screenshot script are found under this path.
// Because run() first changes folder and then puts the path between single quotes on a shell line,
// it must be absolute and may hold spaces but no single quote.
const std::string SOURCE = KELVITBELT_SOURCE_DIR;
const std::string SCRIPTS = std::string(KELVITBELT_TEST_DATA) + "/road/";

// The paths below are built from one another, so their order matters: constants of one source file
// are initialized from top to bottom, and DRIVER would start from an empty BELT if it stood above
// it. ITEM_IN_DRIVER, for example, comes out as
// "areaHenshinBelt/lumbret/tamblet/beltModeVortan/henshinBelt/kelvitItem/lumbret/tamblet/activeButton".
const std::string BELT = "areaHenshinBelt/lumbret/tamblet";
const std::string DRIVER = BELT + "/beltModeVortan/henshinBelt";
// The item has two holders named kelvitItem, one directly on the belt and one inside the driver.
// Up to the insert a step taps the item through this path; after the insert has filled the
// driver's holder, steps tap it through ITEM_IN_DRIVER.
const std::string ITEM_OVER_BELT = BELT + "/kelvitItem/lumbret/tamblet/activeButton";
const std::string ITEM_IN_DRIVER = DRIVER + "/kelvitItem/lumbret/tamblet/activeButton";
const std::string ACTIVE_BUTTON = DRIVER + "/activeButtonOver";
const std::string ITEM_DISPLAY = BELT + "/displaySelectKordex";
const std::string UNIT_DISPLAY = BELT + "/displaySelectUnit";
const std::string PICKER = "areaMenuList/areaBuckle";
const std::string LIST = PICKER + "/areaMenuItem/menuItem";
// Not a path but the beginning of an event: LED + "none" is the swap of the LED panel to led_none,
// and LED alone serves to look for whatever that panel was switched to. The second panel, under
// areaLedBelt, does not match it, so its events are spelled out where they are expected.
const std::string LED = "swap " + DRIVER + "/areaLed/ledAnimation led_";
const std::string ITEM_ANIMATION = DRIVER + "/areaAnimation/kelvitAnimation/tamblet";

// The exact text of a sound played once from its file. The lists of expected plays are compared
// for equality, so a play that carries anything more, such as the " ch=none" below, needs its own
// string.
std::string sound(const std::string& id) {
    return "play assets/sound/" + id + ".mp3 loops=0";
}

// The welm driver's start sound is first asked for while it still loads, then plays late (deferred play).
const std::vector<std::string> WELM_START_PLAYS = {"play assets/sound/welmbeltStartSound.mp3 loops=0 ch=none",
                                                   "play assets/sound/welmbeltStartSound.mp3 loops=0"};

// A looping sound goes by another name than a sound played once: no folder and no extension, but
// "Class" after the id. loop("diobuLoopSound") gives "play diobuLoopSoundClass loops=9999".
std::string loop(const std::string& id) {
    return "play " + id + "Class loops=9999";
}

// A file that cannot be opened reads as "", without an error, so callers must check for content
// themselves, as the screenshot test does with its minimum counts and sizes. Binary mode keeps the
// bytes of a PNG as they are.
std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Takes the first list by value, so shared constants such as BELT_RESET stay unchanged when they
// are extended. One of the two arguments must be a real vector: T cannot be deduced from a braced
// list, so two braced lists would not compile.
template <typename T> std::vector<T> joined(std::vector<T> first, const std::vector<T>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// One user action: the tap the trace shows (its target after hit testing), the chain it starts, and every
// sound started until the next tap (not checked when absent).
struct RoadStep {
    // Only a label for failure messages; nothing is looked up by it.
    std::string what;
    // The path alone; expectSteps() puts "tap " in front of it.
    std::string tap;
    // Events expected in this order from the tap on. Events beyond those listed do not fail a
    // step, which is why the tests check separately for what must not happen, such as a "stopall"
    // after a fifth charge press.
    std::vector<std::string> chain;
    // An empty list is not the same as an absent one: {} demands that no sound starts before the
    // next tap, while std::nullopt leaves the sounds unchecked. A given list must match in full,
    // so one play too many fails as surely as a missing one.
    std::optional<std::vector<std::string>> plays;
};

// The same steps for each of the four charge presses of a transformed diobu without a unit.
std::vector<RoadStep> chargeSteps(int first, int last) {
    // Both ends are included, and the numbers are those of the app's own count, not of the presses
    // in the script. After a finisher or an eject has emptied the count, the next press is charge
    // 1 again, so the caller starts over with first = 1.
    std::vector<RoadStep> steps;
    for (int n = first; n <= last; ++n) {
        std::string press = "vortanDriverActiveButton" + std::to_string(n) + "Sound";
        // For n = 2 the press plays vortanDriverActiveButton2Sound and the LED panel goes to
        // led_active2_diobu. The finish loop starts only once the press sound has ended, so the
        // script must let that sound play out before its next tap; a charge cut short needs a step
        // of its own, as in the eject test.
        steps.push_back({"charge " + std::to_string(n),
                         ACTIVE_BUTTON,
                         {"goto " + DRIVER + "/activeButton * activeAnimation",
                          LED + "active" + std::to_string(n) + "_diobu", "stopall", sound(press), "end",
                          "+0 " + LED + "loopfinish_diobu", "+0 " + loop("vortanDriverLoopFinishSound")},
                         std::vector<std::string>{sound(press), loop("vortanDriverLoopFinishSound")}});
    }
    return steps;
}

// What every eject does to the item's two holders, the LED panels and the item display. What
// stands around it differs: an eject from the driver has the out sound before it, an eject over
// the belt only a "stopall", and fitting or removing a unit adds a second "stopall" after it.
const std::vector<std::string> EJECT_HOLDERS_AND_PANELS = {
    "goto " + BELT + "/kelvitItem * none", "goto " + DRIVER + "/kelvitItem * none", LED + "none",
    "swap " + DRIVER + "/areaLedBelt/ledAnimation ledbelt_none", "goto " + ITEM_DISPLAY + " 1 none"};

// Each test drives the built program as a separate process, and run() leaves the results in the
// members for the test to read. GoogleTest makes a new fixture object for each test, so each
// starts with a new temporary folder and an empty store, and nothing remembered by one run reaches
// another test.
class RoadHeadlessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // One sound of each kind stands for the whole pack: a file played by path and an embedded
        // one played as a loop. A pack that lacks some other file is not noticed here. GTEST_SKIP
        // returns from SetUp, and the test body is then not run.
        for (const char* file : {"/assets/sound/vortanDriverInsertSound.mp3",
                                 "/assets/sound/embedded/vortanDriverLoopSoundClass.mp3"}) {
            if (!std::filesystem::exists(SOURCE + file))
                GTEST_SKIP()
                    << "the placeholder sound pack is missing (" << file
                    << "); make it with: build/tools/list-sound-ids | tools/make-sound-pack.sh assets";
        }
        ASSERT_TRUE(m_folder.isValid());
    }

    /// Runs the app headless: with `--script script` (or the built-in demo for ""), in `workFolder` (or the
    /// test's folder), the trace to a file. Fails unless it exits with 0. Fills m_trace and m_output.
    void run(const std::string& script, const std::string& workFolder = "") {
        // The store, the trace and both output files stay in the test's own folder even when
        // workFolder is given; that one only sets the folder against which the script's relative
        // paths are resolved.
        const std::string& folder = m_folder.path();
        // A hung app is ended by timeout after 60 seconds, which then exits with 124 and so fails
        // the status check below. Without a script neither --script nor --trace is passed, and the
        // demo writes its trace to the standard output among its step lines.
        std::string command =
            "cd '" + (workFolder.empty() ? folder : workFolder) + "' && timeout 60 '" +
            std::string(KELVITBELT_BINARY) + "' --headless --assets '" + SOURCE + "/assets' --store '" +
            folder + "/store'" +
            (script.empty() ? "" : " --script '" + script + "' --trace '" + folder + "/trace.txt'") + " >'" +
            folder + "/out.txt' 2>'" + folder + "/err.txt' </dev/null";
        // Measured around the whole command, so the shell and the start of the process count too.
        // The steady clock does not jump when the system time is set.
        auto started = std::chrono::steady_clock::now();
        int raw = std::system(command.c_str());
        m_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        // std::system returns a wait status, not the exit code, so it has to be taken apart with
        // these macros. A failed ASSERT only leaves run(), not the test that called it; that is
        // why the callers wrap it in ASSERT_NO_FATAL_FAILURE, without which they would go on with
        // an empty trace.
        ASSERT_TRUE(WIFEXITED(raw));
        ASSERT_EQ(WEXITSTATUS(raw), 0) << readFile(folder + "/err.txt");
        m_output = readFile(folder + "/out.txt");
        // For the built-in demo the trace and the output are the same text.
        m_trace = script.empty() ? m_output : readFile(folder + "/trace.txt");
    }

    /// Runs the built-in demo's text as a script file.
    void runDemoAsScript() {
        std::string script = m_folder.path() + "/demo.script";
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // file is complete before the app opens it. A named stream would still hold unwritten text
        // when run() starts.
        std::ofstream(script) << kb::DEMO_SCRIPT;
        run(script);
    }

    /// Checks each step in order: its tap after the previous step's, its chain and its sounds before the next
    /// tap. Returns the position of the last step's tap.
    std::size_t expectSteps(const RoadTrace& trace, const std::vector<RoadStep>& steps,
                            std::size_t from = 0) {
        // The position from which the next tap is looked for. Taps that no step names are passed
        // over, so a road may begin in the middle of a script, as the one with fiorio does at its
        // pick.
        std::size_t tap = from;
        for (const RoadStep& step : steps) {
            SCOPED_TRACE(step.what);
            std::size_t found = trace.find("tap " + step.tap, tap);
            EXPECT_NE(found, RoadTrace::NONE) << "no tap on " << step.tap << " after\n"
                                              << trace.textOf(tap, tap + 1);
            // Without its tap a step has no stretch of trace to check, and neither have the steps
            // after it, so the search stops here; callers assert that the result is not NONE
            // before they use it. The other checks only record a failure, so one run reports every
            // step that went wrong.
            if (found == RoadTrace::NONE)
                return RoadTrace::NONE;
            tap = found;
            // A step owns the events from its tap up to the next tap of any kind, listed or not.
            // For the last tap in the trace the stretch runs to the end.
            std::size_t next = trace.nextTap(tap);
            EXPECT_TRUE(trace.hasChain(tap, next, step.chain));
            if (step.plays) {
                EXPECT_EQ(trace.playsIn(tap, next), *step.plays) << trace.textOf(tap, next);
            }
            // Moves past the tap just matched. Without it, two presses in a row on the same
            // button, such as charges 1 and 2, would both be found at the first press.
            ++tap;
        }
        // Takes back the last increment: a last tap found at 120 leaves 121 here, and 120 is
        // returned. The list must hold at least one step, since otherwise there is no tap to go
        // back to.
        return tap - 1;
    }

    kb::test::TemporaryDirectory m_folder;
    std::string m_trace;
    std::string m_output;
    double m_seconds = 0; ///< The real time of the last run, the whole process.
};

// From the start screen to the main screen, the item menu, the pick of diobu and its insert, ready press and
// transformation: the opening of every script here.
std::vector<RoadStep> openingSteps(const std::string& tab = "") {
    // Callers cut this list by position, so the order and number of steps are part of its
    // contract. Without a tab they are: 0 the play button, 1 the item menu, 2 the pick, 3 the
    // insert, 4 the ready press, 5 the transformation. A step added in between shifts every
    // begin() + 2, begin() + 4 and end() - 1 in the tests below.
    std::vector<RoadStep> steps = {
        {"the play button",
         "playButton",
         {"goto - 2 -", sound("vortanDriverStartSound"), "end"},
         std::nullopt},
        {"the item display opens the item menu",
         ITEM_DISPLAY + "/activeButton",
         {"goto areaMenuList * active", "goto " + PICKER + "/menuSelectMain 2 active",
          "+50 swap " + LIST + " menuListArea_main"},
         std::vector<std::string>{}},
    };
    // A tab adds a detour of two steps, there and back to main, so the pick that follows is the
    // same as without it. The list is then eight steps long and the positions above no longer
    // hold; the tests that cut it pass no tab.
    if (!tab.empty()) {
        // The button keeps the capital and the list is named in lower case: "Legend" taps
        // menuSelectLegend and expects menuListArea_legend.
        steps.push_back({"the tab " + tab,
                         PICKER + "/menuSelect" + tab,
                         {"goto " + PICKER + "/menuSelect" + tab + " 2 active",
                          "+50 swap " + LIST + " menuListArea_" + std::string(1, char(std::tolower(tab[0]))) +
                              tab.substr(1)},
                         std::vector<std::string>{}});
        steps.push_back(
            {"back to the tab main",
             PICKER + "/menuSelectMain",
             {"goto " + PICKER + "/menuSelectMain 2 active", "+50 swap " + LIST + " menuListArea_main"},
             std::vector<std::string>{}});
    }
    // Each "stopall" here silences the loop of the step before, and each "end" lets the next sound
    // of the same step begin. The ready press thus runs from the press sound through the name to
    // the diobu loop, which goes on until the transformation stops it.
    std::vector<RoadStep> road = {
        {"the pick",
         LIST + "/tamblet/menuItemDiobu",
         {"swap " + BELT + "/kelvitItem/lumbret none", "swap " + BELT + "/kelvitItem/lumbret diobu",
          "goto " + BELT + "/kelvitItem * ready", "goto " + ITEM_DISPLAY + " 2 remove",
          "goto areaMenuList 1 none"},
         std::vector<std::string>{}},
        {"the insert",
         ITEM_OVER_BELT,
         {"goto " + BELT + "/kelvitItem * active", "swap " + DRIVER + "/kelvitItem/lumbret diobu", "stopall",
          "goto " + DRIVER + "/activeButton * active",
          "swap " + DRIVER + "/areaAnimation/kelvitAnimation kelvitani_diobu", LED + "belt_insert",
          sound("vortanDriverInsertSound"), "end", "+0 " + LED + "loopbelt",
          "+0 " + loop("vortanDriverLoopSound")},
         std::vector<std::string>{sound("vortanDriverInsertSound"), loop("vortanDriverLoopSound")}},
        {"the ready press",
         ACTIVE_BUTTON,
         {"goto " + DRIVER + "/activeButton * activeAnimation", "stopall",
          "goto " + DRIVER + "/areaAnimation * ready", "goto " + ITEM_ANIMATION + " * indriver",
          LED + "loop_before_diobu", sound("vortanDriverActiveButton1Sound"), "end",
          "+0 " + sound("diobuNameSound"), "end", "+0 " + LED + "loop_diobu", "+0 " + loop("diobuLoopSound")},
         std::vector<std::string>{sound("vortanDriverActiveButton1Sound"), sound("diobuNameSound"),
                                  loop("diobuLoopSound")}},
        {"the transformation",
         ITEM_IN_DRIVER,
         {"stopall", LED + "kelvit_rotate", "goto " + DRIVER + "/areaAnimation * active",
          "goto " + ITEM_ANIMATION + " * active", sound("kelvitRotateSound"), "end",
          "+0 goto " + ITEM_ANIMATION + " * none", "+0 " + LED + "henshin_diobu",
          "+0 " + sound("diobuHenshinSound"), "end", "+0 " + LED + "henshinend_diobu",
          "+0 " + sound("kelvitHenshinEndSound"), "end"},
         std::vector<std::string>{sound("kelvitRotateSound"), sound("diobuHenshinSound"),
                                  sound("kelvitHenshinEndSound")}},
    };
    return joined(steps, road);
}

// The ability and both finishers answer a tap on the same button; the number of charges since the
// last finisher decides which one comes. The roads below show no charge giving the ability, one or
// two the normal finisher, and four the super finisher.
const RoadStep ABILITY = {"the ability",
                          ITEM_IN_DRIVER,
                          {"stopall", LED + "ability_diobu", sound("kelvitRotateSound"), "end",
                           "+0 " + sound("diobuNameSound"), "end", "+0 " + sound("diobuAbilitySound"), "end"},
                          std::vector<std::string>{sound("kelvitRotateSound"), sound("diobuNameSound"),
                                                   sound("diobuAbilitySound")}};

// Like the transformation, this one starts the item animation again and sends it to "none" when
// the rotation sound ends.
const RoadStep SUPER_FINISHER = {
    "the super finisher",
    ITEM_IN_DRIVER,
    {"stopall", "goto " + DRIVER + "/areaAnimation * active", "goto " + ITEM_ANIMATION + " * active",
     LED + "kelvit_rotate", sound("kelvitRotateSound"), "end", "+0 goto " + ITEM_ANIMATION + " * none",
     "+0 " + LED + "henshinend_diobu", "+0 " + sound("diobuNameSound"), "end",
     "+0 " + LED + "finishsuper_diobu", "+0 " + sound("vortanDriverFinishSuperSound"), "end"},
    std::vector<std::string>{sound("kelvitRotateSound"), sound("diobuNameSound"),
                             sound("vortanDriverFinishSuperSound")}};

// Names no step of the item animation, and as an extra event would not fail the chain, the
// finisher test checks on its own that the animation is not sent to "none".
const RoadStep NORMAL_FINISHER = {
    "the normal finisher",
    ITEM_IN_DRIVER,
    {"stopall", "goto " + DRIVER + "/areaAnimation * active", LED + "kelvit_rotate",
     sound("kelvitRotateSound"), "end", "+0 " + LED + "henshinend_diobu", "+0 " + sound("diobuNameSound"),
     "end", "+0 " + LED + "finish_diobu", "+0 " + sound("vortanDriverFinishSound"), "end"},
    std::vector<std::string>{sound("kelvitRotateSound"), sound("diobuNameSound"),
                             sound("vortanDriverFinishSound")}};

// What a belt pick puts back, between the swap of the belt and the start of the new driver. The
// "stopall" in it has to come before the new driver's start sound, which it would otherwise cut
// off; the roads therefore append that sound after this list.
const std::vector<std::string> BELT_RESET = {"swap areaForm/areaFormbase/baseForm formbase_normal",
                                             "stopall",
                                             "goto displaySelectWeapon 1 none",
                                             "swap areaForm/formBody/lumbret form_none",
                                             "swap areaForm/formBodyMid/lumbret formmid_none",
                                             "goto areaMenuOther 1 none"};

} // namespace

TEST_F(RoadHeadlessTest, TheDemoRoadRunsFromTheStartScreenToTheSuperFinisherThenEjectsAndChangesTheBelt) {
    ASSERT_NO_FATAL_FAILURE(runDemoAsScript());
    RoadTrace trace(m_trace);
    // The whole demo is seventeen steps: eight of the opening with its detour to the tab legend,
    // the ability, four charges, and the four steps from the super finisher to the welm belt.
    std::vector<RoadStep> road = joined(openingSteps("Legend"), {ABILITY});
    road = joined(road, chargeSteps(1, 4));
    road = joined(road, {
                            SUPER_FINISHER,
                            {"the eject", ITEM_DISPLAY + "/removeButton",
                             joined({"stopall", sound("vortanDriverItemOutSound")},
                                    joined(EJECT_HOLDERS_AND_PANELS, {"end"})),
                             std::vector<std::string>{sound("vortanDriverItemOutSound")}},
                            {"the belt picker",
                             "buttonSelectBelt/activeButton",
                             {"goto areaMenuOther * henshinbelt"},
                             std::vector<std::string>{}},
                            {"the welm belt: its driver starts after the stop", "areaMenuOther/menuItemWelm",
                             joined(joined({"swap areaHenshinBelt/lumbret belt_welm"}, BELT_RESET),
                                    {sound("welmbeltStartSound")}),
                             WELM_START_PLAYS},
                        });
    std::size_t last = expectSteps(trace, road);
    ASSERT_NE(last, RoadTrace::NONE);
    // The steps skip over unlisted taps, so this is what shows that the demo does not go on after
    // the welm belt.
    EXPECT_EQ(trace.nextTap(last), trace.size()) << "the welm belt is the last step";
    EXPECT_NE(trace.find(LED + "belt_start"), RoadTrace::NONE) << "the first showing of the driver";

    // About 41 s of virtual time; the target is under 2 s of real time (about 0.11 s measured, 0.32 s with
    // the sanitizers: README, Speed). The bound is loose enough for a loaded machine and a sanitizer build,
    // and still fails a run that waits in real time.
    EXPECT_GT(trace.at(trace.size() - 1).ms, 39000);
    EXPECT_LT(m_seconds, 10.0);
}

// This runs the demo built into the program, where the other demo test feeds the same text in as a
// script. The step titles are taken from the text itself, so rewording a step does not break the
// test.
TEST_F(RoadHeadlessTest, TheDemoPrintsEachStepBeforeItsTrace) {
    ASSERT_NO_FATAL_FAILURE(run(""));
    std::vector<std::string> described;
    std::istringstream script(kb::DEMO_SCRIPT);
    for (std::string line; std::getline(script, line);) {
        if (line.starts_with("## "))
            described.push_back(line.substr(3));
    }
    // Guards against a vacuous pass: if the "## " marker changed, both lists could be empty and
    // would compare as equal.
    ASSERT_GE(described.size(), 10u);

    std::vector<std::string> printed;
    std::vector<std::string> lines;
    std::istringstream output(m_output);
    for (std::string line; std::getline(output, line);) {
        lines.push_back(line);
        if (line.starts_with("== "))
            printed.push_back(line);
    }
    ASSERT_EQ(printed.size(), described.size()) << m_output;
    // The printed numbers start at 1: the first title, "## x" in the script, must appear as "== 1.
    // x".
    for (std::size_t i = 0; i < described.size(); ++i)
        EXPECT_EQ(printed[i], "== " + std::to_string(i + 1) + ". " + described[i]);

    // Between the steps, the trace in the same output: the play button's step is followed by its tap.
    auto step2 = std::find(lines.begin(), lines.end(), printed[1]);
    ASSERT_NE(step2, lines.end());
    ASSERT_NE(step2 + 1, lines.end());
    // Only the end of the line is compared, because the trace puts other text before the event.
    EXPECT_TRUE(std::next(step2)->ends_with(" tap playButton")) << *std::next(step2);
    // The output is read as a trace just as it was printed, step lines included. One late sound
    // and the last belt swap are enough here; the order of the steps is checked in the test above.
    RoadTrace trace(m_output);
    EXPECT_TRUE(trace.hasChain(0, RoadTrace::NONE, {sound("vortanDriverFinishSuperSound")}));
    EXPECT_NE(trace.find("swap areaHenshinBelt/lumbret belt_welm"), RoadTrace::NONE);
}

TEST_F(RoadHeadlessTest, FinishersFollowTheChargeCountAndEmptyIt) {
    ASSERT_NO_FATAL_FAILURE(run(SCRIPTS + "road_finishers.script"));
    RoadTrace trace(m_trace);
    std::vector<RoadStep> road = openingSteps();
    // Position 4 is the ready press, so the extra tap lands between the insert and that press,
    // when the item is in the driver but not yet ready.
    road.insert(road.begin() + 4, {"a tap on the item before the ready press only turns it",
                                   ITEM_IN_DRIVER,
                                   {"goto " + ITEM_IN_DRIVER + " * active"},
                                   std::vector<std::string>{}});
    road = joined(road, chargeSteps(1, 2));
    // The ability straight after the finisher shows that the finisher emptied the count: with the
    // two charges still there, the same tap would give another finisher. The charges that follow
    // are numbered from 1 again for the same reason.
    road = joined(road, {NORMAL_FINISHER, ABILITY});
    road = joined(road, chargeSteps(1, 4));
    road = joined(road, {
                            {"a fifth charge press only animates the button",
                             ACTIVE_BUTTON,
                             {"goto " + DRIVER + "/activeButton * activeAnimation"},
                             std::vector<std::string>{}},
                            SUPER_FINISHER,
                        });
    std::size_t last = expectSteps(trace, road);
    ASSERT_NE(last, RoadTrace::NONE);

    // The first tap on the item in the driver is the early one put in above. Its chain would also
    // hold if more had happened, so the absence of a stop and of an LED change is checked here.
    std::size_t early = trace.find("tap " + ITEM_IN_DRIVER);
    EXPECT_TRUE(trace.eventsWith("stopall", early, trace.nextTap(early)).empty()) << trace.textOf(early);
    EXPECT_TRUE(trace.eventsWith(LED, early, trace.nextTap(early)).empty());
    // The fifth press: no stop, no LED, the charge loop goes on.
    std::size_t fifth = trace.findAll("tap " + ACTIVE_BUTTON).back();
    EXPECT_TRUE(trace.eventsWith("stopall", fifth, trace.nextTap(fifth)).empty());
    EXPECT_TRUE(trace.eventsWith(LED, fifth, trace.nextTap(fifth)).empty());
    // The normal finisher leaves the item animation running; only the super finisher stops it at "none".
    std::size_t normal = trace.findAll("tap " + ITEM_IN_DRIVER).at(2);
    EXPECT_TRUE(trace.findAll("goto " + ITEM_ANIMATION + " * none", normal, trace.nextTap(normal)).empty());
}

TEST_F(RoadHeadlessTest, AnEjectEndsTheChainAndPlaysTheOutSoundOnlyForAnItemInTheDriver) {
    ASSERT_NO_FATAL_FAILURE(run(SCRIPTS + "road_eject.script"));
    RoadTrace trace(m_trace);
    std::vector<RoadStep> road = joined(openingSteps(), chargeSteps(1, 3));
    // The step for charge 4 lists no "end" and no loop, because the eject comes while its press
    // sound still plays. The eject over the belt expects no sound at all, as the item never
    // reached the driver.
    road = joined(
        road,
        {
            {"charge 4, cut short by the eject",
             ACTIVE_BUTTON,
             {LED + "active4_diobu", "stopall", sound("vortanDriverActiveButton4Sound")},
             std::vector<std::string>{sound("vortanDriverActiveButton4Sound")}},
            {"the eject mid-chain", ITEM_DISPLAY + "/removeButton",
             joined({"stopall", sound("vortanDriverItemOutSound")},
                    joined(EJECT_HOLDERS_AND_PANELS, {"end"})),
             std::vector<std::string>{sound("vortanDriverItemOutSound")}},
            {"the press that follows the eject",
             ACTIVE_BUTTON,
             {"stopall", "goto " + DRIVER + "/activeButton * unactive", LED + "none",
              "swap " + DRIVER + "/areaLedBelt/ledAnimation ledbelt_none",
              "swap areaForm/formBody/lumbret form_none", "swap areaForm/formBodyMid/lumbret formmid_none",
              sound("vortanDriverActiveNoneSound"), "end"},
             std::vector<std::string>{sound("vortanDriverActiveNoneSound")}},
            {"a press after that does nothing", ACTIVE_BUTTON, {}, std::vector<std::string>{}},
            {"the item menu",
             ITEM_DISPLAY + "/activeButton",
             {"goto areaMenuList * active"},
             std::vector<std::string>{}},
            {"the tab legend",
             PICKER + "/menuSelectLegend",
             {"+50 swap " + LIST + " menuListArea_legend"},
             std::vector<std::string>{}},
            {"quefli over the belt",
             LIST + "/tamblet/menuItemQuefli",
             {"swap " + BELT + "/kelvitItem/lumbret quefli"},
             std::vector<std::string>{}},
            {"the eject over the belt", ITEM_DISPLAY + "/removeButton",
             joined({"stopall"}, EJECT_HOLDERS_AND_PANELS), std::vector<std::string>{}},
        });
    std::size_t overBelt = expectSteps(trace, road);
    ASSERT_NE(overBelt, RoadTrace::NONE);

    // After the mid-chain eject nothing of the charge chain goes on: one sound ends (the out sound) and the
    // LED panels only go to "none".
    std::size_t eject = trace.find("tap " + ITEM_DISPLAY + "/removeButton");
    std::size_t afterEject = trace.nextTap(eject);
    // Had the charge chain lived on, its finish loop and LED change would show up in this stretch;
    // the single "end" belongs to the out sound.
    EXPECT_EQ(trace.eventsWith("end ", eject, afterEject).size(), 1u) << trace.textOf(eject, afterEject);
    EXPECT_EQ(trace.eventsWith(LED, eject, afterEject), std::vector<std::string>{LED + "none"});
    // Counted from the eject, press 0 is the one that turns the button off and press 1 the one
    // that must do nothing.
    std::size_t idlePress = trace.findAll("tap " + ACTIVE_BUTTON, eject).at(1);
    EXPECT_TRUE(
        trace.eventsWith("goto " + DRIVER + "/activeButton", idlePress, trace.nextTap(idlePress)).empty());
    EXPECT_TRUE(trace.eventsWith("stopall", idlePress, trace.nextTap(idlePress)).empty());

    // A new run after the eject: the four charges before it are gone, so one charge gives the normal
    // finisher.
    std::vector<RoadStep> again = {
        {"the item menu again, on the tab legend",
         ITEM_DISPLAY + "/activeButton",
         {"goto " + PICKER + "/menuSelectLegend 2 active", "+50 swap " + LIST + " menuListArea_legend"},
         std::vector<std::string>{}},
        {"the tab main",
         PICKER + "/menuSelectMain",
         {"+50 swap " + LIST + " menuListArea_main"},
         std::vector<std::string>{}},
    };
    std::vector<RoadStep> opening = openingSteps();
    // Leaves out the play button and the first opening of the menu, which belong to the start of
    // the app. The two steps above replace them, because the menu comes up on legend, the tab last
    // used, and must be switched to main before diobu is picked.
    again = joined(again, std::vector<RoadStep>(opening.begin() + 2, opening.end()));
    again = joined(again, chargeSteps(1, 1));
    again.push_back(NORMAL_FINISHER);
    // Starts one past the eject over the belt, so that none of the taps of the first run can be
    // matched again.
    EXPECT_NE(expectSteps(trace, again, overBelt + 1), RoadTrace::NONE);
}

TEST_F(RoadHeadlessTest, AFittedUnitEjectsTheItemAndChangesTheSoundsOfTheRun) {
    ASSERT_NO_FATAL_FAILURE(run(SCRIPTS + "road_unit.script"));
    RoadTrace trace(m_trace);
    std::vector<RoadStep> opening = openingSteps();
    std::vector<RoadStep> road(opening.begin(), opening.end() - 1); // up to the ready press
    // Only the beginning of the event; "Left * active" and "Right * active" complete it for the
    // two wings.
    const std::string wings = "goto " + DRIVER + "/areaUnit/unit/tamblet/wing";
    road = joined(
        road,
        {
            {"the unit display opens the unit picker",
             UNIT_DISPLAY + "/activeButton",
             {"goto areaMenuOther * unit"},
             std::vector<std::string>{}},
            {"the unit zovrun: fitted, the item ejected, every sound stopped", "areaMenuOther/menuItemZovrun",
             joined(joined({"swap areaForm/areaFormbase/baseForm formbase_normal",
                            "swap areaForm/formBody/lumbret form_none", "goto " + UNIT_DISPLAY + " * remove",
                            "swap " + DRIVER + "/areaUnit/unit unit_zovrun", "stopall",
                            sound("vortanDriverItemOutSound")},
                           EJECT_HOLDERS_AND_PANELS),
                    {"stopall", "goto areaMenuOther 1 none"}),
             std::vector<std::string>{sound("vortanDriverItemOutSound")}},
            {"the item menu",
             ITEM_DISPLAY + "/activeButton",
             {"goto areaMenuList * active"},
             std::vector<std::string>{}},
        });
    // The pick and the insert are the same with a unit as without one, so they are taken from the
    // opening at positions 2 and 3. The sounds change from the ready press on.
    road = joined(road, std::vector<RoadStep>(opening.begin() + 2, opening.begin() + 4)); // pick and insert
    // The LED steps are those of a run without a unit; the sounds differ. The unit's full sound
    // comes before the item's name, its own loops replace diobuLoopSound and
    // vortanDriverLoopFinishSound, and its own sounds close the transformation and the finisher.
    road = joined(
        road,
        {
            {"the ready press with the unit",
             ACTIVE_BUTTON,
             {"stopall", LED + "loop_before_diobu", sound("vortanDriverActiveButton1Sound"), "end",
              "+0 " + sound("unitZovrunFullSound"), "end", "+0 " + sound("diobuNameSound"), "end",
              "+0 " + LED + "loop_diobu", "+0 " + loop("unitZovrunLoopSound")},
             std::vector<std::string>{sound("vortanDriverActiveButton1Sound"), sound("unitZovrunFullSound"),
                                      sound("diobuNameSound"), loop("unitZovrunLoopSound")}},
            {"the transformation with the unit: the wings open",
             ITEM_IN_DRIVER,
             {"stopall", LED + "kelvit_rotate", wings + "Left * active", wings + "Right * active",
              sound("kelvitRotateSound"), "end", "+0 " + LED + "henshin_diobu",
              "+0 " + sound("diobuHenshinSound"), "end", "+0 " + LED + "henshinend_diobu",
              "+0 " + sound("unitZovrunUnleashSound"), "end"},
             std::vector<std::string>{sound("kelvitRotateSound"), sound("diobuHenshinSound"),
                                      sound("unitZovrunUnleashSound")}},
            {"the ability with the unit",
             ITEM_IN_DRIVER,
             {"stopall", LED + "ability_diobu", sound("kelvitRotateSound"), "end",
              "+0 " + sound("unitZovrunFullSound"), "end", "+0 " + sound("diobuNameSound"), "end",
              "+0 " + sound("diobuAbilitySound"), "end"},
             std::vector<std::string>{sound("kelvitRotateSound"), sound("unitZovrunFullSound"),
                                      sound("diobuNameSound"), sound("diobuAbilitySound")}},
            {"a charge with the unit",
             ACTIVE_BUTTON,
             {LED + "active1_diobu", "stopall", sound("vortanDriverActiveButton1Sound"), "end",
              "+0 " + LED + "loopfinish_diobu", "+0 " + loop("unitZovrunLoopFinishSound")},
             std::vector<std::string>{sound("vortanDriverActiveButton1Sound"),
                                      loop("unitZovrunLoopFinishSound")}},
            {"the normal finisher with the unit",
             ITEM_IN_DRIVER,
             {"stopall", LED + "kelvit_rotate", sound("kelvitRotateSound"), "end",
              "+0 " + LED + "henshinend_diobu", "+0 " + sound("diobuNameSound"), "end",
              "+0 " + LED + "finish_diobu", "+0 " + sound("unitZovrunGreatBanishSound"), "end"},
             std::vector<std::string>{sound("kelvitRotateSound"), sound("diobuNameSound"),
                                      sound("unitZovrunGreatBanishSound")}},
            {"the unit's removal: the unit off, the item ejected, silently", UNIT_DISPLAY + "/removeButton",
             joined(joined({"swap areaForm/formBody/lumbret form_none",
                            "swap areaForm/areaFormbase/baseForm formbase_normal",
                            "swap " + DRIVER + "/areaUnit/unit unit_normal", "stopall",
                            sound("vortanDriverItemOutSound")},
                           EJECT_HOLDERS_AND_PANELS),
                    {"stopall", "goto " + UNIT_DISPLAY + " 1 none"}),
             std::vector<std::string>{sound("vortanDriverItemOutSound")}},
        });
    std::size_t removal = expectSteps(trace, road);
    ASSERT_NE(removal, RoadTrace::NONE);
    // Both out sounds are stopped in the moment they start: neither ends by itself.
    std::size_t fitting = trace.find("tap areaMenuOther/menuItemZovrun");
    EXPECT_TRUE(trace.eventsWith("end ", fitting, trace.nextTap(fitting)).empty()) << trace.textOf(fitting);
    EXPECT_TRUE(trace.eventsWith("end ", removal).empty()) << trace.textOf(removal);
    // The dump is looked for only from the removal on, so a state printed earlier in the run
    // cannot satisfy it.
    EXPECT_NE(trace.find("dump " + UNIT_DISPLAY + " Symbol72_87 1 none stopped visible", removal),
              RoadTrace::NONE);
}

TEST_F(RoadHeadlessTest, ABeltPickResetsTheRunAndTheNewDriverStartsAfresh) {
    ASSERT_NO_FATAL_FAILURE(run(SCRIPTS + "road_belt.script"));
    RoadTrace trace(m_trace);
    // Written out instead of taken from openingSteps(), because this road picks quefli from the
    // tab legend and leaves the driver at the ready press. The tab matters at the end, where the
    // menu must open on main and not on the one last used.
    std::vector<RoadStep> road = {
        {"the play button", "playButton", {"goto - 2 -"}, std::nullopt},
        {"the item menu",
         ITEM_DISPLAY + "/activeButton",
         {"goto areaMenuList * active"},
         std::vector<std::string>{}},
        {"the tab legend",
         PICKER + "/menuSelectLegend",
         {"+50 swap " + LIST + " menuListArea_legend"},
         std::vector<std::string>{}},
        {"quefli",
         LIST + "/tamblet/menuItemQuefli",
         {"swap " + BELT + "/kelvitItem/lumbret quefli"},
         std::vector<std::string>{}},
        {"the insert",
         ITEM_OVER_BELT,
         {sound("vortanDriverInsertSound"), "end", "+0 " + loop("vortanDriverLoopSound")},
         std::vector<std::string>{sound("vortanDriverInsertSound"), loop("vortanDriverLoopSound")}},
        {"the ready press",
         ACTIVE_BUTTON,
         {"stopall", sound("vortanDriverActiveButton1Sound")},
         std::vector<std::string>{sound("vortanDriverActiveButton1Sound")}},
        {"the weapon picker",
         "displaySelectWeapon/activeButton",
         {"goto areaMenuOther * weapon"},
         std::vector<std::string>{}},
        {"a weapon: no sound stops",
         "areaMenuOther/menuItemHolvane",
         {"goto displaySelectWeapon 2 remove", "goto areaMenuOther 1 none"},
         std::vector<std::string>{}},
        {"the belt picker",
         "buttonSelectBelt/activeButton",
         {"goto areaMenuOther * henshinbelt"},
         std::vector<std::string>{}},
        {"the welm belt: its driver starts after the stop", "areaMenuOther/menuItemWelm",
         joined(joined({"swap areaHenshinBelt/lumbret belt_welm"}, BELT_RESET), {sound("welmbeltStartSound")}),
         WELM_START_PLAYS},
        {"the belt picker again",
         "buttonSelectBelt/activeButton",
         {"goto areaMenuOther * henshinbelt"},
         std::vector<std::string>{}},
        {"the vortan belt: the new driver starts after the stop", "areaMenuOther/menuItemVortan",
         joined(joined({"swap areaHenshinBelt/lumbret belt_vortan"}, BELT_RESET),
                {sound("vortanDriverStartSound"), LED + "belt_start", "end"}),
         std::vector<std::string>{sound("vortanDriverStartSound")}},
        {"the new driver's active button takes no press", ACTIVE_BUTTON, {}, std::vector<std::string>{}},
        {"the item menu opens on the group main",
         ITEM_DISPLAY + "/activeButton",
         {"goto " + PICKER + "/menuSelectMain 2 active", "+50 swap " + LIST + " menuListArea_main"},
         std::vector<std::string>{}},
    };
    std::size_t menu = expectSteps(trace, road);
    ASSERT_NE(menu, RoadTrace::NONE);

    // The weapon pick and the belt picks: the ready chain never goes on (no sound ends until the new
    // driver's).
    std::size_t weapon = trace.find("tap displaySelectWeapon/activeButton");
    std::size_t welm = trace.find("tap areaMenuOther/menuItemWelm");
    EXPECT_TRUE(trace.eventsWith("end ", weapon, welm).empty()) << trace.textOf(weapon, welm);
    // The stretch ends at the first tap on the belt button, before the belt pick with its own
    // "stopall".
    EXPECT_TRUE(trace.eventsWith("stopall", weapon, trace.find("tap buttonSelectBelt/activeButton")).empty());
    std::size_t idlePress = trace.findAll("tap " + ACTIVE_BUTTON).back();
    // The last step's tap, the item menu, closes the stretch, so this covers just the idle press
    // on the new driver. An empty chain in the road demands nothing, which leaves the proof to
    // this line.
    EXPECT_TRUE(trace.eventsWith("goto " + DRIVER + "/activeButton", idlePress, menu).empty());
    EXPECT_TRUE(trace.findAll("goto " + PICKER + "/menuSelectLegend 2 active", menu).empty());
    // The new belt shows no item: its holder on frame 1, its item display on "none".
    EXPECT_NE(trace.find("dump " + ITEM_DISPLAY + " Symbol31_vortan_84 1 none stopped visible", idlePress),
              RoadTrace::NONE);
    EXPECT_NE(trace.find("dump " + BELT + "/kelvitItem kelvit_over_80 1 - stopped visible", idlePress),
              RoadTrace::NONE);
}

TEST_F(RoadHeadlessTest, TheScreenshotsOfTheRoadCanBeRetaken) {
    // The script behind docs/road.md, run from a fresh folder laid out like the repository's root.
    const std::string script = SOURCE + "/docs/road/screenshots.script";
    std::vector<std::string> pictures;
    std::istringstream lines(readFile(script));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("screenshot "))
            pictures.push_back(line.substr(std::string("screenshot ").size()));
    }
    // Also catches a script that could not be read, as that gives an empty text and so no
    // pictures.
    ASSERT_GE(pictures.size(), 12u);
    // The script names its pictures by relative paths. Their folder is made here in advance, and
    // running in the temporary folder keeps the new pictures from overwriting the committed ones.
    std::filesystem::create_directories(m_folder.path() + "/docs/road");
    ASSERT_NO_FATAL_FAILURE(run(script, m_folder.path()));
    for (const std::string& picture : pictures) {
        SCOPED_TRACE(picture);
        EXPECT_TRUE(picture.starts_with("docs/road/")) << "the pictures stay beside the page";
        std::string png = readFile(m_folder.path() + "/" + picture);
        ASSERT_GT(png.size(), 8u);
        // The eight bytes with which every PNG file begins. The length is given explicitly so that
        // exactly these eight are compared; the size check above makes sure there is something
        // after them.
        EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
        // Only the presence of the committed picture is checked, not that it shows the same as the
        // new one.
        EXPECT_TRUE(std::filesystem::exists(SOURCE + "/" + picture)) << "committed beside docs/road.md";
    }
}

TEST_F(RoadHeadlessTest, AHoldOverTheBeltEndsWithTheHandOverSoTheTransformationCallsOnce) {
    // The two-mode item held over the belt with the finger lifted elsewhere, then inserted through its side
    // button: the clip left behind over the belt must not fire the ability once the driver's clip transforms.
    ASSERT_NO_FATAL_FAILURE(run(SCRIPTS + "road_fiorio.script"));
    RoadTrace trace(m_trace);
    // The same item seen in its two holders: the side button is tapped on the clip over the belt,
    // the transformation on the clip in the driver. Both exist for a time, which is what this test
    // is about.
    const std::string overBelt = BELT + "/kelvitItem/lumbret/tamblet";
    const std::string inDriver = DRIVER + "/kelvitItem/lumbret/tamblet";
    // Begins at the pick; the taps before it are passed over. The insert leaves its sounds
    // unchecked, because its stretch also takes in what the release of the next tap does, and the
    // full list of sounds is compared below.
    std::vector<RoadStep> road = {
        {"the pick",
         LIST + "/tamblet/menuItemFiorio",
         {sound("fiorioStartSound"), "swap " + BELT + "/kelvitItem/lumbret fiorio",
          "goto " + BELT + "/kelvitItem * ready"},
         std::vector<std::string>{sound("fiorioStartSound")}},
        {"the side button inserts it",
         overBelt + "/buttonLeft",
         {"goto " + BELT + "/kelvitItem * active", "swap " + DRIVER + "/kelvitItem/lumbret fiorio",
          "stopall", sound("fiorioInsertSound"), "goto " + BELT + "/kelvitItem * none", "end",
          "+0 " + loop("fiorioMervintaLoopSound")},
         std::nullopt},
        {"the transformation",
         inDriver + "/activebuttonOver",
         {sound("fiorioMervintaHenshinSound"), "end"},
         std::vector<std::string>{sound("fiorioMervintaHenshinSound")}},
    };
    std::size_t transformation = expectSteps(trace, road);
    ASSERT_NE(transformation, RoadTrace::NONE);
    // The release's own steps come before its tap in the trace.
    std::size_t insert = trace.find("tap " + overBelt + "/buttonLeft");
    // Runs from the insert to the end of the trace and compares the whole list, so a second call
    // by the clip left over the belt would show up as an additional play. fiorioActiveSound stands
    // before the transformation's tap, so it falls in the insert's stretch.
    EXPECT_EQ(trace.playsIn(insert),
              (std::vector<std::string>{sound("fiorioInsertSound"), loop("fiorioMervintaLoopSound"),
                                        sound("fiorioActiveSound"), sound("fiorioMervintaHenshinSound")}))
        << trace.textOf(insert);
}
