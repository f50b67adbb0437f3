// The vortan driver `vortandriver_base_56`: the state machine that takes the inserted item through standby,
// the ready step, transformation, ability and the charged finishers.
#pragma once

#include "belts/BeltOperations.h"
#include "belts/drivers/DriverSoundBank.h"
#include "belts/drivers/DriverSoundChoice.h"
#include "belts/slots/LedName.h"

#include "runtime/Clip.h"

#include <string>

struct DriverTable;

/// `vortandriver_base_56`, the `DriverClip` of `belt_vortan` (the child `henshinBelt` of its mode clip). One
/// frame; its set-up pins its sounds in table order, plays the start sound and arms the active button.
///
/// States, from the shared flags and its own (press: the active button; tap: the item in the driver):
/// - idle: the button is off (at start, after the press that follows an eject); presses and taps do nothing.
/// - inserted: the item is in the driver, not ready; a press is the ready press, a tap does nothing.
/// - ready: `ready` true; a press readies again, a tap transforms.
/// - transformed: `isHenshin` true, not charged; a press charges (1), a tap is the ability.
/// - charged n: `isFinish` true after n presses (4 sets `isSuperFinish`; past 4 a press only animates the
///   button); a tap fires the normal or the super finisher and goes back to transformed.
/// - ejected: `indriver` false with the button still on; the next press clears the panels and the form,
///   plays "vortanDriverActiveNoneSound" and turns the button off.
///
/// Every accepted action but a charge press past the fourth begins with the global stop, so one chain of
/// this driver runs at a time. Each chain step plays a sound and attaches the next step only to a channel
/// that came back; a play without a channel ends the chain and the handler goes on. The LED requests go to
/// `areaLed` and `areaLedBelt` by their options; the item animation in `areaAnimation` moves only while
/// `animationKelvit` is on; a fitted unit ("unit_zovrun", "unit_brinol") adds its calls and opens its wings.
class vortandriver_base_56 : public kb::Clip, public DriverClip {
  public:
    static constexpr const char* CLASS_NAME = "vortandriver_base_56";

    vortandriver_base_56();

    // --- DriverClip ---------------------------------------------------------------------------------------
    /// The first call shows LED "belt_start"; later calls do nothing. Throws kb::ClipError (NoSuchChild)
    /// without `areaLed`.
    void playStartVortanDriver() override;
    /// The item has just been loaded into `kelvitItem`: stop all, the button on (but for "fiorio"), the item
    /// in the driver, its animation reloaded, LED "belt_insert", the insert sound, then "loopbelt" and the
    /// standby loop. Throws kb::ClipError (NoSuchChild, NoSuchLabel) when the art lacks a part or a label.
    void playInsertKelvit() override;
    /// The item tap: nothing before the ready step; then transformation, finisher or ability by the state.
    /// Throws kb::ClipError (NoSuchChild, NoSuchOperation) when the art or AppRoot lacks a part.
    void playHenshinKelvit() override;
    /// The eject: the charge state cleared, both LED panels to "none". Throws kb::ClipError (NoSuchChild).
    void clearBeltData() override;
    using DriverClip::playKelvitAnimation;
    /// Moves `areaAnimation` and its clip (PlayActive: both play from "active"; RestInDriver: the slot stops
    /// at "ready", the clip plays from "indriver") and returns the clip. Nullptr, untouched, while
    /// `animationKelvit` is off; nullptr on any failure. Never throws.
    kb::Clip::Ptr playKelvitAnimation(KelvitAnimationMove move) override;

    // --- Steps of its own ---------------------------------------------------------------------------------
    /// The transformation proper: the clip to "none" (item animations on), both LEDs "henshin_" + X, the form
    /// step, the item's transformation call, then "henshinend_" + X and the closing sound. Throws as
    /// playHenshinKelvit does.
    void playHenshinSong();
    /// The item's name call, then its ability call when it has one.
    void playAbilitySong();
    /// LED `name` on `areaLed`, only while `animationLed` is on. Throws kb::ClipError (NoSuchChild).
    void playAnimationLed(const std::string& name);
    /// LED `name` on `areaLedBelt`, only while `animationLedBelt` is on. Throws kb::ClipError (NoSuchChild).
    void playAnimationLedBelt(const std::string& name);

    // --- State, for the displays and tests ----------------------------------------------------------------
    bool isFirtOpenBelt() const { return m_isFirtOpenBelt; }
    bool isEnableActiveButton() const { return m_isEnableActiveButton; }
    int numberActiveFinish() const { return m_numberActiveFinish; }
    bool isSuperFinish() const { return m_isSuperFinish; }
    const kb::Clip::Ptr& kelvitAnimationInfo() const { return m_kelvitAnimationInfo; }
    /// The LED name built last ("" before the first).
    const std::string& ledName() const { return m_ledName; }
    const DriverSoundBank& sounds() const { return m_sounds; }

  private:
    void setUp();
    void onActiveButtonTap(const kb::TouchEvent& event);
    void pressAfterEject();
    void readyPress();
    void chargePress();
    void transform();
    void fireFinisher(const PlayableSoundPtr& rotateSound);
    void useAbility(const PlayableSoundPtr& rotateSound);

    /// Both LEDs with `stage` + X.
    void requestBothLedsAt(LedStage stage);
    /// Builds the LED name of `stage` for the selected item and keeps it as `ledName`.
    const std::string& buildLedName(LedStage stage);
    /// The facts the choice tables are read on, now.
    SoundConditions conditionsNow();
    PlayableSoundPtr choose(const SoundChoice& choice);
    bool isUnitFittedNow();
    /// The rotate sound R of the selected item.
    PlayableSoundPtr rotateSoundNow();
    /// The item animation clip to "none", while item animations are on and there is a clip.
    void stopKelvitAnimationAtNone();

    const DriverTable& m_table;
    DriverSoundBank m_sounds;
    bool m_isFirtOpenBelt = false;
    bool m_isEnableActiveButton = false;
    int m_numberActiveFinish = 0;
    bool m_isSuperFinish = false;
    kb::Clip::Ptr m_kelvitAnimationInfo;
    std::string m_ledName;
};
