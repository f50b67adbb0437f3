// The phone holder's load.
#include "weapons/kelvit_ofphone_811.h"

void kelvit_ofphone_811::lumbretReload(const std::string& key)
{
    showItem(key);
    gotoAndPlay(ACTIVE_LABEL);
}
