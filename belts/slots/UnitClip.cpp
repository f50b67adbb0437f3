// The winged unit's latch and its wings.
#include "belts/slots/UnitClip.h"

UnitClip::UnitClip()
{
    addFrameScript(1, [this] { m_isOpenWing = false; });
}

void UnitClip::openWing()
{
    if (m_isOpenWing)
        return;
    child("wingLeft")->gotoAndPlay("active");
    child("wingRight")->gotoAndPlay("active");
    m_isOpenWing = true;
}
