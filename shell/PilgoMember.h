// The state of the current run (`pilgoMember` of AppRoot): belt, menu group, unit, belt loop, flags, item.
#pragma once

#include "shell/ItemSelect.h"

#include "sound/Forward.h"

#include <string>

/// A plain record, built with these start values at start-up and never saved.
struct PilgoMember {
    /// The belt in use: "vortandriver", "welmdriver", "tarkodriver", "quessbrantel", "ulmardriver" or
    /// "pendrowdriver".
    std::string henshinBelt = "vortandriver";
    std::string selectMenu = "main";     ///< The item menu's last group tab.
    std::string unitName = "unit_normal"; ///< Class name of the add-on unit fitted to the belt.
    PlayChannelPtr loopChannel;          ///< The one belt loop; written by playLoopHenshinBelt only.
    bool isHenshin = false;              ///< The hero is transformed.
    bool isFinish = false;               ///< A finisher is charged or running.
    ItemSelect itemSelect;
};
