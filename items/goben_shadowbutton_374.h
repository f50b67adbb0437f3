// The wind-up item's opening part: its "active" run uncovers the second rotor.
#pragma once

#include "runtime/Clip.h"

/// `shadowButton` of `goben`. Frame 1: stop; `kelvit` := the clip that holds it. Frame 13, the end of its
/// "active" run: stop; `shadowrotate` of `kelvit` is shown; "gobenInsertShadowSound" is pinned (the same
/// pinned sound as the item's) and played once. A holder without `shadowrotate` ends that script there
/// (kb::ClipError NoSuchChild).
class goben_shadowbutton_374 : public kb::Clip {
  public:
    static constexpr const char* CLASS_NAME = "goben_shadowbutton_374";

    goben_shadowbutton_374();

    /// The item clip that holds this part, or null before its first frame and after the item has gone.
    kb::Clip::Ptr kelvit() const { return m_kelvit.lock(); }

  private:
    void open();

    std::weak_ptr<kb::Clip> m_kelvit;
};
