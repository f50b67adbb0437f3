// The window app: where the stage sits in a window, frame pacing, the no-display fallback, and (with a
// display) a real window that draws, takes the mouse as the finger and closes.
#include "runtime/EventLoop.h"
#include "runtime/platform/sdl/FramePacer.h"
#include "runtime/platform/sdl/Window.h"
#include "runtime/platform/sdl/WindowLoop.h"
#include "tests/support/PictureClips.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

using namespace kb;
using namespace kb::test;

namespace {

// Sets or unsets an environment variable for one scope.
class EnvironmentOverride {
public:
    // A null `value` unsets the variable. The name is kept as a pointer and used again in the
    // destructor, so it must outlive this object; a string literal does.
    EnvironmentOverride(const char* name, const char* value) : m_name(name)
    {
        // Copied into a string at once, because the pointer from `getenv` may no longer hold after
        // the change below.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // A variable that was not set before is unset again, which programs can tell apart from an
    // empty one.
    ~EnvironmentOverride()
    {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// Only looks at the two variables and does not try to connect. One that is set but empty counts as
// a display too.
bool hasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

} // namespace

TEST(StageViewport, FitsTheStageAndMapsWindowPointsToIt)
{
    struct Case {
        const char* name;
        int windowWidth, windowHeight;
        double windowX, windowY;
        bool onStage;
        double stageX, stageY;
    };
    // The scale is the smaller of width / 480 and height / 800, and what is left over is split
    // into two bars. For 400 by 400 that is 0.5: the stage is 240 wide with bars of 80, and window
    // x 200 maps to (200 - 80) / 0.5 = 240. The left edge of the stage belongs to it (60 is on),
    // the right edge does not (540 is off). The stage values of rows that are off the stage are
    // never compared.
    const Case cases[] = {
        {"stage-sized window maps one to one", 480, 800, 100, 700, true, 100, 700},
        {"twice the size halves", 960, 1600, 200, 1400, true, 100, 700},
        {"wide window: bars left and right (60 each)", 600, 800, 60, 0, true, 0, 0},
        {"wide window: left bar", 600, 800, 59.5, 400, false, 0, 0},
        {"wide window: right bar starts at 540", 600, 800, 540, 400, false, 0, 0},
        {"tall window: bars top and bottom (100 each)", 480, 1000, 240, 500, true, 240, 400},
        {"tall window: top bar", 480, 1000, 240, 99, false, 0, 0},
        {"square window: scale 0.5, bars of 80 left and right", 400, 400, 200, 200, true, 240, 400},
        {"no window area", 0, 0, 0, 0, false, 0, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        StageViewport viewport = StageViewport::fit(row.windowWidth, row.windowHeight);
        double stageX = -1;
        double stageY = -1;
        ASSERT_EQ(viewport.toStage(row.windowX, row.windowY, stageX, stageY), row.onStage);
        if (!row.onStage)
            continue;
        EXPECT_DOUBLE_EQ(stageX, row.stageX);
        EXPECT_DOUBLE_EQ(stageY, row.stageY);
        // The row without any window area has left the loop by now, so the height is not zero
        // here.
        EXPECT_NEAR(viewport.width / viewport.height, 480.0 / 800.0, 1e-9);
    }
}

// Unlike `toStage`, this mapping does not refuse points in the bars. At scale 1 with a bar of 60,
// window x 30 becomes 30 - 60 = -30.
TEST(StageViewport, PointsInTheBarsMapBeyondTheStageEdge)
{
    StageViewport viewport = StageViewport::fit(600, 800);
    double stageX = 0;
    double stageY = 0;
    viewport.mapToStage(30, 400, stageX, stageY);
    EXPECT_DOUBLE_EQ(stageX, -30);
    EXPECT_DOUBLE_EQ(stageY, 400);
}

TEST(FramePacer, FramesAreDueThirtyASecondAndAStallSkipsAhead)
{
    // Frame 5 is due at 1000 ms, and later frames are counted from that pair.
    FramePacer pacer(1000, 5);
    EXPECT_EQ(pacer.dueMs(5), 1000);
    EXPECT_EQ(pacer.dueMs(6), 1000 + Stage::frameDueMs(1));
    EXPECT_EQ(pacer.dueMs(35), 2000); // 30 frames are one second.

    // Three frames late is still caught up frame by frame.
    std::int64_t lateByThree = pacer.dueMs(8) + Stage::frameDueMs(FramePacer::MAX_LAG_FRAMES);
    // Frame 8 is due at 1100, three frames after the start, and three frames of lag put the limit
    // at 1200. Exactly 1200 still counts as on schedule and leaves it untouched; 1201 restarts it.
    EXPECT_FALSE(pacer.skipAheadIfBehind(lateByThree, 8));
    EXPECT_EQ(pacer.dueMs(8), 1100);

    // Later than that, the schedule restarts from now: the next frame is due at once, the one after a frame on.
    EXPECT_TRUE(pacer.skipAheadIfBehind(lateByThree + 1, 8));
    // The restart makes 1201 the new base for frame 8, so the missed time is dropped and not made
    // up by a burst of frames.
    EXPECT_EQ(pacer.dueMs(8), lateByThree + 1);
    EXPECT_EQ(pacer.dueMs(9), lateByThree + 1 + Stage::frameDueMs(1));
}

TEST(WindowApp, OpenWithoutADisplayGivesNoWindowAndAReason)
{
    struct Case {
        const char* name;
        const char* videoDriver;
    };
    const Case cases[] = {
        {"the X11 driver finds no server", "x11"},
        // SDL then falls back to its offscreen driver, which draws nowhere: that is no display either.
        {"SDL's own choice of driver", nullptr},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        if (!row.videoDriver && std::filesystem::exists("/dev/dri")) {
            // A machine with a graphics device may well open a full-screen window on its console.
            continue;
        }
        // These overrides last for one row. The window is declared after them and so is destroyed
        // first, before the old environment comes back.
        EnvironmentOverride display("DISPLAY", nullptr);
        EnvironmentOverride wayland("WAYLAND_DISPLAY", nullptr);
        EnvironmentOverride driver("SDL_VIDEODRIVER", row.videoDriver);
        std::string reason;
        std::unique_ptr<Window> window = Window::open(reason);
        EXPECT_EQ(window, nullptr);
        EXPECT_NE(reason.find("Window: no display"), std::string::npos) << reason;
    }
}

TEST(WindowApp, OpensDrawsTakesTheMouseAsTheFingerAndCloses)
{
    if (!hasDisplay())
        GTEST_SKIP() << "no display (run under xvfb-run to see the window)";

    // The real clock is needed because the delays below are milliseconds that must pass while the
    // window loop runs.
    EventLoop loop(EventLoop::ClockKind::Real);
    Stage stage;
    PictureClips clips;
    auto root = clips.make("root", {});
    // Reaches into the letterbox on both sides, so a press there would hit it if it were not ignored.
    auto catcher = clips.make("catcher", {hitAreaShape(-200, 0, 880, 800)});
    Transform targetAt;
    targetAt.x = 50;
    targetAt.y = 50;
    auto target = clips.make("target", {rectShape(0, 0, 100, 100, Color{1, 0, 0, 1})}, targetAt);
    root->addChild(catcher);
    root->addChild(target);
    stage.setRoot(root);

    int taps = 0;
    int targetPresses = 0;
    int catcherPresses = 0;
    int catcherReleases = 0;
    target->addTouchHandler(TouchKind::Tap, HandlerKey::named(&taps, "tap"), [&](const TouchEvent&) { ++taps; });
    target->addTouchHandler(TouchKind::Press, HandlerKey::named(&taps, "press"), [&](const TouchEvent&) { ++targetPresses; });
    catcher->addTouchHandler(TouchKind::Press, HandlerKey::named(&taps, "press"), [&](const TouchEvent& event) {
        // Counts only presses that hit the catcher itself, not ones that bubble up to it.
        if (event.target == catcher.get())
            ++catcherPresses;
    });
    catcher->addTouchHandler(TouchKind::Release, HandlerKey::named(&taps, "release"), [&](const TouchEvent&) { ++catcherReleases; });
    std::uint64_t callbacks = 0;
    stage.addFrameCallback(HandlerKey::named(&callbacks, "count"), [&] { ++callbacks; });

    std::string reason;
    // The stage has the ratio 3 to 5. At 600 by 800 it fits at scale 1, which leaves bars of 60 on
    // the left and right for the letterbox presses.
    std::unique_ptr<Window> window = Window::open(reason, 600, 800);
    ASSERT_NE(window, nullptr) << reason;
    EXPECT_STREQ(SDL_GetWindowTitle(window->sdlWindow()), "Kelvit Belt");
    StageViewport viewport = window->viewport();
    ASSERT_GT(viewport.x, 10) << "the window should have letterbox bars left and right";

    // Queues a mouse event as SDL would report one, marked with this window's ID. It is handled
    // when the loop next reads its events, not inside this call.
    auto push = [&](Uint32 type, double windowX, double windowY) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = SDL_GetWindowID(window->sdlWindow());
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = static_cast<Sint32>(windowX);
        event.button.y = static_cast<Sint32>(windowY);
        SDL_PushEvent(&event);
    };
    // Window position of stage point (100, 100), the middle of the target. It is worked out from
    // the viewport, so it also holds if the window comes out in another size.
    double targetX = viewport.x + 100 * viewport.width / Stage::WIDTH;
    double targetY = viewport.y + 100 * viewport.height / Stage::HEIGHT;
    // The middle of the left bar: beyond the stage edge, yet within the catcher's reach.
    double barX = viewport.x / 2;
    // A full tap on the target, then a press and release in the bar. That second pair must reach
    // no clip at all: `catcherReleases` ends at 1, and that one belongs to the later touch.
    loop.scheduleAfter(150, [&] {
        push(SDL_MOUSEBUTTONDOWN, targetX, targetY);
        push(SDL_MOUSEBUTTONUP, targetX, targetY);
        push(SDL_MOUSEBUTTONDOWN, barX, 400);
        push(SDL_MOUSEBUTTONUP, barX, 400);
    });
    // A press on the target that ends in the letterbox: the release lands beyond the edge, on the catcher.
    loop.scheduleAfter(300, [&] {
        push(SDL_MOUSEBUTTONDOWN, targetX, targetY);
        push(SDL_MOUSEBUTTONUP, barX, 400);
    });
    // Ends the window loop; nothing else in this test asks it to stop.
    loop.scheduleAfter(600, [&] { window->requestClose(); });

    std::uint64_t frames = runWindowLoop(*window, loop, stage);

    // Both presses hit the target, but only the first was released there, so there is one tap.
    EXPECT_EQ(targetPresses, 2);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(catcherPresses, 0);
    EXPECT_EQ(catcherReleases, 1);
    // 600 ms is 18 frames at 30 a second; wide bounds for a busy machine.
    EXPECT_GE(frames, 9u);
    EXPECT_LE(frames, 24u);
    // The loop's own count, the frame callbacks and the stage's counter must agree, so no frame is
    // run twice or left out.
    EXPECT_EQ(callbacks, frames);
    EXPECT_EQ(stage.frameCount(), frames);
    EXPECT_EQ(pixelAt(window->frameImage(), 100, 100), pixelOf(Color{1, 0, 0, 1}));
    // The catcher covers this point but is only a hit area, so the background shows.
    EXPECT_EQ(pixelAt(window->frameImage(), 300, 300), pixelOf(Renderer::BACKGROUND));
}

TEST(WindowApp, PresentsOnlyWhatChangedAndEverythingWhenForced)
{
    if (!hasDisplay())
        GTEST_SKIP() << "no display (run under xvfb-run to see the window)";

    EventLoop loop(EventLoop::ClockKind::Real);
    Stage stage;
    PictureClips clips;
    auto root = clips.make("root", {});
    Transform start;
    start.x = 20;
    start.y = 20;
    auto box = clips.make("box", {rectShape(0, 0, 40, 40, Color{1, 0, 0, 1})}, start);
    root->addChild(box);
    stage.setRoot(root);
    std::string reason;
    std::unique_ptr<Window> window = Window::open(reason);
    ASSERT_NE(window, nullptr) << reason;

    // A still stage in the real loop: the first frame and whatever the window system exposes, and the move.
    loop.scheduleAfter(300, [&] { box->setX(300); });
    loop.scheduleAfter(600, [&] { window->requestClose(); });
    std::uint64_t frames = runWindowLoop(*window, loop, stage);
    EXPECT_GE(frames, 9u);
    // Far fewer presents than frames: a frame in which nothing changed must not be presented
    // again.
    EXPECT_LE(window->framesPresented(), 4u) << "of " << frames << " frames, through " << window->presenterName();
    EXPECT_EQ(pixelAt(window->frameImage(), 320, 40), pixelOf(Color{1, 0, 0, 1}));
    EXPECT_EQ(pixelAt(window->frameImage(), 40, 40), pixelOf(Renderer::BACKGROUND));

    stage.damage().setTracking(true);
    // Empties the record, so the first call below has nothing to show and must return false.
    stage.damage().collect();
    EXPECT_FALSE(window->presentChanges(stage.root().get(), stage.quality(), {}, stage.damage()));
    // No frame runs here: the setter's damage alone must get the new place drawn and the old one
    // cleared.
    box->setY(400);
    EXPECT_TRUE(window->presentChanges(stage.root().get(), stage.quality(), {}, stage.damage()));
    EXPECT_EQ(pixelAt(window->frameImage(), 320, 420), pixelOf(Color{1, 0, 0, 1}));
    EXPECT_EQ(pixelAt(window->frameImage(), 320, 40), pixelOf(Renderer::BACKGROUND));

    window->setFullRedraw(true);
    std::uint64_t presented = window->framesPresented();
    // Nothing changes between these calls, yet each one must present, so the counter rises by
    // exactly 3.
    for (int index = 0; index < 3; ++index)
        EXPECT_TRUE(window->presentChanges(stage.root().get(), stage.quality(), {}, stage.damage()));
    EXPECT_EQ(window->framesPresented(), presented + 3);
}
