// The blade body with switchable modes: one class for the holvane and holvanebreak bodies, and the base of the
// buster's.
#pragma once

#include "weapons/bodies/ModeWeaponTable.h"
#include "weapons/WeaponOperations.h"

#include "belts/drivers/DriverSoundBank.h"

#include "runtime/Clip.h"

#include "sound/Forward.h"

#include <map>
#include <string>
#include <vector>

/// `WeaponBody` of a blade with modes (`holvaneMC_773`, `holvanebreakMC_787`, and the base of
/// `holvaneMC_buster_792`), described by its ModeWeaponTable. It takes one item from the item menu (insert
/// sound, then the standby loop), is armed by its arm button (the item turns, the arm sound, then the armed
/// loop) and fires by a tap on its trigger: the mode's attack over whatever plays, or, when armed, the
/// finisher chain after stopping every sound. The loops play 999 times. Nothing here catches: a failing step
/// ends its handler, and the handler boundary or the host's catch-all swallows it.
class ModeWeaponBody : public kb::Clip, public WeaponBodyOperations {
public:
    static constexpr int LOOP_REPEATS = 999;

    explicit ModeWeaponBody(const ModeWeaponTable& table);

    const ModeWeaponTable& table() const { return m_table; }

    /// Stops every sound, loads `key` into the holder (touchable unless it is "fiorio"), swaps the summon for
    /// the arm button, shows the remove button and plays the insert sound, then the standby loop. Throws
    /// kb::ClipError (NoSuchClass) from the holder for a key without an item clip: nothing after it runs.
    void playSummonKelvit(const std::string& key) override;
    /// Empties the body: the holder to "none", unarmed, the summon button live, the arm button off, the remove
    /// button hidden. `MODE` stays; no sound stops. Throws kb::ClipError (NoSuchChild, NoSuchLabel) when the
    /// artwork lacks a part.
    void clearData() override;
    std::string mode() const override { return m_mode; }
    void setMode(const std::string& mode) override { m_mode = mode; }

    /// `isFinish`: armed.
    bool isFinish() const { return m_isFinish; }

protected:
    /// The body's own resets of frame 1 and of clearData.
    virtual void resetOwnState() {}
    /// Called in playSummonKelvit right after the stop, with the key.
    virtual void onLoadStart(const std::string& /*key*/) {}
    /// Wires the trigger's hit area. Throws kb::ClipError (NoSuchChild).
    virtual void armTrigger();

    /// Plays `loop` 999 times, no continuation.
    static void playLoop(const PlayableSoundPtr& loop);
    /// Plays `chain` one after the other; a sound that gives no channel ends the chain.
    void playChain(std::vector<PlayableSoundPtr> chain, std::size_t from = 0);
    /// The finisher chain of the table with `finisher` in the middle.
    std::vector<PlayableSoundPtr> finisherChain(const PlayableSoundPtr& finisher) const;

    PlayableSoundPtr sound(std::string_view id) const { return m_sounds[id]; }
    PlayableSoundPtr loop(std::string_view id) const;

    /// Throws kb::ClipError (NoSuchChild).
    kb::Clip::Ptr part(const char* name) const { return child(name); }
    void setFinish(bool armed) { m_isFinish = armed; }

private:
    void setUp();
    void takeSounds();
    void showRemoveButton(bool visible);
    void onSummonTap(const kb::TouchEvent& event);
    void onArmTap(const kb::TouchEvent& event);
    void onTriggerTap(const kb::TouchEvent& event);

    ModeWeaponTable m_table;
    DriverSoundBank m_sounds;
    std::map<std::string, PlayableSoundPtr, std::less<>> m_loops;
    std::string m_mode = "sword";
    bool m_isFinish = false;
    std::weak_ptr<kb::Clip> m_holvaneParent;
};
