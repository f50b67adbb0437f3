// The lever blaster body `corvethblasterMC_799`: one item, a lever pulled to charge, a blade toggle and a
// press-and-hold trigger that fires it.
#pragma once

#include "weapons/bodies/CorvethBlasterTable.h"
#include "weapons/WeaponOperations.h"

#include "belts/drivers/DriverSoundBank.h"
#include "items/HoldTrigger.h"

#include "runtime/Clip.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

/// The body `holvane` of `weapon_corveth`. Frame 1: stops, plays its start sound, empties itself and wires
/// its controls. The third lever pull charges it; the trigger's release (or the hold cap) fires a plain
/// attack when uncharged, else the finisher of the loaded item and the blade; a charged, empty blaster held
/// to the threshold runs the keep loop first. It has no modes. Nothing here catches: a failing step ends its
/// handler.
class corvethblasterMC_799 : public kb::Clip, public WeaponBodyOperations {
public:
    static constexpr const char* CLASS_NAME = "corvethblasterMC_799";

    corvethblasterMC_799();

    /// Stops every sound, remembers `key`, loads it into the holder, locks the summon, unlocks the inert arm
    /// button, shows the wrapper's remove button, then plays the item's switch-on sound and after it the
    /// sparking loop. The pull count and the charge stay. Throws kb::ClipError (NoSuchClass) from the holder
    /// for a key without an item clip, which ends the load there; (NoSuchChild) when the art lacks a part.
    void playSummonKelvit(const std::string& key) override;
    /// Empties the body (holder to "none", charge, keep loop, item, counters); the blade stays. Stops no
    /// sound. Throws kb::ClipError (NoSuchChild, NoSuchLabel) when the art lacks a part.
    void clearData() override;
    /// The blade toggle: out with its mode sound, in with its out sound; nothing stops. Throws kb::ClipError
    /// (NoSuchChild, NoSuchLabel) when the art lacks the indicator.
    void summonBladeeee();
    /// The mode word `MODE`: "sword" from frame 1; nothing here depends on it and no picker changes it.
    std::string mode() const override { return m_mode; }
    void setMode(const std::string& mode) override { m_mode = mode; }

    /// A pull of the lever, as a tap on `leverButton` does. Throws kb::ClipError (NoSuchChild, NoSuchLabel)
    /// when the art lacks a part, and what the item turn throws (NoSuchOperation).
    void pullLever();

    // The state, read by the tests and the trigger.
    const std::optional<std::string>& nameOfKelvit() const { return m_nameOfKelvit; }
    int numberLeverButton() const { return m_numberLeverButton; }
    bool isFinish() const { return m_isFinish; }
    bool isFinishSpecial() const { return m_isFinishSpecial; }
    bool isBladeOn() const { return m_isBladeOn; }
    bool isRotatingLever() const { return m_isRotatingLever; }
    int frameCounter() const { return m_trigger.frameCounter(); }

private:
    void setUp();
    void wireControls();
    void showRemoveButton(bool visible);
    void playLoop(std::string_view id);
    /// Plays `id` once, then the loop `loopId` (or the loop chosen when the sound ends).
    void playThenLoop(std::string_view id, std::function<std::string_view()> loopId);

    void onSummonTap(const kb::TouchEvent& event);
    void onLeverTap(const kb::TouchEvent& event);
    void onBladeTap(const kb::TouchEvent& event);
    void onTriggerPress();
    void onHoldFrame(int frameCounter);
    void onTriggerEnd();
    std::string_view chargedReleaseSound() const;

    const CorvethBlasterTable& m_table;
    DriverSoundBank m_sounds;
    HoldTrigger m_trigger;
    std::weak_ptr<kb::Clip> m_holvaneParent; ///< The wrapper, taken at frame 1.
    std::optional<std::string> m_nameOfKelvit;
    std::string m_mode = "sword";
    int m_numberLeverButton = 0;
    bool m_isFinish = false;
    bool m_isFinishSpecial = false;
    bool m_isBladeOn = false;
    bool m_isRotatingLever = false;
};
