// The quessbrantel driver `quessbrantel_base_625`: the state machine that takes the inserted item through
// standby, the ready step, transformation, ability and the charged finishers, with the belt's own voice.
#pragma once

#include "belts/BeltOperations.h"
#include "belts/drivers/DriverSoundBank.h"
#include "belts/drivers/DriverSoundChoice.h"
#include "belts/slots/LedName.h"

#include "runtime/Clip.h"

#include <string>

struct QuessbrantelDriverTable;
struct QuessItemRow;

/// `quessbrantel_base_625`, the `DriverClip` of `belt_quessbrantel` (the child `henshinBelt` of its mode
/// clip). One frame; its set-up plays the start sound, pins its sounds in table order and arms the active
/// button, which takes every press (there is no unit slot and no button to enable).
///
/// States, from the shared flags and its own (press: the active button; tap: the item in the driver):
/// - empty: `indriver` false (also before any insert); a press clears both LED panels and both form bodies
///   and plays "quessbrantelOutHenshinSound".
/// - inserted / ready: not transformed; a press is the ready step (again and again), a tap once ready
///   transforms.
/// - transformed: `isHenshin` true, not charged; a press charges (1), a tap is the ability.
/// - charged n: `isFinish` true after n presses (4 arms the super finisher; past 4 a press only animates the
///   button); a tap fires the normal or the super finisher and goes back to transformed.
///
/// Every step that plays a sound begins with the global stop, so one chain of this driver runs at a time; a
/// play without a channel ends its chain while the handler goes on. Only `areaLed` shows the LED requests;
/// `areaLedBelt` is only ever cleared. The item animation in `areaAnimation` moves only while
/// `animationKelvit` is on. What differs by item (transformation sounds, ability sounds, rotate sounds) is
/// the driver's table (QuessbrantelDriverTable.h).
class quessbrantel_base_625 : public kb::Clip, public DriverClip {
  public:
    static constexpr const char* CLASS_NAME = "quessbrantel_base_625";

    quessbrantel_base_625();

    // --- DriverClip ---------------------------------------------------------------------------------------
    /// The first call shows LED "belt_start"; later calls do nothing. Throws kb::ClipError (NoSuchChild)
    /// without `areaLed`.
    void playStartVortanDriver() override;
    /// The item has just been loaded into `kelvitItem`: stop all, the item in the driver, its animation
    /// reloaded, LED "belt_insert", the insert sound, then "loopbelt" and the standby loop. Throws
    /// kb::ClipError (NoSuchChild, NoSuchOperation) when the art lacks a part.
    void playInsertKelvit() override;
    /// The item tap: nothing before the ready step; then transformation, finisher or ability by the state.
    /// Throws kb::ClipError (NoSuchChild, NoSuchOperation, NoSuchLabel) when the art or AppRoot lacks a part.
    void playHenshinKelvit() override;
    /// The eject: the charge state cleared, `areaLed` to "none". Throws kb::ClipError (NoSuchChild).
    void clearBeltData() override;
    using DriverClip::playKelvitAnimation;
    /// Moves `areaAnimation` and its clip (PlayActive: both play from "active"; RestInDriver: the slot stops
    /// at "ready", the clip plays from "indriver") and returns the clip. Nullptr, untouched, while
    /// `animationKelvit` is off; nullptr on any failure. Never throws.
    kb::Clip::Ptr playKelvitAnimation(KelvitAnimationMove move) override;

    // --- Steps of its own ---------------------------------------------------------------------------------
    /// The transformation sequence: the clip to "none" (item animations on), LED "henshin_" + K, the form
    /// step, then the item's start, middle and end sounds with LED "henshinend_" + K after the start. Throws
    /// as playHenshinKelvit does.
    void playHenshinSong();
    /// LED `name` on `areaLed`, only while `animationLed` is on. Throws kb::ClipError (NoSuchChild).
    void playAnimationLed(const std::string& name);
    /// Does nothing: this driver's belt panel is only ever cleared.
    void playAnimationLedBelt(const std::string& name);

    // --- State, for the displays and tests ----------------------------------------------------------------
    bool isFirtOpenBelt() const { return m_isFirtOpenBelt; }
    int numberActiveFinish() const { return m_numberActiveFinish; }
    bool isSuperFinish() const { return m_isSuperFinish; }
    const kb::Clip::Ptr& kelvitAnimationInfo() const { return m_kelvitAnimationInfo; }
    /// The LED name built last ("" before the first).
    const std::string& ledName() const { return m_ledName; }
    /// The insert sound chosen at the last insert (none before the first).
    const PlayableSoundPtr& soundVortanInsert() const { return m_soundVortanInsert; }
    const DriverSoundBank& sounds() const { return m_sounds; }

  private:
    void setUp();
    void onActiveButtonTap(const kb::TouchEvent& event);
    void pressWithoutItem();
    void readyPress();
    void chargePress();
    void transform(const QuessItemRow& row, const PlayableSoundPtr& rotateSound);
    void fireFinisher(const PlayableSoundPtr& rotateSound);
    void useAbility(const QuessItemRow& row, const PlayableSoundPtr& rotate2Sound);

    /// Builds the LED name of `stage` for the selected item, keeps it as `ledName` and shows it (gated).
    void playAnimationLedAt(LedStage stage);
    /// The sound of one table cell for the selected item.
    PlayableSoundPtr soundOf(const SoundSource& source);
    /// The choice `choice` for the selected item, now.
    PlayableSoundPtr choose(const SoundChoice& choice);
    /// The item's name call on this belt.
    PlayableSoundPtr nameCallNow();

    const QuessbrantelDriverTable& m_table;
    DriverSoundBank m_sounds;
    bool m_isFirtOpenBelt = false;
    int m_numberActiveFinish = 0;
    bool m_isSuperFinish = false;
    kb::Clip::Ptr m_kelvitAnimationInfo;
    std::string m_ledName;
    PlayableSoundPtr m_soundVortanInsert;
};
