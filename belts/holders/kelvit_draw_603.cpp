// The form-item holder's load.
#include "belts/holders/kelvit_draw_603.h"

void kelvit_draw_603::lumbretReload(const std::string& key)
{
    showItem(key);
    gotoAndStop(ACTIVE_LABEL);
}
