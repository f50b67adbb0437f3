// The belt host: the belt swap and the forwarders, each inside its catch-all.
#include "belts/areaHenshinBelt_52.h"

#include "belts/BeltOperations.h"
#include "belts/BeltParts.h"

#include "shell/SwapSlot.h"

#include "runtime/HandlerGuard.h"

// Swaps belts in and passes operations on to whichever belt is shown. Each forwarder looks the
// belt up through currentBelt inside forwardIgnoringErrors, so a failed lookup is swallowed just
// like a failure of the operation itself. No belt pointer is kept between calls; the one piece of
// state is the class name built by the latest swap.
areaHenshinBelt_52::areaHenshinBelt_52()
{
    addFrameScript(1, [this] { stop(); });
}

BeltOperations& areaHenshinBelt_52::currentBelt(const char* operation) const
{
    // Read afresh at every call: the belt may have been swapped since the last one.
    kb::Clip::Ptr belt = child(BeltParts::CONTAINER)->childAt(0);
    // The reference does not own the belt, and the local pointer ends here. Use it at once and
    // never hold it across a beltReload.
    return kb::operationsOf<BeltOperations>(*belt, operation);
}

void areaHenshinBelt_52::beltReload(const std::string& beltKey)
{
    // Key "ulmar" gives "belt_ulmar". This is set outside the guard, so it changes even when the
    // swap then fails: it tells which belt was asked for, not which one is shown.
    m_newSymbolName = BELT_PREFIX + beltKey;
    kb::forwardIgnoringErrors([&] {
        swapSlotContent(*child(BeltParts::CONTAINER), m_newSymbolName);
        gotoAndStop(READY_LABEL);
    });
}

void areaHenshinBelt_52::reloadKelvit(const std::string& key, const std::string& slotToken)
{
    kb::forwardIgnoringErrors([&] {
        BeltOperations& belt = currentBelt("reloadKelvit");
        // An empty token selects the one-argument overload, so a belt never receives an empty slot
        // token from here.
        if (slotToken.empty())
            belt.reloadKelvit(key);
        else
            belt.reloadKelvit(key, slotToken);
    });
}

void areaHenshinBelt_52::setMenuMode(const std::string& label)
{
    kb::forwardIgnoringErrors([&] { currentBelt("setMenuMode").setMenuMode(label); });
}

void areaHenshinBelt_52::setMenuUnitMode(const std::string& label)
{
    kb::forwardIgnoringErrors([&] { currentBelt("setMenuUnitMode").setMenuUnitMode(label); });
}

void areaHenshinBelt_52::unitReload(const std::string& unitName)
{
    kb::forwardIgnoringErrors([&] { currentBelt("unitReload").unitReload(unitName); });
}

void areaHenshinBelt_52::playSuperInsertKelvit()
{
    kb::forwardIgnoringErrors([&] { currentBelt("playSuperInsertKelvit").playSuperInsertKelvit(); });
}

void areaHenshinBelt_52::playInsertGobenKelvit()
{
    kb::forwardIgnoringErrors([&] { currentBelt("playInsertGobenKelvit").playInsertGobenKelvit(); });
}

void areaHenshinBelt_52::playInsertKelvit()
{
    kb::forwardIgnoringErrors([&] { currentBelt("playInsertKelvit").playInsertKelvit(); });
}

void areaHenshinBelt_52::playHenshinKelvit()
{
    kb::forwardIgnoringErrors([&] { currentBelt("playHenshinKelvit").playHenshinKelvit(); });
}

void areaHenshinBelt_52::playAnimationKelvitBelt(const std::string& label)
{
    kb::forwardIgnoringErrors([&] { currentBelt("playAnimationKelvitBelt").playAnimationKelvitBelt(label); });
}

void areaHenshinBelt_52::clearBeltData()
{
    kb::forwardIgnoringErrors([&] { currentBelt("clearBeltData").clearBeltData(); });
}
