// The headless runner on a small code-built scene in virtual time: touches through hit testing, frames and
// events in due order, dumps, screenshots, the scripted probe and run-time script errors.
#include "runtime/platform/headless/ScriptRunner.h"

#include "runtime/Probe.h"
#include "runtime/Timer.h"
#include "runtime/Trace.h"
#include "runtime/platform/cairo/Renderer.h"
#include "tests/support/PictureClips.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <fstream>
#include <sstream>

using namespace kb;
using namespace kb::test;

namespace {

// getline drops the newline, and a final newline adds no empty last entry: "a\nb\n" gives two
// lines and "" gives none.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line))
        lines.push_back(line);
    return lines;
}

// This is a plain substring search that keeps the order of the text. Callers put spaces around the
// word, as in " tap ", so that it matches a whole field and not part of a clip's path.
std::vector<std::string> linesContaining(const std::string& text, const std::string& word)
{
    std::vector<std::string> found;
    for (const auto& line : linesOf(text)) {
        if (line.find(word) != std::string::npos)
            found.push_back(line);
    }
    return found;
}

// GoogleTest builds a new fixture for each test, so each test starts at 0 ms with no frames run.
// Within one test, all calls of run() share the same clock, stage and trace: time and frame counts
// carry on from one script to the next.
class ScriptRunnerTest : public ::testing::Test {
protected:
    ScriptRunnerTest() { Trace::setSink(&trace); }
    // The sink is shared by the whole process and points at a member of this fixture. The
    // destructor's body runs before members are destroyed, so the pointer is cleared while the
    // stream still exists.
    ~ScriptRunnerTest() override { Trace::setSink(nullptr); }

    /// Parses and runs `text` as the file "s.script"; returns the run's error, or "".
    std::string run(const std::string& text)
    {
        auto parsed = ScriptParser::parse(text, "s.script");
        // The "parse: " prefix keeps a mistake in a test's script apart from an error of the run,
        // since both otherwise begin with "s.script:".
        if (parsed.isError())
            return "parse: " + parsed.error;
        return runner.run(parsed.script).error;
    }

    Clip::Ptr addUnder(Clip& parent, const std::string& className, const std::string& name, double x, double y)
    {
        // The class name is that of a symbol, which the tests add to the library first. Position
        // is in the parent's coordinates, the new clip lands on top of its siblings, and an empty
        // name leaves it unnamed.
        Clip::Ptr clip = runtime.registry.create(className);
        clip->setName(name);
        clip->setX(x);
        clip->setY(y);
        parent.addChild(clip);
        return clip;
    }

    /// Records "<name> <kind>@<ms> (<x>,<y>)" for every touch on `clip` itself.
    void recordTouches(Clip& clip, const std::string& name)
    {
        for (TouchKind kind : {TouchKind::Press, TouchKind::Release, TouchKind::Tap}) {
            const char* kindName = kind == TouchKind::Press ? "press" : kind == TouchKind::Release ? "release" : "tap";
            // The handler holds the fixture and the clip by reference, so both must outlive any
            // touch that is sent. The name in the key keeps the handlers of differently named
            // clips apart.
            clip.addTouchHandler(kind, HandlerKey::named(this, name), [this, name, kindName, &clip](const TouchEvent& event) {
                if (event.currentTarget != &clip)
                    return;
                std::ostringstream entry;
                // The time is the virtual clock when the handler runs, and the point is in stage
                // coordinates whatever the clip's own position or scale.
                entry << name << ' ' << kindName << '@' << runtime.loop.nowMs() << " (" << event.stageX << ','
                      << event.stageY << ')';
                touches.push_back(entry.str());
            });
        }
    }

    // This must stay declared before the runner, which is built from its stage and loop. Members
    // are destroyed in reverse order, so the runner also goes first.
    RuntimeFixture runtime;
    ScriptRunner runner{runtime.stage, runtime.loop};
    std::ostringstream trace;
    std::vector<std::string> touches;
};

} // namespace

TEST_F(ScriptRunnerTest, TapByPathGoesThroughHitTestingAtTheCentreOfTheClipsStageBounds)
{
    runtime.library.add(symbol("panel").build());
    runtime.library.add(symbol("pad").rect(0, 0, 100, 40).build());
    runtime.library.add(symbol("cover").rect(0, 0, 300, 300).build());
    Clip::Ptr panel = addUnder(*runtime.root, "panel", "panel", 100, 200);
    panel->setScaleX(2);
    panel->setScaleY(2);
    // Local 10..110 x 20..60 under a scale of 2 from (100, 200): stage 120..320 x 240..320, centre (220, 280).
    Clip::Ptr pad = addUnder(*panel, "pad", "pad", 10, 20);
    recordTouches(*pad, "pad");

    // Running one frame leaves the clock at 0, because the first frame is due at 0. That is why
    // the touches are stamped @0 while the trace already counts frame 1.
    ASSERT_EQ(run("frames 1\ntap panel/pad\n"), "");
    EXPECT_EQ(touches, (std::vector<std::string>{"pad press@0 (220,280)", "pad release@0 (220,280)", "pad tap@0 (220,280)"}));

    // A clip added on top over that point takes the touch instead; hidden, it lets it through again.
    Clip::Ptr cover = addUnder(*runtime.root, "cover", "cover", 150, 250);
    recordTouches(*cover, "cover");
    // The cover spans 150..450 x 250..550 on the stage, which includes (220, 280). The path still
    // only chooses the point; the clip on top at that point gets the touch.
    touches.clear();
    ASSERT_EQ(run("tap panel/pad\n"), "");
    EXPECT_EQ(touches, (std::vector<std::string>{"cover press@0 (220,280)", "cover release@0 (220,280)", "cover tap@0 (220,280)"}));
    cover->setVisible(false);
    touches.clear();
    ASSERT_EQ(run("tap panel/pad\n"), "");
    EXPECT_EQ(touches.size(), 3u);
    EXPECT_EQ(touches.back(), "pad tap@0 (220,280)");

    // A trace line holds the time, the frame count, the event and the clip that was hit. The
    // second entry therefore names the cover, although the script asked for panel/pad.
    auto taps = linesContaining(trace.str(), " tap ");
    EXPECT_EQ(taps, (std::vector<std::string>{"0 1 tap panel/pad", "0 1 tap cover", "0 1 tap panel/pad"}));
}

TEST_F(ScriptRunnerTest, PressAndReleaseAreSeparateTouchesAndATapNeedsBothOnOneClip)
{
    runtime.library.add(symbol("pad").rect(0, 0, 100, 100).build());
    Clip::Ptr left = addUnder(*runtime.root, "pad", "left", 0, 0);
    Clip::Ptr right = addUnder(*runtime.root, "pad", "right", 200, 0);
    recordTouches(*left, "left");
    recordTouches(*right, "right");

    // Left spans 0..100 and right 200..300 across, so their centres are (50, 50) and (250, 50).
    // The first press and release are 100 ms apart and still make a tap; the next two pairs end on
    // another clip and on nothing, and make none.
    ASSERT_EQ(run("frames 1\npress left\nwait 100\nrelease left\npress left\nrelease right\n"
                  "pressxy 250 50\nreleasexy 400 400\ntapxy 10 90\n"),
              "");
    EXPECT_EQ(touches, (std::vector<std::string>{
                           "left press@0 (50,50)", "left release@100 (50,50)", "left tap@100 (50,50)",
                           "left press@100 (50,50)", "right release@100 (250,50)", // lifted elsewhere: no tap
                           "right press@100 (250,50)",                               // lifted on nothing
                           "left press@100 (10,90)", "left release@100 (10,90)", "left tap@100 (10,90)",
                       }));
}

TEST_F(ScriptRunnerTest, PathsThatNameNoClipOrAClipWithoutBoundsStopTheRunAtTheirLine)
{
    runtime.library.add(symbol("pad").rect(0, 0, 10, 10).build());
    // A symbol without shapes gives a clip that a path can find but that has no area, so there is
    // no centre to touch.
    runtime.library.add(symbol("empty").build());
    Clip::Ptr pad = addUnder(*runtime.root, "pad", "pad", 0, 0);
    addUnder(*runtime.root, "empty", "empty", 50, 50);
    Clip::Ptr hidden = addUnder(*runtime.root, "pad", "hidden", 100, 100);
    // Hiding a clip leaves it in the tree: its path still resolves, and the error is about bounds
    // rather than about a missing clip.
    hidden->setVisible(false);

    struct Row {
        const char* line;
        const char* expected;
    };
    // Paths are relative to the root and a leading slash is not dropped, so "/pad" fails even
    // though "pad" exists. The probe row fails because this test gives the runner no probe.
    const Row rows[] = {
        {"tap nowhere", "s.script:2: tap: no clip at path 'nowhere'"},
        {"press pad/deeper", "s.script:2: press: no clip at path 'pad/deeper'"},
        {"release /pad", "s.script:2: release: no clip at path '/pad'"},
        {"tap empty", "s.script:2: tap: the clip at 'empty' has no bounds on the stage"},
        {"tap hidden", "s.script:2: tap: the clip at 'hidden' has no bounds on the stage"},
        {"dump nowhere/at/all", "s.script:2: dump: no clip at path 'nowhere/at/all'"},
        {"probe ok", "s.script:2: probe: this run has no scripted probe"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        // The stage is shared by all rows and its count keeps growing, so each row compares with
        // its own starting value.
        std::uint64_t framesBefore = runtime.stage.frameCount();
        // The line under test sits between two frames commands: the first shows that the run
        // began, the second would add 5 frames if the run went on after the error.
        EXPECT_EQ(run(std::string("frames 1\n") + row.line + "\nframes 5\n"), row.expected);
        EXPECT_EQ(runtime.stage.frameCount(), framesBefore + 1) << "the lines after the failing one must not run";
    }
}

TEST_F(ScriptRunnerTest, WaitRunsFramesAndEventsBetweenThemInDueOrder)
{
    std::vector<std::string> log;
    // Each entry is stamped with the virtual clock as its callback runs, so the log shows both the
    // order and the time of delivery.
    auto note = [&](const std::string& what) { log.push_back(what + "@" + std::to_string(runtime.loop.nowMs())); };
    runtime.stage.addFrameCallback(HandlerKey::named(this, "frame"),
                                   [&] { note("frame" + std::to_string(runtime.stage.frameCount())); });
    setTimeout(50, [&] { note("t50"); });
    setTimeout(10, [&] { note("t10"); });
    setTimeout(33, [&] { note("t33"); }); // Due with frame 2: events due at a frame's time run before it.
    auto timer = Timer::createRepeating(40, [&] { note("timer"); });
    timer->start();

    ASSERT_EQ(run("wait 100\nframes 2\n"), "");
    // Frames are due at multiples of 1000/30 ms, rounded down: 0, 33, 66, 100, 133. The wait runs
    // the first three and stops at 100 with the frame due there still pending, so "frames 2" runs
    // those at 100 and 133, with the timer's 120 between them.
    EXPECT_EQ(log, (std::vector<std::string>{"frame1@0", "t10@10", "t33@33", "frame2@33", "timer@40", "t50@50",
                                             "frame3@66", "timer@80", "frame4@100", "timer@120", "frame5@133"}));
    // The frames command leaves the clock at the due time of the last frame it ran, not one
    // interval beyond it.
    EXPECT_EQ(runtime.loop.nowMs(), 133);
}

TEST_F(ScriptRunnerTest, EachThousandMillisecondsOfWaitingHoldThirtyFrames)
{
    struct Row {
        const char* line;
        std::int64_t nowMs;
        std::uint64_t frames;
    };
    // The rows build on each other's clock and cannot be reordered. The long one guards against
    // drift: up to 603000 ms there are 603 * 30 = 18090 frames, while a fixed step of 33 ms would
    // give 18273.
    const Row rows[] = {
        {"wait 0", 0, 0},
        {"wait 1", 1, 1},       // The frame due at 0.
        {"wait 999", 1000, 30}, // Frames due at 0, 33, ..., 966; the one due at 1000 waits.
        {"frames 1", 1000, 31}, // ...and runs now, at its due time.
        {"wait 2000", 3000, 90},
        {"wait 600000", 603000, 18090}, // Ten minutes.
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        // A row that fails leaves the clock wrong for the rows after it, so the test stops here.
        ASSERT_EQ(run(row.line), "");
        EXPECT_EQ(runtime.loop.nowMs(), row.nowMs);
        EXPECT_EQ(runtime.stage.frameCount(), row.frames);
    }
}

TEST_F(ScriptRunnerTest, DumpWritesOneStampedLinePerClipDepthFirst)
{
    runtime.library.add(symbol("panel").frames(3).label("open", 2).build());
    runtime.library.add(symbol("pad").rect(0, 0, 10, 10).build());
    runtime.library.add(symbol("lamp").frames(4).label("off", 1).build());
    Clip::Ptr panel = addUnder(*runtime.root, "panel", "panel", 0, 0);
    addUnder(*panel, "pad", "pad", 0, 0);
    Clip::Ptr knob = addUnder(*panel, "pad", "knob", 20, 0);
    knob->setVisible(false);
    Clip::Ptr lamp = addUnder(*runtime.root, "lamp", "lamp", 0, 0);

    ASSERT_EQ(run("frames 1\n"), "");
    // No script command moves a clip to a label, so the test does it between two runs. The panel
    // is then stopped on frame 2 and still shows it at 40 ms.
    panel->gotoAndStop("open");
    ASSERT_EQ(run("dump\nwait 40\ndump panel\n"), "");
    // The fields are time, frame count, "dump", path, class, current frame, its label, play state
    // and visibility. A dash stands for the root's path and for a frame without a label. Hidden
    // clips are listed too.
    EXPECT_EQ(linesContaining(trace.str(), " dump "), (std::vector<std::string>{
                                                          "0 1 dump - Clip 1 - playing visible",
                                                          "0 1 dump panel panel 2 open stopped visible",
                                                          "0 1 dump panel/pad pad 1 - playing visible",
                                                          "0 1 dump panel/knob pad 1 - playing hidden",
                                                          "0 1 dump lamp lamp 1 off playing visible",
                                                          "40 2 dump panel panel 2 open stopped visible",
                                                          "40 2 dump panel/pad pad 1 - playing visible",
                                                          "40 2 dump panel/knob pad 1 - playing hidden",
                                                      }));

    // With the trace off the same lines go to the dump output.
    Trace::setSink(nullptr);
    std::ostringstream dumpOutput;
    runner.setDumpOutput(&dumpOutput);
    ASSERT_EQ(run("dump lamp\n"), "");
    // The lamp has played on to frame 2 by now. Its label "off" belongs to frame 1 only, so the
    // label field is a dash.
    EXPECT_EQ(dumpOutput.str(), "40 2 dump lamp lamp 2 - playing visible\n");
}

TEST_F(ScriptRunnerTest, ScreenshotWritesAPngOfTheStage)
{
    TemporaryDirectory folder;
    ASSERT_TRUE(folder.isValid());
    Symbol red = symbol("red").rect(0, 0, 100, 100).build();
    // The fill has to change before the symbol is added to the library, from which the clip is
    // then made.
    red.shapes[0].fill = Color{1, 0, 0, 1};
    runtime.library.add(red);
    addUnder(*runtime.root, "red", "red", 40, 40);

    std::string file = folder.path() + "/shot.png";
    ASSERT_EQ(run("frames 1\nscreenshot " + file + "\n"), "");
    cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
    // Cairo reports a failed load through the status of the surface it returns, not through a null
    // pointer, so this check comes before any pixel is read.
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(image), Stage::WIDTH);
    EXPECT_EQ(cairo_image_surface_get_height(image), Stage::HEIGHT);
    // The square covers 40..140 both ways, so (90, 90) is its middle, far from any smoothed edge.
    // The other point, (300, 600), lies outside it and shows the background, compared with a
    // tolerance.
    EXPECT_EQ(pixelAt(image, 90, 90), pixelOf(Color{1, 0, 0, 1}));
    EXPECT_TRUE(pixelAt(image, 300, 600).isNear(pixelOf(Renderer::BACKGROUND)));
    cairo_surface_destroy(image);

    std::string error = run("screenshot " + folder.path() + "/missing/folder/shot.png\n");
    EXPECT_EQ(error.rfind("s.script:1: screenshot: ", 0), 0u) << error;
    EXPECT_NE(error.find("missing/folder/shot.png"), std::string::npos) << error;
}

TEST_F(ScriptRunnerTest, ProbeLinesSetHowLaterRequestsEnd)
{
    ScriptedProbe probe;
    runner.setProbe(&probe);
    std::vector<std::string> results;
    // Nothing is read right after a send: the answer is collected by the callback and checked only
    // after the wait below has run the loop.
    auto send = [&] { probe.send([&](bool ok) { results.push_back(ok ? "ok" : "fail"); }); };

    struct Row {
        const char* line;
        std::vector<std::string> expected;
    };
    const Row rows[] = {
        {"probe ok", {"ok"}},
        {"probe fail", {"fail"}},
        {"probe silent", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        // The probe and the list are shared by the rows, so an answer left from the row before
        // would otherwise count for this one.
        results.clear();
        ASSERT_EQ(run(row.line), "");
        send();
        // These six seconds pass on the virtual clock only. For "probe silent" the wait is the
        // real check: the callback must still not have run at its end.
        ASSERT_EQ(run("wait 6000"), "");
        EXPECT_EQ(results, row.expected);
    }
}

// A clip placed without a name stands in paths as its index among its parent's children: the dump and the
// trace print that step, and a script that pastes the printed path reaches the same clip.
TEST_F(ScriptRunnerTest, UnnamedClipsHaveAnIndexStepThatDumpTraceAndScriptsShare)
{
    runtime.library.add(symbol("panel").build());
    runtime.library.add(symbol("pad").rect(0, 0, 20, 20).build());
    Clip::Ptr panel = addUnder(*runtime.root, "panel", "panel", 0, 0);
    addUnder(*panel, "pad", "first", 0, 0);
    Clip::Ptr picker = addUnder(*panel, "panel", "", 100, 0); // child 1 of panel, unnamed
    // On the stage the knob starts at 100 + 10 = 110 across and 10 down and is 20 wide and high,
    // so a tap on its centre lands at (120, 20).
    Clip::Ptr knob = addUnder(*picker, "pad", "knob", 10, 10);
    recordTouches(*knob, "knob");

    ASSERT_EQ(run("frames 1\ndump panel\n"), "");
    std::vector<std::string> dumped = linesContaining(trace.str(), " dump ");
    ASSERT_EQ(dumped, (std::vector<std::string>{"0 1 dump panel panel 1 - playing visible",
                                                 "0 1 dump panel/first pad 1 - playing visible",
                                                 "0 1 dump panel/[1] panel 1 - playing visible",
                                                 "0 1 dump panel/[1]/knob pad 1 - playing visible"}));

    // Cuts the path out of the last dumped line: first the leading "0 1 dump " goes, then
    // everything from the next space on, leaving "panel/[1]/knob". This relies on the path holding
    // no spaces.
    std::string knobPath = dumped.back().substr(std::string("0 1 dump ").size());
    knobPath = knobPath.substr(0, knobPath.find(' '));
    ASSERT_EQ(run("tap " + knobPath + "\n"), "");
    EXPECT_EQ(touches.back(), "knob tap@0 (120,20)");
    EXPECT_EQ(linesContaining(trace.str(), " tap "), (std::vector<std::string>{"0 1 tap panel/[1]/knob"}));

    // An unnamed clip's step is its index at the time: below a new bottom child it moves up by one.
    panel->addChildAt(runtime.registry.create("pad"), 0);
    // The same clip object now reports a different path, so a printed path with an index step
    // holds only while the siblings below it stay the same.
    EXPECT_EQ(knob->path(), "panel/[2]/knob");
    EXPECT_EQ(run("tap panel/[2]/knob\n"), "");

    // Steps that name no clip: an index past the children, the index of a named child, malformed indices.
    for (const char* path : {"panel/[3]/knob", "panel/[1]", "panel/[]", "panel/[-1]", "panel/[x]", "panel/[2"}) {
        // After the insertion the panel's children are the new pad at 0, "first" at 1 and the
        // picker at 2. So [3] is past the end, and [1] is refused because that child has a name
        // and is reached only by it.
        SCOPED_TRACE(path);
        EXPECT_EQ(run(std::string("tap ") + path + "\n"),
                  std::string("s.script:1: tap: no clip at path '") + path + "'");
    }
}
