// The belt-mode switch's two states and its taps.
#include "belts/menuItemSmall_vortan_changemode_81.h"

#include "belts/BeltParts.h"

menuItemSmall_vortan_changemode_81::menuItemSmall_vortan_changemode_81()
{
    addFrameScript(1, [this] { showNoneState(); });
    addFrameScript(2, [this] { showRemoveState(); });
}

void menuItemSmall_vortan_changemode_81::showNoneState()
{
    stop();
    // The parent is taken on the first showing and kept while it lives, so later returns to frame
    // 1 do not replace it. The weak pointer keeps the child from owning its parent.
    if (m_belt.expired() && parent())
        m_belt = parent()->shared_from_this();
    // Each entry brings a new button instance: arm it again.
    child("activeButton")->addTouchHandler(kb::TouchKind::Tap, this, &menuItemSmall_vortan_changemode_81::onActiveTap);
}

void menuItemSmall_vortan_changemode_81::showRemoveState()
{
    stop();
    child("removeButton")->addTouchHandler(kb::TouchKind::Tap, this, &menuItemSmall_vortan_changemode_81::onRemoveTap);
}

void menuItemSmall_vortan_changemode_81::onActiveTap(const kb::TouchEvent&)
{
    // The switch moves before the belt is asked: if the belt throws, the switch already stands at
    // "remove".
    gotoAndStop("remove");
    playBeltMode("normal");
}

void menuItemSmall_vortan_changemode_81::onRemoveTap(const kb::TouchEvent&)
{
    gotoAndStop("none");
    playBeltMode("cross");
}

void menuItemSmall_vortan_changemode_81::playBeltMode(const char* label)
{
    kb::Clip::Ptr belt = m_belt.lock();
    // With the belt gone, the tap still changes the switch but plays nothing.
    if (!belt)
        return;
    belt->child(BeltParts::MODE_CLIP)->gotoAndPlay(label);
}
