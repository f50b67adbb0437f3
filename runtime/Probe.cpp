// The probe's common part: which probe is current, and the configured address.
#include "runtime/Probe.h"

#include <cassert>
#include <cstdlib>

namespace kb {

static Probe*& currentSlot()
{
    static Probe* s_current = nullptr;
    return s_current;
}

Probe::Probe() { currentSlot() = this; }

Probe::~Probe()
{
    if (currentSlot() == this)
        currentSlot() = nullptr;
}

Probe& Probe::current()
{
    assert(currentSlot() && "a Probe must exist");
    return *currentSlot();
}

bool Probe::hasCurrent() { return currentSlot() != nullptr; }

std::string configuredProbeUrl()
{
    if (const char* fromEnvironment = std::getenv("KELVITBELT_PROBE_URL"))
        return fromEnvironment;
    return KELVITBELT_PROBE_URL;
}

} // namespace kb
