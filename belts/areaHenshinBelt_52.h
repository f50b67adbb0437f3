// The belt host `areaHenshinBelt_52`: the belt slot of the main screen and the one way in to the current
// belt.
#pragma once

#include "shell/BeltHostOperations.h"

#include "runtime/Clip.h"

#include <string>

class BeltOperations;

/// `BeltHost`. Shows exactly one belt, the child 0 of its placed container `lumbret` (instance "tamblet").
/// `beltReload` swaps in the belt `belt_<key>` and stops on "ready"; every other operation reads child 0 of
/// `lumbret` afresh and calls the operation of the same name on that belt inside a catch-all, so a belt
/// without the operation ignores it and a failure at any step ends the forwarded call silently (the steps
/// before it stay done). Stops on its first frame when first shown.
class areaHenshinBelt_52 : public kb::Clip, public BeltHostOperations {
public:
    static constexpr const char* CLASS_NAME = "areaHenshinBelt_52";
    static constexpr const char* READY_LABEL = "ready";
    static constexpr const char* BELT_PREFIX = "belt_";

    areaHenshinBelt_52();

    /// The class name the last `beltReload` built ("belt_" + key), or "" before the first.
    const std::string& newSymbolName() const { return m_newSymbolName; }

    /// Swaps in `belt_<beltKey>`, then stops at "ready". Any failure (no such class, an empty `lumbret`) ends
    /// it silently: the old belt stays and the label is not changed.
    void beltReload(const std::string& beltKey) override;
    /// Forwarded with both arguments when `slotToken` is not empty, else with the key alone.
    void reloadKelvit(const std::string& key, const std::string& slotToken = {}) override;
    void setMenuMode(const std::string& label) override;
    void setMenuUnitMode(const std::string& label) override;
    void unitReload(const std::string& unitName) override;
    void playSuperInsertKelvit() override;
    void playInsertGobenKelvit() override;
    void playInsertKelvit() override;
    void playHenshinKelvit() override;
    void playAnimationKelvitBelt(const std::string& label) override;
    void clearBeltData() override;

private:
    /// The belt shown now, as a belt. Throws kb::ClipError (NoSuchChild, EmptyContainer, NoSuchOperation).
    BeltOperations& currentBelt(const char* operation) const;

    std::string m_newSymbolName;
};
