// The belt clip `belt_<key>`: one class for the six belts, each described by its BeltTable.
#pragma once

#include "belts/BeltOperations.h"
#include "belts/BeltTable.h"

#include "runtime/Clip.h"

#include <string>

/// `BeltAdapter`. Holds the over-belt holder `kelvitItem`, the item display `displaySelectKordex`, on some
/// belts `displaySelectUnit` or `displaySelectFormKelvit`, and the mode clip `beltModeVortan` whose
/// `henshinBelt` is the driver; turns each host operation into calls on them, as its table says. Nothing here
/// catches: a failing step ends the call (the host swallows it). `henshinMode` becomes "cross" when the belt
/// is first shown and never changes. One frame.
class BeltAdapter : public kb::Clip, public BeltOperations {
public:
    explicit BeltAdapter(const BeltTable& table);

    const BeltTable& table() const { return m_table; }

    /// Over-belt holder `lumbretReload` "none", then the key; on the tarko belt the driver's insert. Throws
    /// kb::ClipError of any kind from the holder or the driver.
    void reloadKelvit(const std::string& key) override;
    /// Ulmar: `displaySelectFormKelvit` made visible, then the driver's `summonKelvitForm`. Throws
    /// kb::ClipError (NoSuchOperation) on the other belts, any kind from the driver.
    void reloadKelvit(const std::string& key, const std::string& slotToken) override;
    /// Throws kb::ClipError (NoSuchChild, NoSuchLabel).
    void setMenuMode(const std::string& label) override;
    /// Throws kb::ClipError (NoSuchOperation) on the welm and sivrapendrow belts, (NoSuchChild, NoSuchLabel).
    void setMenuUnitMode(const std::string& label) override;
    /// The driver's unit slot loads the unit, then the item display ejects. Throws kb::ClipError
    /// (NoSuchOperation) on the welm and sivrapendrow belts, (NoSuchChild) where the driver has no unit slot,
    /// any kind from the slot or the display.
    void unitReload(const std::string& unitName) override;
    /// The over-belt holder's insert from outside. Throws kb::ClipError (NoSuchOperation) where the belt
    /// lacks it.
    void playSuperInsertKelvit() override;
    /// As playSuperInsertKelvit, on the welm and sivrapendrow belts.
    void playInsertGobenKelvit() override;
    /// The driver's. Throws kb::ClipError (NoSuchChild; NoSuchOperation when the driver lacks it).
    void playInsertKelvit() override;
    /// The driver's. Throws kb::ClipError (NoSuchChild; NoSuchOperation when the driver lacks it).
    void playHenshinKelvit() override;
    /// The driver's `playKelvitAnimation` with the label. Throws kb::ClipError (NoSuchOperation) where the
    /// belt lacks it.
    void playAnimationKelvitBelt(const std::string& label) override;
    /// The driver's. Throws kb::ClipError (NoSuchChild; NoSuchOperation when the driver lacks it).
    void clearBeltData() override;

    std::string henshinMode() const override { return m_henshinMode; }

private:
    /// True when the belt carries out the operation's steps; throws kb::ClipError (NoSuchOperation) when it
    /// lacks the operation; false when it does nothing.
    bool acts(BeltAnswer answer, const char* operation) const;
    /// Throws kb::ClipError (NoSuchChild, NoSuchOperation).
    DriverClip& driver(const char* operation) const;

    BeltTable m_table;
    std::string m_henshinMode;
};
