// The wrappers' sounds as one list.
#include "weapons/WeaponSoundIds.h"

#include "weapons/WeaponTable.h"

#include <algorithm>

// Skips empty ids, which mean "no sound" in the table, and keeps the order of first appearance.
static void addOnce(std::vector<std::string>& ids, std::string_view id)
{
    if (!id.empty() && std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.emplace_back(id);
}

SoundIdList weaponSoundIds()
{
    SoundIdList list{"weapons", {}, {}};
    for (const WeaponTable& table : weaponTables()) {
        // Tables without modes add nothing here. The remove sound shared by three wrappers ends up
        // in the list once.
        for (const WeaponModeRow& row : table.modes)
            addOnce(list.fileIds, row.sound);
        addOnce(list.fileIds, table.removeSound);
        addOnce(list.fileIds, table.startSound);
    }
    return list;
}
