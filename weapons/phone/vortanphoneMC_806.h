// The phone body `vortanphoneMC_806`: takes one item at a time, shows its info card and calls out its name.
#pragma once

#include "weapons/WeaponOperations.h"

#include "belts/drivers/DriverSoundBank.h"

#include "sound/Forward.h"

#include "runtime/Clip.h"

#include <array>
#include <string>
#include <string_view>

/// The body `vortanPhone` of `weapon_phone`. Frame 1: stops, touch-disables the holder `kelvitItem`, pins its
/// four sounds and arms `summonKelvit` (opens the item menu with "vortanphonekelvit", loaded or not),
/// `callButton` (rings) and `micButton` (two sounds in turn). A load stops every sound, fills the holder,
/// takes the item's two name calls from the catalogue and plays the insert sound; when that ends the message
/// area shows the item's info clip and the name call plays, then its closing call. No remove button, modes or
/// trigger. Nothing here catches: a failing step ends the call.
class vortanphoneMC_806 : public kb::Clip, public WeaponBodyOperations {
public:
    static constexpr const char* CLASS_NAME = "vortanphoneMC_806";
    static constexpr const char* MENU_TOKEN = "vortanphonekelvit";
    static constexpr const char* HOLDER = "kelvitItem";
    static constexpr const char* MESSAGE_AREA = "areaMessage";
    static constexpr const char* SUMMON_BUTTON = "summonKelvit";
    static constexpr const char* CALL_BUTTON = "callButton";
    static constexpr const char* MIC_BUTTON = "micButton";

    static constexpr std::string_view RING_SOUND = "vortanphoneRingSound";
    static constexpr std::string_view MIC_ON_SOUND = "vortanphoneMic1Sound";
    static constexpr std::string_view MIC_OFF_SOUND = "vortanphoneMic2Sound";
    static constexpr std::string_view INSERT_SOUND = "vortanphoneInsertKelvitSound";
    /// The one-shot sounds pinned at frame 1, the ids the phone itself can ask for.
    static constexpr std::array<std::string_view, 4> PINNED_SOUNDS = {RING_SOUND, MIC_ON_SOUND, MIC_OFF_SOUND,
                                                                      INSERT_SOUND};

    vortanphoneMC_806();

    /// Stops every sound, loads the holder, takes the name calls and plays the insert sound, whose end shows
    /// the info clip and starts the name call. Throws kb::ClipError (NoSuchClass) from the holder for a key
    /// without an item clip, before any sound; (NoSuchChild, NoSuchOperation) when the art lacks a part;
    /// (NoSuchOperation) when the root is no AppRoot.
    void playSummonKelvit(const std::string& key) override;

    /// The name call and closing call of the first catalogue record named `key`, through `commonSound`; no
    /// record keeps the previous ones. Throws kb::ClipError (NoSuchOperation) when the root is no AppRoot.
    void findAndGetSound(const std::string& key);

    bool isVoice() const { return m_isVoice; }
    const PlayableSoundPtr& kelvitNameSound() const { return m_kelvitNameSound; }
    const PlayableSoundPtr& kelvitNameEndSound() const { return m_kelvitNameEndSound; }

private:
    void setUp();
    void onSummonTap(const kb::TouchEvent& event);
    void onCallTap(const kb::TouchEvent& event);
    void onMicTap(const kb::TouchEvent& event);
    void showInfoAndCallName(const std::string& key);

    DriverSoundBank m_sounds;
    PlayableSoundPtr m_kelvitNameSound;
    PlayableSoundPtr m_kelvitNameEndSound;
    bool m_isVoice = false;
};
