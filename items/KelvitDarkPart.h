// The opening parts `kelvitdark_<key>_<n>` of the four openable items: closed until the welm or sivrapendrow
// driver opens them, then an ability button that, on the welm belt, plays the item's ability call.
#pragma once

#include "runtime/Clip.h"

#include "sound/Forward.h"

#include <array>

/// One opening part: its class, the frame where its "active" run opens it, and its ability sound.
struct KelvitDarkRow {
    const char* className;
    int openFrame;
    const char* abilitySound;
};

/// The four opening parts, alike but for the open frame and the ability sound.
inline constexpr std::array<KelvitDarkRow, 4> KELVIT_DARK_ROWS = {{
    {"kelvitdark_tanol_175", 7, "welmbeltAbilityTanolSound"},
    {"kelvitdark_bedrir_309", 7, "welmbeltAbilityBedrirSound"},
    {"kelvitdark_kuzisk_432", 5, "welmbeltAbilityKuziskSound"},
    {"kelvitdark_plunind_506", 7, "welmbeltAbilityPlunindSound"},
}};
/// The call every opening part plays before its own ability sound.
inline constexpr const char* WELMBELT_ACTIVE_ABILITY_SOUND = "welmbeltActiveAbilitySound";

/// An opening part, moved from outside only through its label "active" (the item's `openKelvit`). Frame 1:
/// stop (closed). The open frame: stop; pin "welmbeltActiveAbilitySound" and the part's ability sound; arm
/// a tap on its placed `activeButton` (the art places it on the open frame). A tap there, only while
/// `isFinish` of `pilgoMember` is false and the belt is "welmdriver": the belt host's
/// `playAnimationKelvitBelt("indriver")`, then the chain "welmbeltActiveAbilitySound" and, on its completion,
/// the part's ability sound, over whatever plays (nothing is stopped first). Nothing closes it again.
class KelvitDarkPart : public kb::Clip {
  public:
    explicit KelvitDarkPart(const KelvitDarkRow& row);

    const KelvitDarkRow& row() const { return m_row; }
    /// The button is armed: the part reached its open frame.
    bool isOpen() const { return m_open; }

  private:
    void open();
    void onAbilityTap(const kb::TouchEvent& event);

    KelvitDarkRow m_row;
    PlayableSoundPtr m_activeAbilitySound;
    PlayableSoundPtr m_abilitySound;
    bool m_open = false;
};
