// The weapon wrapper `weapon_<key>`: one class for the six weapons, each described by its WeaponTable.
#pragma once

#include "weapons/WeaponOperations.h"
#include "weapons/WeaponTable.h"

#include "belts/drivers/DriverSoundBank.h"

#include "runtime/Clip.h"

#include <string>

/// `WeaponWrapper`. Holds the weapon's body as the placed child its table names, and on some weapons the
/// `removeButton` and a mode picker (placed by the artwork). Frame 1: stops (but the phone's, which plays
/// through its frames), pins its one-shot sounds (the mode sounds, the remove sound, the start sound, which it
/// then plays) and arms the remove button. Nothing here catches: a failing step ends the call, and the host's
/// catch-all or the handler boundary swallows it.
class WeaponWrapper : public kb::Clip, public WeaponWrapperOperations {
public:
    explicit WeaponWrapper(const WeaponTable& table);

    const WeaponTable& table() const { return m_table; }

    /// The body's playSummonKelvit(key). Throws kb::ClipError (NoSuchOperation) on the three-slot weapon and
    /// when the body lacks it, (NoSuchChild) without the body; the body's own failures pass through.
    void reloadKelvit(const std::string& key) override;
    /// The body's playSummonKelvit(key, slotToken), on the three-slot weapon only. Throws kb::ClipError
    /// (NoSuchOperation) on the other wrappers and when the body lacks it, (NoSuchChild) without the body.
    void reloadKelvit(const std::string& key, const std::string& slotToken) override;
    /// Nothing when `mode` is the body's `MODE`; else stops all sounds, empties the body, writes `MODE`, stops
    /// the body's mode indicator at the mode's label, turns the body and plays the mode sound. Throws
    /// kb::ClipError (NoSuchOperation) on a wrapper without a mode switch and when the body lacks an operation,
    /// (NoSuchChild, NoSuchLabel) when the body lacks its indicator or the mode's label.
    void changeModeHolvane(const std::string& mode) override;

private:
    void setUp();
    void onRemoveTap(const kb::TouchEvent& event);
    /// Throws kb::ClipError (NoSuchChild).
    kb::Clip::Ptr body() const;
    /// Throws kb::ClipError (NoSuchChild, NoSuchOperation naming `operation`).
    WeaponBodyOperations& bodyOperations(const char* operation) const;

    WeaponTable m_table;
    DriverSoundBank m_sounds;
};
