// The banner placeholder's state: initialise, then show for a unit id; either step can be made to fail.
#include "runtime/Banner.h"

#include "runtime/Stage.h"

#include <cassert>

namespace kb {

static Banner*& currentSlot()
{
    static Banner* s_current = nullptr;
    return s_current;
}

Banner::Banner() { currentSlot() = this; }

Banner::~Banner()
{
    if (currentSlot() == this)
        currentSlot() = nullptr;
}

Banner& Banner::current()
{
    assert(currentSlot() && "a Banner must exist");
    return *currentSlot();
}

bool Banner::hasCurrent() { return currentSlot() != nullptr; }

std::string Banner::configuredUnitId() { return KELVITBELT_BANNER_UNIT; }

bool Banner::initialize()
{
    m_initialized = !m_failInitialize;
    return m_initialized;
}

bool Banner::show(const std::string& unitId)
{
    if (!m_initialized || m_failShow)
        return false;
    m_unitId = unitId;
    m_shown = true;
    // The window draws the placeholder over the stage: its place there is to be drawn again.
    if (Stage::hasCurrent())
        Stage::current().damage().invalidate({0, 0, WIDTH, HEIGHT});
    return true;
}

} // namespace kb
