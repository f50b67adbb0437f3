// The driver holder's load and its forwarders to the item shown.
#include "belts/holders/kelvit_71.h"

#include "items/KelvitOperations.h"
#include "shell/AppRoot.h"

static bool isGobenOnWelmBelt(const PilgoMember& member)
{
    const auto& name = member.itemSelect.name;
    // An unset name counts as not "goben" and must be ruled out before the dereference.
    if (!name || *name != "goben")
        return false;
    return member.henshinBelt == "welmdriver" || member.henshinBelt == "pendrowdriver";
}

void kelvit_71::lumbretReload(const std::string& key)
{
    // When this throws, the method ends before a label is chosen.
    showItem(key);
    // The pose follows the selection in `pilgoMember`, not `key`.
    gotoAndStop(isGobenOnWelmBelt(appRootOf(*this).pilgoMember) ? GOBEN_LABEL : ACTIVE_LABEL);
}

void kelvit_71::openKelvit()
{
    kb::operationsOf<KelvitOperations>(*itemShown(), "openKelvit").openKelvit();
}

void kelvit_71::rotateBoth()
{
    kb::operationsOf<KelvitOperations>(*itemShown(), "rotateBoth").rotateBoth();
}
