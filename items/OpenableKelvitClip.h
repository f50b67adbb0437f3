// The openable item clip: an opening part in place of the flip part.
#pragma once

#include "items/KelvitClip.h"

/// The openable variant (`kuzisk`, `bedrir`, `plunind`, `tanol`). Parts: `activeButton`, `kelvitAnimation`
/// and the opening part `openButton`. A tap in the driver only passes the touch on (AppRoot's
/// `playHenshinKelvit`): no flip, no animation. `openKelvit` plays `openButton` from "active"; the welm and
/// sivrapendrow drivers call it through their holder at the item's first transformation.
class OpenableKelvitClip : public KelvitClip {
  public:
    /// Throws kb::ClipError (NoSuchChild, NoSuchLabel) when the art lacks `openButton` or its "active".
    void openKelvit() override;

  protected:
    void turnOnTap() override;
};
