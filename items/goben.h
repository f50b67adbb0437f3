// The wind-up item `goben`: wound up by taps over the belt, inserted at the fifth, with a second rotor that
// the welm and sivrapendrow drivers uncover.
#pragma once

#include "items/KelvitOperations.h"

#include "runtime/Clip.h"

#include "sound/Forward.h"

class AppRoot;

/// The item clip of `goben`. Parts: `activeButton` (the touch area, holding the rotor `rotateButton`),
/// `shadowButton` (the opening part, shown only on the welm and sivrapendrow belts) and `shadowrotate` (the
/// container of the second rotor `rotateButton`, hidden until `shadowButton` opens). No `mirrorButton`, no
/// `kelvitAnimation`.
///
/// A tap on `activeButton`, first match only: over the belt (`indriver` false) a wind-up (the rotor's twist
/// and "gobenWindupSound" for taps 1 to 4; from the fifth on the twist and the belt host's
/// `playInsertGobenKelvit` instead of the sound); in the welm or sivrapendrow driver, the first tap opens
/// `shadowButton`; otherwise the twist and AppRoot's `playHenshinKelvit`. `numberButton` counts the taps over
/// the belt and is never reset; a new clip (the one the driver holder makes) starts again from 0. Missing
/// parts or labels end the handler that needs them (kb::ClipError NoSuchChild, NoSuchLabel).
class goben : public kb::Clip, public KelvitOperations {
  public:
    static constexpr const char* CLASS_NAME = "goben";

    goben();

    /// The item's rotor plays from "active". Throws kb::ClipError (NoSuchChild, NoSuchLabel) when the art
    /// lacks it.
    void rotateKelvit() override;
    /// The second rotor, then the item's rotor, play from "active" (also while the second one is hidden).
    /// Throws kb::ClipError (NoSuchChild, NoSuchLabel) when the art lacks a rotor.
    void rotateBoth() override;

    int numberButton() const { return m_numberButton; }
    bool isShadowOn() const { return m_isShadowOn; }

  private:
    void setUp();
    void onActiveButtonTap(const kb::TouchEvent& event);
    bool isShadowBelt();
    kb::Clip::Ptr itemRotor() const;
    AppRoot& appRoot();

    PlayableSoundPtr m_gobenWindupSound;
    PlayableSoundPtr m_gobenInsertShadowSound;
    int m_numberButton = 0;
    bool m_isShadowOn = false;
};
