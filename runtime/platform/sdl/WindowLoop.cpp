// The real-time loop: pace frames, run due events and input between them, wait without spinning.
#include "runtime/platform/sdl/WindowLoop.h"

#include "runtime/EventLoop.h"
#include "runtime/Stage.h"
#include "runtime/platform/sdl/FramePacer.h"
#include "runtime/platform/sdl/Window.h"

#include <algorithm>
#include <cassert>

namespace kb {

// While a background result is overdue (its job still running), wait for its post in slices this long so
// input is still read.
static constexpr std::int64_t OVERDUE_WAIT_SLICE_MS = 4;

// Sleeps until the next frame or event is due, or input arrives.
// NOTE: work posted from another thread while SDL waits is picked up at the next wake-up, at the latest
// with the next display frame, and still runs before that frame.
static void waitForNextDue(Window& window, EventLoop& loop, Stage& stage, std::int64_t frameDueMs)
{
    std::int64_t now = loop.nowMs();
    std::int64_t wakeMs = frameDueMs;
    std::optional<std::int64_t> nextEvent = loop.nextDueMs();
    if (nextEvent && *nextEvent <= now) {
        // Everything due has run, so this is a background job past its due time: its result is a post.
        loop.waitForPost(std::clamp<std::int64_t>(frameDueMs - now, 0, OVERDUE_WAIT_SLICE_MS));
        window.pumpEvents(stage);
        return;
    }
    if (nextEvent)
        wakeMs = std::min(wakeMs, *nextEvent);
    window.waitForEvents(stage, static_cast<int>(std::max<std::int64_t>(wakeMs - now, 0)));
}

std::uint64_t runWindowLoop(Window& window, EventLoop& loop, Stage& stage, const StageOverlay& overlay)
{
    assert(!loop.isVirtual() && "the window loop runs on the wall clock");
    std::uint64_t framesRun = 0;
    FramePacer pacer(loop.nowMs(), stage.frameCount());
    stage.damage().setTracking(true);
    // Each look at SDL's queue asks the X server's connection (and SDL's other sources) for news, which costs
    // more than the rest of a still frame: a wait reads the input, so the input is read again before a frame
    // only when no wait came since the last one (the loop is behind).
    bool inputRead = false;
    while (!window.isCloseRequested()) {
        loop.runUntil(loop.nowMs());
        if (window.isCloseRequested())
            break;
        std::int64_t frameDueMs = pacer.dueMs(stage.frameCount());
        if (loop.nowMs() < frameDueMs) {
            waitForNextDue(window, loop, stage, frameDueMs);
            inputRead = true;
            continue;
        }
        if (!inputRead) {
            window.pumpEvents(stage);
            if (window.isCloseRequested())
                break;
        }
        inputRead = false;
        stage.runDisplayFrame();
        ++framesRun;
        window.presentChanges(stage.root().get(), stage.quality(), overlay, stage.damage());
        pacer.skipAheadIfBehind(loop.nowMs(), stage.frameCount());
    }
    stage.damage().setTracking(false);
    return framesRun;
}

} // namespace kb
