// The rotating item clip: rotor parts in place of the flip part.
#pragma once

#include "items/KelvitClip.h"

#include <vector>

/// The rotating variant (`brinol` with the rotors `rotateButton` and `rotateButton1`, `zovrun` with
/// `rotateButton`). Parts: `activeButton`, `kelvitAnimation` (`kelvitani_none`) and the rotors. A tap in the
/// driver, in order: each rotor plays "active", `kelvitAnimation` plays "active", AppRoot's
/// `playHenshinKelvit`. No flip. `rotateKelvit` turns the rotors alone: no sound, no flag tested.
class RotatingKelvitClip : public KelvitClip {
  public:
    /// `rotorParts`: the rotors' instance names, in the order they turn.
    explicit RotatingKelvitClip(std::vector<const char*> rotorParts);

    /// Throws kb::ClipError (NoSuchChild, NoSuchLabel) when the art lacks a rotor or its "active".
    void rotateKelvit() override;

  protected:
    /// Throws kb::ClipError (NoSuchChild, NoSuchLabel) when the art lacks a part or label.
    void turnOnTap() override;

  private:
    std::vector<const char*> m_rotorParts;
};
