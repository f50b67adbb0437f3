// The blade bodies' sounds, read from the tables they play from.
#include "weapons/bodies/ModeWeaponSoundIds.h"

#include "weapons/bodies/ModeWeaponTable.h"

#include <algorithm>
#include <string>
#include <vector>

// Collects the blade bodies' sound ids by walking the same tables the bodies play from, so a table
// edit reaches the list by itself. Empty ids and repeats are dropped, and first-seen order is
// kept.
static void addOnce(std::vector<std::string>& ids, std::string_view id)
{
    // For example, "vortanDriverInsertSound" stands in two tables but is listed once.
    if (!id.empty() && std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.emplace_back(id);
}

SoundIdList modeWeaponSoundIds()
{
    SoundIdList list{"mode weapons", {}, {}};
    for (const ModeWeaponTable& table : modeWeaponTables()) {
        for (std::string_view id : {table.insertSound, table.armSound, table.finishLeadIn, table.finishClose})
            addOnce(list.fileIds, id);
        for (const ModeWeaponModeRow& row : table.modes) {
            addOnce(list.fileIds, row.attack);
            addOnce(list.fileIds, row.finisher);
            addOnce(list.fileIds, row.keepEnd);
        }
        // Loops go to their own list, matching takeSounds, which fetches them separately from the
        // pinned one-shots.
        for (std::string_view id : {table.standbyLoop, table.armedLoop, table.keepLoop})
            addOnce(list.loopIds, id);
    }
    return list;
}
