// The welm and sivrapendrow drivers `welmdriver_base_633` and `sivrapendrowdriver_base_616`: one state machine
// worked by a two-step base button, over the table of either belt.
#pragma once

#include "belts/BeltOperations.h"
#include "belts/drivers/DriverSoundBank.h"

#include "runtime/Clip.h"

#include <string>

struct WelmDriverTable;
struct WelmItemSoundsRow;

/// The `DriverClip` of the belts "welm" and "sivrapendrow" (the child `henshinBelt` of their mode clips). One
/// frame; its set-up pins its sounds in table order, plays the start sound and arms `baseButton` of the
/// panel `welmdriver` inside its own clip `areaWelmDriver`. No LED, no press count, no ability.
///
/// The base button works only while the item is in the driver, by `mode`:
/// - "normal": `mode` becomes "ready", `areaWelmDriver` runs its "ready" run (it stops on its frame 6), all
///   sounds stop, a transformed item is charged (`isFinish`), and the ready sound leads into a standby loop.
/// - "ready": `mode` becomes "normal" and `areaWelmDriver` runs "active"; its frame 17 calls
///   `playHenshinKelvit`, which transforms the hero the first time and plays the finisher after every later
///   charge. The standby loop plays on until then.
///
/// The item animation in the panel's slot follows `animationLed` in the driver's own steps; the steps of
/// `areaWelmDriver` (frames 7 and 17) and of the dark items ("indriver") move it whatever the options. Every
/// sound is the driver's own, by item key. Each chain step attaches the next only to a channel that came
/// back; a play without a channel ends the chain and the handler goes on.
class WelmDriver : public kb::Clip, public DriverClip {
  public:
    static constexpr const char* MODE_NORMAL = "normal";
    static constexpr const char* MODE_READY = "ready";

    explicit WelmDriver(const WelmDriverTable& table);

    // --- DriverClip ---------------------------------------------------------------------------------------
    /// Sets `isFirtOpenBelt`; nothing is shown or played.
    void playStartVortanDriver() override;
    /// The item has entered the panel's holder: stop all, the item in the driver, its animation in the slot
    /// (only while `animationLed` is on), the insert sound, then the insert loop of 999 repeats. Throws
    /// kb::ClipError (NoSuchChild, NoSuchOperation) when the art or the root lacks a part.
    void playInsertKelvit() override;
    /// The transformation (opens a valid item, turns the wind-up item), or the finisher while charged; nothing
    /// while transformed and not charged. Throws kb::ClipError (NoSuchChild; NoSuchOperation when the item
    /// shown lacks `openKelvit` or `rotateBoth`): the handler ends there.
    void playHenshinKelvit() override;
    /// After an eject: `isFirtOpenBelt` false, the charge state cleared, `mode` "normal", `areaWelmDriver` to
    /// "none". Throws kb::ClipError (NoSuchChild, NoSuchLabel) when the art lacks the clip or its label.
    void clearBeltData() override;
    using DriverClip::playKelvitAnimation;
    /// Shows the item animation step `mode` in the panel's slot: the slot's label, then the clip's move, by
    /// the table; any error ends the step silently, what was done before it stays done. Never throws.
    void playKelvitAnimation(const std::string& mode) override;

    /// The selected item key is one of `validNames`.
    bool isValidItem();

    // --- State, for the displays and tests ----------------------------------------------------------------
    const WelmDriverTable& table() const { return m_table; }
    const std::string& mode() const { return m_mode; }
    bool isFirtOpenBelt() const { return m_isFirtOpenBelt; }
    int numberActiveFinish() const { return m_numberActiveFinish; }
    bool isSuperFinish() const { return m_isSuperFinish; }
    bool isEnableActiveButton() const { return m_isEnableActiveButton; }
    const DriverSoundBank& sounds() const { return m_sounds; }

  private:
    void setUp();
    void onBaseButtonTap(const kb::TouchEvent& event);
    void readyStep();
    void transform(const WelmItemSoundsRow& sounds);
    void fireFinisher(const WelmItemSoundsRow& sounds);

    /// The row of the selected item key, or the table's row for any other key.
    const WelmItemSoundsRow& itemSoundsNow();
    /// The standby loop for the selected item and `isHenshin`, now.
    PlayableSoundPtr standbyLoopNow();
    /// The sound of `id`, none for an empty id.
    PlayableSoundPtr soundOf(std::string_view id) const;
    /// `playKelvitAnimation(mode)` while `animationLed` is on.
    void playKelvitAnimationByLedOption(const std::string& mode);
    std::string itemKeyNow();
    /// Throws kb::ClipError (NoSuchChild).
    kb::Clip::Ptr area() const;
    /// Throws kb::ClipError (NoSuchChild).
    kb::Clip::Ptr part(std::string_view path) const;

    const WelmDriverTable& m_table;
    DriverSoundBank m_sounds;
    std::string m_mode = MODE_NORMAL;
    bool m_isFirtOpenBelt = false;
    int m_numberActiveFinish = 0;
    bool m_isSuperFinish = false;
    bool m_isEnableActiveButton = false;
};
