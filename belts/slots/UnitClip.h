// A winged add-on unit (`unit_zovrun`, `unit_brinol`): two wings that open once per unit clip.
#pragma once

#include "belts/slots/SlotOperations.h"

#include "runtime/Clip.h"

/// `UnitClip` with wings: placed children `wingLeft` and `wingRight`, whose run from "active" opens the wing,
/// and the latch `isOpenWing`, false when the clip is made and cleared each time the clip enters its frame 1
/// (it does not stop there). The units without wings, `unit_normal` and `unit_welm`, are art only.
class UnitClip : public kb::Clip, public UnitClipOperations {
public:
    UnitClip();

    bool isOpenWing() const { return m_isOpenWing; }
    /// Throws kb::ClipError (NoSuchChild) for a missing wing, (NoSuchLabel) for a wing without "active".
    void openWing() override;

private:
    bool m_isOpenWing = false;
};
