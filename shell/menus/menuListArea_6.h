// The list slot of the item picker (`areaMenuItem`): shows one group's list, 50 ms after it is asked to.
#pragma once

#include "runtime/Clip.h"
#include "runtime/Timer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// The list slot, one frame, stopped. Its container child `menuItem` holds exactly one list clip at index 0;
/// before the first reload that is an empty list that binds no key.
class menuListArea_6 : public kb::Clip {
public:
    static constexpr const char* CLASS_NAME = "menuListArea_6";
    static constexpr const char* CONTAINER_NAME = "menuItem";
    static constexpr const char* LIST_PREFIX = "menuListArea_";
    static constexpr std::int64_t RELOAD_DELAY_MS = 50;

    menuListArea_6();

    /// Schedules a one-shot delay of 50 ms, after which the list "menuListArea_" + group is swapped in as the
    /// container's one child. Reloads asked for within 50 ms run in the order they were asked. When the
    /// delayed step fails (no class of that name, an empty container) it ends there and the list on screen
    /// stays; nothing else changes.
    void menuReload(const std::string& group);

private:
    /// Throws kb::ClipError (NoSuchChild, EmptyContainer, NoSuchClass) from the swap.
    void showList(const std::string& group);

    std::vector<std::shared_ptr<kb::Timer>> m_pendingReloads;
};
