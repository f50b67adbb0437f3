// Display frames and due events in one virtual timeline.
#include "runtime/platform/headless/VirtualTimeDriver.h"

#include "runtime/EventLoop.h"
#include "runtime/Stage.h"

#include <algorithm>

namespace kb {

std::int64_t VirtualTimeDriver::nextFrameDueMs() const { return Stage::frameDueMs(m_stage.frameCount()); }

void VirtualTimeDriver::runNextFrame()
{
    // A frame left overdue by code that moved the loop on by itself runs now: time never runs backwards.
    m_loop.runUntil(std::max(nextFrameDueMs(), m_loop.nowMs()));
    m_stage.runDisplayFrame();
    if (m_frameObserver)
        m_frameObserver();
}

void VirtualTimeDriver::runFrames(std::int64_t count)
{
    for (std::int64_t index = 0; index < count; ++index)
        runNextFrame();
}

void VirtualTimeDriver::advanceBy(std::int64_t ms)
{
    std::int64_t end = m_loop.nowMs() + ms;
    while (nextFrameDueMs() < end)
        runNextFrame();
    m_loop.runUntil(end);
}

} // namespace kb
