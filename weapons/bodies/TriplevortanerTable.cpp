// The three-slot weapon's sound ids as one list, from the table it plays from.
#include "weapons/bodies/TriplevortanerTable.h"

#include <algorithm>

// Builds the three-slot weapon's sound list from its table constants, with the two loops entered
// directly and the one-shots passed through a filter that drops empty and repeated ids.
SoundIdList triplevortanerSoundIds()
{
    using namespace TriplevortanerTable;
    SoundIdList list{"triplevortaner", {}, {std::string(LOOP_ITEM), std::string(LOOP_FIORIO)}};
    auto add = [&list](std::string_view id) {
        if (!id.empty() && std::find(list.fileIds.begin(), list.fileIds.end(), id) == list.fileIds.end())
            list.fileIds.emplace_back(id);
    };
    for (std::string_view id : {START, INSERT_FIORIO, ITEM_OUT, LEVER_EMPTY, LEVER_FIORIO, KEEP_START, KEEP_END,
                                ATTACK, FINISH_FIORIO})
        add(id);
    // Counts loaded slots from 1 to 3, so entry 0 of these arrays is not read.
    for (std::size_t count = 1; count <= 3; ++count) {
        add(INSERT[count]);
        add(LEVER_COUNT[count]);
        add(BUSTER[count]);
    }
    return list;
}
