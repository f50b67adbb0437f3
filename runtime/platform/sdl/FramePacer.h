// Display-frame pacing on the wall clock: when each frame is due, and skipping ahead after a stall.
#pragma once

#include <cstdint>

namespace kb {

/// Due times of display frames, 30 a second from a start time, by Stage::frameDueMs. When the loop falls
/// more than MAX_LAG_FRAMES behind (a slow frame, a suspended process) the schedule restarts from the
/// present instead of running the missed frames back to back.
class FramePacer {
public:
    static constexpr int MAX_LAG_FRAMES = 3;

    /// Frame `startFrame` (a Stage::frameCount() value) is due at `startMs`.
    FramePacer(std::int64_t startMs, std::uint64_t startFrame) : m_startMs(startMs), m_startFrame(startFrame) {}

    /// When the frame with index `frame` (the stage's frameCount() before it runs) is due.
    std::int64_t dueMs(std::uint64_t frame) const;

    /// Restarts the schedule at `nowMs` when `nextFrame` is more than MAX_LAG_FRAMES frames overdue.
    /// Returns true when it did.
    bool skipAheadIfBehind(std::int64_t nowMs, std::uint64_t nextFrame);

private:
    std::int64_t m_startMs;
    std::uint64_t m_startFrame;
};

} // namespace kb
