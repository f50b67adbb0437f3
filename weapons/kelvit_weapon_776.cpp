// The weapon holder's load.
#include "weapons/kelvit_weapon_776.h"

void kelvit_weapon_776::lumbretReload(const std::string& key)
{
    showItem(key);
    gotoAndStop(ACTIVE_LABEL);
}
