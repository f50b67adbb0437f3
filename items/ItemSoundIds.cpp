// The item clips' sound ids, from the tables of the special items and the dark opening parts.
#include "items/ItemSoundIds.h"

#include "items/FiorioTable.h"
#include "items/GobenTable.h"
#include "items/KelvitDarkPart.h"

SoundIdList itemSoundIds()
{
    SoundIdList list{"items", {}, {}};
    list.fileIds.assign(FIORIO_ONE_SHOT_SOUNDS.begin(), FIORIO_ONE_SHOT_SOUNDS.end());
    list.loopIds.assign(FIORIO_LOOP_SOUNDS.begin(), FIORIO_LOOP_SOUNDS.end());
    list.fileIds.insert(list.fileIds.end(), GOBEN_SOUNDS.begin(), GOBEN_SOUNDS.end());
    list.fileIds.emplace_back(WELMBELT_ACTIVE_ABILITY_SOUND);
    for (const KelvitDarkRow& row : KELVIT_DARK_ROWS)
        list.fileIds.emplace_back(row.abilitySound);
    return list;
}
