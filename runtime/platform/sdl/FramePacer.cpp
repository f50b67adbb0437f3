// Wall-clock due times of display frames and the skip-ahead rule.
#include "runtime/platform/sdl/FramePacer.h"

#include "runtime/Stage.h"

namespace kb {

std::int64_t FramePacer::dueMs(std::uint64_t frame) const
{
    if (frame <= m_startFrame)
        return m_startMs;
    return m_startMs + Stage::frameDueMs(frame - m_startFrame);
}

bool FramePacer::skipAheadIfBehind(std::int64_t nowMs, std::uint64_t nextFrame)
{
    if (nowMs - dueMs(nextFrame) <= Stage::frameDueMs(MAX_LAG_FRAMES))
        return false;
    m_startMs = nowMs;
    m_startFrame = nextFrame;
    return true;
}

} // namespace kb
