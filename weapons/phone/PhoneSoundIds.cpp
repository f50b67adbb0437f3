// The phone's own sounds as one list, from the table the body pins.
#include "weapons/phone/PhoneSoundIds.h"

#include "weapons/phone/vortanphoneMC_806.h"

SoundIdList phoneSoundIds()
{
    SoundIdList list{"phone", {}, {}};
    for (std::string_view id : vortanphoneMC_806::PINNED_SOUNDS)
        list.fileIds.emplace_back(id);
    return list;
}
