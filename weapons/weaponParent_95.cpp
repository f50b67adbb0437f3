// The weapon host: the weapon swap and the item pick's forward, each inside its catch-all.
#include "weapons/weaponParent_95.h"

#include "weapons/WeaponOperations.h"
#include "weapons/WeaponParts.h"

#include "shell/SwapSlot.h"

#include "runtime/HandlerGuard.h"

weaponParent_95::weaponParent_95()
{
    addFrameScript(1, [this] { stop(); });
}

void weaponParent_95::weaponReload(const std::string& weaponKey)
{
    kb::forwardIgnoringErrors([&] {
        swapSlotContent(*child(WeaponParts::CONTAINER), WeaponParts::WRAPPER_PREFIX + weaponKey);
        gotoAndStop(WeaponParts::HOST_READY_LABEL);
    });
}

void weaponParent_95::reloadKelvit(const std::string& key, const std::string& slotToken)
{
    kb::forwardIgnoringErrors([&] {
        // Read afresh at every call: the weapon may have been swapped since the last one.
        kb::Clip::Ptr wrapper = child(WeaponParts::CONTAINER)->childAt(0);
        auto& operations = kb::operationsOf<WeaponWrapperOperations>(*wrapper, "reloadKelvit");
        if (slotToken.empty())
            operations.reloadKelvit(key);
        else
            operations.reloadKelvit(key, slotToken);
    });
}
