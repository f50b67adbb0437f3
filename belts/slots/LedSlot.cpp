// The LED panel: prefix + name, or prefix + "none" when no LED clip has that name.
#include "belts/slots/LedSlot.h"

#include "belts/slots/FallbackSwap.h"

LedSlot::LedSlot(std::string prefix) : m_prefix(std::move(prefix))
{
    addFrameScript(1, [this] { stop(); });
}

void LedSlot::ledAnimationReload(const std::string& name)
{
    swapWithNoneFallback(*this, CONTAINER_NAME, m_prefix, name);
}
