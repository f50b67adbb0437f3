// The press-and-hold count on the stage's display frames.
#include "items/HoldTrigger.h"

#include "runtime/Stage.h"

HoldTrigger::HoldTrigger(kb::Clip& owner, Options options) : m_owner(owner), m_options(options) {}

HoldTrigger::~HoldTrigger()
{
    // A later trigger at the same address must not find this one's callback still registered.
    if (m_counting && kb::Stage::hasCurrent())
        kb::Stage::current().removeFrameCallback(frameKey());
}

kb::HandlerKey HoldTrigger::frameKey() const { return kb::HandlerKey::named(this, "holdStep"); }

void HoldTrigger::arm(kb::Clip& hitArea)
{
    hitArea.addTouchHandler(kb::TouchKind::Press, this, &HoldTrigger::onPressEvent);
    hitArea.addTouchHandler(kb::TouchKind::Release, this, &HoldTrigger::onReleaseEvent);
}

void HoldTrigger::onPressEvent(const kb::TouchEvent&) { press(); }

void HoldTrigger::onReleaseEvent(const kb::TouchEvent&) { release(); }

void HoldTrigger::press()
{
    if (m_counting)
        return; // The count goes on from where it is.
    if (onPress)
        onPress();
    m_counting = true;
    kb::Stage::current().addFrameCallback(m_owner, frameKey(), [this] { holdStep(); });
}

void HoldTrigger::release()
{
    end();
    if (onRelease)
        onRelease();
}

void HoldTrigger::end()
{
    m_frameCounter = 0;
    if (!m_counting)
        return;
    m_counting = false;
    if (kb::Stage::hasCurrent())
        kb::Stage::current().removeFrameCallback(frameKey());
}

// The clip and every ancestor up to its root are visible.
static bool isShown(const kb::Clip& clip)
{
    for (const kb::Clip* at = &clip; at; at = at->parent()) {
        if (!at->isVisible())
            return false;
    }
    return true;
}

void HoldTrigger::holdStep()
{
    // A removal asked for during this pass of the callbacks takes effect after it.
    if (!m_counting)
        return;
    if (!isShown(m_owner)) {
        end(); // Nothing to hold any more: no release action, no test of the count.
        return;
    }
    ++m_frameCounter;
    if (onHoldFrame)
        onHoldFrame(m_frameCounter);
    if (m_options.cap > 0 && m_counting && m_frameCounter >= m_options.cap)
        release();
}
