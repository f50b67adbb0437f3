// The item displays' out sounds as one list.
#include "belts/displays/DisplaySoundIds.h"

#include "belts/displays/ItemDisplayTable.h"

#include <algorithm>

// Gathers the out sounds of the item display tables into one list of file ids. Empty ids and
// repeats are dropped, so "fiorioOutSound", named by two tables, is listed once.
static void addOnce(std::vector<std::string>& ids, std::string_view id) {
    if (!id.empty() && std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.emplace_back(id);
}

SoundIdList displaySoundIds() {
    SoundIdList list{"displays", {}, {}};
    for (const ItemDisplayTable& table : itemDisplayTables()) {
        addOnce(list.fileIds, table.outSound);
        addOnce(list.fileIds, table.fiorioOutSound);
    }
    return list;
}
