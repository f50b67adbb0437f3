// The virtual-time driver of headless runs: display frames at their due times, the events between them in order.
#pragma once

#include <cstdint>
#include <functional>

namespace kb {

class EventLoop;
class Stage;

/// Moves a stage and its virtual-clock loop forward, on the window app's schedule: the frame that runs when the
/// stage's frameCount() is k is due at Stage::frameDueMs(k), so the first at 0 ms and the 31st at 1000 ms.
/// Before each frame the loop runs every event due up to and including the frame's due time, so timers, posted
/// results and sound ends run in due order at millisecond resolution between frames. Nothing is drawn;
/// screenshots draw on demand.
class VirtualTimeDriver {
public:
    VirtualTimeDriver(Stage& stage, EventLoop& loop) : m_stage(stage), m_loop(loop) {}

    /// The due time of the next display frame.
    std::int64_t nextFrameDueMs() const;
    /// Runs `count` display frames, time moving to each one's due time.
    void runFrames(std::int64_t count);
    /// Moves time forward by `ms`: runs every display frame due from now to before the end (so each 1000 ms
    /// holds 30 frames), then every event due by the end itself. A frame due exactly at the end waits for the
    /// next command, after the events due at that moment, as it would in any case.
    void advanceBy(std::int64_t ms);

    /// Called after every display frame the driver runs, where the window would draw (nullptr: nothing).
    void setFrameObserver(std::function<void()> observer) { m_frameObserver = std::move(observer); }

private:
    void runNextFrame();

    Stage& m_stage;
    EventLoop& m_loop;
    std::function<void()> m_frameObserver;
};

} // namespace kb
