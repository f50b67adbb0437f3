// The list slot of the item picker: the delayed swap of a group's list.
#include "shell/menus/menuListArea_6.h"

#include "shell/SwapSlot.h"

#include <algorithm>

menuListArea_6::menuListArea_6()
{
    addFrameScript(1, [this] { stop(); });
}

void menuListArea_6::menuReload(const std::string& group)
{
    // The loop holds timers weakly: the slot keeps each delay alive until it has fired.
    std::erase_if(m_pendingReloads, [](const std::shared_ptr<kb::Timer>& timer) { return !timer->isActive(); });
    // NOTE: the tick runs inside the loop's handler boundary, which ends a failed swap there.
    auto timer = kb::Timer::createSingleShot(RELOAD_DELAY_MS, [this, group] { showList(group); });
    m_pendingReloads.push_back(timer);
    timer->start();
}

void menuListArea_6::showList(const std::string& group)
{
    swapSlotContent(*child(CONTAINER_NAME), LIST_PREFIX + group);
}
