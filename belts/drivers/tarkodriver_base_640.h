// The tarko driver `tarkodriver_base_640`: a pick is its insert and transformation at once; its base button
// turns the belt for a transformation, the finisher or the ability, its active button charges the finisher.
#pragma once

#include "belts/BeltOperations.h"
#include "belts/drivers/DriverSoundBank.h"
#include "belts/drivers/DriverSoundChoice.h"

#include "runtime/Clip.h"

struct DriverTable;

/// `tarkodriver_base_640`, the `DriverClip` of `belt_tarko` (the child `henshinBelt` of its mode clip). One
/// frame; its set-up pins its sounds in table order, plays the start sound and arms `baseButton`, then
/// `activeButtonOver`. It shows no item, no item animation and no LED (its `areaLedBelt` is never asked).
///
/// States (base: a tap on `baseButton`, which plays its `tarkoLed` from "active" first; active: a tap on
/// `activeButtonOver`, which plays `activeButton` from "active" first):
/// - empty: `indriver` false; both buttons only animate.
/// - in the driver, not transformed: only after something else cleared `isHenshin`; base transforms.
/// - transformed: base is the ability; active is charge 1.
/// - charged n: `isFinish` true after n presses (4 sets `isSuperFinish`; past 4 a press only animates the
///   button); base fires the normal or the super finisher and goes back to transformed.
///
/// Every step that plays begins with the global stop, so one chain of this driver runs at a time. Each chain
/// step attaches the next only to a channel that came back; a play without a channel ends the chain.
class tarkodriver_base_640 : public kb::Clip, public DriverClip {
  public:
    static constexpr const char* CLASS_NAME = "tarkodriver_base_640";

    tarkodriver_base_640();

    // --- DriverClip ---------------------------------------------------------------------------------------
    /// The first call sets `isFirtOpenBelt`; nothing else, ever.
    void playStartVortanDriver() override;
    /// The pick, straight from the belt's `reloadKelvit`: stop all, the item in the driver and transformed,
    /// the form step, then the item's transformation call and "tarkobeltEmulatorDestroySound". Throws
    /// kb::ClipError (NoSuchOperation, NoSuchChild) when AppRoot lacks its form display.
    void playInsertKelvit() override;
    /// The base-button step: nothing while no item is in the driver; else transformation, finisher or
    /// ability by the state. Throws kb::ClipError (NoSuchOperation) off an AppRoot.
    void playHenshinKelvit() override;
    /// The eject: the charge state cleared; nothing else.
    void clearBeltData() override;

    // --- State, for the displays and tests ----------------------------------------------------------------
    bool isFirtOpenBelt() const { return m_isFirtOpenBelt; }
    int numberActiveFinish() const { return m_numberActiveFinish; }
    bool isSuperFinish() const { return m_isSuperFinish; }
    const DriverSoundBank& sounds() const { return m_sounds; }

  private:
    void setUp();
    void onBaseButtonTap(const kb::TouchEvent& event);
    void onActiveButtonTap(const kb::TouchEvent& event);
    void transform();
    void fireFinisher();
    void useAbility();

    /// The sound `choice` gives for the selected item now (only its darkness counts here).
    PlayableSoundPtr choose(const SoundChoice& choice);

    const DriverTable& m_table;
    DriverSoundBank m_sounds;
    bool m_isFirtOpenBelt = false;
    int m_numberActiveFinish = 0;
    bool m_isSuperFinish = false;
};
