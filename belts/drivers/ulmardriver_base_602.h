// The ulmar driver `ulmardriver_base_602`: the two-part blade, the item taps that ready and charge, the
// attack button's attacks and finishers, and the form item in its second holder.
#pragma once

#include "belts/BeltOperations.h"
#include "belts/drivers/DriverSoundBank.h"

#include "runtime/Clip.h"

#include "sound/Forward.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct UlmarDriverTable;
enum class UlmarItemKind;

/// `ulmardriver_base_602`, the `DriverClip` of `belt_ulmar` (the child `henshinBelt` of
/// `beltMode_ulmar_601`). One frame; its set-up pins its sounds in table order, plays the start sound and
/// arms its three buttons.
///
/// Two independent parts of state. The blade: merged (at set-up) or split, moved by the blade button. The
/// item's progress, from the shared flags:
/// - empty (`indriver` false): nothing reaches the driver; the attack button attacks.
/// - inserted (`ready` false): an item tap is the ready tap. A plain item goes straight to charged (super).
/// - ready (vrasik, legend item; `isHenshin` false): a split of the merged blade transforms.
/// - transformed (`isFinish` false): an item tap charges (super with the blade merged).
/// - charged (`isFinish` true): the attack button fires the finisher and goes back to transformed.
///
/// The insert, the item taps, the transformation, the finisher and the form item's turn begin with the global
/// stop; the attack, the merge, the summon and the removal of the form item play over what plays. The loops
/// after the insert go through the belt loop channel; those after the ready and charge taps are played here,
/// 999 times. A play without a channel ends its chain; the handler goes on. The driver shows no LED and never
/// plays the item animation.
class ulmardriver_base_602 : public kb::Clip, public DriverClip {
  public:
    static constexpr const char* CLASS_NAME = "ulmardriver_base_602";

    ulmardriver_base_602();

    // --- DriverClip ---------------------------------------------------------------------------------------
    /// The first call sets `isFirtOpenBelt`; nothing else happens.
    void playStartVortanDriver() override;
    /// The item has just been loaded into `kelvitItem`: stop all, the item in the driver, its animation
    /// reloaded, the insert sound, then the item's name call and its standby by kind. Throws kb::ClipError
    /// (NoSuchChild, NoSuchOperation) when the art or AppRoot lacks a part.
    void playInsertKelvit() override;
    /// The item tap: the ready tap, the charge tap or nothing, by the state.
    void playHenshinKelvit() override;
    /// The eject: `isSuperFinish` false, `numberActiveFinish` 0; the blade, the form item and the loops stay.
    void clearBeltData() override;
    using DriverClip::playKelvitAnimation;
    /// Nothing calls it here: moves `areaAnimation` and its clip as the vortan driver does. Never throws.
    kb::Clip::Ptr playKelvitAnimation(KelvitAnimationMove move) override;
    /// Shows the form item `key` (straight from the menu) in `summonKelvitButton` and plays the insert sound.
    /// Throws kb::ClipError (NoSuchClass) for a key of no class, the key kept as `summonKelvitName`.
    void summonKelvitForm(const std::string& key) override;
    /// Takes the form item away: the out sound, then the empty item in `summonKelvitButton`. Throws
    /// kb::ClipError (NoSuchChild) without the holder.
    void removeFormKelvit() override;

    /// The LED requests of the protocol: this driver has no LED panel, they do nothing.
    void playAnimationLed(const std::string& /*name*/) {}
    void playAnimationLedBelt(const std::string& /*name*/) {}

    // --- State, for the displays and tests ----------------------------------------------------------------
    bool isFirtOpenBelt() const { return m_isFirtOpenBelt; }
    bool isMergeBlade() const { return m_isMergeBlade; }
    bool isSuperFinish() const { return m_isSuperFinish; }
    int numberActiveFinish() const { return m_numberActiveFinish; }
    const std::optional<std::string>& summonKelvitName() const { return m_summonKelvitName; }
    const PlayableSoundPtr& soundVortanInsert() const { return m_soundVortanInsert; }
    const PlayChannelPtr& soundMerge() const { return m_soundMerge; }
    const DriverSoundBank& sounds() const { return m_sounds; }

  private:
    void setUp();
    void runSetUpStep(std::size_t index);
    void onAttackButtonTap(const kb::TouchEvent& event);
    void onBladeButtonTap(const kb::TouchEvent& event);
    void onFormItemButtonTap(const kb::TouchEvent& event);

    void readyTap();
    void chargeTap();
    void splitBlade();
    void mergeBlade();
    void transformBySplit();
    void fireFinisher(const PlayableSoundPtr& finisherSound);
    void openMenuForFormItem();
    void turnFormItem();

    /// The kind of the selected item, now.
    UlmarItemKind itemKindNow();
    bool hasFormItem() const;
    /// Plays the sound `once`, then runs `then` when it completes; with `once` empty, runs `then` at once.
    void playOnceThen(std::string_view once, std::function<void()> then);
    /// Plays the sound `id` 999 times, outside the belt loop channel; an empty id plays nothing.
    void playOwnLoop(std::string_view id);

    const UlmarDriverTable& m_table;
    DriverSoundBank m_sounds;
    bool m_isFirtOpenBelt = false;
    bool m_isMergeBlade = true;
    bool m_isSuperFinish = false;
    int m_numberActiveFinish = 0;
    PlayChannelPtr m_soundMerge;
    std::optional<std::string> m_summonKelvitName;
    PlayableSoundPtr m_soundVortanInsert;
    std::size_t m_nextSetUpStep = 0;
};
